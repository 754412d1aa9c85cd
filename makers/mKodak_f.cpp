/*
 * Turns values from Kodak makernotes into text and gathers the bytes of the embedded thumbnail.
 * The image object reached through the call context carries the state shared by these routines:
 * byte order, makernote type and thumbnail fields. The thumbnail's length and offset come in
 * separate calls and meet in that object, and the read happens once both are positive.
 * Sub-directories and raw blocks go through two local helpers, which list their content against
 * the table of unknown tags. Each routine clears its result first, so a call without an image
 * object gives empty text.
 */
#include "makers/mKodak_f.h"

#include <algorithm>
#include <climits>

#include "core/e_format.h"
#include "core/e_marker.h"
#include "core/e_strings.h"
#include "makernotes/m_common.h"
#include "makers/mUnknown.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

// Restores the image's byte order when a sub-directory walk with its own ends.
class tByteOrderGuard {
 public:
  // Saves the byte order at construction, so the guard has to exist before anything assigns
  // BigEndian; created later, it would save and restore the changed order.
  explicit tByteOrderGuard(tImageInfo& aInfo) : fInfo(aInfo), fSaved(aInfo.BigEndian) {}
  // Runs on every way out of the scope, an exception included, so the entries that follow the
  // sub-directory are still read in the image's own order.
  ~tByteOrderGuard() { fInfo.BigEndian = fSaved; }
  // Copying is barred because a second guard would write the saved order back once more, at the
  // end of its own lifetime.
  tByteOrderGuard(const tByteOrderGuard&) = delete;
  tByteOrderGuard& operator=(const tByteOrderGuard&) = delete;

 private:
  // A reference, not a copy: the image object must outlive the guard.
  tImageInfo& fInfo;
  // Holds the order found at construction, which need not be the order the sub-directory uses.
  uint8_t fSaved;
};

// Lists a sub-directory as unknown entries, after settling its byte order and where its directory
// starts. A block opening with "MM" is read as big-endian with the directory at byte 2; a block
// without a mark is read from byte 0 in the order already in force. aOffsetFix is handed on
// unchanged and is the one thing in which the two public walkers differ.
void WalkKodakSubIfd(const tSubRecordCall& aCall, int64_t aOffsetFix, std::string& aResult) {
  aResult.clear();
  // The byte order and the directory walk both live in the image object, so without one the result
  // stays empty.
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // Must stand before the mark is tested, as the branches below overwrite BigEndian.
  tByteOrderGuard guard(info);
  int32_t start = 0;
  // A block shorter than two bytes matches neither mark and so keeps the order in force and start
  // 0.
  if (aCall.Raw.starts_with("II")) {
    // Set on the shared image object, not passed as an argument, so it stays in force for the
    // whole walk until the guard puts the old value back.
    info.BigEndian = 0;
    start = 2;
  } else if (aCall.Raw.starts_with("MM")) {
    info.BigEndian = 1;
    start = 2;
  }
  // The walk finishes and its text is stored before the guard is destroyed, so all entries are
  // read in the sub-directory's order. IfdStart skips the mark inside Data, while BaseOffset stays
  // the position of the whole block, mark included.
  aResult = info.ProcessSubIfd({.Label = MakernoteGroup(info.sMakernoteType),
                                .Data = aCall.Raw,
                                .ParentTag = aCall.Tag,
                                .Table = &TagTable_Unknown_1,
                                .LastIndex = 0,
                                .SectionCode = scMakernote,
                                .BaseOffset = aCall.Pos,
                                .IfdStart = start,
                                .OffsetFix = aOffsetFix});
}

