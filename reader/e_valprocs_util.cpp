#include "reader/e_valprocs_util.h"

#include "core/e_tags.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace valprocs {

// TIFF-based files set the byte order of the EXIF object only, so the image
// object's flag is the fallback, not the source.
bool ExifBigEndian(const tRoutineContext& aCtx) {
  if (aCtx.Info != nullptr) return aCtx.Info->BigEndian != 0;
  if (aCtx.ImgData != nullptr) return aCtx.ImgData->BigEndian != 0;
  return false;
}

}  // namespace valprocs
