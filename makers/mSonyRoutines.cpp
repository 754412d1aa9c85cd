#include <algorithm>
#include <climits>

#include "core/e_format.h"
#include "makers/mSony.h"
#include "reader/e_imageinfo.h"

namespace {
const std::string_view kSoi("\xFF\xD8", 2);
const std::string_view kLostSoi("\x00\xD8\xFF\xDB", 4);

int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}
}  // namespace

void TranslateMinoltaPreviewImage(tRoutineContext& aCtx, const std::string&,
                                  const std::string& aRaw, int32_t aPos, uint16_t, uint8_t,
                                  std::string& aResult) {
  aResult = Format("Binary data %d bytes", {static_cast<int64_t>(aRaw.size())});
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  // aPos counts from the makernote's first byte; what lies outside the
  // makernote is not the preview's.
  std::string block = SliceAt(info.sMakernote, aPos, static_cast<int64_t>(aRaw.size()));
  if (block.compare(0, kLostSoi.size(), kLostSoi) == 0) block[0] = '\xFF';
  const size_t soi = block.find(kSoi);
  if (soi == std::string::npos) return;
  info.sMakernoteThumb = block.substr(soi);
  info.MakernoteThumbStart = 0;  // the copy begins with the preview
  info.MakernoteThumbLength = Clamp32(static_cast<int64_t>(info.sMakernoteThumb.size()));
  info.MakernoteThumbOffset = Clamp32(int64_t{info.MakernoteOffset} + aPos + static_cast<int64_t>(soi));
}

void TranslateSonyThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                            int32_t, uint16_t aTag, uint8_t, std::string& aResult) {
  aResult.clear();
  const int64_t v = StrToInt(aValue);
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  if (aTag == 0x0201) {
    // Offsets count from the makernote's inner TIFF header.
    info.MakernoteThumbStart = Clamp32(v + info.MakernoteHeaderLength - 8);
  } else if (aTag == 0x0202) {
    info.MakernoteThumbLength = Clamp32(v);
    aResult = Format("Binary data %d bytes", {v});
  }
  if (info.MakernoteThumbStart > 0 && info.MakernoteThumbLength > 0) {
    // The thumbnail is cut from this copy of the makernote, never beyond it.
    info.sMakernoteThumb = info.sMakernote;
    info.MakernoteThumbOffset = info.MakernoteOffset;
  }
}
