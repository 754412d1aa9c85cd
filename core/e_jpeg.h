// JPEG images: decoding, encoding and stretching through libjpeg.
//
// Thumbnails and previews come straight out of file metadata, so every stream
// is hostile until it decoded: a decoder error comes back as text (never ends
// the process), the frame size is capped before any pixel memory is taken, and
// libjpeg's own memory is capped too.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

// Largest width or height accepted, and the largest pixel count.
inline constexpr int32_t kJpegMaxSide = 20000;
inline constexpr int64_t kJpegMaxPixels = int64_t{64} * 1024 * 1024;

// A 24-bit picture: RGB bytes, rows top to bottom, no padding.
struct tBitmap {
  int32_t Width = 0;
  int32_t Height = 0;
  std::vector<uint8_t> Pixels;
  bool Empty() const { return Width <= 0 || Height <= 0; }
};

// A JPEG image: a complete stream (SOI to EOI) that decodes, and its size.
struct tJpegImage {
  std::string Data;
  int32_t Width = 0;
  int32_t Height = 0;
};

// Decodes a stream. aScaleDenom 2, 4 or 8 decodes at that fraction of the size
// (each side rounded up), which is much cheaper for a small copy. False, with
// libjpeg's message in aError, for a stream the decoder rejects or one larger
// than the caps. A stream whose image data ends before its picture does (a
// file cut short) decodes, the missing part filled with grey; *aEndedEarly,
// when given, says whether that happened.
bool JpegDecode(std::string_view aJpeg, tBitmap& aOut, std::string& aError, int aScaleDenom = 1,
                bool* aEndedEarly = nullptr);
// Encodes a bitmap as a baseline JFIF stream at aQuality (1..100).
bool JpegEncode(const tBitmap& aBitmap, int aQuality, std::string& aOut, std::string& aError);
// aSource drawn stretched into a new aWidth x aHeight bitmap; each target
// pixel is the mean of the source pixels it covers. Empty for an empty source
// or a target side below 1 or above the caps.
tBitmap StretchBitmap(const tBitmap& aSource, int32_t aWidth, int32_t aHeight);

// Loads a stream as an image: the bytes must decode as a whole, otherwise
// none, with the decoder's message in aError.
std::unique_ptr<tJpegImage> LoadJpegImage(std::string_view aBytes, std::string* aError = nullptr);
// As above, keeping aBytes as the image's data without a copy.
std::unique_ptr<tJpegImage> LoadJpegImage(std::string&& aBytes, std::string* aError = nullptr);
// A new image encoded from aBitmap at aQuality; none (with aError) on failure.
std::unique_ptr<tJpegImage> JpegImageFromBitmap(const tBitmap& aBitmap, int aQuality,
                                                std::string* aError = nullptr);
