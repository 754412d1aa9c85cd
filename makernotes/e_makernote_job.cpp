// The makernote job of the EXIF walk: identification (e_makernote_id) picks
// the type and the one decoder call; this unit makes that call.
#include "makernotes/e_makernote_job.h"

#include <string>
#include <utility>

#include "core/e_strings.h"
#include "reader/e_imageinfo.h"

namespace {
// Puts the image's byte order back on every exit of a decoder call: a walk
// that runs Intel for its camera, or one that ends in an exception, never
// leaves the later directories with a changed order.
struct tByteOrderRestore {
  tImageInfo& Info;
  uint8_t Saved;
  ~tByteOrderRestore() { Info.BigEndian = Saved; }
};
}  // namespace

tMakernoteIdInput MakernoteIdInputOf(const tImageInfo& aInfo, bool aIsTiff) {
  tMakernoteIdInput in;
  in.Make = aInfo.sMake;
  in.Model = aInfo.sModel;
  in.Makernote = aInfo.sMakernote;
  in.MakernoteOffset = aInfo.MakernoteOffset;
  in.IsTiffFile = aIsTiff;
  in.BigEndian = aInfo.BigEndian;
  for (const tTagEntry& e : aInfo.Tags) {
    if (SameText(e.sKey, "Maker Note")) {
      in.MakerNoteEntryFieldType = e.FieldType;
      break;
    }
  }
  return in;
}

tMakernoteCall MakernoteCallFor(const tImageInfo& aInfo, const tMakernoteId& aId) {
  tMakernoteCall call;
  call.Kind = aId.Kind;
  call.ForceIntel = aId.ForceIntel;
  call.HeaderByteOrder = aId.HeaderByteOrder;
  tDecodeRequest& req = call.Request;
  req.Label = std::string(aId.TypeName);
  req.Data = aInfo.sMakernote;
  req.ParentTag = TagNone;
  req.Table = aId.Table != nullptr ? aId.Table : &NoKnownTagsTable;
  req.SectionCode = scMakernote;
  req.BaseOffset = aId.MakernoteOffset;
  req.HeaderLength = aId.HeaderLength;
  req.ItemType = aId.ItemType;
  req.BigEndian = aId.BigEndian != 0;
  req.ItemKeys = aId.ItemKeys;
  req.OffsetBase = aId.OffsetBase;
  req.EntryGap = aId.EntryGap;
  return call;
}

namespace {
// A decoder's report joins the makernote report; the first one, the rule, is
// taken over whole instead of copied.
void AddToReport(std::string& aReport, std::string&& aPart) {
  if (aReport.empty()) aReport = std::move(aPart);
  else aReport += aPart;
}
}  // namespace

void RunMakernoteCall(tImageInfo& aInfo, const tMakernoteCall& aCall) {
  if (aCall.Kind == tMnDecoderKind::None) return;
  tByteOrderRestore restore{aInfo, aInfo.BigEndian};
  const tDecodeRequest& req = aCall.Request;
  switch (aCall.Kind) {
    case tMnDecoderKind::IfdWalk:
      if (aCall.ForceIntel || aCall.HeaderByteOrder) aInfo.BigEndian = req.BigEndian ? 1 : 0;
      aInfo.ProcessMakernoteDir(req);
      break;
    case tMnDecoderKind::ValueArray:
      AddToReport(aInfo.sMakernoteReport, DecodeValueArray(aInfo, req));
      break;
    case tMnDecoderKind::TextLines:
      AddToReport(aInfo.sMakernoteReport, DecodeTextLines(aInfo, req));
      break;
    case tMnDecoderKind::DataDump:
      AddToReport(aInfo.sMakernoteReport, DecodeDataDump(aInfo, req));
      break;
    case tMnDecoderKind::UnknownDump:
      ProcessDataDump(aInfo, req);
      break;
    case tMnDecoderKind::JvcText:
      DecodeJvcTextMakernote(aInfo, req);
      break;
    case tMnDecoderKind::None:
      break;
  }
}

bool tMakernoteInfo::IdentifyAndDecode(tImageInfo& aImageInfo) {
  ImageInfo = &aImageInfo;
  const tMakernoteId id = IdentifyMakernote(MakernoteIdInputOf(aImageInfo, IsTiffFile));
  RunMakernoteCall(aImageInfo, MakernoteCallFor(aImageInfo, id));
  return id.Found;
}

bool RunMakernoteJob(tImageInfo& aInfo) {
  tMakernoteInfo info(aInfo.IsTiffFile != 0, aInfo);
  return info.IdentifyAndDecode(aInfo);
}
