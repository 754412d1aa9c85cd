// Tag tables of the Sony makernotes and the records their rows name.
#pragma once
#include "core/e_tags.h"
#include "makernotes/m_common.h"
#include "makers/mMinolta.h"

extern tTagTable TagTable_Sony_1;
extern tTagTable TagTable_Sony_6;
extern tTagTable TagTable_Sony_7;
extern tTagTable TagTable_Sony_8;
extern tTagTable TagTable_Sony_9;
extern tTagTable TagTable_Sony_0x0114;

// Sony DSLR files carry a whole Minolta makernote directory in tag 0xB028;
// its rows list in the Sony makernote's group.
inline constexpr tRecordBinding kMinoltaMakernoteTag{.Table = &TagTable_Minolta_8,
                                                     .Layout = tRecordLayout::SubDirectory};
inline constexpr tSubDecodeProc DecodeMinoltaMakernoteTag = DecodeRecordAs<kMinoltaMakernoteTag>;

// The DSLR-A100 keeps its camera settings under the Minolta tag 0x0114 as
// 16-bit items, whatever field type the entry states.
inline constexpr tRecordBinding kSonyA100CameraSettings{
    .Label = "Sony114", .Table = &TagTable_Sony_0x0114, .ItemType = ftShort};
inline constexpr tSubDecodeProc DecodeSonyA100CameraSettings =
    DecodeRecordAs<kSonyA100CameraSettings>;

