/*
 * Splits an APP12 segment into text lines, adds one entry per line and picks the camera's make,
 * model and type out of them on the way. Lines are handled strictly in order, since the rules for
 * later lines test the type that a "Type=" line has left in sType. A line starting with "[" names
 * the group of the entries from there on. A "[file info]" line ends the text: tFileInfoWalk takes
 * the remaining bytes as binary fields, with names and sizes from FileInfoField.
 */
#include "segments/App12.h"

#include <algorithm>
#include <utility>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"
#include "segments/e_segment.h"

const char* const kApp12Version = "1.02 2014-06-30   293";

namespace {
const tSegmentKind kApp12Kind{"APP12", scApp12, "App12_Obj"};
constexpr int32_t kNoIndex = 255;

// One field of the [file info] block, by its relative position r (1 at the
// terminator of the "[file info]" line).
struct tFileInfoField {
  std::string Name;
  int64_t Size;
  FieldTypeCode TypeCode;
};

// Gives the field that starts at r; a position with no known field becomes a 2-byte number. From r
// = 15 the walk goes Date Time, 19 Pic Len, 23 Thm Len, 25 unnamed, 27 Filename, 39 unnamed, 41
// Shutter. All sizes are even and r starts at 1, so r stays odd, and a row with an even R would
// never be met.
tFileInfoField FileInfoField(int64_t r, int32_t aLine) {
  struct tFixed {
    int64_t R;
    int64_t Size;
    const char* Name;
    FieldTypeCode TypeCode;
  };
  static constexpr tFixed kFixed[] = {
      {15, 4, "Date Time", ftUnknown}, {19, 4, "Pic Len", ftLong},
      {23, 2, "Thm Len", ftShort},     {27, 12, "Filename", ftAscii},
      {41, 2, "Shutter", ftShort},     {45, 2, "R", ftShort},
      {49, 2, "B", ftShort},           {67, 2, "Width", ftShort},
      {69, 2, "Height", ftShort},      {75, 2, "Macro", ftShort},
  };
  for (const tFixed& f : kFixed)
    if (f.R == r) return {f.Name, f.Size, f.TypeCode};
  if (r >= 103 && r <= 179 && (r - 103) % 4 == 0) return {"S0", 4, ftUnknown};
  if (r >= 183 && r <= 199 && (r - 183) % 4 == 0) return {"T0", 4, ftUnknown};
  return {Format("Line-%d-%d", {aLine, r}), 2, ftShort};
}

// Reads the [file info] block from 1-based aPos (the line's terminator) to aLength.
class tFileInfoWalk {
 public:
  tFileInfoWalk(tSegmentDecode& aSeg, int64_t aLength, int32_t aLine)
      : fSeg(aSeg), fLength(aLength), fLine(aLine) {}

  void Run(int64_t aPos) {
    int64_t r = 1;
    for (int64_t pos = aPos; pos <= fLength;) {
      const tFileInfoField f = FileInfoField(r, fLine);
      AddField(f, pos);
      pos += f.Size;
      r += f.Size;
    }
  }

 private:
  void AddField(const tFileInfoField& aField, int64_t aPos) {
    // A block that ends early gives a shorter last field.
    const std::string bytes = PCopy(fSeg.Data(), aPos, std::min(aField.Size, fLength - aPos + 1));
    const bool date = aField.Name == "Date Time";
    tTagEntry e = fSeg.Entry(aField.Name, bytes, date ? 0 : aPos - aField.Size, bytes);
    e.sGroup = "APP12-FileInfo";
    // Type code and byte order have to be in the entry before FormatTagValue turns it into text
    // below.
    e.TypeCode = aField.TypeCode;
    e.BigEndian = 1;
    if (date) {
      e.sRawHex.clear();
      e.SetValue(SecondsToDateTimeText(bytes));
      e.SetDecoded(e.Value());
    } else {
      e.SetData(FormatTagValue(e));
      e.ClearDecoded();
    }
    // Mark takes an offset from 0 while aPos counts from 1. The number of bytes really read is
    // used, so a shortened last field marks nothing beyond the block.
    fSeg.Mark(kNoIndex, static_cast<int64_t>(bytes.size()), aPos - 1,
              Format("Line-%d", {fLine}));
    fSeg.Add(std::move(e));
  }

  tSegmentDecode& fSeg;
  int64_t fLength;
  int32_t fLine;
};
}  // namespace

std::string SecondsToDateTimeText(std::string_view aBytes) {
  // The bytes 00 01 51 80 make 86400, one day, and so give 1970-01-02 00:00:00.
  const int64_t n = BytesToUInt(aBytes, true);
  return n == -1 ? std::string("-1") : SecondsSince1970Text(n);
}

