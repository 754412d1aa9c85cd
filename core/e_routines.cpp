#include "core/e_routines.h"

#include <limits>
#include <utility>

#include "core/e_errors.h"
#include "core/e_options.h"

namespace {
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
