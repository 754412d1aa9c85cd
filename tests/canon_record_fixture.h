// Canon records decoded through their routines, as the makernote walk calls
// them: a camera model, the record bytes at the makernote's place, the
// routine; then the entries by display name.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "makernote_fixture.h"
#include "valproc_call.h"

namespace mntest {

inline std::string Words(const std::vector<uint32_t>& aWords) {
  std::string out;
  for (uint32_t w : aWords) out += Le16(w);
  return out;
}

class CanonRecordFixture : public MakernoteFixture {
 protected:
  std::string Run(tSubDecodeProc aProc, uint16_t aTag, FieldTypeCode aType, const std::string& aRaw,
                  const std::string& aModel) {
    Camera("Canon", aModel);
    Place(aRaw);
    tRoutineContext ctx{Img.get(), Info.get(), Info.get()};
    std::string result;
    CallSubRecordRoutine(aProc, ctx,
                         {.Name = "0x0001", .Raw = aRaw, .Pos = static_cast<int32_t>(kMnOffset),
                          .Tag = aTag, .Count = static_cast<uint16_t>(aRaw.size() / 2),
                          .TypeCode = aType},
                         result);
    return result;
  }
  // The decoded text of the first entry named aKey, else its value text.
  std::string Shown(const std::string& aKey) const {
    const tTagEntry* e = Find(aKey);
    return e == nullptr ? std::string("<none>") : e->Decoded().empty() ? e->Data() : e->Decoded();
  }
};

}  // namespace mntest