void tApp12obj::RecogniseCamera(std::string_view aLine) {
  if (StartsWith(aLine, "OLYMPUS")) sMake = "Olympus";
  if (StartsWith(aLine, "Type=")) {
    struct tTypeModel {
      const char* Type;
      const char* Model;
    };
    static constexpr tTypeModel kModels[] = {
        {"SR25", "C400L-D200L"},  {"SR35", "C800L"},       {"SR45", "C420L-D220L"},
        {"SR55", "C820L-D320L"},  {"SR83", "C840L-D340L"}, {"DCHC", "C1000L-D500L"},
        {"DCHT", "C1400L-D600L"}, {"DCPT", "C1400XL-D620L"},
    };
    // The value starts at character 6, behind the five of "Type=", and at most 20 characters are
    // taken.
    const std::string type = PCopy(aLine, 6, 20);
    sType = Trim(type);
    // An unlisted type serves as the model itself; a listed one is replaced below, so "Type=SR45"
    // gives C420L-D220L.
    sModel = type;
    for (const tTypeModel& t : kModels)
      if (sType == t.Type) sModel = t.Model;
    return;
  }
  if (StartsWith(aLine, "ID=")) {
    // The first rule whose line and type fit wins.
    if (StartsWith(aLine, "ID=OLYMPUS C-350L") && (sType == "OLY" || sType == "SR25")) {
      sModel = "C350L";
    } else if (StartsWith(aLine, "ID=Agfa ePhoto 780") && sType == "SI10") {
      sMake = "Agfa";
      sModel = "ePhoto-780";
    } else if (StartsWith(aLine, "ID=ePhoto307") && sType == "SR24") {
      sMake = "Agfa";
      sModel = "ePhoto-307";
    } else if (StartsWith(aLine, "ID=AGFA DIGITAL CAMERA") &&
               (sType == "SR44" || sType == "SR54" || sType == "SR84")) {
      sMake = "Agfa";
      sModel = sType;
    } else if (sMake.empty() && sModel.empty()) {
      sMake = "App12";
      sModel = sType;
    }
    return;
  }
  // These two lines correct a model set by an earlier "Type=" line: DCHT has given C1400L-D600L,
  // and a following "REV=DCPT" turns it into C1400XL-D620L.
  if (StartsWith(aLine, "Version=v45-72") && sType == "OLY") sModel = "C420L-D220L";
  if (StartsWith(aLine, "REV=DCPT") && sType == "DCHT") sModel = "C1400XL-D620L";
}

std::string tApp12obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kApp12Kind, pSection != nullptr ? pSection->sData : "");
  const std::string& d = seg.Data();
  int64_t length = d.size() < 2 ? 0 : static_cast<uint8_t>(d[0]) * 256 + static_cast<uint8_t>(d[1]);
  if (seg.Size() < length) {
    // The line walk indexes the data without a check of its own, so length must not be larger than
    // what is there.
    length = seg.Size();
    seg.Error("Error: APP12 buffer length bytes do not match buffer_length");
  }
  seg.AddLengthField(length, 1);
  // Positions of the line walk are 1-based: byte p is d[p - 1], read only up to length.
  auto at = [&](int64_t p) { return d[static_cast<size_t>(p - 1)]; };
  std::string suffix;
  int32_t line = 0;
  for (int64_t pos = 3; pos <= length; ++pos) {
    ++line;
    const int64_t first = pos;
    std::string raw, clean;
    while (pos <= length && at(pos) != '\0' && at(pos) != '\n') {
      raw += at(pos);
      // The CR stays in the raw bytes but not in the text that is shown and matched against the
      // camera rules.
      if (at(pos) != '\r') clean += at(pos);
      // A run of NULs ends the line at its last NUL.
      while (pos + 2 <= length && at(pos + 1) == '\0' && at(pos + 2) == '\0') ++pos;
      ++pos;
    }
    // False for a last line that runs up to the segment's end; there is then no terminator byte to
    // keep or to mark.
    const bool terminated = pos <= length;
    if (terminated) raw += at(pos);
    if (StartsWith(clean, "[")) suffix = "-" + clean;
    const std::string name = Format("Line-%d", {line});
    seg.Mark(kNoIndex, pos - first + (terminated ? 1 : 0), first - 1, name);
    tTagEntry e = seg.Entry(name, raw, pos - static_cast<int64_t>(clean.size()), clean);
    e.ByteSize = static_cast<int32_t>(clean.size()) + 1;
    e.sGroup = "APP12" + suffix;
    RecogniseCamera(clean);
    seg.Add(std::move(e));
    if (StartsWith(clean, "[file info]")) {
      // pos still stands on the line's terminator, which is where the block's relative position 1
      // lies.
      tFileInfoWalk(seg, length, line).Run(pos);
      break;
    }
  }
  seg.Dump(FileOutputApp12, ".rApp12", 0, -17);
  sDisplayText = seg.Report;
  return sDisplayText;
}
