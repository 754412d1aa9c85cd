#include "core/e_routines.h"

#include <functional>
#include <limits>
#include <string_view>
#include <utility>

#include "core/e_errors.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_walked.h"

namespace {
// What tells apart the records one position may hold: the routine that reads
// them, the section object they lie in, the base their offsets count from and
// their first bytes (nested walks count positions in the bytes they swapped in).
uint64_t RecordKind(const tRoutineContext& aCtx, const tTagEntry& aEntry, int64_t aBase) {
  constexpr size_t kHashedBytes = 64;
  const std::string_view raw = aEntry.sRaw;
  uint64_t kind = std::hash<std::string_view>{}(raw.substr(0, kHashedBytes));
  for (const uint64_t part : {reinterpret_cast<uint64_t>(aEntry.SubDecodeProc),
                              reinterpret_cast<uint64_t>(aCtx.Section),
                              reinterpret_cast<uint64_t>(aCtx.Info), static_cast<uint64_t>(aBase)})
    kind = (kind ^ part) * 0x100000001B3ull;
  return kind;
}

uint16_t ToWord(int64_t aValue) {
  if (aValue < 0 || aValue > 0xFFFF) throw ERangeError();
  return static_cast<uint16_t>(aValue);
}
}  // namespace

int32_t ToInt32(int64_t aValue) {
  if (aValue < std::numeric_limits<int32_t>::min() || aValue > std::numeric_limits<int32_t>::max())
    throw ERangeError();
  return static_cast<int32_t>(aValue);
}

void AddDetectedError(const std::exception& aError) {
  AddImageError(std::string("Error Detected = ") + aError.what(), 1);
}

bool RunValueRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aValue,
                     const std::string& aRaw, int64_t aPos, int64_t aTag, std::string& aResult) {
  if (aEntry.TransProc == nullptr) return false;
  const uint16_t tag = ToWord(aTag);
  const int32_t pos = ToInt32(aPos);
  try {
    std::string result;
    aEntry.TransProc(aCtx, aValue, aRaw, pos, tag, aEntry.TypeCode, result);
    aResult = std::move(result);
    return true;
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
    return false;
  }
}

bool RunValueRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aValue,
                     int64_t aPos, int64_t aTag, std::string& aResult) {
  return RunValueRoutine(aCtx, aEntry, aValue, aEntry.sRaw, aPos, aTag, aResult);
}

bool RunSubRecordRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aName,
                         const std::string& aValue, int64_t aPos, int64_t aBase, int64_t aTag,
                         int64_t aCount, std::string& aResult) {
  if (aEntry.SubDecodeProc == nullptr) return false;
  // A record that the walk has decoded already (the same routine over the
  // same bytes at the same place: entries that share one value, or a record
  // that names its parent's) is not decoded again, nor what it nests. A value
  // of up to four bytes lies in its own entry, so no other entry shares it.
  constexpr size_t kInEntryBytes = 4;
  tRecordWalkScope scope;
  if (aEntry.sRaw.size() > kInEntryBytes &&
      !tRecordWalkScope::Records().FirstVisit(aPos, static_cast<int64_t>(aEntry.sRaw.size()),
                                              RecordKind(aCtx, aEntry, aBase))) {
    aResult = ReferencedAgainText("record");
    return true;
  }
  const tSubRecordCall call{.Ctx = aCtx,
                            .Name = aName,
                            .Value = aValue,
                            .Raw = aEntry.sRaw,
                            .Pos = ToInt32(aPos),
                            .Base = ToInt32(aBase),
                            .Tag = ToWord(aTag),
                            .Count = ToWord(aCount),
                            .TypeCode = aEntry.TypeCode};
  try {
    std::string result;
    aEntry.SubDecodeProc(call, result);
    aResult = std::move(result);
    return true;
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
    return false;
  }
}
