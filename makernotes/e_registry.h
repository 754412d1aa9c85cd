// The tag-table registry: every table that gets display names at start and that
// makernote rules and documentation pages name, under its registry name.
//
// Display names. Most rows are stored without a display name (sKey); once per
// run the registered tables get them from their tag names: split into words,
// and rows named "Unknown" named after their table and tag ("Exif-0xa40d").
// Reading images names a table when one of its rows first becomes an entry,
// and keeps the names beside the table: the tables' pages are never written,
// so a run costs no copy of them. The documentation pages, which read every
// row, name all tables at once, into the rows' own slots.
#pragma once
#include <cstdint>
#include <span>
#include <string_view>

#include "core/e_tags.h"

// One registered table: its registry name, the table and the last index the
// registry passes with it (entries minus one).
struct tRegisteredTable {
  const char* Name;
  tTagTable* Table;
  int32_t LastIndex;
};

// The registry in its fixed order.
std::span<const tRegisteredTable> RegisteredTables();

// The table registered under aName (exact, case-sensitive), or nullptr.
const tTagTable* FindRegisteredTable(std::string_view aName);

// The table a makernote rule names: a registered table, or one of the two
// unregistered tables the rules use ("NoKnownTagsTable", "Ricoh-10"); nullptr
// for any other name. A rule passes the last index of the complete table; a
// table that still holds only its opening and closing rows is shorter, so a
// decoder reads rows up to the smaller of the two.
const tTagTable* FindMakernoteTable(std::string_view aName);

// Fills the display names of every registered table, once per run: later calls
// return at once, whatever aSplitWords says. Tables already named on demand
// keep their names, which are the ones this fill gives them.
void InitTagTableNames(bool bSplitWords);

// Has each registered table named when a row of it first becomes an entry
// (tTagEntry from a row), with the names InitTagTableNames gives, kept beside
// the table: the rows' own slots stay as stored. Does nothing once either has
// been called.
void NameTagTablesOnDemand(bool bSplitWords);

// Fills one table: every row whose display name is empty gets its tag name
// (split into words when bSplitWords), and a result of "Unknown" becomes
// aRegistryName + "-" + HexStr(tag, 4). Rows with a stored display name keep it.
// Rows past the table's own last index are never touched.
void FillTagDisplayNames(bool bSplitWords, std::string_view aRegistryName,
                         const tTagTable& aTable, int32_t aLastIndex);
