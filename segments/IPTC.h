// The APP13 segment: the Photoshop identifier, its "8BIM" image resources, the
// IPTC-IIM datasets of resource 0x0404, the URL resource and the thumbnail
// resource 0x040C; and a small by-name interface to the stored datasets.
#pragma once
#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "core/e_jpeg.h"
#include "core/e_result.h"

class tImgData;

extern const char* const kIPTCVersion;

// Why an APP13 segment (from its length bytes on) holds nothing the decoder
// reads, or empty when a whole resource block ("8BIM", its header and data
// inside the segment) follows its identifier, as the decoder reads the first.
std::string App13SegmentFault(std::string_view aData);

class tIPTCdata : public tAppSectionBaseClass {
 public:
  explicit tIPTCdata(tImgData* aOwner);

  // Decodes the segment record's bytes, or aSegment (from its two length bytes
  // on), and returns the report lines joined by CR LF.
  std::string DecodeSegment();
  std::string DecodeSegment(const std::string& aSegment);

  // The thumbnail resource holds more than a 100-byte JPEG stream.
  bool HasThumbnail() const { return ThumbOffset > 21 && ThumbLength > 100; }
  // The JPEG stream of the thumbnail resource (SOI through the first EOI),
  // empty when there is none; aWhich above 1 skips to the second stream in it.
  std::string ExtractThumbnail(int32_t aWhich);

  // One dataset whose record byte is at aPos; aPos moves behind its data.
  // Its data is cut at aLimit (a position), should its length pass it.
  tTagEntry ReadDataset(int64_t& aPos,
                        int64_t aLimit = std::numeric_limits<int64_t>::max()) const;

  // The stored entries.
  int32_t GetCount() const { return Count(); }
  // Shortens the stored entries to aCount (never lengthens them).
  void SetCount(int32_t aCount);
  // A copy of entry aIndex, or the default entry outside the range.
  tTagEntry GetEntry(int32_t aIndex) const;
  void Clear() { ClearTags(); }
  bool HasData() const { return Count() > 0; }
  // Stores aEntry unless its Tag is 0; returns Count - 1 either way.
  int32_t AddEntry(const tTagEntry& aEntry);
  // The first dataset row whose name equals aName ignoring case, or -1.
  int32_t FindDefinitionIndex(std::string_view aName) const;
  // Fills the stored entries from a text that holds an IIM block; repeated
  // SupplementalCategory and Keywords values are joined by "," in one entry.
  void ParseIptc(const std::string& aText);

  // By-name operations; names compare ignoring case, values are Data.
  virtual int32_t FindEntryIndex(std::string_view aName) const;
  virtual void DeleteEntry(std::string_view aName);
  virtual int32_t SetValue(std::string_view aName, std::string_view aValue);
  virtual int32_t AppendValue(std::string_view aName, std::string_view aValue);
  virtual int32_t AddValue(std::string_view aName, std::string_view aValue);
  virtual std::string GetValue(std::string_view aName, std::string_view aDefault) const;
  // Lets the owner read aFileName and parses its APP13 segment; true when
  // entries exist. The owner's own APP13 object cannot do this (the read
  // replaces it), so it returns false.
  virtual bool ReadFromFile(const std::string& aFileName);

  tImgData* Owner;
  int32_t ThumbOffset = 0;  // position of the thumbnail's JPEG data in the segment
  int32_t ThumbLength = 0;
  // The thumbnail as a new image, or none: no stream, or one the JPEG decoder rejects.
  std::unique_ptr<tJpegImage> GetThumbnailImage(int32_t aWhich) {
    std::string stream = ExtractThumbnail(aWhich);
    return stream.empty() ? nullptr : LoadJpegImage(std::move(stream));
  }
  std::unique_ptr<tJpegImage> ThumbImage;  // set by the main window
};
