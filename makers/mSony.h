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

// The Sony-1 preview (tag 0x2001): its bytes become the makernote preview,
// taken only from inside the makernote, from the start of image on; a start
// of image whose first byte was lost ("00 D8 FF DB" at the block's start) is
// repaired in the copy. The result tells the block's size.
QL_VALUE_ROUTINE(TranslateMinoltaPreviewImage);
// The Sony-6 makernote thumbnail (tags 0x0201 offset, 0x0202 length): once
// both are known the thumbnail is read from the makernote's own bytes.
QL_VALUE_ROUTINE(TranslateSonyThumbnail);
