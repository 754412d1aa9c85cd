// The object listing of a result array (the section-objects dump). Another
// tool reads mode 1 back at fixed columns, so its layout is exact.
#include "reader/e_listing.h"

#include <array>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_result.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// The text is padded before " DIGITAL CAMERA" is cut out, so a cut leaves it 15 characters shorter
// than the others. With no EXIF object at hand it is a blank column.
std::string CameraText() {
  if (ImgData == nullptr || !ImgData->ExifObj) return Format("%-25s ", {" "});
  std::string make = Trim(ImgData->ExifObj->sMake);
  const std::string model = Trim(ImgData->ExifObj->sModel);
  // A make of several words is cut to its first, but only when a model follows it: "NIKON
  // CORPORATION" with "NIKON D70" gives "Nikon NIKON D70".
  if (!model.empty() && make.find(' ') != std::string::npos) {
    make = make.substr(0, make.find(' '));
    make = UpperCase(PCopy(make, 1, 1)) + LowerCase(PCopyFrom(make, 2));
  }
  std::string text = Format("%-25s ", {make + " " + model});
  const int64_t p = PPos(" DIGITAL CAMERA", text);
  if (p > 0) PDelete(text, p, 15);
  return text;
}

// A recorded byte size wins; without one the size is the type's size times Count, multiplied in 64
// bits so a large count does not overflow. Type codes past the table use entry 18.
int64_t ListedSize(const tTagEntry& e) {
  if (e.ByteSize >= 1) return e.ByteSize;
  return int64_t{TypeSizes[e.TypeCode < kFieldTypeCount ? e.TypeCode : 18]} * e.Count;
}

std::string RawCell(const tTagEntry& e) {
  return e.sRaw.empty() ? std::string("-") : "0x" + BytesToHex(e.sRaw, "", 8);
}

// A decoded text equal to the value is left out, so a row never reads "x = x".
bool ShowsDecoded(const tTagEntry& e) {
  return Decode && !e.Decoded().empty() && e.Decoded() != e.Value();
}

// The first 256 bytes of the entry's value or explanation aText: a text with
// its letters, anything else in the byte set.
std::string ShownLine(const tTagEntry& e, std::string_view aText) {
  return ShowsAsText(e, aText) ? LettersToTextLine(aText, 256) : BytesToTextLine(aText, 256);
}
std::string ShownText(const tTagEntry& e, std::string_view aText) {
  return ShowsAsText(e, aText) ? LettersToText(aText, 256) : BytesToText(aText, 256);
}

// A width in Format fills but does not cut, so the group and key are cut to 16 and 35 characters
// first. The value and its decoded text have no fixed length and therefore come last.
std::string Mode1Row(const tTagEntry& e, const std::string& aCamera) {
  std::string tag;
  switch (e.Tag) {
    case TagHeader: tag = "  Header"; break;
    case TagDirectory: tag = " Directory"; break;
    case TagEndOfTable: tag = "-"; break;
    case TagNextIfd: tag = "Next IFD"; break;
    default:
      tag = e.sTagId.empty() ? "0x" + HexDigits(e.Tag) : e.sTagId;
      // SubTag -1 means no suffix, while -2 and -3 get words of their own. Other numbers follow
      // the tag as hex digits.
      if (e.SubTag == -3) tag += "-  id";
      else if (e.SubTag == -2) tag += "- dir";
      else if (e.SubTag == TagNextIfd) tag += "-next";
      else if (e.SubTag != -1) tag += "-" + HexDigits(e.SubTag);
      break;
  }
  const uint8_t code = e.TypeCode < kFieldTypeCount ? e.TypeCode : 18;
  const int32_t stored = ClampFieldType(e.FieldType);
  std::string row = Format("%-16s ", {PCopy(e.sGroup, 1, 16)});
  row += Format("%-14s ", {tag});
  row += Format("%-35s", {PCopy(e.sKey, 1, 35)}) + ": ";
  row += Format("Size:%6d ", {ListedSize(e)});
  // Three characters in both cases, so the type name stays in its column: a stored type 7 listed
  // under another code shows " 7~", an equal one three blanks.
  row += stored == code ? std::string("   ") : Format("%2d~", {int64_t{stored}});
  row += Format("%-11s %-68s| ", {TypeShortNames[code], Trim(aCamera)});
  row += Format("%-20s | ", {RawCell(e)});
  row += Format("%8s", {ShownLine(e, e.Value())});
  if (ShowsDecoded(e)) row += " = " + ShownLine(e, e.Decoded());
  return row;
}

std::string Mode2Row(const tTagEntry& e, const std::string& aCamera) {
  std::string tag;
  // Each form fills 12 characters as long as the numbers fit four hex digits: tag 0x0110 with
  // SubTag 2 gives "0x0110-0002 ". Here every negative SubTag is shown without a suffix.
  if (e.Tag == TagHeader) tag = Format("%-12s", {"  Heading"});
  else if (e.Tag == TagDirectory) tag = Format("%-12s", {" Directory"});
  else if (e.Tag == TagNextIfd) tag = Format("%-12s", {"Next IFD"});
  else if (e.SubTag < 0) tag = Format("0x%.4x      ", {e.Tag});
  else if (e.SubTag == TagNextIfd) tag = Format("0x%.4x-%4s ", {e.Tag, "Next"});
  else tag = Format("0x%.4x-%.4x ", {e.Tag, e.SubTag});
  std::string row = Format("%-16s ", {PCopy(e.sGroup, 1, 16)}) + tag;
  row += Format("%-32s", {PCopy(e.sKey, 1, 32)}) + "=  " + "  <tr><td class=Camera>" + aCamera +
         "</td><td class=CaSize>";
  row += Format("Size:%5d", {ListedSize(e)}) + "</td><td class=CamVal>";
  row += Format("%-20s</td><td>", {RawCell(e)});
  const std::string value = Format("%8s", {ShownText(e, e.Value())});
  // A decoded text takes the place of the raw dump. Without one, raw data of nine bytes or more is
  // added in brackets.
  if (ShowsDecoded(e))
    row += Format("%-20s", {value + "=" + e.Decoded()});
  else if (e.sRaw.size() < 9) row += Format("%-20s", {value});
  else row += Format("%-20s", {value}) + " [raw: " + BytesToHex(e.sRaw, " ", 16) + "]";
  return row + "</td></tr>";
}
}  // namespace

// Rows are collected per section code and written at the end, so groups come out in ascending code
// order while entries keep their array order within each.
void WriteTagTable(const tResultTagArray& aArray, tZqs_File_Obj& aFile, uint8_t aMode) {
  if (!DebugMode) return;
  const std::string camera = CameraText();
  std::array<std::string, kSectionCodeCount> groups;
  for (const tTagEntry& e : aArray.Tags) {
    if (aMode != 1 && aMode != 2) continue;
    // A section code outside the array is filed under group 0 rather than indexing past the end.
    const size_t code = e.SectionCode < kSectionCodeCount ? e.SectionCode : 0;
    // The line break stands before each row, so a written group starts with an empty line and
    // WriteLn ends its last row.
    groups[code] += "\r\n";
    groups[code] += aMode == 1 ? Mode1Row(e, camera) : Mode2Row(e, camera);
  }
  if (!aFile.OutFile.IsOpen()) return;
  for (const std::string& g : groups)
    if (!g.empty()) aFile.OutFile.WriteLn(g);
}
