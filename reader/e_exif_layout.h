// Which bytes of one EXIF/TIFF structure belong to what, as its directory
// walk found them: each directory's entry table with its next-directory link,
// each entry's value, and the image data that the thumbnail and strip entries
// name. An in-place edit asks it, before it writes a byte, whether a value is
// its entry's own (tImageInfo::JudgeEditableValue); nothing else reads it.
//
// Positions are TIFF-relative, as the walk's (the header is bytes 0 to 7).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class tExifLayout {
 public:
  // One entry's value as the walk sized it: its stored size, which may run
  // past the data (a broken count), not the bytes it could read.
  struct tValue {
    int64_t EntryPos = 0;  // the entry's own 12 bytes
    int64_t Pos = 0;
    int64_t Size = 0;
    int32_t Tag = 0;
    uint8_t Kind = 0;  // DirectoryKind of its directory
    // Whether the value is held in the entry's own value field.
    bool InEntry() const { return Pos == EntryPos + 8 && Size <= 4; }
  };
  enum tClash : uint8_t {
    kNoClash,
    kTiffHeader,
    kDirectory,   // an entry table or a next-directory link
    kOtherValue,  // another entry's value
    kThumbnail,   // the image data IFD1's JPEG thumbnail entries name
    kStrip        // the image data strip entries name
  };
  struct tFinding {
    tClash Clash = kNoClash;
    const tValue* Other = nullptr;  // the other entry, for kOtherValue
  };

  // A directory walked at aStart with aCount entries: its count, its entries
  // and the link after them.
  void AddDirectory(int64_t aStart, int64_t aCount);
  void AddValue(const tValue& aValue) { fValues.push_back(aValue); }
  // The entries of one directory that name image data, each as its stored
  // bytes (SHORT or LONG values in the byte order aBigEndian): a list of
  // offsets and one of lengths, element by element.
  void AddImageData(tClash aKind, const std::string& aOffsets, const std::string& aLengths,
                    uint16_t aFieldType, uint16_t aLengthType, bool aBigEndian);

  // The value of the entry of tag aTag whose value position the walk
  // recorded as aPos (a 32-bit position, as the entries' Start): the last
  // one walked, or null.
  const tValue* ValueOf(int32_t aTag, int32_t aPos) const;
  // What else the bytes of aValue lie over, first of: the TIFF header, a
  // directory, another entry's value, image data. A value held in its
  // entry's own field lies over nothing. aMayShare names tags whose entries
  // may hold exactly the same bytes (dates stored once for two tags), or is
  // null.
  tFinding Clash(const tValue& aValue, bool (*aMayShare)(int32_t aTag) = nullptr) const;

 private:
  struct tSpan {
    int64_t Begin, End;
    tClash Kind;
  };
  std::vector<tSpan> fSpans;  // directories and image data
  std::vector<tValue> fValues;
};
