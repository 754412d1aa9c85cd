/*
 * Finds the table row for a tag number or a tag name, with the directory kind choosing the table.
 * Both lookups pick a table first, then a row index in which -1 means no match, and build the
 * entry from that row. A miss is no error: the caller gets the default entry carrying the tag or
 * name it asked for.
 */
#include "reader/e_lookup.h"

#include "reader/App01_EXIF_tables.h"
#include "reader/Gps.h"
#include "segments/App02_ICC_tables.h"
#include "segments/App03_Kodak.h"

namespace {
// The APP3 tables are not ordered by tag: they are searched by exact scans.
const tTagTable* App03TableOfKind(uint8_t aKind) {
  switch (aKind) {
    case dkApp03tag: return &TagTable_App03;
    case dkApp03Spec: return &TagTable_APP03Spec;
    case dkApp03Border: return &TagTable_APP03Border;
    default: return nullptr;
  }
}

int32_t FirstRowWithTag(const tTagTable& aTable, int32_t aTag, int32_t aLast) {
  // Both limits are inclusive, and the lower one ends the scan. Of rows with the same tag the
  // first wins.
  for (int32_t i = 0; i <= aLast && i <= aTable.LastIndex; ++i)
    if (aTable.Rows[i].Tag == aTag) return i;
  return -1;
}

int32_t FirstRowWithName(const tTagTable& aTable, std::string_view aName, int32_t aLast) {
  for (int32_t i = 0; i <= aLast && i <= aTable.LastIndex; ++i)
    if (aTable.Rows[i].sName == aName) return i;
  return -1;
}
}  // namespace

tTagEntry LookupExifTag(int32_t aTag, uint8_t aKind) {
  int32_t row = -1;
  const tTagTable* table = nullptr;
  switch (aKind) {
    case dkExifTag: case dkExifOffset: case dkInterop: case dkSubIFD: case dkThumbTag:
      table = &ExifTable;
      // Only the EXIF table is searched through FindTagIndex; the GPS and APP3 tables are scanned
      // row by row.
      row = FindTagIndex(aTag, ExifTable);
      break;
    case dkGpsTag:
      table = &GpsTable;
      row = FirstRowWithTag(GpsTable, aTag, GpsTable.LastIndex);
      break;
    case dkApp03tag: case dkApp03Spec: case dkApp03Border:
      table = App03TableOfKind(aKind);
      if (table != nullptr) row = FirstRowWithTag(*table, aTag, table->LastIndex);
      break;
    // Any other kind leaves the table null and ends in the default entry below.
    default: break;
  }
  // Built in place from the row or the default, never copied.
  if (table != nullptr && row >= 0) return tTagEntry(table->Row(row));
  tTagEntry entry = DefaultTagEntry();
  entry.Tag = aTag;
  return entry;
}

tTagEntry LookupTagByNameInKind(std::string_view aName, uint8_t aKind) {
  tTagEntry entry = DefaultTagEntry();
  entry.sName = std::string(aName);
  const tTagTable* table = nullptr;
  int32_t last = -1;
  switch (aKind) {
    // Names are matched in rows 0 to 283 only, so an EXIF row added after those is found by tag
    // but not by name.
    case dkExifTag: case dkThumbTag: table = &ExifTable; last = 283; break;
    case dkGpsTag: table = &GpsTable; last = GpsTable.LastIndex; break;
    case dkIccTag: table = &IccTagTable; last = IccTagTable.LastIndex; break;
    case dkApp03tag: case dkApp03Spec: case dkApp03Border:
      table = App03TableOfKind(aKind);
      if (table != nullptr) last = table->LastIndex;
      break;
    default: break;
  }
  if (table == nullptr) return entry;
  const int32_t row = FirstRowWithName(*table, aName, last);
  // The whole entry is replaced, not just the name set above.
  if (row >= 0) entry = tTagEntry(table->Row(row));
  return entry;
}
