// The rows of a camera table on the documentation pages, in three shapes:
// short (7 columns: lists of short rows and the Sanyo table), no-make
// (10 columns: the Toshiba table) and full (11 columns: lists of full rows).
//
// Every builder takes the table selector (255 selects every makernote type)
// and the row's type number, and replaces sHtml by the row, or by the empty
// text when the selector leaves the row out. A row carries no table tags; the
// caller joins the rows and wraps them in a table. Each row ends in CR LF.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// The selector that takes every makernote type.
constexpr uint8_t kAllCameraTypes = 255;

void MakeHtmlCameraHeaderRowShort(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml);
void MakeHtmlCameraRowShort(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                            std::string_view sModel, std::string_view sExifVersion,
                            std::string_view sHeaderText, std::string_view sTypeLabel,
                            std::string_view sMpix, std::string_view sDate, std::string& sHtml);

void MakeHtmlCameraHeaderRowNoMake(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml);
void MakeHtmlCameraRowNoMake(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                             std::string_view sModel, std::string_view sTypeLabel,
                             std::string_view sExifVersion, std::string_view sByteOrder,
                             std::string_view sMakerSize, std::string_view sHeaderAscii,
                             std::string_view sHeaderHex, std::string_view sMpix,
                             std::string_view sDate, std::string& sHtml);

void MakeHtmlCameraHeaderRowFull(uint8_t Filter, uint8_t TypeNumber, std::string& sHtml);
void MakeHtmlCameraRowFull(uint8_t Filter, uint8_t TypeNumber, std::string_view sKey,
                           std::string_view sMake, std::string_view sModel,
                           std::string_view sTypeLabel, std::string_view sExifVersion,
                           std::string_view sByteOrder, std::string_view sMakerSize,
                           std::string_view sHeaderAscii, std::string_view sHeaderHex,
                           std::string_view sMpix, std::string_view sDate, std::string& sHtml);

// sText trimmed, each "<" written "&lt;" and each ">" written "&gt;"; every
// other byte ("&" included) stays as it is.
std::string EscapeHtmlAngles(std::string_view sText);
