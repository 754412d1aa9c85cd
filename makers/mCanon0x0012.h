// Tag table of the Canon AF-information record (Canon tag 0x0012).
#pragma once
#include "core/e_tags.h"
#include "makers/mCanonRecord.h"

extern tTagTable TagTable_Canon_0x0012;

// AF information: the AF-point count starts at one for every record.
void DecodeCanonAFInfo(const tSubRecordCall& aCall, std::string& aResult);
