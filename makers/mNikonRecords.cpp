// The preview IFD of the Nikon-2 table (the binary records are declarations
// in makers/mNikon.h).
#include <array>
#include <string_view>

#include "core/e_strings.h"
#include "makernotes/m_common.h"
#include "makers/mNikon.h"
#include "reader/e_imageinfo.h"

namespace {

// Cameras whose preview IFD values lie 10 bytes further on than they say.
constexpr std::array<std::string_view, 21> kPreviewShiftedModels = {
    "COOLPIX L1",    "COOLPIX L100",  "COOLPIX L110", "COOLPIX P90",  "COOLPIX P100",
    "COOLPIX P6000", "COOLPIX S7",    "COOLPIX S7c",  "COOLPIX S8",   "COOLPIX S51",
    "COOLPIX S51c",  "COOLPIX S60",   "COOLPIX S70",  "COOLPIX S220", "COOLPIX S225",
    "COOLPIX S230",  "COOLPIX S630",  "COOLPIX S1000pj", "E4200",   "E5200",
    "Nikon SUPER COOLSCAN 4000 ED"};

}  // namespace

// Hands the preview IFD to the image info's ProcessSubIfd and returns the text it gives; with no
// image info the result stays empty.
void DecodeNikonPreviewIfd(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // Trimmed because the comparison below is exact and padding would defeat it.
  const std::string model = Trim(info.sModel);
  bool shifted = false;
  // Whole names must match, so COOLPIX L1 does not also catch a COOLPIX L11.
  for (std::string_view m : kPreviewShiftedModels) shifted = shifted || model == m;
  // The shift touches BaseOffset alone: with Pos at 200 an E4200 gets 210 and an unlisted model
  // 200. Widening Pos to 64 bits keeps the addition from overflowing.
  aResult = info.ProcessSubIfd({.Label = MakernoteGroup(info.sMakernoteType),
                                .Data = aCall.Raw,
                                .ParentTag = aCall.Tag,
                                .Table = &TagTable_Nikon_2_0x0011,
                                .BaseOffset = int64_t{aCall.Pos} + (shifted ? 10 : 0),
                                .IfdStart = 0,
                                .OffsetFix = aCall.Base});
}

