/*
 * Holds two Leica tag tables and the one value routine that the second table needs. The first
 * table works with number formats and value lists alone. The second is mostly unknown entries, and
 * its row 0x000b points to the routine, which gets both the value's text and its raw bytes and
 * chooses between "n/a", readable text and hex.
 */
#include "makers/mLeica.h"

#include "core/e_tag_blocks.h"
#include <algorithm>

#include "core/e_format.h"
#include "core/e_strings.h"

namespace {

// Opens with two pseudo rows, for the header and the directory count, before the real tags. Labels
// in the Quality and WhiteBalance lists are padded with blanks so that each entry has one width,
// code included: "0:Auto or Manual" and "10:Cloudy       " both take 16 characters, so the blanks
// are part of the data. In UserProfile, code 4 stands for profile 0, not for a fourth profile.
constinit tTagRow Rows_Leica_1[] = {
    {.Tag = TagHeader, .sName = "Leica-1-Header/Offset", .sKey = "Leica-1 Header/Offset"},
    {.Tag = TagDirectory,
     .sName = "Leica-1-Directory",
     .sKey = "Leica-1 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0300, .sName = "Quality", .sTrans2 = "1:Fine |2:Basic|"},
    {.Tag = 0x0302,
     .sName = "UserProfile",
     .sTrans2 = "1:User Profile 1|2:User Profile 2|3:User Profile 3|4:User Profile 0 (Dynamic)|"},
    {.Tag = 0x0303, .sName = "SerialNumber"},
    {.Tag = 0x0304,
     .sName = "WhiteBalance",
     .sTrans2 = "0:Auto or Manual|1:Daylight      |2:Fluorescent   |3:Tungsten      |4:Flash         |10:Cloudy       |11:Shadow       |"},
    {.Tag = 0x0310, .sName = "LensType"},
    {.Tag = 0x0311,
     .sName = "ExternalSensorBrightnessValue",
     .TypeCode = ftSRational,
     .sFormat = "%.2f"},
    {.Tag = 0x0312, .sName = "MeasuredLV", .TypeCode = ftSRational, .sFormat = "%.2f"},
    {.Tag = 0x0313, .sName = "ApproximateFNumber", .sFormat = "%.1f"},
    {.Tag = 0x0320, .sName = "CameraTemperature"},
    {.Tag = 0x0321, .sName = "ColorTemperature"},
    {.Tag = 0x0322, .sName = "WBRedLevel", .sFormat = "%.2f"},
    {.Tag = 0x0323, .sName = "WBGreenLevel", .sFormat = "%.2f"},
    {.Tag = 0x0324, .sName = "WBBlueLevel", .sFormat = "%.2f"},
    {.Tag = 0x0330, .sName = "CCDVersion"},
    {.Tag = 0x0331, .sName = "CCDBoardVersion"},
    {.Tag = 0x0332, .sName = "ControllerBoardVersion"},
    {.Tag = 0x0333, .sName = "M16CVersion"},
    {.Tag = 0x0340, .sName = "ImageIDNumber"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Joined from hand-written rows and generated ranges, with auto because the length follows from
// the pieces. Tag 0x0006 has no row. The pieces must stay in this sequence, so that the directory
// row opens the result and the end row closes it.
constinit auto Rows_Leica_2 = JoinRows({
    {.Tag = TagDirectory,
     .sName = "Leica-2-Directory",
     .sKey = "Leica-2 Directory",
     .TypeCode = ftShort,
     .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0001, 0x0005>,
    kUnknownRows<0x0007, 0x000a>, {
    {.Tag = 0x000b, .sName = "Unknown", .TransProc = TranslateLeicaTag0x000b},
    {.Tag = 0x000c, .sName = "Unknown"},
    {.Tag = 0x000d, .sName = "WB_RGBLevels"},
    {.Tag = 0x000e, .sName = "Unknown"},
    {.Tag = 0x000f, .sName = "Unknown"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

}  // namespace

// Takes its rows from a plain array, end marker included, so both must be kept when rows are
// added.
constinit tTagTable TagTable_Leica_1 = MakeTagTable("Leica-1", Rows_Leica_1);
// Built from the joined rows; MakeTagTable has to be usable at compile time for this too, or
// constinit stops the build.
constinit tTagTable TagTable_Leica_2 = MakeTagTable("Leica-2", Rows_Leica_2);

// Gives the first number of the value, " - " and the text stored after the first 4 bytes. With
// aValue starting "7," and the bytes of "ABCDEFGH" after the first four, the result is "7 -
// ABCDEFGH". The whole tail decides which form is used, though at most 8 of its bytes are shown: a
// control byte at position 13 still switches the result to hex.
void TranslateLeicaTag0x000b(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The size test comes first because substr throws when its start lies beyond the end, as with a
  // 3-byte value. The view makes no copy and stays valid because aRaw outlives it.
  const std::string_view tail = aRaw.size() > 4 ? std::string_view(aRaw).substr(4) : "";
  // all_of is true for an empty range, so a value of 4 bytes or fewer gives "n/a" just as a
  // zero-filled tail does.
  if (std::all_of(tail.begin(), tail.end(), [](char c) { return c == '\0'; }))
    return void(aResult = "n/a");
  // Zero bytes count as text, so a short string padded with zeros still passes.
  const bool text = std::all_of(tail.begin(), tail.end(), [](char c) {
    // Plain char may be signed; the cast makes the range test work on 0 to 255 on all platforms.
    const auto b = static_cast<uint8_t>(c);
    return b == 0 || (b >= 0x20 && b <= 0x7F);
  });
  // The hex is made from aRaw and not from the tail, so the first 4 bytes are shown as well.
  if (!text) return void(aResult = "0x" + BytesToHex(aRaw, "", 16));
  // For "12,0,65" the first number is "12". A value without a comma leaves it empty, and the
  // result then begins with " - ".
  const size_t comma = aValue.find(',');
  const std::string first = comma == std::string::npos ? std::string() : aValue.substr(0, comma);
  // Bytes 5 to 12 as far as the value holds them.
  aResult = first + " - " + BytesToText(PCopy(aRaw, 5, 8), 8);
}
