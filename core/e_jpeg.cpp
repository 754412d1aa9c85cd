#include "core/e_jpeg.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

#include <jpeglib.h>
// (after jpeglib.h, which it needs)
#include <jerror.h>

namespace {
// libjpeg's own working memory (whole-image coefficient buffers of progressive
// streams) is capped as well; past it the decoder fails with its message.
constexpr long kLibJpegMemoryCap = 400L * 1024 * 1024;

// The error manager: a fatal error jumps back to the call that started the
// work, which then destroys the libjpeg object and returns the message.
// Warnings (a stream cut short, stray bytes) are not fatal: the decoder fills
// what is missing, as image viewers do; whether the image data ended early is
// kept for the caller that must not pass such a picture off as whole.
struct tJpegErrorMgr {
  jpeg_error_mgr Pub;
  std::jmp_buf Jump;
  char Message[JMSG_LENGTH_MAX];
  bool DataEndedEarly;
};

[[noreturn]] void OnFatalError(j_common_ptr aInfo) {
  auto* mgr = reinterpret_cast<tJpegErrorMgr*>(aInfo->err);
  (*aInfo->err->format_message)(aInfo, mgr->Message);
  std::longjmp(mgr->Jump, 1);
}

void OnOutputMessage(j_common_ptr) {}  // nothing goes to standard error

// A warning (level -1) is counted, and an end of the image data before the
// picture's noted: a scan whose data stops before its last block, or the end
// of a progressive stream (whose later scans may be missing); the end of a
// single-scan stream whose data is whole (only its end marker is missing) is
// no such end. Trace messages (levels 0 and up) are dropped.
void OnEmitMessage(j_common_ptr aInfo, int aLevel) {
  if (aLevel >= 0) return;
  const int code = aInfo->err->msg_code;
  const bool progressive =
      aInfo->is_decompressor && reinterpret_cast<j_decompress_ptr>(aInfo)->progressive_mode;
  if (code == JWRN_HIT_MARKER || (code == JWRN_JPEG_EOF && progressive))
    reinterpret_cast<tJpegErrorMgr*>(aInfo->err)->DataEndedEarly = true;
  ++aInfo->err->num_warnings;
}

void InstallErrorMgr(tJpegErrorMgr& aMgr) {
  jpeg_std_error(&aMgr.Pub);
  aMgr.Pub.error_exit = OnFatalError;
  aMgr.Pub.output_message = OnOutputMessage;
  aMgr.Pub.emit_message = OnEmitMessage;
  aMgr.Message[0] = '\0';
  aMgr.DataEndedEarly = false;
}

bool SizeAccepted(int64_t aWidth, int64_t aHeight) {
  return aWidth >= 1 && aHeight >= 1 && aWidth <= kJpegMaxSide && aHeight <= kJpegMaxSide &&
         aWidth * aHeight <= kJpegMaxPixels;
}

// Adobe CMYK streams store their inks inverted, plain ones do not.
void CmykRowToRgb(const JSAMPLE* aIn, uint8_t* aOut, int32_t aWidth, bool aInverted) {
  for (int32_t x = 0; x < aWidth; ++x, aIn += 4, aOut += 3) {
    int c = aIn[0], m = aIn[1], y = aIn[2], k = aIn[3];
    if (!aInverted) {
      c = 255 - c;
      m = 255 - m;
      y = 255 - y;
      k = 255 - k;
    }
    aOut[0] = static_cast<uint8_t>(c * k / 255);
    aOut[1] = static_cast<uint8_t>(m * k / 255);
    aOut[2] = static_cast<uint8_t>(y * k / 255);
  }
}

// The markers libjpeg meets in aJpeg from aFrom on (the end of the first scan
// header), with the coded data of every scan left out: each restart marker,
// and each table, restart-interval, application, comment and further scan
// header segment whole; from any other marker on (the end of the image, a
// second frame, a marker libjpeg does not know, a length past the end) the
// rest as it stands. libjpeg's own search for a marker passes over
// everything left out here (a byte stuffed behind an FF, repeated FF bytes)
// in the same way, and its entropy decoder never reads past a marker, so the
// decoder meets the same markers in the same order and fails where it fails
// on the whole stream, with the same message, without the work of decoding
// the coded data (corrupt coded data is only ever a warning).
std::string MarkersAfterFirstScan(std::string_view aJpeg, size_t aFrom) {
  std::string out;
  size_t i = aFrom;
  const size_t n = aJpeg.size();
  while (i < n) {
    const size_t ff = aJpeg.find('\xFF', i);
    if (ff == std::string_view::npos) break;
    size_t at = ff;
    while (at < n && aJpeg[at] == '\xFF') ++at;
    if (at == n) break;
    const auto marker = static_cast<uint8_t>(aJpeg[at]);
    if (marker == 0) {  // a stuffed FF data byte
      i = at + 1;
      continue;
    }
    if (marker >= 0xD0 && marker <= 0xD7) {  // a restart marker
      out += '\xFF';
      out += static_cast<char>(marker);
      i = at + 1;
      continue;
    }
    const bool segment = marker == 0xDA || marker == 0xC4 || marker == 0xDB || marker == 0xDD ||
                         marker == 0xCC || marker == 0xDC || marker == 0xFE ||
                         (marker >= 0xE0 && marker <= 0xEF);
    const size_t length =
        segment && n - at > 2
            ? (size_t{static_cast<uint8_t>(aJpeg[at + 1])} << 8) | static_cast<uint8_t>(aJpeg[at + 2])
            : 0;
    if (length < 2 || length > n - at - 1) {
      out.append(aJpeg.substr(ff));
      break;
    }
    out += '\xFF';
    out.append(aJpeg.substr(at, length + 1));
    i = at + 1 + length;
  }
  return out;
}

// The libjpeg object and its error manager, and what the jump back must find.
// They live in the frame of the caller of the function that calls setjmp:
// after the jump, that function's own locals that changed since setjmp hold
// indeterminate values (unless volatile), and libjpeg changes these all the
// time (it grows the output buffer, for one).
struct tDecompressState {
  jpeg_decompress_struct Info;
  tJpegErrorMgr Mgr;
  // For a check: the stream after its first scan header with the coded data
  // left out (MarkersAfterFirstScan), read in place of the rest of the stream.
  std::string Markers;
  bool CheckOnly = false;
  tDecompressState() {
    std::memset(&Info, 0, sizeof Info);
    InstallErrorMgr(Mgr);
    Info.err = &Mgr.Pub;
  }
};

struct tCompressState {
  jpeg_compress_struct Info;
  tJpegErrorMgr Mgr;
  unsigned char* Buffer = nullptr;  // grown by libjpeg with malloc; ours to free
  unsigned long Size = 0;
  tCompressState() {
    std::memset(&Info, 0, sizeof Info);
    InstallErrorMgr(Mgr);
    Info.err = &Mgr.Pub;
  }
};

// Says why in aMgr's message, for a failure the decoder did not report itself.
void SetMessage(tJpegErrorMgr& aMgr, const char* aText) {
  std::snprintf(aMgr.Message, sizeof aMgr.Message, "%s", aText);
}

// Has the decoder read, in place of the rest of the stream after the first
// scan header, only its markers (MarkersAfterFirstScan); false when there is
// no memory for them. Kept out of line so that none of the strings it builds
// lives in the frame that calls setjmp.
[[gnu::noinline]] bool ReadMarkersOnly(tDecompressState& aState, std::string_view aJpeg) {
  jpeg_source_mgr& src = *aState.Info.src;
  try {
    aState.Markers = MarkersAfterFirstScan(aJpeg, aJpeg.size() - src.bytes_in_buffer);
  } catch (const std::bad_alloc&) {
    return false;
  }
  src.next_input_byte = reinterpret_cast<const JOCTET*>(aState.Markers.data());
  src.bytes_in_buffer = aState.Markers.size();
  return true;
}

// No C++ object with a destructor lives in the frames between setjmp and the
// libjpeg calls, so the jump back skips nothing; nor is a string built in this
// frame (its inlined locals would change between setjmp and the jump): a
// failure leaves its text in the state's message, which the caller takes.
// aFullWidth and aFullHeight get the size of the frame itself.
bool DecodeWith(tDecompressState& aState, std::string_view aJpeg, tBitmap& aOut,
                int aScaleDenom, int32_t& aFullWidth, int32_t& aFullHeight) {
  jpeg_decompress_struct& info = aState.Info;
  tJpegErrorMgr& mgr = aState.Mgr;
  if (setjmp(mgr.Jump) != 0) {
    jpeg_destroy_decompress(&info);
    return false;
  }
  jpeg_create_decompress(&info);
  info.mem->max_memory_to_use = kLibJpegMemoryCap;
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char*>(aJpeg.data()),
               static_cast<unsigned long>(aJpeg.size()));
  jpeg_read_header(&info, TRUE);
  if (!SizeAccepted(info.image_width, info.image_height)) {
    std::snprintf(mgr.Message, sizeof mgr.Message, "JPEG image too large (%u x %u)",
                  info.image_width, info.image_height);
    jpeg_destroy_decompress(&info);
    return false;
  }
  aFullWidth = static_cast<int32_t>(info.image_width);
  aFullHeight = static_cast<int32_t>(info.image_height);
  if (aState.CheckOnly && !ReadMarkersOnly(aState, aJpeg)) {
    jpeg_destroy_decompress(&info);
    SetMessage(mgr, "Out of memory for the JPEG image");
    return false;
  }
  const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_RGB;
  info.scale_num = 1;
  info.scale_denom = static_cast<unsigned>(aScaleDenom);
  jpeg_start_decompress(&info);
  const int32_t w = static_cast<int32_t>(info.output_width);
  const int32_t h = static_cast<int32_t>(info.output_height);
  const size_t stride = static_cast<size_t>(w) * 3;
  try {
    aOut.Pixels.assign(stride * static_cast<size_t>(h), 0);
  } catch (const std::bad_alloc&) {
    jpeg_destroy_decompress(&info);
    SetMessage(mgr, "Out of memory for the JPEG image");
    return false;
  }
  aOut.Width = w;
  aOut.Height = h;
  JSAMPARRAY cmykRow =
      cmyk ? (*info.mem->alloc_sarray)(reinterpret_cast<j_common_ptr>(&info), JPOOL_IMAGE,
                                       static_cast<JDIMENSION>(w) * 4, 1)
           : nullptr;
  while (info.output_scanline < info.output_height) {
    uint8_t* row = aOut.Pixels.data() + stride * info.output_scanline;
    if (cmyk) {
      jpeg_read_scanlines(&info, cmykRow, 1);
      CmykRowToRgb(cmykRow[0], row, w, info.saw_Adobe_marker != 0);
    } else {
      JSAMPROW r = row;
      jpeg_read_scanlines(&info, &r, 1);
    }
  }
  jpeg_finish_decompress(&info);
  jpeg_destroy_decompress(&info);
  return true;
}

