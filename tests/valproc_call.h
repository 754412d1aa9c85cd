// Calls a value routine the way a walker does, with an empty routine context.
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
