// The makernote type descriptions: for every maker, what each makernote type
// that the identification tells apart looks like (header bytes and length,
// tag table, byte order, offset base, remarks), as a small HTML fragment: an
// outer one-cell table around an inner three-column table, one row per
// described property. The texts are documentation only; no decoding reads
// them.
#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// One head row and one data row of a description (label, sub-label, value).
std::string MakeHtmlHeadRow3(std::string_view sLabel, std::string_view sSubLabel,
                             std::string_view sValue);
std::string MakeHtmlDataRow3(std::string_view sLabel, std::string_view sSubLabel,
                             std::string_view sValue);

// Which rows a description has, in order (see kLayoutRows in the .cpp).
enum class tTypeLayout : uint8_t { A, B, C, D, E, F, G, H, I, J, K, L, M, N };

// The texts of one described type; a text that its layout has no row for is
// left empty and never shown.
struct tTypeText {
  uint8_t Type = 0;
  tTypeLayout Layout = tTypeLayout::A;
  std::string_view Name, Make, Header, Length, Table, Order, Offset, NextIfd, Thumb, ThumbPtr,
      ThumbLen, ExtTag, ExtName, Info;
};

// The frame around a description's rows (the empty frame for no rows).
std::string TypeFrame(std::string_view aRows);

// The fragment of type aType among aTypes: the frame around the type's rows,
// or the empty frame when aTypes does not describe it.
void MakeTypeHtml(std::span<const tTypeText> aTypes, uint8_t aType, std::string& sHtml);

// The description operation of each maker.
using tTypeHtmlProc = void (*)(uint8_t TypeNumber, std::string& sHtml);
void MakeAgfaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeAppleMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeBenQMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeCanonMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeCasioMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeDoCoMoMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeEpsonMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeFujiFilmMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeHPMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeHtcMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeJvcMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeKddiMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeKodakMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeKyoceraMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeLeicaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeLGMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeMedionMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeMinoltaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeNikonMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeNokiaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeNoritsuMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeOlympusMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakePanasonicMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakePentaxMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakePhaseOneMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakePolaroidMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeRicohMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeRimMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSamsungMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSanyoMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSharpMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSigmaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSonyMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeSyntekMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeToshibaMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
void MakeVivitarMakernoteTypeHtml(uint8_t TypeNumber, std::string& sHtml);
