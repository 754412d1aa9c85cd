// Tag tables of the Ricoh makernotes; Ricoh-10 and Ricoh-11 (text layouts) are not
// registered and keep their stored display names.
#pragma once
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"

extern tTagTable TagTable_Ricoh_3;
extern tTagTable TagTable_Ricoh_3_0x1001;
extern tTagTable TagTable_Ricoh_3_0x2001;
extern tTagTable TagTable_Ricoh_10;
extern tTagTable TagTable_Ricoh_11;

// The photo record of tag 0x1001: byte-keyed, big-endian whatever the makernote's order.
inline constexpr tRecordBinding kRicohFotoInfo{.Table = &TagTable_Ricoh_3_0x1001,
                                               .ItemKeys = false,
                                               .Order = tRecordByteOrder::Big,
                                               .Layout = tRecordLayout::ValueArrayInOwnMap,
                                               .ParentTag = 0x1001};
inline constexpr tSubDecodeProc DecodeRicohFotoInfo = DecodeRecordAs<kRicohFotoInfo>;
// The camera-info IFD of tag 0x2001, whose entry count lies 20 bytes in.
void DecodeRicohCameraInfoIfd(const tSubRecordCall& aCall, std::string& aResult);
