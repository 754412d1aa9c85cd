// Routines of the Samsung tables: the makernote preview read from the file
// and the IFD inside a Samsung-20 makernote.
#include <algorithm>
#include <climits>

#include "core/e_errors.h"
#include "core/e_strings.h"
#include "core/e_format.h"
#include "makernotes/m_common.h"
#include "makers/mSamsung.h"
#include "makers/mUnknown.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

// Limits a file position to 32 bits instead of letting it wrap: 3000000000 becomes 2147483647.
int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}

// Runs once for each of the two rows: the first call stores one number, the second finds both and
// reads the preview. Either order works, since zero or less counts as not yet known. Only the
// length row yields text. With start 5000 and length 3000, up to 3020 bytes are taken from
// position 5000.
void RecordFilePreview(tRoutineContext& aCtx, const std::string& aValue, uint16_t aTag,
                       uint16_t aStartTag, uint16_t aLengthTag, std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  if (aTag == aStartTag) {
    info.MakernoteThumbStart = StrToInt(aValue);
  } else if (aTag == aLengthTag) {
    info.MakernoteThumbLength = StrToInt(aValue);
    aResult = Format("Binary data %d bytes", {info.MakernoteThumbLength});
  }
  // The 64-bit locals keep length + 20 from overflowing when the file gives a length near the
  // 32-bit limit.
  const int64_t start = info.MakernoteThumbStart, length = info.MakernoteThumbLength;
  if (start <= 0 || length <= 0) return;
  // A file position from the file: read only inside the file, fewer bytes at its end.
  std::string bytes = ReadImageFileSlice(aCtx.ImgData, start, length + 20);
  if (bytes.empty()) return;
  info.sMakernoteThumb = std::move(bytes);
  info.MakernoteThumbOffset = Clamp32(start);
  info.MakernoteThumbStart = 0;  // the bytes read begin with the preview
}

}  // namespace

void TranslateSamsungMakernoteThumb(tRoutineContext& aCtx, const std::string& aValue,
                                    const std::string&, int32_t, uint16_t aTag, uint8_t,
                                    std::string& aResult) {
  RecordFilePreview(aCtx, aValue, aTag, 0x0008, 0x000c, aResult);
}

// The start tag is passed first, so the two literals stand in reverse numeric order.
void TranslateSamsungPreviewImage(tRoutineContext& aCtx, const std::string& aValue,
                                  const std::string&, int32_t, uint16_t aTag, uint8_t,
                                  std::string& aResult) {
  RecordFilePreview(aCtx, aValue, aTag, 0x0003, 0x0002, aResult);
}

void DecodeSamsungIfd(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // Too short for a count: one error line from the caller, no change of byte order.
  if (aCall.Raw.size() < 4) throw ERangeError("Samsung IFD of " + IntToStr(aCall.Raw.size()) +
                                              " bytes holds no directory");
  std::string data = aCall.Raw;
  // Brings the count to bytes 2 and 3, where IfdStart points. A little-endian 32-bit count of 12,
  // 0C 00 00 00, becomes 00 00 0C 00; the big-endian 00 00 00 0C already fits.
  if (data[2] == '\0' && data[3] == '\0') data = data.substr(2, 2) + data.substr(0, 2) + data.substr(4);
  const uint8_t saved = info.BigEndian;
  const std::string_view count = std::string_view(data).substr(2, 2);
  // The count shows its own byte order, because a count above 256 is taken as misread. 0C 00 read
  // as big-endian is 3072, so little-endian is chosen; 00 0C gives the opposite. If neither
  // reading passes 256 the order stays as it was, and if both do the second test wins.
  if (BytesToUInt(count, true) > 256) info.BigEndian = 0;
  if (BytesToUInt(count, false) > 256) info.BigEndian = 1;
  try {
    aResult = info.ProcessSubIfd({.Label = MakernoteGroup(info.sMakernoteType),
                                  .Data = data,
                                  .ParentTag = aCall.Tag,
                                  .Table = &TagTable_Unknown_1,
                                  .BaseOffset = aCall.Pos,
                                  .IfdStart = 2,
                                  .OffsetFix = 0});
  } catch (...) {
    // The byte order is shared with the rest of the walk, so it has to be put back on failure too,
    // or later entries would be read in the order chosen here.
    info.BigEndian = saved;
    throw;
  }
  info.BigEndian = saved;
}
