// The value-array decoders (DecodeValueArray, DecodeValueArrayInBuffer and the
// section objects' own DecodeValueArray) share one walk; this header holds
// what the maker units and the section objects need of it besides the entry
// points in makernotes/m_common.h.
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "core/e_result.h"
#include "core/e_tags.h"
#include "makernotes/m_common.h"

// The AF point counts of the Canon AF records 0x0012 and 0x0026 belong to
// the image being read (tImageState, core/e_image_state.h): the value-array
// walk sets them from the records' NumAFPoints items (kept between one and
// the record's items) and sizes the per-point items by them. The AF-info
// routines set their count to 1 before their record is walked; both counts
// start at 0 with each file.

// The Canon file-number trace line of FileInfo item 2 (empty for a model the
// trace does not know, or a value that is no number). aValue is the item's
// value text, aRawHex its raw bytes in hex, aFileName the image name without
// its folder, aBigEndian the EXIF byte order.
std::string CanonFileNumberLine(std::string_view aModel, std::string_view aValue,
                                std::string_view aRawHex, std::string_view aFileName,
                                bool aBigEndian);

// How the three value-array decoders differ.
enum class tValueArrayKind : uint8_t {
  Plain,     // DecodeValueArray: its own map; a row named "Unknown" always gets the label key
  InBuffer,  // DecodeValueArrayInBuffer: the caller's map; byte-order overrides in lookups
  Section,   // a section object on itself: keys as Plain, entries to the object
};

// Marks bytes of one value array at a data-relative position.
using tArrayMarkFn =
    std::function<void(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                       std::string_view aLabel)>;

// One walk over a value array: the header mark, the Reva Zezo sub-section
// row, the directory and header rows and the items. aTagText is the tag text
// after the variant's rule. The report text grows in aReport, so what was
// gathered stays when an exception ends the walk.
void WalkValueArray(const tDecodeRequest& aReq, tValueArrayKind aKind,
                    const std::string& aTagText, const tTagTable& aTable,
                    tResultTagArray& aResults, tRoutineContext& aCtx,
                    const tArrayMarkFn& aMark, std::string& aReport);
