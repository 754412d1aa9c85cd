// The JVC text makernote: 8-byte records, each a 4-character key such as
// "VER:" and a 4-character value, listed against the table by key.
#include <algorithm>
#include <cmath>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_block_frame.h"
#include "reader/e_imageinfo.h"

namespace {
constexpr int64_t kJvcWalkLimit = 1000;  // bytes listed at most
constexpr int64_t kJvcRecordLength = 8;
}  // namespace

// Lists one directory entry first, then steps through the records; a listed record goes to aInfo,
// to ExifViewList and, as a trace line, to aOut.
std::string DecodeJvcTextMakernote(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunMakernoteBlock(aInfo, aReq, [&](tBufferMarker& aMap, std::string& aOut) {
    const tTagTable table = RequestTable(aReq);
    const std::string& d = aReq.Data;
    // A negative header length counts as 0, so no record position falls before the data.
    const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
    const int64_t m = aReq.BaseOffset;
    const std::string group = MakernoteGroup(aReq.Label);
    const FieldTypeCode typeCode = TypeCodeOf(aReq.ItemType);
    const int64_t limit = std::min<int64_t>(static_cast<int64_t>(d.size()), kJvcWalkLimit);

    tTagEntry dir = DefaultTagEntry();
    dir.Tag = TagDirectory;
    dir.SubTag = TagNone;
    dir.sName = "DataDump";
    dir.sKey = "Data Dump";
    dir.Start = ToInt32(m);
    dir.ByteSize = kJvcRecordLength;
    dir.Count = 1;
    dir.SectionCode = aReq.SectionCode;
    dir.sGroup = group;
    dir.FieldType = aReq.ItemType;
    dir.TypeCode = typeCode;
    dir.BigEndian = aReq.BigEndian ? 1 : 0;
    // Taken from the whole data size, not from the walk: 1200 bytes give 150 here, while the
    // 1000-byte limit ends a walk of 8-byte records after 125.
    const int64_t records = RoundHalfEven(static_cast<double>(d.size()) / 8.0);
    dir.SetValue(IntToStr(records));
    dir.SetDecoded(Format("Directory %d entries", {records}));
    aInfo.AddTag(dir);
    aOut = "\r\n" + FormatTraceLine(dir);

    int32_t r = 0;
    // p counts from the end of the header, so reads add h; r numbers the records for the map and
    // also advances past hidden ones.
    for (int64_t p = 0; p < limit; ++r) {
      const std::string key = SliceAt(d, p + h, 4);
      const int32_t row = FindTagByName(key, table);
      tTagEntry e;
      int64_t length = kJvcRecordLength;
      if (row < 0) {
        e = DefaultTagEntry();
        e.FieldType = aReq.ItemType;
        e.TypeCode = typeCode;
        e.sName = e.sKey = key;
        MarkRegion(aInfo, &aMap, m, r, length, p + h, '?', Format("Sub-0x%.4x ", {p}) + "???");
      } else {
        e = tTagEntry(table.Row(row));
        e.FieldType = aReq.ItemType;
        if (e.TypeCode == 0) e.TypeCode = typeCode;
        // A row's size covers the key too: 12 means 8 value bytes and a step of 12. Sizes of 0 or
        // less keep the default 8, so p moves forward each time and the loop ends.
        if (e.ByteSize > 0) length = e.ByteSize;
        MarkRegion(aInfo, &aMap, m, r, length, p + h, '-',
                   Format("Sub-0x%.4x ", {int64_t{row}}) + e.sKey);
      }
      // An entry still without a tag number takes its record's offset after the header.
      if (e.Tag < 0) e.Tag = ToInt32(p);
      e.SubTag = TagNone;
      e.SectionCode = aReq.SectionCode;
      e.sGroup = group;
      e.BigEndian = aReq.BigEndian ? 1 : 0;
      e.ByteSize = ToInt32(length);
      e.Count = 1;
      e.Start = ToInt32(p + h + m);
      e.sRaw = SliceAt(d, p + h + 4, length - 4);
      e.sRawHex.SetBytes(e.sRaw);
      e.ClearValue();
      e.ClearDecoded();
      // The step comes before the NOPRINT test, since a hidden record must still be passed; at
      // keeps the record's start for the value routine.
      const int64_t at = p;
      p += length;
      if (SameText(e.sKey, "NOPRINT")) continue;
      e.SetData(FormatTagValue(e));
      if (e.TransProc != nullptr && Decode) {
        std::string result;
        if (RunValueRoutine(aInfo, e, e.Data(), at + h, at, result)) e.SetDecoded(result);
      }
      aInfo.AddTag(e);
      ExifViewList.AddTagRecord(3, e);
      // The current entry is already stored and listed here; only its trace line is replaced by
      // the notice.
      if (aOut.size() > kMakernoteReportLimit) {
        aOut += "\r\nLimit reached rest of tags skipped";
        break;
      }
      AppendTraceLine(aOut, "\r\n", e);
    }
  });
}
