// The rule of which value an in-place edit may write. An edit writes over a
// value without changing a length, trusting that those bytes are the value's
// alone; in a broken or hostile file a value may run over a directory,
// another value or the thumbnail, and writing it would destroy them.
#include <algorithm>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_tags.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_lookup.h"

bool tImageInfo::DirectoryHoldsTag(int32_t aTag, uint8_t aKind) {
  const bool mainOrExif = aKind == dkExifTag || aKind == dkExifOffset;
  switch (aTag) {
    case 0x9286: case 0x0132: case 0x9003: case 0x9004:
      return mainOrExif;
    case 0x0100: case 0x0101: case 0xA002: case 0xA003:
      return mainOrExif || aKind == dkSubIFD;
    default:
      return aKind != dkMakerNoteTag;
  }
}

const tExifLayout& tImageInfo::EditLayout() const {
  // The structure is read as it stands when the first edit asks: the edits
  // write only values that lie over none of it, so it stays as recorded.
  if (!fLayout.HasStructure()) fLayout.AddStructure(sSectionData, TiffOffset, BigEndian != 0);
  return fLayout;
}

tImageInfo::tEditableValue tImageInfo::JudgeEditableValue(int32_t aTag, int32_t aPos, int64_t aNeeded,
                                                          bool (*aMayShare)(int32_t)) const {
  using V = tEditableValue;
  tEditableValue verdict;
  const tExifLayout& layout = EditLayout();
  const tExifLayout::tValue* value = layout.ValueOf(aTag, aPos);
  if (value == nullptr) return verdict;
  const auto with = [&](V::tVerdict aVerdict) {
    verdict.Verdict = aVerdict;
    return verdict;
  };
  if (!DirectoryHoldsTag(aTag, value->Kind)) return with(V::kNotItsDirectory);
  // The edit writes the segment record as well as this object's copy of it.
  int64_t dataSize = static_cast<int64_t>(sSectionData.size());
  if (pSection != nullptr) dataSize = std::min(dataSize, static_cast<int64_t>(pSection->sData.size()));
  if (value->Pos < 0 || value->Size <= 0 || TiffOffset + value->Pos + value->Size > dataSize)
    return with(V::kOutsideData);
  if (aNeeded > value->Size) return with(V::kTooSmall);
  const std::string_view data(sSectionData);
  const std::string_view tiff = data.substr(std::min(data.size(), static_cast<size_t>(TiffOffset)));
  const tExifLayout::tFinding clash = layout.Clash(*value, tiff, aMayShare);
  switch (clash.Clash) {
    case tExifLayout::kNoClash: return with(V::kOwn);
    case tExifLayout::kTiffHeader: return with(V::kOverTiffHeader);
    case tExifLayout::kDirectory: return with(V::kOverDirectory);
    case tExifLayout::kThumbnail: return with(V::kOverThumbnail);
    case tExifLayout::kStrip: return with(V::kOverStrip);
    case tExifLayout::kTile: return with(V::kOverTile);
    case tExifLayout::kTangled: return with(V::kInTangledStructure);
    case tExifLayout::kOtherValue:
      verdict.OtherTag = clash.Other->Tag;
      verdict.OtherKind = clash.Other->Kind;
      return with(V::kOverOtherValue);
  }
  return verdict;
}

std::string tImageInfo::tEditableValue::Reason(std::string_view aWhat) const {
  std::string why;
  switch (Verdict) {
    case kOwn: return why;
    case kNoEntry: why = "is not one the EXIF data holds"; break;
    case kNotItsDirectory: why = "stands in a directory that holds no such tag"; break;
    case kOutsideData: why = "does not lie wholly inside the EXIF data"; break;
    case kTooSmall: why = "is too small for the new value"; break;
    case kOverTiffHeader: why = "lies over the TIFF header"; break;
    case kOverDirectory: why = "lies over a directory's entries or its link to the next"; break;
    case kOverThumbnail: why = "lies over the thumbnail's image data"; break;
    case kOverStrip: why = "lies over a strip of image data"; break;
    case kOverTile: why = "lies over a tile of image data"; break;
    case kInTangledStructure:
      why = "lies in EXIF data whose directories point into one another too often to tell its bytes from theirs";
      break;
    case kOverOtherValue: {
      const tTagEntry other = LookupExifTag(OtherTag, OtherKind);
      const bool named = !other.sName.empty() && other.sName != "Unknown";
      why = "lies over the value of another entry (" + (named ? other.sName : "Exif-" + HexStr(OtherTag, 4)) + ")";
      break;
    }
  }
  return std::string(aWhat) + " " + why;
}

std::string tImageInfo::CommentRefusal() const {
  const tEditableValue value = JudgeEditableValue(0x9286, UserCommentPos, 0);
  if (value.Verdict != tEditableValue::kOwn)
    return "Comment not set: " + value.Reason("the UserComment value");
  if (UserCommentLength < 1) return std::string(kCommentNoRoomText);
  return std::string();
}

std::string tImageInfo::CommentNotSetText() const {
  const std::string refusal = CommentRefusal();
  return refusal.empty() ? std::string(kCommentNoRoomText) : refusal;
}
