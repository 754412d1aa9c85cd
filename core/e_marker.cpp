/*
 * Records which bytes of a block have been explained and renders the result as an annotated hex
 * dump. DoneExpl fills two parallel strings, one mark and one tag per byte, and a map of names
 * keyed by start position; DumpText reads all three, after lengthening the strings if the data
 * outruns them. The constructor settles whether a map records at all, so it must run after the
 * mode is chosen.
 */
#include "core/e_marker.h"

#include <algorithm>
#include <cstdio>

#include "core/e_display.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_options.h"
#include "core/e_trace.h"

namespace {
// A tag is stored in one byte, so indexes 0 to 254 can be told apart and 255 reads back as no tag.
constexpr unsigned char kNoTag = 255;
bool gMapsInEveryMode = false;

void PutAt(std::string& aLine, size_t aColumn, char aChar) {  // 1-based column
  if (aLine.size() < aColumn) aLine.resize(aColumn, ' ');
  aLine[aColumn - 1] = aChar;
}
}  // namespace

bool CoverageMapsWanted() { return DebugMode || gMapsInEveryMode; }

void SetCoverageMapsInEveryMode(bool aOn) { gMapsInEveryMode = aOn; }

tBufferMarker::tBufferMarker(int32_t aSize, std::string_view aLabel)
    : sLabel(aLabel), fRecording(CoverageMapsWanted()) {
  // Both strings stay empty here, and since Grow returns early too, Positions() remains 0 for the
  // life of this map.
  if (!fRecording) return;
  const int32_t size = std::clamp(aSize, 0, kMaxPosition);
  sMarkX.assign(static_cast<size_t>(size) + 1, ' ');
  sMarkTag.assign(static_cast<size_t>(size) + 1, static_cast<char>(kNoTag));
}

// Never shrinks, and lengthens both strings together because they share one index; added bytes
// start out unexplained.
void tBufferMarker::Grow(int32_t aSize) {
  const int32_t size = std::min(aSize, kMaxPosition);
  if (!fRecording || size < 0 || static_cast<size_t>(size) + 1 <= sMarkX.size()) return;
  sMarkX.resize(static_cast<size_t>(size) + 1, ' ');
  sMarkTag.resize(static_cast<size_t>(size) + 1, static_cast<char>(kNoTag));
}

void tBufferMarker::DoneExpl(int32_t aTagIndex, int32_t aCount, int32_t aOffset,
                             std::string_view aName, char aFill) {
  if (!fRecording || aCount < 0 || aOffset < 0) return;
  // An oversized count is cut to end at 65520: 70000 bytes at offset 100 become 65420. From an
  // offset above 65520 the count turns negative and the next check drops the item.
  if (aCount > kMaxPosition) aCount = 65520 - aOffset;
  const int64_t end = static_cast<int64_t>(aOffset) + aCount;
  if (static_cast<int64_t>(aOffset) + 1 > kMaxPosition || end > kMaxPosition || aCount < 0) return;
  if (end + 1 >= Positions()) Grow(static_cast<int32_t>(end + 1));

  if (!aName.empty()) {
    std::string& names = fNames[aOffset];
    // Only a name equal to the whole stored text is skipped: "A B" followed by "A" becomes "A B
    // A".
    if (names != aName) {
      if (!names.empty()) names += ' ';
      names += aName;
    }
  }
  // A count of zero still marks its start byte.
  sMarkX[static_cast<size_t>(aOffset)] = 'x';
  sMarkTag[static_cast<size_t>(aOffset)] =
      static_cast<char>(aTagIndex >= 256 || aTagIndex < 0 ? kNoTag : aTagIndex);
  const char fill = aName == "Unknown" ? '?' : aFill;
  // Starting one past the offset keeps this item's 'x'. An 'x' of an earlier item inside the range
  // is overwritten, although its name and tag stay stored, so an enclosing item has to be marked
  // before its parts.
  for (int64_t p = aOffset + 1; p < end && p < Positions(); ++p)
    sMarkX[static_cast<size_t>(p)] = fill;
}

