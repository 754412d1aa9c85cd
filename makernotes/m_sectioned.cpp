// Sectioned records: an info length, a section count, then per section its
// number, byte length and tag count, and per tag its number, a word count and
// the data words.
#include <algorithm>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_common.h"
#include "makernotes/m_record_frame.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

namespace {
// Reva Zezo kinds of the rows: the directory and section rows, the tag rows.
constexpr int32_t kSectionRowKind = 65535;
constexpr int32_t kTagRowKind = 4;
constexpr int32_t kWordRowKind = 3;
// Tag numbers above this are taken as damage (the row before is reused).
constexpr int64_t kMaxTagNumber = 0xFFFFF;

class tSectionedWalk {
 public:
  explicit tSectionedWalk(tRecordFrame& aFrame)
      : f(aFrame), r(aFrame.Req), fStep(StepSizeOf(ClampFieldType(aFrame.Req.ItemType))),
        fHeader(aFrame.HeaderLength()),
        fBudget(std::min<int64_t>(static_cast<int64_t>(aFrame.Data().size()),
                                  int64_t{aFrame.Req.ItemType} * 2500)) {}

  void Run() {
    f.MarkHeader();
    f.AddSubSection();

    tTagEntry dir = DefaultTagEntry();
    dir.sName = r.Label + " " + f.ParentText + " DataDump";
    dir.sFormat = "%s/4:#0.0f Fields";
    dir.TransProc = TranslateQuotientRule;
    Complete(dir, TagDirectory, Decode, kSectionRowKind, 255);

    tTagEntry info = Lookup(0, "InfoLength", "%s Bytes");
    Complete(info, 0, true, kWordRowKind, 255);
    fPos += fStep;
    tTagEntry sections = Lookup(1, "SectionCount", "%s Sections");
    Complete(sections, 1, true, kWordRowKind, 255);
    fPos += fStep;
    const int64_t sectionCount = StrToInt(sections.Value());

    for (int64_t n = 1; n <= sectionCount && Inside(); ++n) {
      const std::string number = IntToStr(n);
      tTagEntry section = Lookup(16 * n, "Section-" + number, "Section %s");
      Complete(section, 256 * n, Decode, kSectionRowKind, 255);
      fPos += fStep;
      tTagEntry bytes = Lookup(16 * n + 1, "Section-" + number + "Bytes", "%s Bytes");
      Complete(bytes, 256 * n, Decode, kSectionRowKind, 255);
      fPos += fStep;
      tTagEntry tags = Lookup(16 * n + 2, "Section-" + number + "TagCount", "%s Tags");
      Complete(tags, 256 * n, Decode, kSectionRowKind, 255);
      fPos += fStep;
      const int64_t tagCount = StrToInt(tags.Value());
      WalkTags(tagCount);
    }
  }

 private:
  bool Inside() const { return fHeader + fPos < fBudget; }

