#include "segments/App01_XMP.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/e_encoding.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imgdata.h"
#include "segments/e_segment.h"
#include "segments/e_wide_text.h"

const char* const kApp01_XMPVersion = "1.02 2015-05-05   107";

namespace {
const tSegmentKind kXmpKind{"APP01-XMP", scApp01Xmp, "App01_XMP_Obj"};
constexpr int32_t kNoIndex = 255;

// Builds "Line-<n>" in place: a packet has thousands of lines.
class tLineNames {
 public:
  std::string_view Next() {
    const char* const end = std::to_chars(fName + 5, fName + sizeof fName, ++fCount).ptr;
    return std::string_view(fName, static_cast<size_t>(end - fName));
  }

 private:
  char fName[32] = "Line-";
  int32_t fCount = 0;
};

// One line of the packet: its text in the report's encoding, where its bytes
// start, and how many bytes it and its terminator take.
void AddLine(tSegmentDecode& aSeg, std::string_view aName, std::string_view aText, int64_t aStart,
             int64_t aStoredSize) {
  aSeg.Mark(kNoIndex, aStoredSize, aStart, aName);
  tTagEntry& e = aSeg.NewEntry(aName, aText, aStart, aText);
  e.ByteSize = static_cast<int32_t>(aText.size()) + 1;
  aSeg.Commit(e);
}

// The lines of a packet written in UTF-16 or UTF-32, from aPos to aLength:
// each character is read as such and the line carried as UTF-8, as a UTF-8
// packet's line is; a NUL or LF character ends a line.
void AddWideLines(tSegmentDecode& aSeg, tLineNames& aNames, int64_t aPos, int64_t aLength,
                  tWideEncoding aEncoding) {
  const std::string_view packet = std::string_view(aSeg.Data()).substr(0, static_cast<size_t>(aLength));
  std::string text;
  size_t pos = static_cast<size_t>(aPos);
  size_t lineStart = pos;
  // A byte order mark is no character of the first line (its bytes are).
  if (size_t next = pos; pos < packet.size() && NextWideChar(packet, next, aEncoding) == 0xFEFF)
    pos = next;
  while (pos < packet.size()) {
    const uint32_t c = NextWideChar(packet, pos, aEncoding);
    if (c != 0 && c != '\n') {
      AppendUtf8(text, c);
      if (pos < packet.size()) continue;
    }
    AddLine(aSeg, aNames.Next(), text, static_cast<int64_t>(lineStart),
            static_cast<int64_t>(pos - lineStart));
    text.clear();
    lineStart = pos;
  }
}
}  // namespace

const std::string& tApp01_XMP_obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kXmpKind, pSection != nullptr ? pSection->sData : "");
  const int64_t length = StoredSegmentLength(seg.Data());
  seg.AddLengthField(length, 1);
  int64_t pos = 2;
  tLineNames names;
  // The namespace line is plain text; the packet behind it says how it is written.
  if (pos < length) {
    const tSegmentLine line = NextSegmentLine(seg.Data(), pos, length);
    AddLine(seg, names.Next(), line.Text, line.Start, pos - line.Start);
  }
  const tWideEncoding encoding =
      pos < length ? XmpPacketEncoding(std::string_view(seg.Data()).substr(static_cast<size_t>(pos)))
                   : tWideEncoding{};
  if (encoding.UnitSize > 1) {
    AddWideLines(seg, names, pos, length, encoding);
  } else {
    while (pos < length) {
      const tSegmentLine line = NextSegmentLine(seg.Data(), pos, length);
      AddLine(seg, names.Next(), line.Text, line.Start, pos - line.Start);
    }
  }
  seg.Dump(FileOutputApp01XMP, ".rApp01XMP", 0, -17);
  sReport = std::move(seg.Report);
  return sReport;
}
