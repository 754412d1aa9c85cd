#include "segments/App01_XMP.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imgdata.h"
#include "segments/e_segment.h"

const char* const kApp01_XMPVersion = "1.02 2015-05-05   107";

namespace {
const tSegmentKind kXmpKind{"APP01-XMP", scApp01Xmp, "App01_XMP_Obj"};
constexpr int32_t kNoIndex = 255;
}  // namespace

const std::string& tApp01_XMP_obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kXmpKind, pSection != nullptr ? pSection->sData : "");
  const int64_t length = StoredSegmentLength(seg.Data());
  seg.AddLengthField(length, 1);
  int64_t pos = 2;
  // "Line-<n>" is built in place: a packet has thousands of lines.
  char name[32] = "Line-";
  for (int32_t n = 1; pos < length; ++n) {
    const tSegmentLine line = NextSegmentLine(seg.Data(), pos, length);
    const char* const end = std::to_chars(name + 5, name + sizeof name, n).ptr;
    const std::string_view label(name, static_cast<size_t>(end - name));
    seg.Mark(kNoIndex, pos - line.Start, line.Start, label);
    tTagEntry& e = seg.NewEntry(label, line.Text, line.Start, line.Text);
    e.ByteSize = static_cast<int32_t>(line.Text.size()) + 1;
    seg.Commit(e);
  }
  seg.Dump(FileOutputApp01XMP, ".rApp01XMP", 0, -17);
  sReport = std::move(seg.Report);
  return sReport;
}
