// Tag tables of the Samsung makernotes and the routines their rows name.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

extern tTagTable TagTable_Samsung_1;
extern tTagTable TagTable_Samsung_2;
extern tTagTable TagTable_Samsung_4;
extern tTagTable TagTable_Samsung_10;
extern tTagTable TagTable_Samsung_11;
extern tTagTable TagTable_Samsung_12;
extern tTagTable TagTable_Samsung_13;
extern tTagTable TagTable_Samsung_20;
extern tTagTable TagTable_Samsung_21;
extern tTagTable TagTable_Samsung_23;
extern tTagTable TagTable_Samsung_30;
extern tTagTable TagTable_Samsung_40;
extern tTagTable TagTable_Samsung_70;
extern tTagTable TagTable_Samsung_71;
extern tTagTable TagTable_Samsung_81;
extern tTagTable TagTable_Samsung_91;
extern tTagTable TagTable_Samsung_99;

// The makernote preview stored elsewhere in the image file: the start and
// length rows of Samsung-20 and of Samsung-91 record it.
QL_VALUE_ROUTINE(TranslateSamsungMakernoteThumb);
QL_VALUE_ROUTINE(TranslateSamsungPreviewImage);
// The IFD a Samsung-20 makernote carries, in the byte order its count shows.
void DecodeSamsungIfd(const tSubRecordCall& aCall, std::string& aResult);
