// Raw data blocks split at runs of zero bytes (with a JPEG block taken as the
// makernote preview), and text split into lines.
#include <algorithm>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_common.h"
#include "makernotes/m_record_frame.h"
#include "reader/e_imageinfo.h"

namespace {
using namespace std::string_view_literals;

constexpr std::string_view kJpegStart = "\xFF\xD8\xFF\xDB"sv;
// A run this long ends the first block of a data dump.
constexpr size_t kZeroRun = 11;

// The row of a block or line (a copy named "Unknown" when the table has
// none), with its bytes marked; a row's own byte size replaces aSize.
tTagEntry LookupBlockRow(tRecordFrame& f, int64_t aKey, int64_t aNumber, int64_t aPos,
                         int64_t& aSize) {
  const int32_t index = FindTagIndex(ToInt32(aKey), f.Table);
  const std::string label = MarkPrefix(f.Req.ParentTag, f.ParentText) + HexStr(aKey, 4);
  if (index < 0) {
    tTagEntry e = DefaultTagEntry();
    e.sName = "Unknown";
    f.Mark(ToInt32(aNumber), aSize, aPos, '?', label + " ???");
    return e;
  }
  tTagEntry e(f.Table.Row(index));
  if (e.ByteSize > 0) aSize = e.ByteSize;
  f.Mark(ToInt32(aNumber), aSize, aPos, '-', label + " " + e.sKey);
  return e;
}

void WalkDataDump(tRecordFrame& f) {
  const tDecodeRequest& r = f.Req;
  const std::string& data = f.Data();
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = f.HeaderLength();
  f.MarkHeader();
  f.AddSubSection();

  int32_t index = -1;
  tTagEntry dir = LookupRecordEntry(r, f.Table, f.ParentText, false, TagDirectory, "DataDump",
                                    "Data Dump", index);
  FillDirectoryRow(dir, r);
  dir.SetDecoded(Format("Data dump %d bytes", {length / StepSizeOf(dir.TypeCode)}));
  f.Info.AddTag(dir);
  f.Report = "\r\n" + FormatTraceLine(dir);
  if (h > 0) {
    tTagEntry head = LookupRecordEntry(r, f.Table, f.ParentText, false, TagHeader,
                                       "Header/Offset", "Header/Offset", index);
    FillHeaderRow(head, r);
    f.Info.AddTag(head);
    f.AppendLine(head);
  }

  // 1-based position of the first run of zero bytes; 0 when there is none.
  const size_t run = data.find(std::string(kZeroRun, '\0'));
  int64_t defaultSize = run == std::string::npos ? 0 : static_cast<int64_t>(run) + 1;
  auto zeroAt = [&](int64_t aPos1) {  // 1-based
    return aPos1 >= 1 && aPos1 <= length && data[static_cast<size_t>(aPos1 - 1)] == '\0';
  };
  int64_t offset = 0;
  for (int64_t number = 0; offset + h < length; ++number) {
    const int64_t key = r.ItemKeys ? number : offset;
    const int64_t pos = offset + h;
    int64_t size = defaultSize;
    tTagEntry e = LookupBlockRow(f, key, number, pos, size);
    if (e.sName == "Unknown") e.sKey = UnknownRowKey(r.Label, r.ParentTag, f.ParentText, key);
    e.FieldType = r.ItemType;
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(r.ItemType);
    SetRecordTags(e, r.ParentTag, key);
    e.SectionCode = r.SectionCode;
    e.sGroup = MakernoteGroup(r.Label);
    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, r.BigEndian);
    e.ByteSize = ToInt32(size);
    e.Count = 1;
    e.Start = ToInt32(pos + r.BaseOffset);
    e.sRaw = SliceAt(data, pos, size);
    FormatRecordValue(e);
    TranslateRecordValue(f.Ctx, e, pos, offset);
    if (!IsNoPrint(e)) {
      f.AddEntry(3, e);
      f.AppendLine(e);
    }
    if (e.sRaw.starts_with(kJpegStart)) {
      f.Info.sMakernoteThumb = e.sRaw;
      f.Info.MakernoteThumbStart = 0;
      f.Info.MakernoteThumbLength = static_cast<int32_t>(e.sRaw.size());
      // Where this block lies, also when it is not the first one.
      f.Info.MakernoteThumbOffset = ToInt32(pos + r.BaseOffset);
    }

    // The next block starts after the zero bytes that follow this one.
    int64_t next = offset + size;
    while (next < length && (next == 0 ? zeroAt(1) : zeroAt(next) && zeroAt(next + 1))) ++next;
    defaultSize = length - next;
    offset = next;
  }
}

// Line ends are found in a working copy in which every end already taken is
// overwritten, so the next search finds the next end. Both searches resume
// where the last one of their kind stopped: nothing before that point can
// match any more, so the walk stays linear.
struct tLineEnds {
  std::string Work;
  size_t CrlfFrom = 0;
  size_t LfFrom = 0;
  static constexpr char kTaken = '\xFF';

  tLineEnds(const std::string& aData, bool aHeader) : Work(aData) {
    if (!aHeader) return;
    // The header's own line end is not the end of the first line.
    const size_t p = Work.find("\r\n");
    if (p != std::string::npos) Work[p] = kTaken;
  }

