// Tag tables of the Agfa makernotes: the text-line table Agfa-10 and the XML table
// (unregistered, kept for the documentation pages).
#pragma once
#include "core/e_tags.h"

extern tTagTable TagTable_Agfa_10;
extern tTagTable TagTable_Agfa_40;
