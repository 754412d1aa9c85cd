// Routines of the Ricoh-3 table: the camera-info IFD.

#include "core/e_format.h"
#include "core/e_strings.h"
#include "makernotes/m_common.h"
#include "makers/mRicoh.h"
#include "reader/e_imageinfo.h"

void DecodeRicohCameraInfoIfd(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // One camera stores these offsets from the value itself.
  const int64_t fix = int64_t{aCall.Base} + (Trim(info.sModel) == "RDC-i500" ? aCall.Pos : 0);
  aResult = info.ProcessSubIfd({.Label = info.sMakernoteType + Format("-0x%.4x", {aCall.Tag}),
                                .Data = aCall.Raw,
                                .ParentTag = aCall.Tag,
                                .Table = &TagTable_Ricoh_3_0x2001,
                                .BaseOffset = aCall.Pos,
                                .IfdStart = 20,
                                .OffsetFix = fix});
}
