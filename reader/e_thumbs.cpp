#include "reader/e_thumbs.h"

#include <algorithm>
#include <climits>

#include "core/e_files.h"
#include "core/e_marker.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
const std::string_view kSoi("\xFF\xD8", 2);
const std::string_view kEoi("\xFF\xD9", 2);
const std::string_view kDqt("\xFF\xDB", 2);
const std::string_view kSof0("\xFF\xC0", 2);
const std::string_view kDht("\xFF\xC4", 2);
const std::string_view kSos("\xFF\xDA", 2);
constexpr int64_t kNone = -1;
// An IFD1 thumbnail whose first DQT lies further in than this has no DQT.
constexpr int64_t kIfd1DqtWindow = 100;

int64_t Find(std::string_view aText, std::string_view aWhat) {
  const size_t p = aText.find(aWhat);
  return p == std::string_view::npos ? kNone : static_cast<int64_t>(p);
}

void DisableAt(std::string& aBytes, int64_t aAt) {
  if (aAt != kNone) aBytes[static_cast<size_t>(aAt)] = '\0';
}

int32_t SaturatedInt32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}

void MarkAt(tBufferMarker* aMap, int32_t aTagIndex, int32_t aCount, int64_t aPos,
            std::string_view aName, char aFill) {
  if (aMap != nullptr && aPos >= 0 && aPos <= INT32_MAX)
    aMap->DoneExpl(aTagIndex, aCount, static_cast<int32_t>(aPos), aName, aFill);
}

// aCount bytes of aData from the 1-based aStart, clamped to the data. A start
// of 0 or below means the data's first byte, with the count unchanged: the
// makernote decoders store 0 for "the preview begins the copied bytes".
std::string CutFrom(const std::string& aData, int64_t aStart, int64_t aCount) {
  const int64_t begin = std::max<int64_t>(aStart, 1) - 1;
  const int64_t size = static_cast<int64_t>(aData.size());
  if (aCount <= 0 || begin >= size) return std::string();
  return aData.substr(static_cast<size_t>(begin), static_cast<size_t>(std::min(aCount, size - begin)));
}
}  // namespace

std::string CutEmbeddedJpeg(std::string aBytes, int32_t aWhich, tThumbRules aRules,
                            const tThumbMarkFn& aMark) {
  auto mark = [&](int32_t aCount, int64_t aPos, std::string_view aName, char aFill) {
    if (aMark) aMark(aCount, aPos, aName, aFill);
  };
  if (aWhich > 1) {
    const int64_t firstSoi = Find(aBytes, kSoi), firstEoi = Find(aBytes, kEoi);
    DisableAt(aBytes, firstSoi);
    DisableAt(aBytes, firstEoi);
  }
  const int64_t soi = Find(aBytes, kSoi);
  if (soi == kNone) return std::string();
  mark(2, soi, "Start of Image", '+');
  const std::string_view rest = std::string_view(aBytes).substr(static_cast<size_t>(soi));

  int64_t dqt = Find(rest, kDqt);
  if (aRules == tThumbRules::Ifd1 && dqt >= kIfd1DqtWindow) dqt = kNone;
  if (dqt != kNone) {
    const int64_t at = soi + dqt;
    mark(2, at, "Define quantization table", '+');
    mark(2, at + 2, "DQT length", '+');
    // Two tables as a rule; a DQT of 197 bytes holds a third.
    const int tables = rest.substr(static_cast<size_t>(dqt) + 2, 2) == std::string_view("\x00\xC5", 2) ? 3 : 2;
    for (int t = 0; t < tables; ++t) {
      mark(1, at + 4 + 65 * t, "Pq, Tq", '+');
      mark(64, at + 5 + 65 * t, "64 Bytes of data", '+');
    }
  }
  const int64_t sof0 = Find(rest, kSof0);
  if (sof0 != kNone) {
    mark(2, soi + sof0, "Baseline", '+');
    mark(2, soi + sof0 + 2, "Length", '-');
  }
  const int64_t dht = Find(rest, kDht);
  if (dht != kNone) {
    mark(2, soi + dht, "Define Huffman table", '+');
    mark(2, soi + dht + 2, "Length", '-');
  }
  const int64_t sos = Find(rest, kSos);
  if (sos != kNone) mark(2, soi + sos, "Start of Scan", '+');

  const int64_t eoi = Find(rest, kEoi);
  const bool tablesFound = dqt != kNone && sof0 != kNone && dht != kNone;
  if (eoi == kNone || (aRules == tThumbRules::Ifd1 && !tablesFound)) return std::string();
  mark(2, soi + eoi, "End of Image", '+');
  // The image is cut out of the copy itself rather than copied once more.
  aBytes.resize(static_cast<size_t>(soi + eoi) + 2);
  aBytes.erase(0, static_cast<size_t>(soi));
  return aBytes;
}

