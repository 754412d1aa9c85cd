// The steps every APP segment decoder shares.
//
// A decoder object (a tAppSectionBaseClass made by the segment walker) decodes
// one segment: it copies the segment bytes (from the two length bytes on) into
// its own section data and reads them big-endian; it marks every field it reads
// in its byte-coverage map; each field becomes an entry of its own results and
// a row of the Reva Zezo list; the trace lines of those entries, one per line,
// are its report text; and in debug mode, with the segment's file-output option,
// it writes its coverage map beside the image as the segment's dump file.
//
// tSegmentDecode carries those steps for one DecodeSegment call. Positions are
// 0-based offsets into the segment bytes, counted from the first length byte.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_result.h"
#include "segments/e_segment_entry.h"

class tImgData;

// The fixed settings of one decoder kind.
struct tSegmentKind {
  std::string_view Group;  // the entries' sGroup ("APP13-IPTC")
  TagSectionCode SectionCode;  // the entries' SectionCode
  const char* MapLabel;  // the coverage map's label ("IptcObj")
  uint8_t FieldType = ftAscii;  // the entries' field type
};

// An identifier after the length bytes: its text and the position behind it.
struct tSegmentIdentifier {
  std::string Text;
  int64_t Next = 2;  // the first byte after the terminating NUL (or the end)
};

// One text line of a segment whose lines end in NUL or LF.
struct tSegmentLine {
  int64_t Start = 0;        // position of its first byte
  std::string_view Text;    // its bytes without the terminator (CR kept), in the data
  bool Terminated = false;  // a NUL or LF ended it (else the limit did)
};

class tSegmentDecode {
 public:
  // Copies aData into aObj's section data, reads big-endian and creates aObj's
  // map when it has none. The object's previous byte order comes back when the
  // decode ends.
  tSegmentDecode(tAppSectionBaseClass& aObj, tImgData* aOwner, const tSegmentKind& aKind,
                 const std::string& aData);
  ~tSegmentDecode();
  tSegmentDecode(const tSegmentDecode&) = delete;
  tSegmentDecode& operator=(const tSegmentDecode&) = delete;

  const std::string& Data() const { return fObj.sSectionData; }
  int64_t Size() const { return static_cast<int64_t>(fObj.sSectionData.size()); }
  tAppSectionBaseClass& Obj() { return fObj; }
  tImgData* Owner() const { return fOwner; }

  // aCount bytes from aOffset as one item of the map; marks outside the map's
  // range are ignored.
  void Mark(int32_t aTagIndex, int64_t aCount, int64_t aOffset, std::string_view aName,
            char aFill = '-');

  // A field entry: no tag number, no sub-tag, named aName, of this kind's group,
  // section code and field type, with its bytes, position, value and
  // explanation; text type code.
  tTagEntry Entry(std::string_view aName, std::string_view aRaw, int64_t aStart,
                  std::string_view aValue, std::string_view aExplain = {}) const;
  // The same entry built in the result array's own slot, for a caller that may
  // still adjust it before Commit: it costs no move of a whole entry. With a
  // full array (said once) it is a scratch entry that Commit only traces.
  tTagEntry& NewEntry(std::string_view aName, std::string_view aRaw, int64_t aStart,
                      std::string_view aValue, std::string_view aExplain = {});
  // Lists the entry from NewEntry with a Reva Zezo row of aRowKind (when the
  // array took it) and appends its trace line to Report, as Add does.
  void Commit(const tTagEntry& aEntry, int32_t aRowKind = 2);
  // Stores the entry in the object's results with a Reva Zezo row of aRowKind
  // and appends its trace line to Report. A full result array stores nothing
  // more (it reports that once); the report still gets the line.
  void Add(const tTagEntry& aEntry, int32_t aRowKind = 2);
  // As above, moving the entry in: for callers that are done with it.
  void Add(tTagEntry&& aEntry, int32_t aRowKind = 2);
  // Only the storing part of Add: false when the result array is full.
  bool Store(const tTagEntry& aEntry, int32_t aRowKind = 2);
  // As Store, moving the entry in; returns the stored entry, or aEntry itself
  // when the array is full (it then keeps its texts).
  const tTagEntry& Keep(tTagEntry&& aEntry, int32_t aRowKind = 2);
  // Appends a line to Report (CR LF in front unless Report is empty).
  void AddLine(std::string_view aLine) { AppendReportLine(Report, aLine); }
  // The entry's trace line appended to Report, as AddLine does.
  void AddEntryLine(const tTagEntry& aEntry);

  // The "Length" field: the first two bytes, marked (index 255) and listed with
  // aLength in decimal and "<aLength> bytes"; aStart is the entry's Start.
  void AddLengthField(int64_t aLength, int64_t aStart, FieldTypeCode aTypeCode = ftAscii);
  // The NUL-terminated identifier from position 2, marked (index 255) over its
  // characters and the NUL and listed as the entry "Identifier".
  tSegmentIdentifier AddIdentifier();

  // Writes the map to the image's name with aExtension, in debug mode with
  // aOption on.
  void Dump(bool aOption, std::string_view aExtension, int32_t aFileBase, int32_t aRelBase) const {
    DumpSegmentMapAt(fObj, fOwner, aOption, aExtension, aFileBase, aRelBase);
  }

  // An error line of the image (through the owner when there is one).
  void Error(std::string_view aText, int32_t aCount = 1) const;

  std::string Report;

 private:
  tAppSectionBaseClass& fObj;
  tImgData* fOwner;
  // Fills a default entry (DefaultTagEntry) as Entry describes. It writes
  // every field of the default entry that differs from a plain entry's
  // (tTagEntry{}) except Count.
  void Fill(tTagEntry& aEntry, std::string_view aName, std::string_view aRaw, int64_t aStart,
            std::string_view aValue, std::string_view aExplain) const;

  const tSegmentKind& fKind;
  uint8_t fSavedBigEndian;
  // What NewEntry gives when the result array is full.
  tTagEntry fScratch;
};

// Marks aCount bytes from aOffset in aObj's section map (when it has one);
// marks outside the map's range are ignored.
void MarkSection(tAppSectionBaseClass& aObj, int32_t aTagIndex, int64_t aCount, int64_t aOffset,
                 std::string_view aName, char aFill = '-');

// The identifier from position 2 up to the first NUL or the end of aData.
tSegmentIdentifier ReadSegmentIdentifier(std::string_view aData);

// The line that starts at aPos and ends before the first NUL or LF at or after
// it, or at aLimit (exclusive; clamped to the data). aPos moves behind the
// terminator. Call only while aPos < aLimit. The line's text is a view of aData.
tSegmentLine NextSegmentLine(std::string_view aData, int64_t& aPos, int64_t aLimit);

// The segment's stored length (first two bytes, big-endian), limited to the
// bytes present; 0 for fewer than two bytes.
int64_t StoredSegmentLength(std::string_view aData);