// Lists a block as an array of values of the entry's own type, with no directory structure
// assumed. The parent tag comes from the caller and not from aCall.Tag, so the listing keeps its
// fixed number whatever row leads here. The byte order is the image's current one, since no mark
// is looked for.
void DumpKodakBlock(const tSubRecordCall& aCall, int32_t aParentTag, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  // The size is capped before it is narrowed to 32 bits: 3,000,000,000 bytes would become
  // 2,147,483,647 and not a negative number. The buffer is a local, so it lasts only until this
  // function returns.
  tProcessBuffer buffer(static_cast<int32_t>(std::min<size_t>(aCall.Raw.size(), INT32_MAX)),
                        "sub-Dump-" + HexStr(aParentTag, 4) + "Unknown");
  // The whole block counts as values, as HeaderLength is 0, and aCall.TypeCode decides how its
  // bytes are split into items.
  aResult = DecodeValueArrayInBuffer(info, {.Label = info.sMakernoteType,
                                            .Data = aCall.Raw,
                                            .ParentTag = aParentTag,
                                            .TagText = "",
                                            .Table = &TagTable_Unknown_1,
                                            .LastIndex = 0,
                                            .SectionCode = scMakernote,
                                            .BaseOffset = aCall.Pos,
                                            .HeaderLength = 0,
                                            .ItemType = aCall.TypeCode,
                                            .BigEndian = info.BigEndian != 0,
                                            .ItemKeys = false,
                                            .Buffer = &buffer});
}

}  // namespace

// Handles the two thumbnail rows, tag 3 for the length and tag 4 for the offset, which may come in
// either order because both values are kept in the image object. Tag 3 returns a size text; tag 4
// stores its number and leaves the result empty. With a stored length of 5000 the recorded length
// is 6000 and 6012 bytes are asked for.
void TranslateKodakThumbnail(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                             int32_t, uint16_t aTag, uint8_t, std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tImageInfo& info = *aCtx.Info;
  // The sum is made in 64 bits, so adding 1000 to a value near the 32-bit limit can't overflow.
  if (aTag == 3) {
    // The stored size falls short of the stream: 1000 bytes more are taken.
    const int64_t length = int64_t{StrToInt(aValue)} + 1000;
    // Clamped before narrowing: 2,147,483,647 + 1000 is held at 2,147,483,647. A stored value of
    // -1000 or less gives a length of zero or below, which the test further down turns away.
    info.MakernoteThumbLength = static_cast<int32_t>(std::clamp<int64_t>(length, INT32_MIN, INT32_MAX));
    aResult = Format("Binary data %d bytes", {info.MakernoteThumbLength});
  } else if (aTag == 4) {
    // No text is returned for the offset; it serves only to place the read below.
    info.MakernoteThumbOffset = StrToInt(aValue);
  }
  // Reset on each call, whichever tag it was made for.
  info.MakernoteThumbStart = 0;
  // With only one of the two values positive nothing is read, so the row that completes the pair
  // starts the read. The 12 extra bytes are added in 64 bits, because the length may already stand
  // at the 32-bit maximum.
  if (info.MakernoteThumbOffset > 0 && info.MakernoteThumbLength > 0) {
    // The offset counts from the TIFF header; 12 bytes more than the length
    // are read, as the stream may run on.
    info.sMakernoteThumb = ReadTiffRelativeBytes(aCtx, info.MakernoteThumbOffset,
                                                 int64_t{info.MakernoteThumbLength} + 12);
  }
}

// A fix of 0 leaves the stored offsets unshifted.
void DecodeKodakSubIfdFromTiffHeader(const tSubRecordCall& aCall, std::string& aResult) {
  WalkKodakSubIfd(aCall, 0, aResult);
}
// Passes the caller's base as the offset fix. The header binds six decoder names to this one
// function, so a change here reaches all of those sub-directories.
void DecodeKodakSubIfdFromCallerBase(const tSubRecordCall& aCall, std::string& aResult) {
  WalkKodakSubIfd(aCall, aCall.Base, aResult);
}

// The number is fixed here so that the dump is labelled 0x0F00 without relying on the tag in the
// call.
void DecodeKodakSubBlock0x0f00(const tSubRecordCall& aCall, std::string& aResult) {
  DumpKodakBlock(aCall, 0x0F00, aResult);
}
// Differs from the 0x0F00 dump only in the parent number it passes on.
void DecodeKodakSubBlock0x0f02(const tSubRecordCall& aCall, std::string& aResult) {
  DumpKodakBlock(aCall, 0x0F02, aResult);
}
