// The tag-table registry: every table that gets display names at start and that
// makernote rules and documentation pages name, under its registry name.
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
