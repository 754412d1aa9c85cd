// The tables of the APP13 decoder: the Photoshop image resources ("BIM") and
// the IPTC-IIM datasets ("IPTC"), both registered for the display-name fill.
#pragma once
#include <cstdint>

#include "core/e_tags.h"

// Resource IDs in ascending order; the last row closes the table.
extern tTagTable TagTable_BIM;
// IIM datasets: IptcRecord = record number, Tag = dataset number, in ascending
// (record, dataset) order; TypeCode 3 = 16-bit number, 2 = text, 1 = bytes;
// the last row closes the table.
extern tTagTable TagTable_IPTC;

// The dataset table; also read by the EXIF walker's IPTC-NAA reader.
const tTagTable& IptcDatasetTable();

// Datasets whose values may repeat (SupplementalCategory, Keywords).
bool IsRepeatableDataset(uint16_t aRecord, int32_t aDataset);
