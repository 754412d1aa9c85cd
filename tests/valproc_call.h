// Calls a value or sub-record routine the way a walker does.
#pragma once
#include <cstdint>
#include <string>

#include "core/e_tags.h"

inline std::string CallValueRoutine(tTransProc aProc, const std::string& aValue,
                                    const std::string& aRaw = "", uint8_t aTypeCode = 0,
                                    uint16_t aTag = 0, int32_t aPos = 0) {
  tRoutineContext ctx;
  std::string result = "<unset>";
  aProc(ctx, aValue, aRaw, aPos, aTag, aTypeCode, result);
  return result;
}

// A sub-record routine called with its arguments by name; aResult is what the
// routine leaves in its result.
struct tSubRecordArgs {
  std::string Name;
  std::string Value;
  std::string Raw;
  int32_t Pos = 0;
  int32_t Base = 0;
  uint16_t Tag = 0;
  uint16_t Count = 0;
  FieldTypeCode TypeCode = ftUnknown;
};
inline void CallSubRecordRoutine(tSubDecodeProc aProc, tRoutineContext& aCtx,
                                 const tSubRecordArgs& aArgs, std::string& aResult) {
  aProc({.Ctx = aCtx, .Name = aArgs.Name, .Value = aArgs.Value, .Raw = aArgs.Raw,
         .Pos = aArgs.Pos, .Base = aArgs.Base, .Tag = aArgs.Tag, .Count = aArgs.Count,
         .TypeCode = aArgs.TypeCode},
        aResult);
}