std::string tBufferMarker::NamesAt(int32_t aPos) const {
  const auto it = fNames.find(aPos);
  return it == fNames.end() ? std::string() : it->second;
}

// Each pass of the outer loop makes one line, and empty data still gives one.
std::string tBufferMarker::DumpText(std::string_view aData, int32_t aFileBase,
                                    int32_t aRelBase) {
  std::string out = "Dump string and Done string.\r\n";
  if (static_cast<int64_t>(aData.size()) + 1 > Positions())
    Grow(static_cast<int32_t>(std::min<size_t>(aData.size(), kMaxPosition)));
  const int64_t dataLen = static_cast<int64_t>(aData.size());
  const int64_t mapLen = Positions();
  auto markAt = [&](int64_t p) -> char { return p < mapLen ? sMarkX[static_cast<size_t>(p)] : 'o'; };
  auto tagAt = [&](int64_t p) -> unsigned char {
    return p < mapLen ? static_cast<unsigned char>(sMarkTag[static_cast<size_t>(p)]) : kNoTag;
  };
  static const char kHex[] = "0123456789abcdef";

  int64_t q = 0;
  do {
    std::string line = FormatMarkerDumpPrefix(static_cast<int32_t>(aFileBase + q),
                                              static_cast<int32_t>(aRelBase + q));
    std::string names;
    const unsigned char firstTag = tagAt(q);
    int64_t k = 0;
    for (;; ++k) {
      const int64_t p = q + k;
      if (p < mapLen) {
        const std::string n = NamesAt(static_cast<int32_t>(p));
        if (!n.empty()) names += n;
      }
      if (p < dataLen) {
        const unsigned char b = static_cast<unsigned char>(aData[static_cast<size_t>(p)]);
        PutAt(line, 20 + 3 * k, kHex[b >> 4]);
        PutAt(line, 21 + 3 * k, kHex[b & 15]);
        PutAt(line, 68 + k, b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.');
        PutAt(line, 88 + k, markAt(p));
      }
      // The number is one-based: tag 7 prints as 8, right-aligned in columns 86 to 88, where its
      // last digit replaces the mark of the line's first byte.
      if (markAt(p) == 'x' && tagAt(p) < kNoTag) {
        char num[8];
        std::snprintf(num, sizeof num, "%3d", tagAt(p) + 1);
        for (int c = 0; c < 3; ++c) PutAt(line, 86 + c, num[c]);
      }
      // Where does the run end?
      const int64_t next = p + 1;
      // At most 15 bytes fit on a line. Past the end of the map this breaks at once, giving one
      // byte per line.
      if (k >= 14 || next >= dataLen || next >= mapLen - 1) break;
      if (markAt(next) == 'x') {
        // Items with the same tag share a line, joined by '-', but none may start after the line's
        // twelfth byte.
        if (firstTag == kNoTag || tagAt(next) != firstTag || k >= 11) break;
        PutAt(line, 22 + 3 * k, '-');
        continue;
      }
      // An explained run stops before a gap, so unexplained bytes begin their own line.
      if (markAt(p) != ' ' && markAt(next) == ' ') break;
    }
    line += names;
    out += line;
    out += "\r\n";
    q += k + 1;
  } while (q < dataLen);
  return out;
}

bool tBufferMarker::DumpToFile(const std::string& aFileName, std::string_view aData,
                               int32_t aFileBase, int32_t aRelBase) {
  if (!DumpFilesAllowed) return true;
  const int error = WriteDumpFileError(aFileName, [&] { return DumpText(aData, aFileBase, aRelBase); });
  if (error != 0) {
    Display().ShowProblem(ProblemKind::Error, NotWrittenText(aFileName, error));
    return false;
  }
  return true;
}