  // The 1-based position of the next line's last byte (the text's end when
  // no line end is left) and the length of its terminator.
  void Next(int64_t& aEnd, int64_t& aTerminator) {
    aEnd = 0;
    aTerminator = 0;
    const size_t crlf = Work.find("\r\n", CrlfFrom);
    if (crlf != std::string::npos) {
      aEnd = static_cast<int64_t>(crlf) + 2;
      aTerminator = 2;
      CrlfFrom = crlf + 1;
    } else {
      const size_t lf = Work.find('\n', LfFrom);
      if (lf != std::string::npos) {
        aEnd = static_cast<int64_t>(lf) + 1;
        aTerminator = 1;
        LfFrom = lf + 1;
      } else {
        aEnd = static_cast<int64_t>(Work.size());
      }
    }
    if (aEnd >= 1) Work[static_cast<size_t>(aEnd - 1)] = kTaken;
  }
};

// The entry of one line of aSize bytes at aPos, its value formatted.
tTagEntry ReadTextLine(tRecordFrame& f, int64_t aNumber, int64_t aOffset, int64_t aPos,
                       int64_t& aSize) {
  const tDecodeRequest& r = f.Req;
  const int64_t key = r.ItemKeys ? aNumber : aOffset;
  tTagEntry e = LookupBlockRow(f, key, aNumber, aPos, aSize);
  if (e.sName == "Unknown")
    e.sKey = UnknownRowKey(r.Label, r.ParentTag, f.ParentText, aNumber);
  SetRecordTags(e, r.ParentTag, aNumber);
  e.SectionCode = r.SectionCode;
  e.sGroup = MakernoteGroup(r.Label);
  e.BigEndian = r.BigEndian;
  e.FieldType = r.ItemType;
  if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(r.ItemType);
  e.ByteSize = ToInt32(aSize);
  e.Count = 1;
  e.Start = ToInt32(aPos + r.BaseOffset);
  e.sRaw = SliceAt(f.Data(), aPos, aSize);
  e.sRawHex.SetBytes(e.sRaw);
  e.ClearValue();
  e.ClearDecoded();
  return e;
}

// A line of text with the zero bytes that pad or split it left out. The
// value formatter would end an ASCII text at its first zero byte and lose
// the rest of the line.
std::string LineText(tTagEntry& e) {
  std::string text = FormatTagValue(e);
  if (e.TypeCode != ftAscii || e.sRaw.find('\0') == std::string::npos) return text;
  text = e.sRaw;
  std::erase(text, '\0');
  return text;
}

// Characters that stand for leading NUL bytes go (an ASCII line has none
// left); tabs become blanks up to fixed columns; the line end becomes two
// blanks.
void TidyLineText(const tTagEntry& e, std::string& aText) {
  if (e.TypeCode != ftAscii) {
    const size_t leading = std::min(e.sRaw.find_first_not_of('\0'), e.sRaw.size());
    PDelete(aText, 1, static_cast<int64_t>(leading));
  }
  for (int64_t round = 1; round <= 16; ++round) {
    int64_t tab = PPos("\t", aText);
    if (tab == 0) break;
    const int64_t column = round == 1 ? 7 : 5 * round + 4;
    if (tab < column) {
      PInsert(std::string(static_cast<size_t>(column - tab), ' '), aText, tab);
      tab = column;
    }
    aText[static_cast<size_t>(tab - 1)] = ' ';
  }
  aText = ReplaceAll("\r\n", "  ", aText);
}

// Runs the row's routines on the line and lists and reports it.
void FinishTextLine(tRecordFrame& f, tTagEntry& e, std::string& aText, int64_t aPos,
                    int64_t aOffset) {
  std::string result;
  if (Decode && RunValueRoutine(f.Ctx, e, aText, aPos, aOffset, result)) {
    e.SetData(result);
    e.SetDecoded(result);
    aText = result;
  } else {
    e.ClearDecoded();
  }
  const bool shown = DebugMode && e.sRaw != "\0"sv && e.sRaw != "\0\0"sv && !IsNoPrint(e);
  if (shown) f.AddEntry(3, e);
  if (RunSubRecordRoutine(f.Ctx, e, "xx", aText, aPos, 0, aOffset, e.Count, result))
    e.SetDecoded(result);
  if (shown) f.AppendLine(e);
}

void WalkTextLines(tRecordFrame& f) {
  const tDecodeRequest& r = f.Req;
  const std::string& data = f.Data();
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = f.HeaderLength();
  f.MarkHeader();
  f.AddSubSection();
  // Text is read up to ten thousand characters per type-code unit.
  const int64_t budget = std::min<int64_t>(length, int64_t{r.ItemType} * 10000);

  f.AddPlainDirectoryRows();

  tLineEnds ends(data, h > 0);
  int64_t offset = 0;
  for (int64_t number = 0; h + offset < budget; ++number) {
    int64_t end = 0;  // 1-based position of the line's last byte
    int64_t terminator = 0;
    ends.Next(end, terminator);
    const int64_t pos = h + offset;
    int64_t size = std::max(terminator, end - pos);  // the line with its terminator
    tTagEntry e = ReadTextLine(f, number, offset, pos, size);
    std::string text = LineText(e);
    e.SetData(text);
    TidyLineText(e, text);
    e.SetValue(text);
    FinishTextLine(f, e, text, pos, offset);
    if (ReportLimitReached(f.Report)) break;
    offset += size;
  }
}
}  // namespace

std::string DecodeDataDump(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunRecordDecoder(aInfo, aReq, HexStr(aReq.ParentTag, 4), nullptr, true, true,
                          WalkDataDump);
}

std::string DecodeTextLines(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunRecordDecoder(aInfo, aReq, HexStr(aReq.ParentTag, 4), nullptr, true, true,
                          WalkTextLines);
}