  void WalkTags(int64_t aTagCount) {
    const std::string& data = f.Data();
    for (int64_t j = 0; j < aTagCount && Inside(); ++j) {
      const int32_t mark = static_cast<int32_t>(std::min<int64_t>(j, 256));
      const int64_t read = static_cast<int64_t>(
          RoundHalfEven(BytesToCardinal(SliceAt(data, fHeader + fPos, 4), r.BigEndian)));
      if (read <= kMaxTagNumber) {
        fTag = read;
        fTagRow = Lookup(0x100000 + 256 * fTag, f.ParentText + "-" + HexStr(fTag, 4),
                         "Tag Number: %s");
      } else {
        // The number and the row of the tag before stay.
        // The bytes are shown in hex: raw bytes would put control bytes into the error text.
        AddImageError("Error: " + fTagRow.sName + " number > $0fffff: Data (" +
                          BytesToHex(SliceAt(data, fHeader + fPos, 4), "", 4) + ")",
                      1);
      }
      tTagEntry tag = fTagRow;
      // The display name the completion would give, then the " Tag" suffix.
      if (tag.sKey.empty()) tag.sKey = SplitCamelCase(tag.sName);
      tag.sKey += " Tag";
      Complete(tag, fTag, true, kTagRowKind, mark);
      fPos += fStep;

      tTagEntry words = Lookup(0xFFFF, fTagRow.sName + "WordCount", "Data Words: %s");
      Complete(words, fTag, true, kTagRowKind, mark);
      fPos += fStep;
      const int64_t countRead = StrToInt(words.Value());
      const int64_t wordCount = std::min<int64_t>(countRead, static_cast<int64_t>(data.size()));
      for (int64_t w = 1; w <= wordCount; ++w) {
        // A count beyond the record lists the words it holds and says so once.
        if (!Inside()) {
          AddImageError("Error: " + fTagRow.sName + " counts " + IntToStr(countRead) +
                            " data words, the record holds " + IntToStr(w - 1),
                        1);
          break;
        }
        tTagEntry word = Lookup(0x100000 + 256 * fTag + w, fTagRow.sName + " d" + IntToStr(w), "");
        Complete(word, fTag, true, kWordRowKind, mark);
        fPos += fStep;
        if (f.Report.size() > kMakernoteReportLimit) break;
      }
      if (ReportLimitReached(f.Report)) break;
    }
  }

  tTagEntry Lookup(int64_t aTag, std::string_view aName, std::string_view aFormat) {
    const int32_t tag = ToInt32(aTag);
    const int32_t index = FindTagIndex(tag, f.Table);
    if (index >= 0) return tTagEntry(f.Table.Row(index));
    tTagEntry e = DefaultTagEntry();
    e.Tag = tag;
    e.sName = std::string(aName);
    e.sFormat = std::string(aFormat);
    return e;
  }

  // Fills a row read at the current position; does not advance it.
  void Complete(tTagEntry& e, int64_t aKey, bool aShown, int32_t aKind, int32_t aMark) {
    const std::string& data = f.Data();
    SetRecordTags(e, r.ParentTag, aKey);
    if (e.sKey.empty())
      e.sKey = e.sName == "Unknown" ? UnknownRowKey(r.Label, r.ParentTag, f.ParentText, fTag)
                                    : SplitCamelCase(e.sName);
    e.SectionCode = r.SectionCode;
    e.sGroup = MakernoteGroup(r.Label);
    e.Count = 1;
    e.FieldType = r.ItemType;
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(r.ItemType);
    if (e.ByteSize == 0) e.ByteSize = TypeSizeOf(e.TypeCode);
    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, r.BigEndian);
    const int64_t pos = fHeader + fPos;
    e.sRaw = SliceAt(data, pos, e.ByteSize);
    e.sRawHex.SetBytes(e.sRaw);
    e.Start = ToInt32(pos + r.BaseOffset);
    e.SetData(FormatTagValue(e));
    std::string result;
    if (Decode && RunValueRoutine(f.Ctx, e, e.Data(), pos, fPos, result)) e.SetDecoded(result);
    f.Mark(aMark, e.ByteSize, pos, '-',
           MarkPrefix(r.ParentTag, f.ParentText) + "-" + HexStr(fTag, 4) + " " + e.sKey);
    const bool listed = aShown && !IsNoPrint(e);
    if (listed) f.AddEntry(aKind, e);
    if (RunSubRecordRoutine(f.Ctx, e, "xx", e.Data(), pos, 0, fPos, e.Count, result))
      e.SetDecoded(result);
    if (listed) f.AppendLine(e);
  }

  tRecordFrame& f;
  const tDecodeRequest& r;
  const int32_t fStep;
  const int64_t fHeader;
  const int64_t fBudget;
  int64_t fPos = 0;  // after the header
  int64_t fTag = 0;  // the tag number read last
  tTagEntry fTagRow = DefaultTagEntry();
};
}  // namespace

std::string DecodeSectionedRecords(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunRecordDecoder(aInfo, aReq, HexStr(aReq.ParentTag, 4), nullptr, true, true,
                          [](tRecordFrame& f) { tSectionedWalk(f).Run(); });
}
