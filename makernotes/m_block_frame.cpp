#include "makernotes/m_block_frame.h"

#include "core/e_format.h"
#include "core/e_revazezo.h"
#include "core/e_trace.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

// Both whole-block decoders write their map to ".rMaker": they decode the
// makernote itself (parent tag -1), where no directory walk runs, and the
// main window shows that file as the makernote dump.
std::string RunMakernoteBlock(tImageInfo& aInfo, const tDecodeRequest& aReq,
                              const std::function<void(tBufferMarker& aMap, std::string& aOut)>& aBody) {
  std::string out;
  aInfo.sMakernoteType = aReq.Label;
  if (aInfo.sMakernoteReport.empty()) aInfo.sMakernoteReport = MakernoteHeaderLine(aReq.Label);
  const int64_t size = static_cast<int64_t>(aReq.Data.size());
  {
    tBufferMarker map = MakeCoverageMap(size, "Sub-Dump-" + Format("0x%.4x", {aReq.ParentTag}));
    tSectionScope scope(aInfo, aReq.Data, aInfo.BigEndian, &map);
    EnsureMakernoteMarker(aInfo, size);
    if (aReq.HeaderLength > 0)
      MarkRegion(aInfo, &map, aReq.BaseOffset, 255, aReq.HeaderLength, 0, '-', "Sub-Header");
    ExifViewList.AddSubSect(aReq.Label, "Data Dump ");
    try {
      aBody(map, out);
    } catch (const std::exception& ex) {
      AddDetectedError(ex);
      try {
        HexDumpToFile("_ProcessDataDump_error.txt",
                      aInfo.Owner != nullptr ? aInfo.Owner->sFileName : std::string(), aReq.Data);
      } catch (const std::exception&) {
        // A dump that cannot be written leaves the error line as the record.
      }
    }
    DumpCoverageMap(aInfo, map, ".rMaker", aReq.Data, aReq.BaseOffset);
  }
  aInfo.sMakernoteReport += out;
  return out;
}
