// Which bytes of one EXIF/TIFF structure belong to what: each directory's
// entry table with its next-directory link, each entry's value, and the image
// data that the offset entries name. An in-place edit asks it, before it
// writes a byte, whether a value is its entry's own
// (tImageInfo::JudgeEditableValue); nothing else reads it.
//
// The directory walk notes each entry's value as it decoded it, and the
// edits find there the value they write. The structure's own record
// (AddStructure) knows every byte that a pointer of the TIFF structure
// reaches, whether or not the report decodes it, so that an edit never
// writes over a directory the walk does not follow (a second SubIFD, an
// IFD2) or the data it names.
//
// Positions are TIFF-relative, as the walk's (the header is bytes 0 to 7).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tExifLayout {
 public:
  // One entry's value as it is stored: its stored size, which may run past
  // the data (a broken count), not the bytes it could read.
  struct tValue {
    int64_t EntryPos = 0;  // the entry's own 12 bytes
    int64_t Pos = 0;
    int64_t Size = 0;
    int32_t Tag = 0;
    uint8_t Kind = 0;       // DirectoryKind of its directory
    uint16_t FieldType = 0;  // as stored
    // Whether the value is held in the entry's own value field.
    bool InEntry() const { return Pos == EntryPos + 8 && Size <= 4; }
  };
  enum tClash : uint8_t {
    kNoClash,
    kTiffHeader,
    kDirectory,   // an entry table or a next-directory link
    kOtherValue,  // another entry's value
    kThumbnail,   // the image data a JPEG thumbnail entry names
    kStrip,       // the image data strip entries name
    kTile,        // the image data tile entries name
    kTangled      // the structure points into itself too often to be known whole
  };
  struct tFinding {
    tClash Clash = kNoClash;
    const tValue* Other = nullptr;  // the other entry, for kOtherValue
  };

  // The walk's record: an entry's value as the walk sized it.
  void AddValue(const tValue& aValue) { fValues.push_back(aValue); }

  // The structure's record: every directory reached from the header of
  // aData (the section's bytes, the TIFF header at aTiffOffset, the file's
  // byte order aBigEndian) through IFD0 and every next link, every element
  // of a SubIFDs entry and every Exif, GPS and Interop pointer, wherever they
  // stand; every entry's value in them; every image data an offset entry of
  // an integer type names. Each directory is recorded once, and the work is
  // bounded by the data's size: a structure that passes it is tangled, and
  // no value of it is then another's for sure (Clash says kTangled). The
  // makernote is one value: its entries' pointers are not followed. A
  // directory whose count the walk reads in the other byte order (one over
  // 255) is recorded in both readings, the file's order too where its
  // entries lie in the data.
  void AddStructure(std::string_view aData, int64_t aTiffOffset, bool aBigEndian);
  bool HasStructure() const { return fStructureRecorded; }

  // The value of the entry of tag aTag whose value position the walk
  // recorded as aPos (a 32-bit position, as the entries' Start): the last
  // one walked, or null.
  const tValue* ValueOf(int32_t aTag, int32_t aPos) const;
  // What else the bytes of aValue lie over, first of: the TIFF header, a
  // directory, another entry's value, image data. A value held in its
  // entry's own field lies over nothing. Another ASCII value holds its text
  // up to its first NUL (read in aTiff, the TIFF data), which a value after
  // that NUL leaves as it reads; aValue keeps its whole stored size.
  // aMayShare names tags whose entries may hold exactly the same bytes
  // (dates stored once for two tags), or is null.
  tFinding Clash(const tValue& aValue, std::string_view aTiff,
                 bool (*aMayShare)(int32_t aTag) = nullptr) const;

 private:
  struct tSpan {
    int64_t Begin, End;
    tClash Kind;
  };
  // The first other value in aValues that aValue's bytes lie over, or null.
  const tValue* OtherValueUnder(const std::vector<tValue>& aValues, const tValue& aValue,
                                std::string_view aTiff, bool (*aMayShare)(int32_t)) const;
  // The structure's record of a directory at aStart with aCount entries
  // (its count, its entries and the link after them), and of the image data
  // one directory's offset entries name: their stored bytes, integers of
  // aFieldType and aLengthType in the byte order aBigEndian, element by
  // element.
  void AddDirectory(int64_t aStart, int64_t aCount);
  void AddImageData(tClash aKind, std::string_view aOffsets, std::string_view aLengths,
                    uint16_t aFieldType, uint16_t aLengthType, bool aBigEndian);
  friend class tStructureScan;

  std::vector<tSpan> fSpans;     // the structure's directories and image data
  std::vector<tValue> fValues;   // the walk's
  std::vector<tValue> fReached;  // the structure's, held outside their entries
  std::vector<tValue> fReachedAsStored;  // the same, of the file's order where the walk's is the other
  bool fStructureRecorded = false;
  bool fTangled = false;
};