namespace {
// IFD1's stream begins with a start of image where its offset points: a JPEG
// whatever the compression entry says (some cameras write 1, some none).
bool Ifd1StreamIsJpeg(const tImageInfo& x) {
  const int64_t at = int64_t{x.TiffOffset} + x.Ifd1ThumbOffset;
  return at >= 0 && x.GetBytes(at, 2) == kSoi;
}
}  // namespace

std::string ExtractIfd1Thumbnail(tImgData& aImg, int32_t aWhich) {
  if (!aImg.HasIfd1Thumbnail()) return std::string();
  try {
    tImageInfo& x = *aImg.ExifObj;
    // The range runs from the thumbnail to the end of the segment (fewer at the
    // end of the data); the cut works on this copy.
    const int64_t start = int64_t{x.TiffOffset} + x.Ifd1ThumbOffset;
    std::string bytes = x.GetBytes(start, x.Ifd1ThumbLength);
    tBufferMarker* map = x.SectionMarker.get();
    // A stream that is the JPEG itself needs no search rules: its own tables,
    // however far in, and its end are the image; the decoder judges the rest.
    // A range searched for an image needs the tables near its start.
    const tThumbRules rules =
        aWhich == 1 && Ifd1StreamIsJpeg(x) ? tThumbRules::Preview : tThumbRules::Ifd1;
    return CutEmbeddedJpeg(std::move(bytes), aWhich, rules,
                           [&](int32_t aCount, int64_t aPos, std::string_view aName, char aFill) {
                             MarkAt(map, 255, aCount, start + aPos, aName, aFill);
                           });
  } catch (const std::exception&) {
    return std::string();
  }
}

void MarkThumbBytes(tImageInfo& aInfo, tBufferMarker& aPreviewMap, int32_t aTagIndex,
                    int32_t aCount, int64_t aOffset, std::string_view aName, char aFill) {
  MarkAt(&aPreviewMap, aTagIndex, aCount, aOffset, aName, aFill);
  const int64_t end = int64_t{aInfo.MakernoteThumbOffset} + aInfo.MakernoteThumbLength;
  if (end <= static_cast<int64_t>(aInfo.sMakernote.size()))
    MarkAt(aInfo.MakernoteMarker.get(), aTagIndex, aCount,
           aOffset + aInfo.MakernoteThumbOffset - aInfo.MakernoteOffset, aName, aFill);
  if (end <= static_cast<int64_t>(aInfo.sSectionData.size()))
    MarkAt(aInfo.SectionMarker.get(), aTagIndex, aCount,
           aOffset + aInfo.MakernoteThumbOffset + aInfo.TiffOffset, aName, aFill);
}

