// ProcessDataDump lists a makernote nothing decodes as at most two entries:
// an optional header entry and one "Data Dump" entry with the rest.
#include "makernotes/m_unknown_dump.h"

#include "core/e_format.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_block_frame.h"
#include "makers/mUnknown.h"
#include "reader/e_imageinfo.h"

// The request's bytes are split at the header length, and both parts are marked on the block's map
// and added to aInfo. Their trace text goes two ways: the header line straight to
// aInfo.sMakernoteReport, the dump line to aOut. With base 500, header length 10 and 100 bytes of
// data, the header entry starts at 500 with size 10 and the dump entry at 510 with size 90.
std::string ProcessDataDump(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  return RunMakernoteBlock(aInfo, aReq, [&](tBufferMarker& aMap, std::string& aOut) {
    const std::string& d = aReq.Data;
    const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
    const int64_t m = aReq.BaseOffset;
    const std::string group = MakernoteGroup(aReq.Label);
    if (h > 0) {
      tTagEntry e = DefaultTagEntry();
      e.Tag = TagHeader;
      e.SubTag = TagNone;
      e.sName = e.sKey = "Header/Offset";
      e.sRaw = SliceAt(d, 0, h);
      e.sRawHex.SetBytes(e.sRaw);
      e.Start = ToInt32(m);
      e.ByteSize = ToInt32(h);
      e.Count = 1;
      e.SetValue(BytesToText(e.sRaw, h));
      e.SectionCode = scMakernote;
      e.sGroup = group;
      e.FieldType = ftUndefined;
      e.TypeCode = ftUndefined;
      // The header entry takes the image's byte order, the dump entry below the request's.
      e.BigEndian = aInfo.BigEndian;
      aInfo.AddTag(e);
      if (!aInfo.sMakernoteReport.empty()) aInfo.sMakernoteReport += "\r\n";
      aInfo.sMakernoteReport += FormatTraceLine(e);
      MarkRegion(aInfo, &aMap, m, 255, h, 0, '=', "Header");
    }
    // A header length beyond the data, say 120 for 100 bytes, gives 0 here instead of -20; the
    // dump entry is still added, with size 0.
    const int64_t rest = std::max<int64_t>(static_cast<int64_t>(d.size()) - h, 0);
    MarkRegion(aInfo, &aMap, m, 0, rest, h, '-', Format("Sub-0x%.4x ", {0}) + "???");
    tTagEntry e = DefaultTagEntry();
    e.Tag = 0;
    e.SubTag = TagNone;
    e.sName = "DataDump";
    e.sKey = "Data Dump";
    e.sRaw = SliceAt(d, h, rest);
    e.sRawHex.SetBytes(e.sRaw);
    e.Start = ToInt32(h + m);
    e.ByteSize = ToInt32(rest);
    e.Count = 1;
    e.SectionCode = aReq.SectionCode;
    e.sGroup = group;
    e.FieldType = aReq.ItemType;
    e.TypeCode = TypeCodeOf(aReq.ItemType);
    e.BigEndian = aReq.BigEndian ? 1 : 0;
    // The value text is made from the entry itself, so its raw bytes, type and byte order have to
    // be set first.
    e.SetData(FormatTagValue(e));
    aInfo.AddTag(e);
    ExifViewList.AddTagRecord(3, e);
    AppendTraceLine(aOut, "\r\n", e);
  });
}

