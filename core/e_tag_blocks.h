// Row blocks that several tag tables hold, written once.
//
// Tables of one maker often hold the same rows: camera-info layouts of related
// models share runs of items, and record tables list long runs of items that
// are known only as "Unknown". Such rows are written once, as a constexpr
// block (or as a range of unknown items), and a table lays its own rows and
// the blocks it takes end to end with JoinRows. Each table still gets rows of
// its own at compile time (the one-time display-name fill writes into them),
// keeps its own name, order and last index, and is registered as before:
//
//   constinit auto Rows_Maker_2 = JoinRows({
//       {.Tag = TagDirectory, .sName = "Maker-2-Directory"},
//   }, kUnknownRows<0x0000, 0x0013>, kMakerExposureRows, {
//       {.Tag = TagEndOfTable, .sName = "EndOfTable"},
//   });
//   constinit tTagTable TagTable_Maker_2 = MakeTagTable("Maker-2", Rows_Maker_2);
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "core/e_tags.h"

// The parts laid end to end: constexpr blocks and braced lists of rows.
template <size_t... N>
constexpr std::array<tTagRow, (N + ...)> JoinRows(const tTagRow (&... aParts)[N]) {
  std::array<tTagRow, (N + ...)> rows{};
  size_t at = 0;
  ((std::copy(aParts, aParts + N, rows.begin() + static_cast<std::ptrdiff_t>(at)), at += N), ...);
  return rows;
}

template <size_t N>
constexpr tTagTable MakeTagTable(const char* aName, std::array<tTagRow, N>& aRows) {
  return tTagTable{aName, aRows.data(), static_cast<int32_t>(N) - 1};
}

// The items First, First + Step, ... Last of a record, each a row that names
// nothing but its tag: {.Tag = t, .sName = "Unknown"}.
template <int32_t First, int32_t Last, int32_t Step>
struct tUnknownRowRange {
  static_assert(Step > 0 && Last >= First && (Last - First) % Step == 0);
  static constexpr size_t kCount = static_cast<size_t>((Last - First) / Step + 1);
  tTagRow Rows[kCount];
  constexpr tUnknownRowRange() : Rows{} {
    for (size_t i = 0; i < kCount; ++i) {
      Rows[i].Tag = First + static_cast<int32_t>(i) * Step;
      Rows[i].sName = "Unknown";
    }
  }
};

template <int32_t First, int32_t Last, int32_t Step = 1>
inline constexpr tUnknownRowRange<First, Last, Step> kUnknownRowRange{};

// The unknown items First..Last (every Step-th) as a block for JoinRows.
template <int32_t First, int32_t Last, int32_t Step = 1>
inline constexpr const auto& kUnknownRows = kUnknownRowRange<First, Last, Step>.Rows;

// A value list that is another list with items before or after it, made at
// compile time: JoinLists("0:Off|", kModes).data() is "0:Off|" and then
// kModes, so the shared items are written once.
template <size_t A, size_t B>
constexpr std::array<char, A + B - 1> JoinLists(const char (&aFirst)[A], const char (&aSecond)[B]) {
  std::array<char, A + B - 1> out{};
  std::copy(aFirst, aFirst + (A - 1), out.begin());
  std::copy(aSecond, aSecond + B, out.begin() + static_cast<std::ptrdiff_t>(A - 1));
  return out;
}
