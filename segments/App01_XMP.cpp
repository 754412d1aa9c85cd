#include "segments/App01_XMP.h"

#include <charconv>
#include <string_view>
#include <utility>

#include "core/e_encoding.h"
#include "core/e_format.h"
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

constexpr std::string_view kExtensionNamespace = "http://ns.adobe.com/xmp/extension/";
// GUID (32 hex digits), full length and offset (4 bytes each, big-endian).
constexpr int64_t kExtensionHeaderSize = 40;

// The extension's header fields after its namespace line; aPos moves behind
// them.
void AddExtensionHeader(tSegmentDecode& aSeg, int64_t& aPos, int64_t aLength) {
  if (aPos + kExtensionHeaderSize > aLength) return;
  const std::string& d = aSeg.Data();
  const auto field = [&](std::string_view aName, int64_t aAt, int64_t aSize, std::string_view aValue) {
    aSeg.Mark(kNoIndex, aSize, aAt, aName);
    tTagEntry& e = aSeg.NewEntry(aName, std::string_view(d).substr(static_cast<size_t>(aAt),
                                                                  static_cast<size_t>(aSize)),
                                 aAt, aValue);
    e.ByteSize = static_cast<int32_t>(aSize);
    aSeg.Commit(e);
  };
  const auto word = [&](int64_t aAt) {
    return IntToStr(static_cast<int64_t>(BytesToCardinal(std::string_view(d).substr(static_cast<size_t>(aAt), 4), true)));
  };
  field("Extension GUID", aPos, 32, std::string_view(d).substr(static_cast<size_t>(aPos), 32));
  field("Extension Full Length", aPos + 32, 4, word(aPos + 32));
  field("Extension Offset", aPos + 36, 4, word(aPos + 36));
  aPos += kExtensionHeaderSize;
}
}  // namespace

bool tApp01_XMP_obj::IsExtension() const {
  if (pSection == nullptr) return false;
  const std::string_view d = pSection->sData;
  return d.size() > 2 + kExtensionNamespace.size() &&
         d.substr(2, kExtensionNamespace.size()) == kExtensionNamespace &&
         d[2 + kExtensionNamespace.size()] == '\0';
}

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
    if (line.Text == kExtensionNamespace && line.Terminated) AddExtensionHeader(seg, pos, length);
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
