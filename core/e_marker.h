// Byte-coverage map of one block of bytes: which bytes a decoder explained and
// by which item. In debug mode a map is written beside the image as an
// annotated dump, so a reader sees at once which bytes no table row explains.
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

// Whether maps made from now on record their marks. Only a debug-mode run ever
// writes a map out, so outside it a map allocates nothing and ignores every
// mark; the tests of the marking itself ask for maps in every mode.
bool CoverageMapsWanted();
void SetCoverageMapsInEveryMode(bool aOn);

class tBufferMarker {
 public:
  // The map never covers more than 65,535 bytes (block positions 0 to 65534).
  static constexpr int32_t kMaxPosition = 65534;

  // Records only where CoverageMapsWanted() holds when it is made.
  tBufferMarker(int32_t aSize, std::string_view aLabel);
  virtual ~tBufferMarker() = default;

  bool Recording() const { return fRecording; }

  // Extends the map to aSize + 1 positions (aSize capped at 65,534).
  void Grow(int32_t aSize);
  // Marks aCount bytes from block position aOffset as one item.
  void DoneExpl(int32_t aTagIndex, int32_t aCount, int32_t aOffset, std::string_view aName,
                char aFill);
  // Writes the dump of aData against the map, as a dump of the image being
  // read (charged to its dump bound, WriteDumpFileError); false when the file
  // cannot be written. Nothing is written, and the result is true, while dump
  // files are not allowed (DumpFilesAllowed) and for a dump dropped at the
  // bound.
  bool DumpToFile(const std::string& aFileName, std::string_view aData, int32_t aFileBase,
                  int32_t aRelBase);
  // The dump text itself (CR LF lines), as DumpToFile writes it.
  std::string DumpText(std::string_view aData, int32_t aFileBase, int32_t aRelBase);

  int32_t Positions() const { return static_cast<int32_t>(sMarkX.size()); }
  // Names of the items that begin at block position aPos, joined by blanks.
  std::string NamesAt(int32_t aPos) const;

  std::string sLabel;
  std::string sMarkX;    // per byte: ' ' unexplained, 'x' item start, fill otherwise
  std::string sMarkTag;  // per byte: tag index of the item beginning there, 255 none

 private:
  bool fRecording;
  // Names are sparse (one per item start), so they are kept by position.
  std::map<int32_t, std::string> fNames;
};

// The variant for a makernote sub-record.
class tProcessBuffer : public tBufferMarker {
 public:
  using tBufferMarker::tBufferMarker;
};
