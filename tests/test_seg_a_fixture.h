// Shared by the APP1 XMP, APP12, APP13, APP14 and APP15 decoder tests: segment
// records built in the test and the report texts split into lines.
#pragma once
#include <string>
#include <vector>

#include "core/e_format.h"
#include "reader/e_imgdata.h"
#include "test_seg_b_fixture.h"

// A segment record holding aPayload after its two length bytes; aStored
// overrides the stored length.
inline rSection SegmentRecord(const std::string& aPayload, int64_t aStored = -1) {
  rSection r;
  const int64_t stored = aStored >= 0 ? aStored : static_cast<int64_t>(aPayload.size()) + 2;
  r.sData = BE16(static_cast<uint32_t>(stored)) + aPayload;
  r.FilePos = 100;
  return r;
}

// A report text split at its CR LF line ends.
inline std::vector<std::string> ReportLines(const std::string& aText) {
  std::vector<std::string> out;
  size_t from = 0;
  while (true) {
    const size_t at = aText.find("\r\n", from);
    out.push_back(aText.substr(from, at == std::string::npos ? std::string::npos : at - from));
    if (at == std::string::npos) return out;
    from = at + 2;
  }
}

// An entry's report line: the display name, ": " and the value (no explanation).
inline std::string EntryLine(const std::string& aKey, const std::string& aValue) {
  return Format("%-29s: %8s", {aKey, aValue});
}
