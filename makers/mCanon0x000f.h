// Tag tables of the Canon custom-function records (Canon tag 0x000F), one per
// camera model.
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x000f_1D;
extern tTagTable TagTable_Canon_0x000f_5D;
extern tTagTable TagTable_Canon_0x000f_10D;
extern tTagTable TagTable_Canon_0x000f_20D;
extern tTagTable TagTable_Canon_0x000f_30D;
extern tTagTable TagTable_Canon_0x000f_350D;
extern tTagTable TagTable_Canon_0x000f_400D;
extern tTagTable TagTable_Canon_0x000f_D30;
extern tTagTable TagTable_Canon_0x000f_x;

inline constexpr tCanonRecordSpec kCanonCustomFunctions1D{.Label = "Canon-1D", .Table = &TagTable_Canon_0x000f_1D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions1D = DecodeCanonRecordAs<kCanonCustomFunctions1D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions5D{.Label = "Canon-5D", .Table = &TagTable_Canon_0x000f_5D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions5D = DecodeCanonRecordAs<kCanonCustomFunctions5D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions10D{.Label = "Canon-10D", .Table = &TagTable_Canon_0x000f_10D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions10D = DecodeCanonRecordAs<kCanonCustomFunctions10D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions20D{.Label = "Canon-20D", .Table = &TagTable_Canon_0x000f_20D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions20D = DecodeCanonRecordAs<kCanonCustomFunctions20D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions30D{.Label = "Canon-30D", .Table = &TagTable_Canon_0x000f_30D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions30D = DecodeCanonRecordAs<kCanonCustomFunctions30D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions350D{.Label = "Canon-350D", .Table = &TagTable_Canon_0x000f_350D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions350D = DecodeCanonRecordAs<kCanonCustomFunctions350D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctions400D{.Label = "Canon-400D", .Table = &TagTable_Canon_0x000f_400D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions400D = DecodeCanonRecordAs<kCanonCustomFunctions400D>;
inline constexpr tCanonRecordSpec kCanonCustomFunctionsD30{.Label = "Canon-D30", .Table = &TagTable_Canon_0x000f_D30, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctionsD30 = DecodeCanonRecordAs<kCanonCustomFunctionsD30>;
inline constexpr tCanonRecordSpec kCanonCustomFunctionsUnknown{.Label = "Canon-x", .Table = &TagTable_Canon_0x000f_x, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctionsUnknown = DecodeCanonRecordAs<kCanonCustomFunctionsUnknown>;
// Tag 0x0090 holds the EOS-1D functions whatever the model.
inline constexpr tCanonRecordSpec kCanonCustomFunctions0x0090{.Table = &TagTable_Canon_0x000f_1D, .Decoder = tCanonDecoder::TagValueWords};
inline constexpr tSubDecodeProc DecodeCanonCustomFunctions0x0090 = DecodeCanonRecordAs<kCanonCustomFunctions0x0090>;
