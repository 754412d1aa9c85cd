// Tag-value words (each word after the first carries its tag in the high byte
// and its value in the low byte) and the bit fields of one record byte.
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
// Steps through the record by item size and builds one entry per word, from its table row or else
// from the default entry. The order within a round matters: tag, raw bytes, type, value text,
// listing, then the sub-record routine.
void WalkTagValueWords(tRecordFrame& f) {
  const tDecodeRequest& r = f.Req;
  const std::string& data = f.Data();
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = f.HeaderLength();
  f.MarkHeader();
  f.AddSubSection();
  // The header counts against this budget too. Item type 3 allows at most 3 * 2500 = 7500 bytes,
  // and type 0 lets no word through.
  const int64_t budget = std::min<int64_t>(length, int64_t{r.ItemType} * 2500);
  const int32_t step = StepSizeOf(ClampFieldType(r.ItemType));

  f.AddPlainDirectoryRows();

  const std::string unknownPrefix = MarkPrefix(r.ParentTag, f.ParentText);
  const std::string knownPrefix = f.HasParent() ? "Tag-" + f.ParentText + "- " : "Tag-";
  for (int64_t v = 0; h + v < budget; v += step) {
    const int64_t pos = h + v;
    const std::string word = SliceAt(data, pos, 2);
    const int32_t w = BytesToUInt(word, r.BigEndian);
    // The first word carries no tag, so it is looked up as TagDirectory. A later word 0x0512 gives
    // 0x0512 / 256 = tag 5, leaving 0x12 as its value.
    const int32_t tag = v == 0 ? TagDirectory : w / 256;
    const int32_t index = FindTagIndex(tag, f.Table);
    tTagEntry e;
    if (index < 0) {
      e = DefaultTagEntry();
      f.Mark(tag, 2, pos, '?', unknownPrefix + "-" + HexStr(tag, 4) + " ???");
    } else {
      e = tTagEntry(f.Table.Row(index));
      f.Mark(tag, 2, pos, '-', knownPrefix + "-" + HexStr(tag, 4) + " " + e.sKey);
    }
    // Table row 0 and tags without a row take the other branch, where the whole item is the value.
    if (index >= 1) {
      // A tagged word: the value is its low byte.
      e.FieldType = ftByte;
      e.ByteSize = 1;
      // For 0x0512 a big-endian record holds 05 12, so the value is at index 1; a little-endian
      // one holds 12 05, so it is at index 0.
      e.sRaw = SliceAt(word, r.BigEndian ? 1 : 0, 1);
    } else {
      e.FieldType = r.ItemType;
      e.ByteSize = TypeSizeOf(ClampFieldType(r.ItemType));
      e.sRaw = SliceAt(data, pos, e.ByteSize);
    }
    // This has to follow the choice of FieldType: a row with no type code of its own becomes a
    // byte for a tagged word and the record's item type otherwise.
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(e.FieldType);
    if (e.sName == "Unknown") e.sKey = UnknownRowKey(r.Label, r.ParentTag, f.ParentText, tag);
    SetRecordTags(e, r.ParentTag, tag);
    e.SectionCode = r.SectionCode;
    e.sGroup = MakernoteGroup(r.Label);
    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, r.BigEndian);
    e.Count = 1;
    e.Start = ToInt32(pos + r.BaseOffset);
    // The value text must be made before the listing step, which replaces sRaw with the whole
    // word.
    FormatRecordValue(e);
    TranslateRecordValue(f.Ctx, e, pos, v);
    const bool listed = !IsNoPrint(e);
    if (listed) {
      // Listed as the word reads: tag byte first.
      e.sRaw = std::string(word.rbegin(), word.rend());
      f.AddEntry(3, e);
    }
    std::string result;
    // The routine runs for unlisted entries too. A listed entry has already been added, so the
    // routine's text is set only for the trace line.
    if (RunSubRecordRoutine(f.Ctx, e, "xx", e.Data(), pos, 0, v, e.Count, result))
      e.SetDecoded(result);
    if (listed) f.AppendLine(e);
    if (ReportLimitReached(f.Report)) break;
  }
}

// Each round looks at the same byte through another row's mask, with i as the tag to look up,
// stopping before LastIndex.
void WalkByteBitFields(tRecordFrame& f) {
  const tDecodeRequest& r = f.Req;
  f.AddSubSection();
  // No byte at all reads as 0: every row is still listed.
  const uint8_t byte = r.Data.empty() ? 0 : static_cast<uint8_t>(r.Data[0]);
  for (int32_t i = 0; i < f.Table.LastIndex; ++i) {
    const int32_t index = FindTagIndex(i, f.Table);
    tTagEntry e;
    if (index < 0) {
      e = DefaultTagEntry();
      // A tag without a row has no mask of its own; this one keeps all eight bits, so the full
      // byte is shown.
      e.BitMask = 0xFFFF;
    } else {
      e = tTagEntry(f.Table.Row(index));
    }
    e.FieldType = r.ItemType;
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(r.ItemType);
    if (e.ByteSize == 0) e.ByteSize = TypeSizeOf(e.TypeCode);
    if (!f.ParentText.empty() && e.sTagId.empty()) e.sTagId = f.ParentText;
    if (e.sName == "Unknown") e.sKey = UnknownRowKey(r.Label, r.ParentTag, f.ParentText, i);
    // Without a parent tag each field is known by its own number. With one, all fields share the
    // parent's tag and sub-tag.
    if (r.ParentTag < 0) {
      e.Tag = i;
      e.SubTag = TagNone;
    } else {
      e.Tag = r.ParentTag;
      e.SubTag = r.SubTag;
    }
    e.SectionCode = r.SectionCode;
    e.sGroup = MakernoteGroup(r.Label);
    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, r.BigEndian);
    e.Count = 1;
    e.Start = ToInt32(int64_t{r.ByteIndex} + r.BaseOffset);
    // The mask is applied in place, not shifted down.
    e.sRaw = std::string(1, static_cast<char>(byte & e.BitMask));
    // With byte 0xB4 and mask 0x30 the raw byte is 0x30, not 3, so formatting and translation work
    // on the unshifted number.
    FormatRecordValue(e);
    TranslateRecordValue(f.Ctx, e, r.ByteIndex, 0);
    const bool listed = !IsNoPrint(e);
    if (listed) f.AddEntry(3, e);
    std::string result;
    if (RunSubRecordRoutine(f.Ctx, e, "xx", e.Data(), r.ByteIndex, 0, 0, e.Count, result))
      e.SetDecoded(result);
    if (listed) {
      f.AppendLine(e);
      if (ReportLimitReached(f.Report)) break;
    }
  }
}
}  // namespace

std::string DecodeTagValueWords(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunRecordDecoder(aInfo, aReq, HexStr(aReq.ParentTag, 4), nullptr, true, true,
                          WalkTagValueWords);
}

std::string DecodeByteBitFields(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  // The caller's tag text wins here and the hex parent tag is only the fallback, whereas
  // DecodeTagValueWords uses the hex form regardless.
  std::string tagText = aReq.TagText.empty() ? HexStr(aReq.ParentTag, 4) : aReq.TagText;
  return RunRecordDecoder(aInfo, aReq, tagText, nullptr, false, false, WalkByteBitFields);
}
