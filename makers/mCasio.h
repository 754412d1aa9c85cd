// Tag tables of the Casio makernotes: the IFD table Casio-1 and the text-line
// tables Casio-10 and Casio-11.
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Casio_1;
extern tTagTable TagTable_Casio_10;
extern tTagTable TagTable_Casio_11;
