// Thumbnails and previews: cutting the small JPEG images out of the metadata,
// repairing what can be repaired and marking their structure in the coverage
// maps. The cutters always work on copies, never on the segment data, so a
// later copy of the segments carries the thumbnail exactly as stored.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class tBufferMarker;
class tImageInfo;
class tImgData;

// Marks one item of a JPEG's structure; aPos counts in the bytes that were
// handed to CutEmbeddedJpeg.
using tThumbMarkFn =
    std::function<void(int32_t aCount, int64_t aPos, std::string_view aName, char aFill)>;

enum class tThumbRules : uint8_t {
  Ifd1,     // a DQT beyond the first 100 bytes counts as absent; DQT, SOF0, DHT and EOI needed
  Preview,  // a DQT counts wherever it lies; only the EOI is needed
};

// The JPEG image in aBytes: from the first FF D8 through the first FF D9 after
// it, or empty. For aWhich above 1 the first FF D8 and the first FF D9 are
// disabled first, so that a second, inner image is found. Marks the start of
// image, the quantization tables, SOF0, DHT, the start of scan and the end of
// image through aMark (a null aMark marks nothing).
std::string CutEmbeddedJpeg(std::string aBytes, int32_t aWhich, tThumbRules aRules,
                            const tThumbMarkFn& aMark);

// The IFD1 thumbnail bytes (aWhich 1) or the inner image of the same range
// (aWhich 2); empty when the image has no IFD1 thumbnail. Never raises.
std::string ExtractIfd1Thumbnail(tImgData& aImg, int32_t aWhich);
// The makernote preview bytes, after the start and end marker repairs; empty
// when the image has no makernote preview. Never raises.
std::string ExtractMakernoteThumbnail(tImgData& aImg, int32_t aWhich);
// Marks an item of the makernote preview in its own map at aOffset, and in the
// makernote map and the EXIF section map when the preview lies inside them.
void MarkThumbBytes(tImageInfo& aInfo, tBufferMarker& aPreviewMap, int32_t aTagIndex,
                    int32_t aCount, int64_t aOffset, std::string_view aName, char aFill);
