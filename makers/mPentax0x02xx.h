// Tag tables of the Pentax binary records of the tags 0x0205 to 0x0239.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Pentax_3_0x0205;
extern tTagTable TagTable_Pentax_3_0x0205_0x0001;
extern tTagTable TagTable_Pentax_3_0x0205_0x0002;
extern tTagTable TagTable_Pentax_3_0x0205_0x0003;
extern tTagTable TagTable_Pentax_3_0x0205_0x000a;
extern tTagTable TagTable_Pentax_3_0x0205_0x0010;
extern tTagTable TagTable_Pentax_3_0x0205_0x0011;
extern tTagTable TagTable_Pentax_3_0x0206;
extern tTagTable TagTable_Pentax_3_0x0207_d;
extern tTagTable TagTable_Pentax_3_0x0207_i1;
extern tTagTable TagTable_Pentax_3_0x0207_i2;
extern tTagTable TagTable_Pentax_3_0x0207_i3;
extern tTagTable TagTable_Pentax_3_0x0207_i4;
extern tTagTable TagTable_Pentax_3_0x0207_0x0000;
extern tTagTable TagTable_Pentax_3_0x0208;
extern tTagTable TagTable_Pentax_3_0x0215;
extern tTagTable TagTable_Pentax_3_0x0216;
extern tTagTable TagTable_Pentax_3_0x021f;
extern tTagTable TagTable_Pentax_3_0x0222;
extern tTagTable TagTable_Pentax_3_0x0224;
extern tTagTable TagTable_Pentax_3_0x0226;
extern tTagTable TagTable_Pentax_3_0x0227;
extern tTagTable TagTable_Pentax_3_0x0228;
extern tTagTable TagTable_Pentax_3_0x022a_i;
extern tTagTable TagTable_Pentax_3_0x022a_d;
extern tTagTable TagTable_Pentax_3_0x022b;
extern tTagTable TagTable_Pentax_3_0x022c;
extern tTagTable TagTable_Pentax_3_0x022d;
extern tTagTable TagTable_Pentax_3_0x0232;
extern tTagTable TagTable_Pentax_3_0x0233;
extern tTagTable TagTable_Pentax_3_0x0239;