std::string ExtractMakernoteThumbnail(tImgData& aImg, int32_t aWhich) {
  if (!aImg.HasMakernoteThumbnail()) return std::string();
  try {
    tImageInfo& x = *aImg.ExifObj;
    const std::string& data = x.sMakernoteThumb;
    tBufferMarker map(SaturatedInt32(static_cast<int64_t>(data.size())), "ExifObj-MakerNotes-Thumb");
    MarkThumbBytes(x, map, 255, 2, x.MakernoteThumbStart, "ThumbStart", '*');
    auto cut = [&] { return CutFrom(data, x.MakernoteThumbStart, x.MakernoteThumbLength); };
    std::string bytes = cut();
    // A recorded start a little past the real start of image, or a length a
    // little short, is widened; the widened values stay for the file.
    if (Find(bytes, kSoi) == kNone) {
      aImg.AddError("Error: Thumb missing SOI, trying to fix", 1);
      x.MakernoteThumbStart = std::max(0, x.MakernoteThumbStart - 29);
      x.MakernoteThumbLength = SaturatedInt32(int64_t{x.MakernoteThumbLength} + 50);
      bytes = cut();
    }
    if (Find(bytes, kEoi) == kNone) {
      aImg.AddError("Error: Thumb missing EOI, trying to fix", 1);
      x.MakernoteThumbLength = SaturatedInt32(int64_t{x.MakernoteThumbLength} + 40);
      bytes = cut();
    }
    const int64_t base = std::max<int64_t>(x.MakernoteThumbStart, 1) - 1;
    std::string result = CutEmbeddedJpeg(
        std::move(bytes), aWhich, tThumbRules::Preview,
        [&](int32_t aCount, int64_t aPos, std::string_view aName, char aFill) {
          MarkThumbBytes(x, map, 255, aCount, base + aPos, aName, aFill);
        });
    if (DebugMode && FileOutputApp01Maker && !aImg.sFileName.empty()) {
      const std::string dump =
          aImg.OutputName(".rMnThumb" + IntToStr(aWhich));
      if (dump != aImg.sFileName)  // a dump never replaces the image it describes
        map.DumpToFile(dump, data, SaturatedInt32(int64_t{x.SegmentFilePos} + x.TiffOffset),
                       x.MakernoteThumbOffset);
    }
    return result;
  } catch (const std::exception&) {
    return std::string();
  }
}

std::unique_ptr<tJpegImage> tImgData::ThumbnailImage(int32_t aWhich) {
  std::string bytes;
  if (aWhich == 1 || aWhich == 2) {
    if (!HasIfd1Thumbnail()) return nullptr;
    const bool declared = ExifObj->Ifd1Compression == 6;
    if (declared || Ifd1StreamIsJpeg(*ExifObj)) bytes = ExtractIfd1Thumbnail(*this, aWhich);
    // A thumbnail IFD1 declares as JPEG that yields no image is said so once.
    if (bytes.empty() && declared && aWhich == 1)
      AddError("Error: IFD1 thumbnail holds no whole JPEG image (start, tables and end)", 1);
  } else if (aWhich == 3) {
    // The preview's own first image; disabling its first markers would lose it.
    if (HasMakernoteThumbnail()) bytes = ExtractMakernoteThumbnail(*this, 1);
  }
  if (bytes.empty()) return nullptr;
  std::string error;
  std::unique_ptr<tJpegImage> image = LoadJpegImage(std::move(bytes), &error);
  if (!image) AddError("Error: Extract Thumbnail failure: " + error, 1);
  return image;
}

std::unique_ptr<tJpegImage> tImgData::ExtractSectionThumb() {
  if (!SectionThumbPending) return nullptr;
  std::string s = sSectionThumb;
  // A start marker whose FF was lost: restore it in front of the D8 FF.
  const int64_t lost = Find(s, std::string_view("\xD8\xFF", 2));
  if (lost >= 1) s[static_cast<size_t>(lost) - 1] = '\xFF';
  else if (lost == 0) s.insert(s.begin(), '\xFF');
  const int64_t soi = Find(s, kSoi);
  if (soi == kNone) return nullptr;
  const std::string_view rest = std::string_view(s).substr(static_cast<size_t>(soi));
  const int64_t eoi = Find(rest, kEoi);
  const std::string bytes = eoi == kNone ? std::string() : std::string(rest.substr(0, static_cast<size_t>(eoi) + 2));
  std::unique_ptr<tJpegImage> image = LoadJpegImage(bytes);
  if (!image) AddError("Error on ExtractSectionThumb", 1);
  return image;
}
