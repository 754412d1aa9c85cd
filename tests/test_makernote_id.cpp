/*
 * Makernote identification is checked as a function from make, model, note bytes, file kind and
 * byte order to a decoder call. One constant table of cases drives several tests: each row's full
 * result, the coverage of all type names, and every shortened form of every row's note. Further
 * tests inspect the rule data itself, the maker key, forced byte order, the model's length limit
 * and embedded TIFF headers. The last group writes JPEG files and reads them back, to see that the
 * identified layout really reaches the report. A changed rule therefore usually needs its row, its
 * type name and the name's place in the list changed together.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "makernote_fixture.h"
#include "makernotes/e_makernote_id.h"
#include "makernotes/e_registry.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

using namespace std::string_literals;
using namespace std::string_view_literals;

namespace {

using K = tMnDecoderKind;
using B = tMnByteOrder;
// One-letter names keep a table row on one line. N stands for a note that is recognised but
// deliberately left undecoded; its rows have no type name and no table. D is also the one kind for
// which the result must have ItemKeys set.
constexpr K W = K::IfdWalk, V = K::ValueArray, T = K::TextLines, D = K::DataDump,
            U = K::UnknownDump, J = K::JvcText, N = K::None;
constexpr B I = B::Intel, M = B::Motorola, G = B::Image;

// Every case runs with this makernote offset, a Motorola image and a
// "Maker Note" entry of field type 7, so that offsets counted from the
// makernote, the image's byte order and the entry's field type show.
constexpr int64_t O = 1000;
constexpr uint8_t kImageBigEndian = 1;
// No row of the table writes a plain 7 as its item type. A 7 in a result can therefore only have
// been taken over from the entry, as the last Vivitar row expects.
constexpr uint16_t kEntryFieldType = 7;

// A makernote's bytes: a head, a run of Count bytes Fill, and a tail. The
// table of cases is constant data, with no code to build it.
struct Mn {
  // Head and tail are views, so they must refer to text that outlives the table; string literals
  // do. A head with zero bytes has to be written with the sv suffix, because a plain literal
  // converted to a view ends at its first zero: "AOC\x00II" would shrink to three bytes and match
  // a different rule. Count 0 leaves the fill out.
  constexpr Mn(std::string_view aHead, size_t aCount = 0, char aFill = '\0',
               std::string_view aTail = {})
      : head(aHead), count(aCount), fill(aFill), tail(aTail) {}
  constexpr Mn(const char* aHead) : Mn(std::string_view(aHead)) {}
  std::string_view head;
  size_t count;
  char fill;
  std::string_view tail;
  // Each call builds a new string, so a view of the result is good only while that string lives.
  // For example, a head of nothing, 40 times 'z' and the tail ".JPG" give 44 bytes with ".JPG" at
  // position 40, which is what the Kodak-4a row relies on.
  std::string Bytes() const { return std::string(head) + std::string(count, fill) + std::string(tail); }
};

// The first four fields are the input and the rest is the expected result. The table is given by
// name, not by pointer, so that a mismatch prints something readable and the row can stay constant
// data; an empty name means that no table is expected. The fields are filled by position, so a new
// field in the middle would shift the values of every row.
struct Case {
  std::string_view make, model;
  Mn mn;
  bool tiff;
  std::string_view type;
  K kind;
  std::string_view table;
  // The figure belongs to the table, not to the rule: every row that uses Olympus-1 says 180, be
  // it an Agfa, a Ricoh or a Traveler. When a table's registered size changes, all rows naming it
  // change with it.
  int32_t last, header;
  // The base is the point from which a walk counts the offsets in its entries. 0 is the same zero
  // that MakernoteOffset counts from, and O is the note's first byte. Values between makers
  // differ: Nikon-3 uses O + 10 = 1010, Pentax-4 uses O + 297, and Traveler-1 in a TIFF file uses
  // -16, so the type has to be signed.
  int64_t base;
  // Rows of directory walks have 0, since each directory entry names its own field type. The other
  // decoders read the whole block as items of this one type.
  uint16_t item;
  B order;
};

// Everything a case does not vary is filled in here. The input holds views of the arguments, so
// the strings behind them must last for the call; a temporary in the calling expression does.
// Without the last two arguments the case is a JPEG in Motorola order.
tMakernoteId Identify(std::string_view make, std::string_view model, std::string_view mn,
                      bool tiff = false, uint8_t bigEndian = kImageBigEndian) {
  tMakernoteIdInput in;
  in.Make = make;
  in.Model = model;
  in.Makernote = mn;
  in.MakernoteOffset = O;
  in.IsTiffFile = tiff;
  in.BigEndian = bigEndian;
  in.MakerNoteEntryFieldType = kEntryFieldType;
  return IdentifyMakernote(in);
}

// Rows follow the order of the rule blocks, and neighbours often differ in one detail to pin an
// edge. Eight zero bytes with nine more bytes give Samsung-13, with eight more Samsung-99. The
// DC240 model with a space added at its end drops from Kodak-3 to Kodak-99. Six bytes from 01 02
// are Sharp-01, seven are Sharp-99. Because the first matching rule wins, a row can also prove
// order: the ISL header beats Canon, and one byte less gives Canon. Each listed type name needs at
// least one row.
constexpr Case kCases[] = {
    // The ISL header holds for any make.
    {"Whatever", "", "ISLMAKERNOTE000\x00\x01"sv, false, "ISL-makernote", W, "Unknown-1", 0, 24, 0, 0, G},
    {"Canon", "Canon EOS 10D", "ISLMAKERNOTE000"sv, false, "ISL-makernote", W, "Unknown-1", 0, 24, 0, 0, G},
    {"Canon", "Canon EOS 10D", "ISLMAKERNOTE00"sv, false, "Canon", W, "Canon-1", 123, 0, 0, 0, G},

    // 1 Agfa
    {"AGFA", "", "AGFA \x00\x01\x00zz"sv, false, "Agfa-1", W, "Olympus-1", 180, 8, 0, 0, G},
    {"AGFA", "", "GENIC\x00\x01\x00"sv, false, "Agfa-2", W, "Olympus-1", 180, 18, 0, 0, G},
    {"AGFA", "", "GENIC\x0c\x00"sv, false, "Agfa-3", W, "Olympus-1", 180, 9, 0, 0, G},
    {"AGFA", "", "ABC\x00II"sv, false, "Agfa-4", W, "BenQ-10", 12, 6, 0, 0, G},
    {"AgfaPhoto GmbH", "", "610\x02\x00\x00"sv, false, "Agfa-5", V, "Hp-2", 8, 64, O, 2, I},
    {"AGFA", "", "610\x01\x00\x00"sv, false, "Agfa-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"AGFA", "", "\nIP1"sv, false, "Agfa-10", T, "Agfa-10", 1, 0, O, 2, I},
    {"AGFA", "", "\nP:x"sv, false, "Agfa-10", T, "Agfa-10", 1, 0, O, 2, I},
    {"AGFA", "", "abc\nAFLOG\nx"sv, false, "Agfa-10", T, "Agfa-10", 1, 0, O, 2, I},
    {"AGFA", "", "VQDbg"sv, false, "Agfa-20", T, "Unknown-1", 0, 14, O, 2, I},
    {"AGFA", "", "\xFF\xD8\xFF\xDB"sv, false, "Agfa-30", D, "Samsung-1", 3, 0, O, 1, G},
    {"AGFA", "", "<?xml"sv, false, "Agfa-40", T, "Unknown-1", 0, 0, O, 2, I},
    {"", "12M DSC", "zzzz"sv, false, "Agfa-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 2 BenQ
    {"BenQ", "C740i", "IIII\x03\x00"sv, false, "BenQ-1", T, "Unknown-1", 0, 14, O, 2, I},
    {"BenQ", "DC X", "VQdbg"sv, false, "BenQ-1", T, "Unknown-1", 0, 14, O, 2, I},
    {"BenQ", "", "IIII\x03\x00"sv, false, "BenQ-2", V, "BenQ-2", 59, 6, O, 3, I},
    {"BenQ", "", "IIII\x04\x00"sv, false, "BenQ-2", V, "BenQ-2", 59, 6, O, 3, I},
    {"BenQ", "", "RC:1"sv, false, "BenQ-3", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "\nP:"sv, false, "BenQ-4a", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "DC E1230", "zzzz"sv, false, "BenQ-4b", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "\nIP1"sv, false, "BenQ-4b", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "\nV"sv, false, "BenQ-4c", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", " BARCODE"sv, false, "BenQ-4e", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "J01:"sv, false, "BenQ-5", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "x\xCC\xBB"sv, false, "BenQ-7", T, "Unknown-1", 0, 3, O, 2, I},
    {"BenQ", "", "\xCE\xCD"sv, false, "BenQ-8", V, "BenQ-8", 14, 0, O, 4, I},
    {"BenQ", "", "ABC\x00II"sv, false, "BenQ-10", W, "BenQ-10", 12, 6, 0, 0, G},
    {"BenQ", "", "DIGITAL\x00II"sv, false, "BenQ-11", W, "Olympus-1", 180, 12, 0, 0, G},
    {"BenQ", "", "CAMER\x00\x02\x00"sv, false, "BenQ-12", W, "Olympus-1", 180, 8, 0, 0, G},
    {"BenQ", "", "AOC\x00II"sv, false, "BenQ-13", W, "Pentax-3", 412, 6, O, 0, G},
    {"BenQ", "DC E300", "zzzz"sv, false, "BenQ-20", T, "Unknown-1", 0, 0, O, 2, I},
    {"BenQ", "", "\xFF\xD8\xFF\xDB"sv, false, "BenQ-30", D, "Samsung-1", 3, 0, O, 1, G},
    {"BenQ", "DC E3000", "zzzz"sv, false, "BenQ-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 3 Canon
    {"Canon", "Canon EOS 10D", "\x0c\x00"sv, false, "Canon", W, "Canon-1", 123, 0, 0, 0, G},
    {"CANON INC.", "", ""sv, false, "Canon", W, "Canon-1", 123, 0, 0, 0, G},
    {"Canon", "Canon PowerShot S330", "\x0c\x00"sv, false, "Canon", W, "Canon-1", 123, 0, 0, 0, I},

    // 4 Casio
    {"CASIO COMPUTER CO.,LTD.", "", "QVC\x00\x00\x00"sv, false, "Casio-2", W, "Pentax-3", 412, 6, 0, 0, G},
    {"CASIO", "", "RC:0"sv, false, "Casio-10", T, "Casio-10", 1, 0, O, 2, I},
    {"CASIO", "", "CHMC"sv, false, "Casio-11", T, "Casio-11", 1, 0, O, 2, I},
    {"CASIO", "", "zzzz"sv, false, "Casio-1", W, "Casio-1", 36, 0, 0, 0, G},

    // 5 DSC: no make at all
    {"", "DSC", "Focus:"sv, false, "DSC-1", T, "Unknown-1", 0, 0, O, 2, I},
    {"", "DSC", "E41 "sv, false, "DSC-2", T, "Unknown-1", 0, 0, O, 2, I},
    {"", "DSC", "B01:"sv, false, "DSC-3", T, "Unknown-1", 0, 0, O, 2, I},
    {"", "DSC", "zzzz"sv, false, "DSC-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 6 DoCoMo
    {"DoCoMo", "", "MITSUBISHI\x00\x00"sv, false, "DoCoMo-1", W, "DoCoMo-1", 6, 12, 0, 0, G},
    {"DoCoMo", "", "NEC Mobile"sv, false, "DoCoMo-10", W, "Unknown-1", 0, 10, 0, 0, G},
    {"DoCoMo", "", "S/W"sv, false, "DoCoMo-20", T, "Unknown-1", 0, 0, O, 2, I},
    {"NTT DoCoMo", "", "zzzz"sv, false, "DoCoMo-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 7 Fuji: the walk always runs with Intel byte order
    {"FUJIFILM", "", "FUJIFILM\x0c\x00\x00\x00"sv, false, "Fuji-1", W, "Fujifilm-1", 102, 12, O, 0, I},
    {"Fuji Photo", "", "zzzz"sv, false, "Fuji-1", W, "Fujifilm-1", 102, 12, O, 0, I},

    // 8 HP
    {"Hewlett-Packard", "", "Hewlett-Packard\x00\x01\x00"sv, false, "HP-1", W, "Vivitar-1", 19, 18, 0, 0, G},
    {"HP", "", "610\x01\x00\x00"sv, false, "HP-2", V, "Hp-2", 8, 64, O, 2, I},
    {"HP", "", "\x01\x00\x01\x00\x00\x00\x04\x00Hewlett Packard"sv, false, "HP-3", V, "Kodak-2", 33, 0, O, 3, M},
    {"HP", "", "IIII\x04\x00"sv, false, "HP-4", V, "Hp-4", 38, 0, O, 3, I},
    {"HP", "", "IIII\x06\x00"sv, false, "HP-6", V, "Hp-6", 41, 0, O, 3, I},
    {"HP", "HP oj4200", "zzzz"sv, false, "HP-7", W, "Hp-7", 6, 0, 0, 0, G},
    {"HP", "", "HPKK\xFF\xFF"sv, false, "HP-81", V, "Unknown-1", 0, 4, O, 3, I},
    {"HP", "", "HPHM\xFF\xFF"sv, false, "HP-82", V, "Unknown-1", 0, 4, O, 3, I},
    {"HP", "", "HPMet"sv, false, "HP-83", V, "Unknown-1", 0, 8, O, 3, I},
    {"HP", "", "HPKK\x00\x00"sv, false, "HP-89", V, "Unknown-1", 0, 2, O, 3, I},
    {"HP", "", "Hewlett"sv, false, "HP-9", V, "Hp-9", 1, 0, O, 2, I},
    {"HP", "HP Photosmart E217 ", "zzzz"sv, false, "HP-10", T, "Unknown-1", 0, 3, O, 2, I},
    {"HP PhotoSmart", "", "zzzz"sv, false, "HP-99", V, "Unknown-1", 0, 0, O, 3, I},

    // 9 JVC
    {"JVC", "", "VER:0100"sv, false, "Jvc-1", J, "Jvc-1", 3, 0, O, 2, M},
    {"VICTOR", "", "zzzz"sv, false, "Jvc-2", W, "Jvc-2", 5, 4, 0, 0, G},

    // 10 KDDI
    {"KDDI-CA", "", "KDDI\x00\x00\x00\x08"sv, false, "KDDI-1", W, "Kddi-1", 31, 8, 0, 0, G},
    {"KDDI-CA", "", "\x00\x00\x00"sv, false, "KDDI-2", W, "Kddi-2", 45, 2, 0, 0, G},
    {"KDDI-CA", "", "ey&G"sv, false, "KDDI-3", V, "Unknown-1", 0, 4, O, 3, I},
    {"KDDI-CA", "", "zzzz"sv, false, "KDDI-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 11 Kodak
    {"EASTMAN KODAK COMPANY", "", "KDK INFO"sv, false, "Kodak-1a", V, "Kodak-1", 68, 8, O, 1, M},
    {"Kodak", "", "KDK0001I"sv, false, "Kodak-1b", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "", "KDK0002I"sv, false, "Kodak-1c", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "", "KDK0101I"sv, false, "Kodak-1d", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "", "KDK0102I"sv, false, "Kodak-1e", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "", "KDK0100I"sv, false, "Kodak-1f", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "", "KDK INF"sv, false, "Kodak-1g", V, "Kodak-1", 68, 8, O, 1, I},
    {"Kodak", "KODAK DIGITAL SCIENCE DC220 (V1)", "zzzz"sv, false, "Kodak-2a", V, "Kodak-2", 33, 0, O, 3, M},
    {"Kodak", "KODAK DC265 ZOOM DIGITAL CAMERA (V01.00)", "zzzz"sv, false, "Kodak-2a", V, "Kodak-2", 33, 0, O, 3, M},
    {"Kodak", "KODAK DC290 Zoom Digital Camera", "zzzz"sv, false, "Kodak-2b", V, "Kodak-2", 33, 0, O, 3, M},
    {"Kodak", "", "12345678Eastman Kodak Company"sv, false, "Kodak-2c", V, "Kodak-2", 33, 0, O, 3, M},
    {"Kodak", "KODAK DC240 ZOOM DIGITAL CAMERA", "zzzz"sv, false, "Kodak-3", V, "Kodak-3", 39, 0, O, 3, M},
    {"Kodak", "KODAK DC240 ZOOM DIGITAL CAMERA ", "zzzz"sv, false, "Kodak-99", V, "Unknown-1", 0, 0, O, 1, M},
    {"Kodak", "", "ABCDEFGHIJKL\x07"sv, false, "Kodak-3a", V, "Kodak-3", 39, 0, O, 3, M},
    {"Kodak", "", "IIxxxxxxxxxx\x07"sv, false, "Kodak-99", V, "Unknown-1", 0, 0, O, 1, M},
    {"Kodak", "DC210 Zoom (V03)", "zzzz"sv, false, "Kodak-4", V, "Kodak-4", 62, 0, O, 1, M},
    {"Kodak", "DC200      x", "zzzz"sv, false, "Kodak-4", V, "Kodak-4", 62, 0, O, 1, M},
    {"Kodak", "", Mn{{}, 40, 'z', ".JPG"}, false, "Kodak-4a", V, "Kodak-4", 62, 0, O, 1, M},
    {"Kodak", "KODAK CX4300 DIGITAL CAMERA", "zzzz"sv, false, "Kodak-5", V, "Kodak-5", 127, 0, O, 3, M},
    {"Kodak", "", "\x00\x46\xD0\x00"sv, false, "Kodak-5a", V, "Kodak-5", 127, 0, O, 1, M},
    {"Kodak", "KODAK EASYSHARE DX3215 Zoom Digital Camera", "zzzz"sv, false, "Kodak-6a", V, "Kodak-6", 26, 0, O, 1, M},
    {"Kodak", "KODAK EASYSHARE DX3700 Digital Camera", "zzzz"sv, false, "Kodak-6b", V, "Kodak-6", 26, 0, O, 1, I},
    {"Kodak", "KODAK EASYSHARE M863 DIGITAL CAMERA", "zzzz"sv, false, "Kodak-7", V, "Kodak-7", 12, 16, O, 1, M},
    {"Kodak", "KODAK Z612 ZOOM DIGITAL CAMERA", "zzzz"sv, false, "Kodak-8a", W, "Kodak-8", 57, 0, O, 0, G},
    {"Kodak", "", "II(\x00\x01\x00\x03\x00"sv, false, "Kodak-8b", W, "Kodak-8", 57, 2, O, 0, G},
    {"Kodak", "KODAK EasyShare Z981 Digital Camera", "zzzz"sv, false, "Kodak-8b", W, "Kodak-8", 57, 2, O, 0, G},
    {"Kodak", "", "MM\x00*\x00\x00\x00\x08"sv, false, "Kodak-8c", W, "Kodak-8", 57, 8, O, 0, M},
    {"Kodak", "", "II*\x00\x08\x00\x00\x00"sv, false, "Kodak-8c", W, "Kodak-8", 57, 8, O, 0, I},
    {"Kodak", "", "MM*\x00\x08\x00\x00\x00"sv, false, "Kodak-8c", W, "Kodak-8", 57, 8, O, 0, G},
    {"Kodak", "", "IIII\x02\x00"sv, false, "Kodak-9", V, "Kodak-9", 13, 0, O, 3, I},
    {"Kodak", "", "AOC\x00II"sv, false, "Kodak-11", W, "Pentax-3", 412, 6, O, 0, G},
    {"Kodak", "KODAK P880 ZOOM DIGITAL CAMERA", "zzzz"sv, false, "Kodak-12", W, "Kodak-12", 3, 0, O, 0, G},
    {"Kodak", "", "KCT"sv, false, "Kodak-13", V, "Kodak-13", 2, 0, O, 1, I},
    {"Kodak", "", "[abc"sv, false, "Kodak-20", T, "Unknown-1", 0, 0, O, 2, I},
    {"Kodak", "", "Kodak"sv, false, "Kodak-21", T, "Unknown-1", 0, 0, O, 2, I},
    {"Kodak", "", "zzzz"sv, false, "Kodak-99", V, "Unknown-1", 0, 0, O, 1, M},

    // 12 Kyocera
    {"KYOCERA", "", "KYOCERA"sv, false, "Kyocera-1", W, "Kyocera-1", 17, 22, O, 0, G},
    {"KYOCERA", "", "BR  "sv, false, "Kyocera-2", W, "Unknown-1", 0, 22, O, 0, G},
    {"KYOCERA", "", "BK"sv, false, "Kyocera-3", U, "Unknown-1", 0, 2, O, 2, M},
    {"KYOCERA", "", "zzzz"sv, false, "Kyocera-4", W, "Unknown-1", 0, 22, O, 0, G},

    // 13 Leica: only two makes have a layout
    {"Leica Camera AG", "", "LEICA\x00\x00\x00"sv, false, "Leica-1", W, "Leica-1", 20, 8, 0, 0, G},
    {"Leica Camera AG", "", "zzzz"sv, false, "Leica-2", W, "Leica-2", 16, 0, 0, 0, G},
    {"LEICA", "", "LEICA\x00"sv, false, "Leica-3", W, "Panasonic-1", 193, 8, 0, 0, G},
    {"LEICA", "", "FUJIFILM\x0c\x00\x00\x00"sv, false, "Leica-4", W, "Fujifilm-1", 102, 12, O, 0, G},
    {"LEICA", "", "zzzz"sv, false, "", N, "", 0, 0, 0, 0, I},
    {"Leica", "", "zzzz"sv, false, "", N, "", 0, 0, 0, 0, I},
    {"Leica AG", "", "LEICA\x00"sv, false, "", N, "", 0, 0, 0, 0, I},

    // 14 LG
    {"LG Electronics", "", " LG E\x00\x01\x00"sv, false, "LG-1", W, "Olympus-1", 180, 8, 0, 0, G},
    {" LG Electronics", "", "MediaTek"sv, false, "LG-10", V, "Unknown-1", 0, 8, O, 3, I},
    {"LG Cyon", "", "\x01\x0B\x6C\xA0\xC9\xD6"sv, false, "LG-20", V, "Unknown-1", 0, 6, O, 3, I},
    {"LG Mobile", "", "ODM ver:"sv, false, "LG-30", T, "Unknown-1", 0, 0, O, 2, I},
    {"LGE", "", "zzzz"sv, false, "LG-99", V, "Unknown-1", 0, 0, O, 3, I},

    // 15 Medion
    {"MEDION", "", "IIII\x04\x00"sv, false, "Medion-2", V, "BenQ-2", 59, 6, O, 3, I},
    {"MEDION", "", "610\x03\x00\x00"sv, false, "Medion-3", V, "Hp-2", 8, 64, O, 2, I},
    {"MEDION", "", "ABC\x00II"sv, false, "Medion-10", W, "BenQ-10", 12, 6, 0, 0, G},
    {"MEDION", "", "\x00\nV"sv, false, "Medion-20", T, "Casio-10", 1, 0, O, 2, I},
    {"MEDION", "", "\nb"sv, false, "Medion-20", T, "Casio-10", 1, 0, O, 2, I},
    {"MEDION", "", "VQDbg"sv, false, "Medion-24", T, "Polaroid-24", 2, 14, O, 2, I},
    {"MEDION", "", "\xFF\xD8\xFF\xDB"sv, false, "Medion-30", D, "Samsung-1", 3, 0, O, 1, G},
    {"MEDION", "", Mn{{}, 6}, false, "Medion-40", V, "Medion-40", 40, 0, O, 4, I},
    {"MEDION", "", "SKANH\x00\x01\x00"sv, false, "Medion-50", W, "Olympus-1", 180, 8, 0, 0, G},
    {"MEDION AG", "", "zzzz"sv, false, "Medion-70", T, "Medion-70", 2, 0, O, 2, I},
    {"MEDION AG", "MD 1", "zzzz"sv, false, "Medion-99", V, "Unknown-1", 0, 0, O, 9, I},
    {"  MEDION", "", "zzzz"sv, false, "Medion-99", V, "Unknown-1", 0, 0, O, 9, I},

    // 16 Minolta, with its skip list
    {"Minolta Co., Ltd.", "", "MINOL\x00\x01\x00"sv, false, "Minolta", W, "Minolta-8", 67, 8, 0, 0, G},
    {"KONICA MINOLTA", "", "zzzz"sv, false, "Minolta", W, "Minolta-8", 67, 0, 0, 0, G},
    {"Minolta", "", "MLYxx"sv, false, "", N, "", 0, 0, 0, 0, I},
    {"Minolta", "", "KCD2"sv, false, "", N, "", 0, 0, 0, 0, I},
    {"Minolta", "", "+M+M+M+M+M+M+M+\x00x"sv, false, "", N, "", 0, 0, 0, 0, I},
    {"Minolta", "", Mn{"MINOL\x00\x01\x00"sv, 8, 'z'}, false, "", N, "", 0, 0, 0, 0, I},
    {"Minolta", "", Mn{"x", 15, '\0', "yy"}, false, "", N, "", 0, 0, 0, 0, I},
    {"Minolta", "Dimage RD 3000 ", "MINOL\x00\x01\x00"sv, false, "", N, "", 0, 0, 0, 0, I},

    // 17 Nokia
    {"Nokia", "", "zzzz"sv, false, "Nokia-99", V, "Unknown-1", 0, 0, O, 9, I},

    // 18 Nikon
    {"NIKON CORPORATION", "", "Nikon\x00\x02\x10\x00\x00"sv, false, "Nikon-3", W, "Nikon-2", 127, 18, O + 10, 0, G},
    {"NIKON", "", "Nikon\x00\x01\x00"sv, false, "Nikon-1", W, "Nikon-1", 13, 8, 0, 0, G},
    {"NIKON", "", "Nikon\x00"sv, false, "Nikon-1", W, "Nikon-1", 13, 8, 0, 0, G},
    {"NIKON", "", "zzzz"sv, false, "Nikon-2", W, "Nikon-2", 127, 0, 0, 0, G},

    // 19 Olympus
    {"OLYMPUS OPTICAL CO.,LTD", "", "OLYMP\x00\x01\x00"sv, false, "Olympus-1", W, "Olympus-1", 180, 8, 0, 0, G},
    {"OLYMPUS IMAGING CORP.", "", "OLYMPUS\x00II"sv, false, "Olympus-2", W, "Olympus-1", 180, 12, O, 0, G},
    {"OLYMPUS", "", "zzzz"sv, false, "Olympus-3", W, "Olympus-1", 180, 10, 0, 0, G},

    // 20 Panasonic
    {"Panasonic", "", "Panasonic\x00\x00\x00"sv, false, "Panasonic-1", W, "Panasonic-1", 193, 12, 0, 0, G},
    {"Panasonic", "", "MKE"sv, false, "Panasonic-2", V, "Panasonic-2", 5, 0, O, 3, G},
    {"Panasonic", "", "MOBILECAM\x00\x01\x00"sv, false, "Panasonic-3", W, "Samsung-2", 42, 12, 0, 0, G},
    {"Panasonic", "", "         \x00\x02\x01"sv, false, "Panasonic-10", W, "Samsung-2", 42, 12, 0, 0, G},
    {"Panasonic", "", "zzzz"sv, false, "Panasonic-99", W, "Unknown-1", 0, 0, 0, 0, G},

    // 21 Pentax
    {"PENTAX Corporation", "", "\x01\x00\x01\x00\x00"sv, false, "Pentax-1", V, "Kodak-2", 33, 0, O, 3, M},
    {"PENTAX", "", "Camer\x00"sv, false, "Pentax-2", W, "Olympus-1", 180, 8, 0, 0, G},
    {"ASAHI OPTICAL CO.,LTD.", "", "AOC\x00MM"sv, false, "Pentax-3", W, "Pentax-3", 412, 6, 0, 0, G},
    {"PENTAX", "", "aoc\x00"sv, false, "Pentax-3", W, "Pentax-3", 412, 6, 0, 0, G},
    {"ASAHI OPTICAL CO.,LTD.", "", "zzzz"sv, false, "Pentax-4", W, "Pentax-4", 28, 0, O + 297, 0, G},
    {"PENTAX", "", "PENTAX \x00II"sv, false, "Pentax-10", W, "Pentax-3", 412, 10, O, 0, G},
    {"PENTAX", "", "IIII\x03\x00"sv, false, "Pentax-20", V, "BenQ-2", 59, 6, O, 3, I},
    {"PENTAX", "", "IIII\x04\x00"sv, false, "Pentax-21", V, "BenQ-2", 59, 6, O, 3, I},
    {"PENTAX", "", "6360"sv, false, "Pentax-22", T, "Polaroid-22", 1, 0, O, 2, I},
    {"PENTAX", "", "zzzz"sv, false, "Pentax-99", W, "Pentax-3", 412, 6, 0, 0, G},
    // Key "CAMER" is a Pentax key, so a CREST makernote never reaches the fallbacks.
    {"CAMERA", "Camera", "CREST\x00"sv, false, "Pentax-99", W, "Pentax-3", 412, 6, 0, 0, G},

    // 22 Polaroid, entered by key, make or model
    {"Polaroid", "", "WWL\x00"sv, false, "Polaroid-1", W, "Polaroid-1", 66, 6, 0, 0, G},
    {"Polaroid", "", "FOVEON\x00\x00"sv, false, "Polaroid-2", W, "Polaroid-2", 25, 10, 0, 0, G},
    {"WWL", "My Digital Cam", "zzzz"sv, false, "Polaroid-3", W, "Vivitar-3", 20, 0, 0, 0, G},
    {"TCG", "Polaroid pdc2150", "zzzz"sv, false, "Polaroid-3", W, "Vivitar-3", 20, 0, 0, 0, G},
    {"WWL Inc", "PDC 3150", "zzzz"sv, false, "Polaroid-3", W, "Vivitar-3", 20, 0, 0, 0, G},
    {"WWL Inc", "Digital Cam", "zzzz"sv, false, "Polaroid-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"Polaroid", "", Mn{{}, 25}, false, "Polaroid-10", V, "Polaroid-10", 2, 0, O, 9, I},
    {"Polaroid", "", Mn{{}, 24}, false, "Polaroid-11", V, "Polaroid-11", 3, 0, O, 9, I},
    {"Polaroid PDC 1050", "", "zzzz"sv, false, "Polaroid-12", V, "Polaroid-12", 17, 0, O, 1, I},
    {"Polaroid", "", "\nV"sv, false, "Polaroid-20", T, "Unknown-1", 0, 0, O, 2, I},
    {"Polaroid", "", " BARCODE:"sv, false, "Polaroid-21", T, "Unknown-1", 0, 0, O, 2, I},
    {"Polaroid", "", "6360"sv, false, "Polaroid-22", T, "Polaroid-22", 1, 0, O, 2, I},
    {"Polaroid", "", "Focus:"sv, false, "Polaroid-23", T, "Unknown-1", 0, 0, O, 2, I},
    {"Polaroid", "", "VQdbg"sv, false, "Polaroid-24", T, "Unknown-1", 0, 14, O, 2, I},
    {"Polaroid", "", "\nP:"sv, false, "Polaroid-25", T, "Unknown-1", 0, 0, O, 2, I},
    {"Polaroid", "", "\xFF\xD8\xFF\xDB"sv, false, "Polaroid-30", D, "Samsung-1", 3, 0, O, 1, G},
    {"Polaroid", "", "zzzz"sv, false, "Polaroid-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"made by Polaroid", "", "zzzz"sv, false, "Polaroid-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"Digital Camera", "x6mp-9fw", "zzzz"sv, false, "Polaroid-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"PLA1000", "", "zzzz"sv, false, "Polaroid-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 23 Ricoh
    {"RICOH", "", "RICOH\x00\x00\x00\x01\x00"sv, false, "Ricoh-1a", W, "Olympus-1", 180, 10, 0, 0, G},
    {"RICOH", "", "CAMER\x00\x02\x00"sv, false, "Ricoh-1b", W, "Olympus-1", 180, 8, 0, 0, G},
    {"RICOH", "", "      \x02\x01"sv, false, "Ricoh-1c", W, "Olympus-1", 180, 8, 0, 0, G},
    {"RICOH", "", "12345678ricoh"sv, true, "Ricoh-3a", W, "Ricoh-3", 20, 16, 0, 0, G},
    {"RICOH", "", "12345678ricoh"sv, false, "Ricoh-99", W, "Unknown-1", 0, 8, 0, 0, G},
    {"RICOH", "", "Ricoh\x00"sv, false, "Ricoh-3b", W, "Ricoh-3", 20, 8, 0, 0, G},
    {"RICOH", "RDC-7S", "0123456789RDC"sv, false, "Ricoh-3c", W, "Ricoh-3", 20, 0, O, 0, G},
    {"RICOH", "RDC-5300", "0123456789rdc"sv, false, "Ricoh-3c", W, "Ricoh-3", 20, 0, 0, 0, G},
    {"RICOH", "", "mnrt"sv, false, "Ricoh-10", T, "Ricoh-10", 2, 8, O, 2, I},
    {"RICOH", "", "Rev0"sv, false, "Ricoh-11", T, "Unknown-1", 0, 0, O, 2, I},
    {"RICOH", "", "Rv0"sv, false, "Ricoh-11", T, "Unknown-1", 0, 0, O, 2, I},
    {"RICOH", "", "6360"sv, false, "Ricoh-12", T, "Polaroid-22", 1, 0, O, 2, I},
    {"RICOH", "", "\x16"sv, false, "Ricoh-20", V, "Unknown-1", 0, 0, O, 1, I},
    {"RICOH", "", Mn{{}, 10}, false, "Ricoh-30", V, "Unknown-1", 0, 0, O, 3, I},
    {"RICOH", "", "zzzz"sv, false, "Ricoh-99", W, "Unknown-1", 0, 8, 0, 0, G},

    // 24 RIM
    {"Research In Motion", "", "RIM0RD00"sv, false, "Rim-1", T, "Rim-1", 1, 0, O, 2, I},
    {"Research In Motion", "", "zzzz"sv, false, "Rim-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 25 Sanyo
    {"SANYO Electric Co.,Ltd.", "", "SANYO\x00\x01\x00"sv, false, "Sanyo-1", W, "Sanyo-1", 45, 8, 0, 0, G},

    // 26 Samsung
    {"SAMSUNG", "", "\xFF\xD8\xFF\xDB"sv, false, "Samsung-1", D, "Samsung-1", 3, 0, O, 1, G},
    {"SAMSUNG", "", "SAMSUN\x02\x01"sv, false, "Samsung-2", W, "Samsung-2", 42, 8, 0, 0, G},
    {"SAMSUNG", "", "AOC\x00"sv, false, "Samsung-3", W, "Pentax-3", 412, 6, 0, 0, G},
    {"SAMSUNG", "", "EPSON\x00\x01\x00"sv, false, "Samsung-4", W, "Samsung-4", 3, 8, 0, 0, G},
    {"SAMSUNG", "Digimax 300   ", "zzzz"sv, false, "Samsung-5", W, "Vivitar-3", 20, 0, 0, 0, G},
    {"SAMSUNG", "Digimax L55W / Kenox X15 WIDE", "zzzz"sv, false, "Samsung-6", W, "Samsung-2", 42, 0, 0, 0, G},
    {"SAMSUNG", "U-CA 4 Digital Camera", "zzzz"sv, false, "Samsung-10", T, "Samsung-10", 2, 0, O, 2, I},
    {"SAMSUNG", "D250 DigitalCAM", "zzzz"sv, false, "Samsung-11", T, "Samsung-11", 2, 0, O, 2, I},
    {"SAMSUNG", "Digimax A5", "zzzz"sv, false, "Samsung-12", T, "Samsung-12", 2, 0, O, 2, I},
    {"SAMSUNG", "", Mn{"\0\0\0\0\0\0\0\0"sv, 9, 'z'}, false, "Samsung-13", T, "Samsung-13", 2, 0, O, 2, I},
    {"SAMSUNG", "", Mn{"\0\0\0\0\0\0\0\0"sv, 8, 'z'}, false, "Samsung-99", V, "Samsung-99", 1, 0, O, 2, I},
    {"SAMSUNG", "", Mn{"STMN100\x00"sv, 37, 'z', "\0\0\0"sv}, false, "Samsung-20", V, "Samsung-20", 5, 0, O, 9, G},
    {"SAMSUNG", "", Mn{"STMN100\x00"sv, 36, 'z', "MN_"}, false, "Samsung-22", V, "Samsung-21", 3, 8, O, 9, I},
    {"SAMSUNG", "", Mn{"STMN100\x00"sv, 37, 'z', "z\x00\x00"sv}, false, "Samsung-21", V, "Samsung-21", 3, 8, O, 9, I},
    {"SAMSUNG", "", "STMN0100zzzz"sv, false, "Samsung-21", V, "Samsung-21", 3, 8, O, 9, I},
    {"SAMSUNG", "", "STMN0102"sv, false, "Samsung-23", V, "Samsung-23", 2, 8, O, 3, G},
    {"SAMSUNG", "", "1234WBLIBLOG"sv, false, "Samsung-30", V, "Samsung-30", 2, 0, O, 3, G},
    {"SAMSUNG", "", "Unknown Format"sv, false, "Samsung-40", T, "Samsung-40", 2, 0, O, 2, I},
    {"SAMSUNG", "", "SAMSUNG\x00II*\x00"sv, false, "Samsung-70", W, "Samsung-70", 28, 20, 0, 0, G},
    {"SAMSUNG", "", "\x00\x08\xC0\x01\x00"sv, false, "Samsung-71", W, "Samsung-71", 9, 0, 0, 0, G},
    {"SAMSUNG", "", "\x08\x00\x01\x00\x03\x00"sv, false, "Samsung-80", W, "Sony-8", 29, 0, 0, 0, G},
    {"SAMSUNG", "", "\x00\x00\x01\x00\x07\x00\x04\x00\x00\x00"sv, false, "Samsung-81", W, "Samsung-81", 5, 0, O, 0, G},
    {"SAMSUNG", "", "xx\x00\x01\x00\x07\x00\x00\x00\x04"sv, false, "Samsung-81", W, "Samsung-81", 5, 0, O, 0, G},
    {"SAMSUNG", "", "x\x00\x01\x00\x03\x00"sv, false, "Samsung-91", W, "Samsung-91", 23, 0, 0, 0, G},
    {"MSM6500", "", "zzzz"sv, false, "Samsung-99", V, "Samsung-99", 1, 0, O, 2, I},

    // 27 IDT: only the I330 model
    {"IDT", " I330 ", "zzzz"sv, false, "Samsung-98", V, "Unknown-1", 0, 0, O, 3, I},
    {"IDT", "I331", "zzzz"sv, false, "Unknown-99", V, "Unknown-1", 0, 0, O, 1, I},

    // 28 Seiko
    {"SEIKO EPSON CORP.", "", "EPSON\x00\x01\x00"sv, false, "Epson-1", W, "Epson-1", 21, 8, 0, 0, G},

    // 29 Sharp
    {"SHARP", "", "\x01\x02\x03\x04\x05\x06"sv, false, "Sharp-01", V, "Unknown-1", 0, 0, O, 1, I},
    {"SHARP", "", "\x01\x02\x03\x04\x05\x06\x07"sv, false, "Sharp-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"SHARP", "", Mn{"\x01\x02"sv, 254, 'z'}, false, "Sharp-02", V, "Unknown-1", 0, 0, O, 1, I},
    {"SHARP", "", "\x01\x01\x00\x00\x00\x00"sv, false, "Sharp-03", V, "Unknown-1", 0, 0, O, 1, I},
    {"SHARP", "", Mn{{}, 6}, false, "Sharp-03", V, "Unknown-1", 0, 0, O, 1, I},
    {"SHARP", "", "FUJIFILM\x0c\x00\x00\x00"sv, false, "Fuji-1", W, "Fujifilm-1", 102, 12, O, 0, G},

    // 30 Sigma
    {"SIGMA", "", "SIGMA\x00\x00\x00\x01\x00"sv, false, "Sigma-1a", W, "Sigma-1", 145, 10, 0, 0, G},
    {"SIGMA", "", "FOVEON\x00\x00\x01\x00"sv, false, "Sigma-1b", W, "Sigma-1", 145, 10, 0, 0, G},
    {"SIGMA", "", "SIGMA\x00\x00\x00\x00\x01"sv, false, "Sigma-1c", W, "Sigma-1", 145, 10, 0, 0, G},
    {"SIGMA", "", "SIGMA\x00\x00\x00\x00\x02"sv, false, "Sigma-2", W, "Sigma-1", 145, 10, 0, 0, G},
    {"SIGMA", "", "SIGMA\x00\x00\x00\x00\x03"sv, false, "Sigma-3", W, "Sigma-1", 145, 10, 0, 0, G},
    {"SIGMA", "", "zzzz"sv, false, "Sigma-99", W, "Sigma-1", 145, 10, 0, 0, G},

    // 31 Sony: the key is trimmed
    {"SONY", "", "SONY DSC \x00\x00\x00"sv, false, "Sony-1", W, "Sony-1", 103, 12, 0, 0, G},
    {" SONY", "", "SONY CAM \x00\x00\x00"sv, false, "Sony-1", W, "Sony-1", 103, 12, 0, 0, G},
    {"Sony Ericsson", "", "SONY PI\x00\x00\x00\x00\x00"sv, false, "Sony-2", W, "Olympus-1", 180, 12, 0, 0, G},
    {"SONY", "", "PREMI\x00\x01\x00"sv, false, "Sony-3", W, "Olympus-1", 180, 8, 0, 0, G},
    {"SONY", "", "SEMC MS\x00\x00\x00\x00\x00MM"sv, false, "Sony-6", W, "Sony-6", 6, 20, 0, 0, G},
    {"SONY", "", "FW:"sv, false, "Sony-7", T, "Unknown-1", 0, 13, O, 2, I},
    {"SONY", "", "\t\x00\x01\x00\x03\x00"sv, false, "Sony-8", W, "Sony-8", 29, 0, 0, 0, G},
    {"SONY", "PlayStation 2", "zzzz"sv, false, "Sony-8", W, "Sony-8", 29, 0, 0, 0, G},
    {"SONY", "", Mn{{}, 32}, false, "Sony-9", T, "Unknown-1", 0, 32, O, 1, I},
    {"SONY", "", Mn{{}, 31}, false, "Sony-99", V, "Sony-9", 3, 0, O, 1, M},

    // 32 Syntek, 33 Traveler
    {"Syntek", "", "zzzz"sv, false, "Syntek-1", W, "Syntek-1", 22, 6, 0, 0, G},
    {"TRAVELER", "", "zzzz"sv, true, "Traveler-1", W, "Olympus-1", 180, 8, -16, 0, G},
    {"TRAVELER", "", "zzzz"sv, false, "Traveler-2", W, "Olympus-1", 180, 8, 0, 0, G},

    // 34 Toshiba
    {"TOSHIBA", "", Mn{"\x01\x02\x03"sv, 17}, false, "Toshiba-1", V, "Toshiba-1", 20, 0, O, 1, M},
    {"TOSHIBA", "", Mn{"\x01\x02\x03"sv, 22}, false, "Toshiba-9", V, "Toshiba-9", 60, 0, O, 1, M},
    {"TOSHIBA", "", "Toshiba\x00\x01\x00"sv, false, "Toshiba-2", W, "Toshiba-2", 7, 10, 0, 0, G},
    {"TOSHIBA", "", "TOSHIBA "sv, false, "Toshiba-3", W, "Toshiba-3", 2, 22, 0, 0, G},
    {"TOSHIBA", "", "\x1b\x00"sv, false, "Toshiba-4", W, "Toshiba-4", 35, 0, 0, 0, G},
    {"TOSHIBA", "", "k"sv, false, "Toshiba-5", V, "Toshiba-5", 16, 0, O, 1, M},
    {"TOSHIBA", "", "A"sv, false, "Toshiba-5", V, "Toshiba-5", 16, 0, O, 1, M},
    {"TOSHIBA", "", "\x00\x02\xFF"sv, false, "Toshiba-6", V, "Toshiba-6", 60, 0, O, 1, M},
    {"TOSHIBA", "", "\x00\xFF"sv, false, "Toshiba-6", V, "Toshiba-6", 60, 0, O, 1, M},
    {"TOSHIBA", "", Mn{{}, 16, '\0', "   \x00"sv}, false, "Toshiba-7", V, "Toshiba-7", 60, 0, O, 1, M},
    {"TOSHIBA", "", "zzzz"sv, false, "Toshiba-9", V, "Toshiba-9", 60, 0, O, 1, M},

    // 35 Vivitar
    {"Vivitar", "", "OLYMP\x00"sv, false, "Vivitar-1", W, "Vivitar-1", 19, 8, 0, 0, G},
    {"Vivitar", "DVR-510", "zzzz"sv, false, "Vivitar-2", W, "Vivitar-1", 19, 8, 0, 0, G},
    {"Vivitar", "ViviCam 3765", "zzzz"sv, false, "Vivitar-3", W, "Vivitar-3", 20, 0, 0, 0, G},
    {"Vivitar", "", "Vivitar Corporation\x00"sv, false, "Vivitar-4", W, "Vivitar-1", 19, 22, 0, 0, G},
    {"Vivitar", "", "Vivitar\x00"sv, false, "Vivitar-5", W, "Vivitar-1", 19, 10, 0, 0, G},
    {"VIVICAM", "", " \x00"sv, false, "Vivitar-6", V, "Vivitar-6", 2, 0, O, 1, M},
    {"Vivitar", "", "zzzz"sv, false, "Vivitar-9", U, "Unknown-1", 0, 0, O, kEntryFieldType, M},

    // 36 Vodafone
    {"Vodafone", "V802SH", "zzzz"sv, false, "Sharp-97", V, "Unknown-1", 0, 0, O, 1, I},
    {"Vodafone", "V902T", "zzzz"sv, false, "Toshiba-97", V, "Unknown-1", 0, 0, O, 1, I},
    {"Vodafone", "V80", "zzzz"sv, false, "Vodafone-99", V, "Unknown-1", 0, 0, O, 1, I},

    // Fallbacks
    {"ACME", " 3MDSC ", "zzzz"sv, false, "Unknown-1", V, "Unknown-1", 0, 0, O, 1, I},
    {"ACME", "Camera", "CREST\x00"sv, false, "Crest-99", W, "Unknown-1", 0, 6, 0, 0, G},
    {"ACME", "Camera ", "CREST\x00"sv, false, "Unknown-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"ACME", "", Mn{"\x01\x02\x03"sv, 17}, false, "Unknown-98", W, "NoKnownTags", 0, 0, 0, 0, G},
    {"ACME", "", Mn{"\x01\x02\x03"sv, 18}, false, "Unknown-99", V, "Unknown-1", 0, 0, O, 1, I},
    {"", "XYZ", ""sv, false, "Unknown-99", V, "Unknown-1", 0, 0, O, 1, I},
};

std::string Describe(const Case& c) {
  std::string mn;
  // The bytes are taken as unsigned, because a plain char may be signed and 0xFF would then give a
  // negative index into the hex digits below. Only the first 24 bytes are shown, enough to
  // recognise a row without printing a long fill.
  for (unsigned char ch : c.mn.Bytes().substr(0, 24)) {
    static const char* hex = "0123456789abcdef";
    // Bytes outside printable ASCII are written as in the source of the table: 0xD8 has the high
    // half 13 and the low half 8 and becomes \xd8. The trace can thus be searched for in the rows,
    // apart from the case of the hex digits.
    if (ch >= 32 && ch < 127) mn += static_cast<char>(ch);
    else { mn += "\\x"; mn += hex[ch >> 4]; mn += hex[ch & 15]; }
  }
  return "make \"" + std::string(c.make) + "\" model \"" + std::string(c.model) + "\" mn \"" +
         mn + "\"" +
         (c.tiff ? " TIFF" : " JPEG");
}

// A family word, "-", one or two digits and an optional lower-case letter.
bool HasTypeNameForm(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && std::isalpha(static_cast<unsigned char>(s[i]))) ++i;
  // At least one letter must come before the dash, and something must follow the letters. "Canon"
  // stops here because the letters run to its end; the size is tested before s[i] is read, so the
  // index stays in range.
  if (i == 0 || i == s.size() || s[i] != '-') return false;
  size_t digits = 0;
  // The loop's first step passes over the dash. "ISL-makernote" gets this far and then counts no
  // digits, which is why the caller has to name it as an exception.
  for (++i; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) ++digits;
  if (digits < 1 || digits > 2) return false;
  if (i < s.size() && s[i] >= 'a' && s[i] <= 'z') ++i;
  // Whatever is left over makes the name wrong. "Kodak-1a" uses up its letters, dash, digit and
  // suffix and passes; a second suffix letter would remain and fail.
  return i == s.size();
}

// The last index a decoder will read up to once the table is complete: the
// registry's figure, or the table's own for the unregistered tables.
int32_t CompleteLastIndex(const tTagTable* aTable) {
  // Rules that decode nothing have no table, and their rows expect a last index of 0.
  if (aTable == nullptr) return 0;
  // Tables are matched by address, not by name, so the figure belongs to the very table the rule
  // points to. A table outside the registry, such as one that no camera's rows fill, falls through
  // to its own LastIndex.
  for (const tRegisteredTable& e : RegisteredTables())
    if (e.Table == aTable) return e.LastIndex;
  return aTable->LastIndex;
}

std::string_view TableName(const tTagTable* aTable) {
  return aTable != nullptr ? std::string_view(aTable->Name) : std::string_view();
}

}  // namespace

TEST(MakernoteId, RuleCasesGiveTheirCall) {
  for (const Case& c : kCases) {
    SCOPED_TRACE(Describe(c));
    // The string from Bytes() is a temporary that lasts until the end of this statement. The
    // result is examined after that, so nothing below may look into the note again.
    const tMakernoteId r = Identify(c.make, c.model, c.mn.Bytes(), c.tiff);
    EXPECT_EQ(r.TypeName, c.type);
    EXPECT_EQ(r.Kind, c.kind) << MnDecoderKindName(r.Kind);
    EXPECT_EQ(TableName(r.Table), c.table);
    // The registry's figure is compared rather than the table's own LastIndex, so a row states the
    // size of the complete table even if the table linked into the test holds fewer rows.
    EXPECT_EQ(CompleteLastIndex(r.Table), c.last);
    EXPECT_EQ(r.HeaderLength, c.header);
    EXPECT_EQ(r.OffsetBase, c.base);
    EXPECT_EQ(r.ItemType, c.item);
    EXPECT_EQ(r.ByteOrderSource, c.order);
    // This repeats the meaning of the three sources: Intel is 0, Motorola is 1, and the image's
    // order is whatever Identify was given by default. Source and order are checked apart, so a
    // right order reached from the wrong source still fails.
    const uint8_t wantOrder = c.order == I ? 0 : c.order == M ? 1 : kImageBigEndian;
    EXPECT_EQ(r.BigEndian, wantOrder);
    EXPECT_EQ(r.ItemKeys, c.kind == D);
    // Unknown-98 is the one type that counts as no makernote at all: a short block that is nearly
    // all zeros, 20 bytes in its row, while 21 bytes already give Unknown-99. Notes that are left
    // undecoded still count as found.
    EXPECT_EQ(r.Found, c.type != "Unknown-98");
    // For a note that is left undecoded the offset has no use, and the test does not fix its
    // value.
    if (c.kind != N) {
      EXPECT_EQ(r.MakernoteOffset, O);
    }
    // A note text comes with exactly those results that decode nothing; a result with a decoder
    // must leave it empty.
    EXPECT_EQ(r.Note.empty(), c.kind != N);
  }
}

TEST(MakernoteId, EveryTypeNameIsProducedByACase) {
  // The comparison runs in both directions. A listed name without a row means a rule nobody tests;
  // a produced name that is not listed means the list was not kept up with the rules. Rows with an
  // empty type are left out, as they stand for notes that are not decoded and have no name to
  // list.
  std::set<std::string> produced;
  for (const Case& c : kCases)
    if (!c.type.empty()) produced.insert(std::string(c.type));
  for (std::string_view name : kMakernoteTypeNames)
    EXPECT_TRUE(produced.count(std::string(name))) << "no case produces " << name;
  for (const std::string& name : produced) {
    bool listed = false;
    for (std::string_view n : kMakernoteTypeNames) listed = listed || n == name;
    EXPECT_TRUE(listed) << name << " is produced but not listed";
  }
}

TEST(MakernoteId, TypeNameListIsTheRulesNamesInOrder) {
  std::vector<std::string_view> fromRules;
  for (const tMnBlock& block : MakernoteBlocks())
    for (const tMnRule& rule : block.Rules) {
      if (rule.TypeName.empty()) continue;
      // Several rules may give the same type, as the three Agfa-10 rows suggest, so a name counts
      // only where it first appears. The order of those first appearances is the order the list
      // must have.
      bool seen = false;
      for (std::string_view n : fromRules) seen = seen || n == rule.TypeName;
      if (!seen) fromRules.push_back(rule.TypeName);
    }
  // This has to stop the test, not just report: the loop below indexes both sequences by the same
  // number and would run past the shorter one.
  ASSERT_EQ(fromRules.size(), kMakernoteTypeNames.size());
  for (size_t i = 0; i < fromRules.size(); ++i) {
    EXPECT_EQ(fromRules[i], kMakernoteTypeNames[i]);
    const std::string_view name = kMakernoteTypeNames[i];
    // Three names predate no pattern but simply lack the number: Canon, Minolta and ISL-makernote.
    // Any other name must consist of letters, a dash, one or two digits and at most one small
    // letter.
    EXPECT_TRUE(HasTypeNameForm(name) || name == "Canon" || name == "Minolta" ||
                name == "ISL-makernote")
        << name;
  }
}

TEST(MakernoteId, RuleDataIsConsistent) {
  const auto blocks = MakernoteBlocks();
  ASSERT_EQ(blocks.size(), 38u);  // the ISL header, 36 makers, the fallbacks
  EXPECT_EQ(blocks.front().Name, "ISL");
  EXPECT_EQ(blocks.back().Name, "Fallback");
  // The last block has no entry condition, so a make that enters no other block ends up there.
  // Together with a final rule that holds for everything, this guarantees that identification
  // gives some answer for any input.
  EXPECT_EQ(blocks.back().Enter, nullptr);
  for (const tMnBlock& block : blocks) {
    SCOPED_TRACE(std::string(block.Name));
    // An empty block has to end the test here, because the next check takes the last rule, and
    // back() of an empty sequence is undefined.
    ASSERT_FALSE(block.Rules.empty());
    // An entered block always decides, and no rule stands after one that always holds.
    EXPECT_EQ(block.Rules.back().Test, nullptr);
    for (size_t i = 0; i + 1 < block.Rules.size(); ++i) EXPECT_NE(block.Rules[i].Test, nullptr);
    for (const tMnRule& rule : block.Rules) {
      // Type name and note text exclude each other. A rule that decodes has a name and no note; a
      // rule of kind None has a note and no name. The other tests use the empty name as the sign
      // for "not decoded" and depend on this.
      EXPECT_EQ(rule.TypeName.empty(), rule.Call.Kind == K::None) << rule.TypeName;
      EXPECT_EQ(rule.Note.empty(), rule.Call.Kind != K::None) << rule.TypeName;
      if (rule.Call.Kind == K::None) continue;
      EXPECT_NE(rule.Call.Table, nullptr) << rule.TypeName;
      // The condition for forcing Intel order is optional. It may stand only on a rule that starts
      // a directory walk, since it governs the byte order in which that walk reads.
      if (rule.ForceIntel != nullptr) {
        EXPECT_EQ(rule.Call.Kind, K::IfdWalk) << rule.TypeName;
      }
    }
  }
}

// A maker writes "LEICA CAMERA AG" on one model and "Leica Camera AG" on the
// next, with other makernote layouts behind them. A make in other capitals
// picks a layout only where the makernote's own header shows it; a make alone
// is compared as stored, and an unknown layout is left undecoded.
TEST(MakernoteId, MakeInOtherCapitalsNeedsTheLayoutsOwnHeader) {
  struct CaseBlind { std::string make, model, mn, type; };
  // Rows come in contrasts with the main table. "MEDION AG" with the bytes zzzz is Medion-70
  // there, while "Medion AG" falls to Medion-99 here. "Polaroid PDC 1050" is Polaroid-12, in
  // capitals only Polaroid-99. "LEICA" with the short Leica header is Leica-3, yet "Leica" with
  // the same bytes stays undecoded, whereas a Fujifilm header gives Leica-4 for both spellings. An
  // empty type is the expected outcome, not a failure.
  const CaseBlind cases[] = {
      {"Leica Camera AG", "M8", "LEICA\x00\x00\x00"s, "Leica-1"},
      {"LEICA CAMERA AG", "M8", "LEICA\x00\x00\x00"s, "Leica-1"},  // the M8's whole header
      {"Leica Camera AG", "", "LEICA\x00\x01\x00"s, "Leica-1"},    // the stored make's rule
      {"LEICA CAMERA AG", "LEICA X1", "LEICA\x00\x01\x00"s, ""},   // another layout
      {"Leica Camera AG", "", "zzzz", "Leica-2"},
      {"leica camera ag", "", "zzzz", ""},
      {"Leica", "", "LEICA\x00"s, ""},
      {"Leica", "", "FUJIFILM\x0c\x00\x00\x00"s, "Leica-4"},      // a Fujifilm header
      {"Medion AG", "", "zzzz", "Medion-99"},
      {"POLAROID PDC 1050", "", "zzzz", "Polaroid-99"},
      {"DIGITAL CAMERA", "6MP-9FW", "zzzz", "Polaroid-99"},
  };
  for (const CaseBlind& c : cases)
    EXPECT_EQ(Identify(c.make, c.model, c.mn).TypeName, c.type) << c.make << " " << c.model;
}

TEST(MakernoteId, MakerKey) {
  struct KeyCase { std::string make, key; };
  // The key is the first five bytes of the make in ASCII capitals, filled up with spaces: "HP"
  // gains three and the empty make becomes five. Leading spaces are kept, so " LG Electronics" has
  // a key other than that of "LG Electronics". Bytes above 127 pass unchanged, so the result does
  // not depend on a locale, and a zero byte counts as a character instead of ending the text.
  const KeyCase cases[] = {
      {"Canon", "CANON"}, {"CANON INC.", "CANON"}, {"HP", "HP   "},
      {"Hewlett-Packard", "HEWLE"}, {" LG Electronics", " LG E"}, {"", "     "},
      {"sony", "SONY "}, {"Camera", "CAMER"}, {"\xE9t\xE9", "\xE9T\xE9  "},
      {"a\0b"s, "A\0B  "s},
  };
  for (const KeyCase& c : cases) EXPECT_EQ(MakerKey(c.make), c.key) << c.make;
}

TEST(MakernoteId, ByteOrderIsForcedOnlyAroundTheCanonS330AndFujiWalks) {
  struct OrderCase { std::string make, model, mn; bool forced; };
  // The Canon model is compared whole: a trailing space or another number is enough to leave the
  // image's order in place. For Fuji the make decides, even with an empty note. The Sharp and
  // Leica rows carry a Fujifilm header and use the Fujifilm table, but they keep the image's
  // order, so the force belongs to the maker's rule and not to the table.
  const OrderCase cases[] = {
      {"Canon", "Canon PowerShot S330", "", true},
      {"Canon", "Canon PowerShot S330 ", "", false},
      {"Canon", "Canon PowerShot S30", "", false},
      {"FUJIFILM", "FinePix", "FUJIFILM\x0c\x00\x00\x00"s, true},
      {"FUJI PHOTO FILM CO., LTD.", "", "", true},
      {"SHARP", "", "FUJIFILM\x0c\x00\x00\x00"s, false},
      {"LEICA", "", "FUJIFILM\x0c\x00\x00\x00"s, false},
  };
  for (const OrderCase& c : cases) {
    // Both image orders are needed. In an Intel image a forced and an unforced row both give 0;
    // only the Motorola image separates them, and only the pair shows that an unforced row follows
    // the image.
    for (uint8_t image : {uint8_t{0}, uint8_t{1}}) {
      const tMakernoteId r = Identify(c.make, c.model, c.mn, false, image);
      EXPECT_EQ(r.ForceIntel, c.forced) << c.make << " / " << c.model;
      EXPECT_EQ(r.BigEndian, c.forced ? 0 : image) << c.make << " / " << c.model;
    }
  }
}

TEST(MakernoteId, ModelIsHeldInSixtyFourCharacters) {
  // A model text beyond the 64 characters the image keeps is not seen.
  const std::string longModel = std::string(60, 'x') + "PDC2150";
  // Sixty fill characters leave room for four more, so of "PDC2150" only "PDC2" remains and the
  // Polaroid rule cannot match. The make "TCG" enters no other block, and the case ends in the
  // general fallback.
  EXPECT_EQ(Identify("TCG", longModel, "zzzz").TypeName, "Unknown-99");
  // Here 57 + 7 is exactly 64, so the whole model number survives. It is found at the end of the
  // text, which shows that the rule searches the model and does not compare its beginning.
  EXPECT_EQ(Identify("TCG", std::string(57, 'x') + "PDC2150", "zzzz").TypeName, "Polaroid-3");
}

TEST(MakernoteId, TruncatedMakernotesNeverMatchLongerHeaders) {
  // Each prefix of each case's makernote lies in a buffer of exactly its size,
  // so a read past the end shows under the address sanitizer.
  for (const Case& c : kCases) {
    // The full bytes are kept in a named string, because the inner loop copies from it once for
    // every length.
    const std::string mn = c.mn.Bytes();
    // Lengths run from 0 to the full size, both included, so the empty note and the unshortened
    // one are tried as well.
    for (size_t n = 0; n <= mn.size(); ++n) {
      // The view made below has no terminator behind it, so a rule has to respect the length it is
      // given. The empty prefix gets one byte of storage, which keeps the pointer usable though
      // the view's length is 0.
      std::unique_ptr<char[]> buf(new char[n == 0 ? 1 : n]);
      std::copy(mn.begin(), mn.begin() + static_cast<std::ptrdiff_t>(n), buf.get());
      const tMakernoteId r = Identify(c.make, c.model, std::string_view(buf.get(), n), c.tiff);
      // Which type a shortened note falls to differs from row to row, so only the rule common to
      // all is checked: a type name is present exactly when there is something to decode. Exact
      // answers for chosen lengths follow below.
      EXPECT_EQ(r.TypeName.empty(), r.Kind == K::None);
    }
  }
  struct ShortCase { std::string make, mn; bool tiff; std::string type; };
  // Most rows stop just short of a header or length that would select another type. "HPKK" needs
  // two FF bytes for HP-81 and with one becomes HP-89. A Sony note of 31 zeros misses the 32 of
  // Sony-9. The longer Samsung rows have 8 + 39 = 47 and 8 + 36 + 2 = 46 bytes, too short for the
  // ending that Samsung-20 or Samsung-22 is known by, and fall to Samsung-21. Fifteen bytes of the
  // Minolta pattern no longer meet the skip list, so the note is decoded.
  const ShortCase cases[] = {
      {"NIKON", "Nikon\x00"s, false, "Nikon-1"},
      {"ACME", "ISLMAKERNOTE00"s, false, "Unknown-99"},
      {"Kodak", "KDK INF"s, false, "Kodak-1g"},
      {"Kodak", "ABCDEFGHIJKL"s, false, "Kodak-99"},
      {"RICOH", "12345678rico"s, true, "Ricoh-99"},
      {"SAMSUNG", "STMN100\x00"s + std::string(39, '\0'), false, "Samsung-21"},
      {"SAMSUNG", "STMN100\x00"s + std::string(36, 'z') + "MN", false, "Samsung-21"},
      {"HP", "HPKK\xFF"s, false, "HP-89"},
      {"SONY", std::string(31, '\0'), false, "Sony-99"},
      {"TOSHIBA", std::string(19, '\0'), false, "Toshiba-9"},
      {"Polaroid", std::string(7, '\0'), false, "Polaroid-99"},
      {"Minolta", "x"s + std::string(14, '\0'), false, "Minolta"},
      {"Vivitar", "Vivitar Corporation"s, false, "Vivitar-9"},
      {"", "", false, "Unknown-99"},
  };
  for (const ShortCase& c : cases) {
    std::unique_ptr<char[]> buf(new char[c.mn.size() + 1]);
    std::copy(c.mn.begin(), c.mn.end(), buf.get());
    // The model is empty in all of these cases, so the answer rests on make, bytes and file kind
    // alone.
    EXPECT_EQ(Identify(c.make, "", std::string_view(buf.get(), c.mn.size()), c.tiff).TypeName,
              c.type)
        << c.make << " " << c.mn.size();
  }
}

namespace {

class MakeCaseRoad : public CleanOptionsTest {};

// A JPEG of aMake whose makernote is aMakernote, read as the program reads it.
std::string MakernoteReportOf(const std::string& aMake, const std::string& aModel,
                              const std::string& aMakernote) {
  // The file is assembled as EXIF prescribes: 0x010F make and 0x0110 model in the first directory,
  // 0x8769 leading to the EXIF directory, and 0x927C holding the makernote there. The notes passed
  // in are built with Intel values, so they have to agree with the byte order of this TIFF.
  tTiffBuilder b(false);
  const int exif = b.AddIfd();
  b.AddAscii(0, 0x010F, aMake);
  b.AddAscii(0, 0x0110, aModel);
  b.AddPointer(0, 0x8769, exif);
  b.AddUndefined(exif, 0x927C, aMakernote);
  tTempDir dir;
  tImgData img;
  // An unreadable file, an image without EXIF data and an image without a makernote all give an
  // empty report. ExifObj is tested after the read and before it is used, since it may be missing
  // even when reading succeeds.
  if (!img.ReadImageFile(dir.Write("x.jpg", MakeExifJpeg(b.Build()))) || !img.ExifObj) return "";
  // The report is returned as a copy, because the image that owns it ends with this function.
  return img.ExifObj->MakernoteFound ? img.ExifObj->sMakernoteReport : "";
}

}  // namespace

TEST_F(MakeCaseRoad, ALeicaInCapitalsIsDecodedOnlyWithItsOwnHeader) {
  using namespace mntest;
  // A directory of two entries: quality Fine, white balance Flash.
  const std::string dir = Ifd({{0x0300, 3, 1, Le16(1)}, {0x0304, 3, 1, Le16(4)}}, 0);
  // The headers have the same eight bytes but for the seventh, 00 against 01, and the directory
  // behind them is the same. A difference between the two reports can therefore come only from how
  // header and make were judged.
  const std::string m8 = "LEICA\x00\x00\x00"s + dir, x1 = "LEICA\x00\x01\x00"s + dir;
  struct tCase { const char* Make; std::string Mn; const char* Line; bool Shown; } cases[] = {
      {"LEICA CAMERA AG", m8, "-- Maker Specific Data: Leica-1 --------", true},
      {"LEICA CAMERA AG", m8, "Quality                      :        1=Fine", true},
      {"LEICA CAMERA AG", m8, "White Balance                :        4=Flash", true},
      {"Leica Camera AG", x1, "White Balance                :        4=Flash", true},
      // Another layout behind the make in capitals: no table's names on its values.
      {"LEICA CAMERA AG", x1, "Quality", false},
  };
  // The model stays "LEICA X1" throughout, even with the M8's header. That keeps it out of the
  // decision and leaves make and header as the only things that vary.
  for (const tCase& c : cases) {
    const std::string report = MakernoteReportOf(c.Make, "LEICA X1", c.Mn);
    // Found or not is compared with the flag, so one check serves lines that must appear and names
    // that must not.
    EXPECT_EQ(report.find(c.Line) != std::string::npos, c.Shown) << c.Make << "\n" << report;
  }
}

// The walker's camera corrections compare the make without regard to case
// too: a Medion whose make is written "MEDION AG" gets the entry count its
// model needs (five stored, ten written).
TEST_F(MakeCaseRoad, AMedionCountCorrectionHoldsForTheMakeInCapitals) {
  using namespace mntest;
  std::vector<tIfdField> fields;
  // The ten tags run from 0x0E10 to 0x0E19 with the values 100 to 109. Each value is a single
  // SHORT that fits in its entry, so the directory needs no data area and no offsets.
  for (uint32_t i = 0; i < 10; ++i) fields.push_back({0x0E10 + i, 3, 1, Le16(100 + i)});
  std::string mn = "ABC\x00II"s + Ifd(fields, 0);
  // The header "ABC\x00II" takes positions 0 to 5, so position 6 is the low byte of the Intel
  // entry count. It changes from 10 to 5; the high byte at 7 is already zero. All ten entries are
  // still in the block, only the count denies the last five.
  mn[6] = 5;  // the count these models store
  for (const char* make : {"Medion AG", "MEDION AG"}) {
    const std::string report = MakernoteReportOf(make, "MD85863", mn);
    // The tenth entry is the proof. Five entries would end at 0x0e14, so the name for 0x0e19 can
    // appear only if the walker replaced the stored count by ten. The tag has no name in the table
    // and is listed under type and number.
    EXPECT_NE(report.find("Medion-10-0x0e19"), std::string::npos) << make << "\n" << report;
  }
}

// A Kodak makernote with a TIFF header of its own is walked in the header's
// byte order, whatever the image's; two zero bytes after the entry count put
// the entries two bytes on.
TEST(MakernoteId, AKodakMakernoteWithItsOwnTiffHeaderNamesItsOrderAndGap) {
  // Each note is the eight-byte header, a two-byte entry count and the two bytes behind it, which
  // decide the gap. In the first row 00 0e is 14 entries and 00 01 is already the first tag, so
  // the gap is 0. In the second 00 00 follows the 14, so the entries start two bytes later. Where
  // the count itself is 0 or the bytes are cut off, there is nothing to shift and the gap must be
  // 0.
  struct HeaderCase {
    std::string mn;
    uint8_t bigEndian;
    int32_t gap;
  } cases[] = {
      {"MM\x00*\x00\x00\x00\x08\x00\x0e\x00\x01"s, 1, 0},
      {"MM\x00*\x00\x00\x00\x08\x00\x0e\x00\x00"s, 1, 2},
      {"II*\x00\x08\x00\x00\x00\x0e\x00\x00\x00"s, 0, 2},
      {"II*\x00\x08\x00\x00\x00\x0e\x00\x01\x00"s, 0, 0},
      // A count of 0 with zero bytes behind it is an empty directory.
      {"MM\x00*\x00\x00\x00\x08\x00\x00\x00\x00"s, 1, 0},
      // A makernote that ends at its header or inside the count.
      {"MM\x00*\x00\x00\x00\x08"s, 1, 0},
      {"MM\x00*\x00\x00\x00\x08\x00\x0e\x00"s, 1, 0},
  };
  for (const HeaderCase& c : cases) {
    // Each note is tried in both kinds of image; the expected order is the same in both, which is
    // what shows that the header and not the image decided.
    for (uint8_t image : {uint8_t{0}, uint8_t{1}}) {
      const tMakernoteId r = Identify("EASTMAN KODAK COMPANY", "", c.mn, false, image);
      SCOPED_TRACE(c.mn.size());
      EXPECT_EQ(r.TypeName, "Kodak-8c");
      EXPECT_TRUE(r.HeaderByteOrder);
      EXPECT_EQ(r.BigEndian, c.bigEndian);
      // The header length stays 8 whether or not there is a gap. The two extra bytes lie behind
      // the count, not before it, so they are reported separately in EntryGap.
      EXPECT_EQ(r.HeaderLength, 8);
      EXPECT_EQ(r.EntryGap, c.gap);
    }
  }
  // A header whose mark and 42 disagree keeps the image's order.
  const tMakernoteId odd = Identify("Kodak", "", "MM*\x00\x08\x00\x00\x00\x0e\x00\x00\x00"s, false, 0);
  // "MM" announces Motorola order, but 2A 00 read that way is 0x2A00 and not 42. The header is
  // still recognised by its bytes, as the matching row of the main table shows, only its order is
  // not believed.
  EXPECT_FALSE(odd.HeaderByteOrder);
  EXPECT_EQ(odd.BigEndian, 0);
  // The bytes behind this header, 0e 00 00 00, are the same that give a gap of 2 in the "II" row
  // above. Without an order confirmed by the header the gap stays 0.
  EXPECT_EQ(odd.EntryGap, 0);
}
