// Tag tables of the Canon makernote: the main IFD table Canon-1 and the records of
// its tags that have no unit of their own ("Canon-0x00NN" decodes tag 0x00NN).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Canon_1;
extern tTagTable TagTable_Canon_0x0002;
extern tTagTable TagTable_Canon_0x0003;
extern tTagTable TagTable_Canon_0x0005;
extern tTagTable TagTable_Canon_0x0013;
extern tTagTable TagTable_Canon_0x0016;
extern tTagTable TagTable_Canon_0x001d;
extern tTagTable TagTable_Canon_0x0024;
extern tTagTable TagTable_Canon_0x0025;
extern tTagTable TagTable_Canon_0x0026;
extern tTagTable TagTable_Canon_0x0091;
extern tTagTable TagTable_Canon_0x0092;
extern tTagTable TagTable_Canon_0x0093;
extern tTagTable TagTable_Canon_0x0099;
extern tTagTable TagTable_Canon_0x009a;
extern tTagTable TagTable_Canon_0x00a0;
extern tTagTable TagTable_Canon_0x00a9;
extern tTagTable TagTable_Canon_0x00aa;
extern tTagTable TagTable_Canon_0x00b0;
extern tTagTable TagTable_Canon_0x00b1;
extern tTagTable TagTable_Canon_0x00b6;
extern tTagTable TagTable_Canon_0x00e0;
extern tTagTable TagTable_Canon_0x4002;
extern tTagTable TagTable_Canon_0x4003;
extern tTagTable TagTable_Canon_0x4004;
extern tTagTable TagTable_Canon_0x4011;
