// LookupTagEntry and the table-row templates traced for tags that no row describes.
#include <string>
#include <vector>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_tags.h"
#include "core/e_trace.h"

namespace {
// The hex digits of HexStr(aValue, 4) without "0x".
std::string TagDigits(int32_t aValue) { return PCopyFrom(HexStr(aValue, 4), 3); }

// These four lines are common to both templates; the sub-tag template puts its sExplain2 line just
// before the closing one.
const char* const kTemplateBytes = "                 sBytes:    '.. bytes';";
const char* const kTemplateFieldType = "                 sFieldType:'u...';";
const char* const kTemplateExplain = "                 sExplain:  '...';";
const char* const kTemplateClose = "                 ),";

// The template's lines go to the trace as one block, in one write.
void TraceLines(const std::vector<std::string>& aLines) {
  // The sub-tag template has no lines for a sub-tag of 0 or more; front() on an empty vector would
  // be undefined.
  if (aLines.empty()) return;
  std::string block = aLines.front();
  for (size_t i = 1; i < aLines.size(); ++i) block.append("\r\n").append(aLines[i]);
  WriteTrace(block);
}
}  // namespace

tTagEntry LookupTagEntry(int32_t aParentTag, int32_t aTag, std::string_view aPrefix,
                         const tTagTable& aTable, uint8_t aFieldType) {
  // The search uses aTag alone, also for a sub-tag: the parent only shapes the key and the
  // Tag/SubTag pair. Rows are filtered by the current camera, so a tag whose rows all belong to
  // other cameras takes the unknown branch too.
  const int32_t index = FindTagIndex(aTag, aTable);
  tTagEntry e;
  if (index >= 0) {
    e = tTagEntry(aTable.Row(index));
  } else {
    e = DefaultTagEntry();
    e.sName = "Unknown";
    // With prefix "G", tag 0x0012 gives "G-0x0012"; under parent 0x0034 it gives
    // "G-0x0034-0x0012".
    e.sKey = std::string(aPrefix) + "-";
    if (aParentTag >= 0) e.sKey.append(HexStr(aParentTag, 4)).append("-");
    e.sKey.append(HexStr(aTag, 4));
    LogUnknownTagTemplate(aTag, e.sKey, aPrefix);
  }
  // This overwrites what the row gave: a sub-tag's table holds it as Tag, while the finished entry
  // has the parent there and the sub-tag in SubTag.
  if (aParentTag < 0) {
    e.Tag = aTag;
    e.SubTag = TagNone;
  } else {
    e.Tag = aParentTag;
    e.SubTag = aTag;
  }
  e.sGroup = std::string(aPrefix);
  e.FieldType = aFieldType;
  // A type named by the row wins; the stored field type only fills the gap.
  if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(e.FieldType);
  return e;
}

std::vector<std::string> UnknownTagTemplateLines(int32_t aTag, std::string_view aKey,
                                                 std::string_view aGroup) {
  // hex keeps its "0x" for the remark, while the row text takes bare digits after "$": tag 18
  // shows as "$0012" and "0x0012 = 18".
  const std::string hex = HexStr(aTag, 4);
  return {
      Format("#####  UnknownTag=%s UnknownSubTag=%d (%s) SubTagNr=%d name=%s",
             {hex, 0, hex, 0, aKey}),
      Format("    (Tag: $%4s; sName:     'Unknown';                     // %s-%s = %d",
             {TagDigits(aTag), aGroup, hex, aTag}),
      kTemplateBytes,
      kTemplateFieldType,
      kTemplateExplain,
      kTemplateClose,
  };
}

std::vector<std::string> UnknownSubTagTemplateLines(int32_t aTag, int32_t aSubTag,
                                                    std::string_view aName,
                                                    std::string_view aGroup,
                                                    std::string_view aKey) {
  if (aSubTag >= 0) return {};
  // Control characters of a name would break the template's line.
  std::string name;
  for (const char c : aName) {
    // Where char is signed, a byte from 0x80 up would be negative without this cast and pass the
    // test below.
    const auto code = static_cast<unsigned char>(c);
    if (code < 10) name.append("+#").append(Format("%.2d", {code}));
    else name += c;
  }
  const std::string tag = TagDigits(aTag);
  // The row text is built whole first, so the format below can pad it to 59 characters and align
  // the remarks; a longer one is not cut.
  std::string head("    (Tag: $");
  head.append(tag).append("; sName:     '").append(name).append("';");
  return {
      Format("#####  UnknownTag=0x%s (%d)  UnknownSubTag=0x%s (%d) name=%s",
             {tag, aTag, TagDigits(aSubTag), aSubTag, aKey}),
      Format("%-59s// %s-0x%s = %d", {head, aGroup, tag, aTag}),
      kTemplateBytes,
      kTemplateFieldType,
      kTemplateExplain,
      "                 sExplain2: '|  |  |  |';",
      kTemplateClose,
  };
}

void LogUnknownTagTemplate(int32_t aTag, std::string_view aKey, std::string_view aGroup) {
  TraceLines(UnknownTagTemplateLines(aTag, aKey, aGroup));
}

void LogUnknownSubTagTemplate(int32_t aTag, int32_t aSubTag, std::string_view aName,
                              std::string_view aGroup, std::string_view aKey) {
  // For a sub-tag of 0 or more nothing reaches the trace.
  TraceLines(UnknownSubTagTemplateLines(aTag, aSubTag, aName, aGroup, aKey));
}
