// Tag tables of the Canon custom-function records (Canon tag 0x000F), one per
// camera model.
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

// The bindings below need these names just for their addresses; the rows themselves stay hidden in
// the source file.
extern tTagTable TagTable_Canon_0x000f_1D;
extern tTagTable TagTable_Canon_0x000f_5D;
extern tTagTable TagTable_Canon_0x000f_10D;
extern tTagTable TagTable_Canon_0x000f_20D;
extern tTagTable TagTable_Canon_0x000f_30D;
extern tTagTable TagTable_Canon_0x000f_350D;
extern tTagTable TagTable_Canon_0x000f_400D;
extern tTagTable TagTable_Canon_0x000f_D30;
extern tTagTable TagTable_Canon_0x000f_x;

// With the TagValueWords layout, a word brings its own tag, so a row is found by function number
// and not by position in the record. A record may thus omit a function without shifting the
// meaning of those after it. The other bindings of this header use the same layout and differ in
// label and table.
inline constexpr tRecordBinding kCanonCustomFunctions1D = CanonRecord({.Label = "Canon-1D", .Table = &TagTable_Canon_0x000f_1D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions1D = DecodeRecordAs<kCanonCustomFunctions1D>;
inline constexpr tRecordBinding kCanonCustomFunctions5D = CanonRecord({.Label = "Canon-5D", .Table = &TagTable_Canon_0x000f_5D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions5D = DecodeRecordAs<kCanonCustomFunctions5D>;
inline constexpr tRecordBinding kCanonCustomFunctions10D = CanonRecord({.Label = "Canon-10D", .Table = &TagTable_Canon_0x000f_10D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions10D = DecodeRecordAs<kCanonCustomFunctions10D>;
// The 20D needs its own binding although its functions resemble those of the 30D:
// SetFunctionWhenShooting is number 0 here and number 1 there, so the wrong table would mislabel
// the settings.
inline constexpr tRecordBinding kCanonCustomFunctions20D = CanonRecord({.Label = "Canon-20D", .Table = &TagTable_Canon_0x000f_20D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions20D = DecodeRecordAs<kCanonCustomFunctions20D>;
inline constexpr tRecordBinding kCanonCustomFunctions30D = CanonRecord({.Label = "Canon-30D", .Table = &TagTable_Canon_0x000f_30D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions30D = DecodeRecordAs<kCanonCustomFunctions30D>;
inline constexpr tRecordBinding kCanonCustomFunctions350D = CanonRecord({.Label = "Canon-350D", .Table = &TagTable_Canon_0x000f_350D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions350D = DecodeRecordAs<kCanonCustomFunctions350D>;
inline constexpr tRecordBinding kCanonCustomFunctions400D = CanonRecord({.Label = "Canon-400D", .Table = &TagTable_Canon_0x000f_400D, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions400D = DecodeRecordAs<kCanonCustomFunctions400D>;
// Not to be confused with the 30D binding above: label, table and function numbering all differ.
inline constexpr tRecordBinding kCanonCustomFunctionsD30 = CanonRecord({.Label = "Canon-D30", .Table = &TagTable_Canon_0x000f_D30, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctionsD30 = DecodeRecordAs<kCanonCustomFunctionsD30>;
// Bound to the generic rows, which show a function number with its raw value, such as "CF.6 1",
// and so claim no meaning for it.
inline constexpr tRecordBinding kCanonCustomFunctionsUnknown = CanonRecord({.Label = "Canon-x", .Table = &TagTable_Canon_0x000f_x, .Layout = tRecordLayout::TagValueWords});
inline constexpr tSubDecodeProc DecodeCanonCustomFunctionsUnknown = DecodeRecordAs<kCanonCustomFunctionsUnknown>;
// Tag 0x0090 holds the EOS-1D functions whatever the model.
inline constexpr tRecordBinding kCanonCustomFunctions0x0090 = CanonRecord({.Table = &TagTable_Canon_0x000f_1D, .Layout = tRecordLayout::TagValueWords});
// Shares its table with DecodeCanonCustomFunctions1D, so a change to the 1D rows affects both
// tags. This binding sets no label.
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions0x0090 = DecodeRecordAs<kCanonCustomFunctions0x0090>;