bool DecodeInto(std::string_view aJpeg, tBitmap& aOut, std::string& aError, int aScaleDenom,
                int32_t& aFullWidth, int32_t& aFullHeight, bool aCheckOnly, bool* aEndedEarly) {
  tDecompressState state;
  state.CheckOnly = aCheckOnly;
  const bool decoded = DecodeWith(state, aJpeg, aOut, aScaleDenom, aFullWidth, aFullHeight);
  if (aEndedEarly != nullptr) *aEndedEarly = decoded && state.Mgr.DataEndedEarly;
  if (!decoded) aError = state.Mgr.Message;
  return decoded;
}

bool EncodeWith(tCompressState& aState, const tBitmap& aBitmap, int aQuality, std::string& aOut,
                std::string& aError) {
  jpeg_compress_struct& info = aState.Info;
  tJpegErrorMgr& mgr = aState.Mgr;
  if (setjmp(mgr.Jump) != 0) {
    jpeg_destroy_compress(&info);
    std::free(aState.Buffer);
    aState.Buffer = nullptr;
    aError = mgr.Message;
    return false;
  }
  jpeg_create_compress(&info);
  info.mem->max_memory_to_use = kLibJpegMemoryCap;
  jpeg_mem_dest(&info, &aState.Buffer, &aState.Size);
  info.image_width = static_cast<JDIMENSION>(aBitmap.Width);
  info.image_height = static_cast<JDIMENSION>(aBitmap.Height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, aQuality, TRUE);
  jpeg_start_compress(&info, TRUE);
  const size_t stride = static_cast<size_t>(aBitmap.Width) * 3;
  while (info.next_scanline < info.image_height) {
    JSAMPROW r = const_cast<JSAMPLE*>(aBitmap.Pixels.data() + stride * info.next_scanline);
    jpeg_write_scanlines(&info, &r, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  bool ok = true;
  try {
    aOut.assign(reinterpret_cast<const char*>(aState.Buffer), aState.Size);
  } catch (const std::bad_alloc&) {
    aError = "Out of memory for the JPEG stream";
    ok = false;
  }
  std::free(aState.Buffer);
  aState.Buffer = nullptr;
  return ok;
}

bool EncodeInto(const tBitmap& aBitmap, int aQuality, std::string& aOut, std::string& aError) {
  tCompressState state;
  return EncodeWith(state, aBitmap, aQuality, aOut, aError);
}

// With aCheckOnly the coded data is left out (MarkersAfterFirstScan): the
// outcome and the frame's size without a picture worth having.
bool DecodeChecked(std::string_view aJpeg, tBitmap& aOut, std::string& aError, int aScaleDenom,
                   int32_t& aFullWidth, int32_t& aFullHeight, bool aCheckOnly = false,
                   bool* aEndedEarly = nullptr) {
  aOut = tBitmap();
  aError.clear();
  aFullWidth = aFullHeight = 0;
  if (aEndedEarly != nullptr) *aEndedEarly = false;
  if (aJpeg.empty()) {
    aError = "Empty JPEG data";
    return false;
  }
  if (aScaleDenom != 2 && aScaleDenom != 4 && aScaleDenom != 8) aScaleDenom = 1;
  if (!DecodeInto(aJpeg, aOut, aError, aScaleDenom, aFullWidth, aFullHeight, aCheckOnly,
                  aEndedEarly)) {
    aOut = tBitmap();
    return false;
  }
  return true;
}
}  // namespace

bool JpegDecode(std::string_view aJpeg, tBitmap& aOut, std::string& aError, int aScaleDenom,
                bool* aEndedEarly) {
  int32_t w, h;
  return DecodeChecked(aJpeg, aOut, aError, aScaleDenom, w, h, false, aEndedEarly);
}

bool JpegEncode(const tBitmap& aBitmap, int aQuality, std::string& aOut, std::string& aError) {
  aOut.clear();
  aError.clear();
  if (!SizeAccepted(aBitmap.Width, aBitmap.Height) ||
      aBitmap.Pixels.size() != static_cast<size_t>(aBitmap.Width) * aBitmap.Height * 3) {
    aError = "No picture to encode";
    return false;
  }
  if (aQuality < 1) aQuality = 1;
  if (aQuality > 100) aQuality = 100;
  return EncodeInto(aBitmap, aQuality, aOut, aError);
}

tBitmap StretchBitmap(const tBitmap& aSource, int32_t aWidth, int32_t aHeight) {
  tBitmap out;
  const int64_t sw = aSource.Width, sh = aSource.Height;
  if (aSource.Empty() || aSource.Pixels.size() != static_cast<size_t>(sw * sh * 3) ||
      !SizeAccepted(aWidth, aHeight))
    return out;
  out.Width = aWidth;
  out.Height = aHeight;
  out.Pixels.resize(static_cast<size_t>(aWidth) * aHeight * 3);
  // Source span [first, last) of each target column and row; never empty, so
  // an enlarged picture repeats its pixels.
  auto span = [](int64_t aIndex, int64_t aTarget, int64_t aSourceSize, int64_t& aFirst,
                 int64_t& aLast) {
    aFirst = aIndex * aSourceSize / aTarget;
    aLast = (aIndex + 1) * aSourceSize / aTarget;
    if (aLast <= aFirst) aLast = aFirst + 1;
  };
  std::vector<int64_t> colFirst(static_cast<size_t>(aWidth)), colLast(static_cast<size_t>(aWidth));
  for (int64_t x = 0; x < aWidth; ++x)
    span(x, aWidth, sw, colFirst[static_cast<size_t>(x)], colLast[static_cast<size_t>(x)]);
  uint8_t* dst = out.Pixels.data();
  for (int64_t y = 0; y < aHeight; ++y) {
    int64_t y0, y1;
    span(y, aHeight, sh, y0, y1);
    for (int64_t x = 0; x < aWidth; ++x) {
      const int64_t x0 = colFirst[static_cast<size_t>(x)], x1 = colLast[static_cast<size_t>(x)];
      uint64_t sum[3] = {0, 0, 0};
      for (int64_t sy = y0; sy < y1; ++sy) {
        const uint8_t* p = aSource.Pixels.data() + (sy * sw + x0) * 3;
        for (int64_t sx = x0; sx < x1; ++sx, p += 3) {
          sum[0] += p[0];
          sum[1] += p[1];
          sum[2] += p[2];
        }
      }
      const uint64_t n = static_cast<uint64_t>((y1 - y0) * (x1 - x0));
      for (int c = 0; c < 3; ++c) *dst++ = static_cast<uint8_t>((sum[c] + n / 2) / n);
    }
  }
  return out;
}

namespace {
// The size is the frame header's. The stream is checked by libjpeg at an
// eighth of the size with the coded data of its scans left out: it reads
// every marker a full-size decode reads and sets up every pass, so a stream
// fails here where a full-size decode fails, with its message, for a
// fraction of the work and memory.
bool CheckedImageSize(std::string_view aBytes, int32_t& aWidth, int32_t& aHeight,
                      std::string* aError) {
  tBitmap check;
  std::string error;
  if (DecodeChecked(aBytes, check, error, 8, aWidth, aHeight, true)) return true;
  if (aError != nullptr) *aError = error;
  return false;
}

std::unique_ptr<tJpegImage> ImageOf(std::string aData, int32_t aWidth, int32_t aHeight) {
  auto image = std::make_unique<tJpegImage>();
  image->Data = std::move(aData);
  image->Width = aWidth;
  image->Height = aHeight;
  return image;
}
}  // namespace

std::unique_ptr<tJpegImage> LoadJpegImage(std::string_view aBytes, std::string* aError) {
  int32_t w, h;
  if (!CheckedImageSize(aBytes, w, h, aError)) return nullptr;
  return ImageOf(std::string(aBytes), w, h);
}

std::unique_ptr<tJpegImage> LoadJpegImage(std::string&& aBytes, std::string* aError) {
  int32_t w, h;
  if (!CheckedImageSize(aBytes, w, h, aError)) return nullptr;
  return ImageOf(std::move(aBytes), w, h);
}

std::unique_ptr<tJpegImage> JpegImageFromBitmap(const tBitmap& aBitmap, int aQuality,
                                                std::string* aError) {
  auto image = std::make_unique<tJpegImage>();
  std::string error;
  if (!JpegEncode(aBitmap, aQuality, image->Data, error)) {
    if (aError != nullptr) *aError = error;
    return nullptr;
  }
  image->Width = aBitmap.Width;
  image->Height = aBitmap.Height;
  return image;
}
