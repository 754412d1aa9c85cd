#include "segments/App01_XMP.h"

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

std::string tApp01_XMP_obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kXmpKind, pSection != nullptr ? pSection->sData : "");
  const int64_t length = StoredSegmentLength(seg.Data());
  seg.AddLengthField(length, 1);
  int64_t pos = 2;
  for (int32_t n = 1; pos < length; ++n) {
    tSegmentLine line = NextSegmentLine(seg.Data(), pos, length);
    const std::string name = "Line-" + IntToStr(n);
    seg.Mark(kNoIndex, pos - line.Start, line.Start, name);
    const int32_t size = static_cast<int32_t>(line.Text.size()) + 1;
    std::string raw = line.Text;
    tTagEntry e = seg.Entry(name, std::move(raw), line.Start, std::move(line.Text));
    e.ByteSize = size;
    seg.Add(std::move(e));
  }
  seg.Dump(FileOutputApp01XMP, ".rApp01XMP", 0, -17);
  sReport = std::move(seg.Report);
  return sReport;
}
