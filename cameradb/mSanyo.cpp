// Sanyo camera table. Sanyo keeps no camera list: every call writes the table
// rows afresh from these rows, in the short shape.
#include <cstdint>
#include <string>
#include <string_view>

#include "cameradb/e_camera_html.h"
#include "cameradb/e_camera_list.h"

namespace {

struct tSanyoRow {
  uint8_t TypeNr;
  std::string_view sKey, sModel, sExifVersion, sHeaderText, sTypeLabel, sMpix, sDate;
};

// Widths key 16, model 13, EXIF version 10, identifier 15, type label 8,
// megapixels 5, date 8; the row builders trim every cell, so the texts stand
// without their filling blanks. model: the key without "Sanyo-"; identifier
// "SANYO+00+01+00" and type label "Sanyo-1" for type 1, blank for type 0;
// EXIF version, megapixels and date: known values only, else blank.
constexpr tSanyoRow kSanyoRows[] = {
    {1, "Sanyo-A5", "A5", "2.20", "SANYO+00+01+00", "Sanyo-1", " 4.9", "2004-jan"},
    {1, "Sanyo-AZ1", "AZ1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-AZ3", "AZ3", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-C1", "C1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-C4", "C4", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-C40", "C40", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-C5", "C5", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-C6", "C6", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-CA6", "CA6", "2.20", "SANYO+00+01+00", "Sanyo-1", " 6.0", "???\?- ??"},
    {1, "Sanyo-DSC-MZ3", "DSC-MZ3", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-E6", "E6", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-HD1", "HD1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-HD1A", "HD1A", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-IDC-1000Z", "IDC-1000Z", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-J1", "J1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-J2", "J2", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-J4", "J4", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-R1", "R1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S1", "S1", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S3", "S3", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S4", "S4", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S5", "S5", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S6", "S6", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-S60", "S60", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {0, "Sanyo-S103", "S103", "2.20", "", "", " 0.1", "2005-nov"},
    {0, "Sanyo-S750", "S750", "", "", "", "", ""},
    {1, "Sanyo-SR05", "SR05", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SR08", "SR08", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SR6", "SR6", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SR66", "SR66", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SR662", "SR662", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SR813", "SR813", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SX112", "SX112", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SX113", "SX113", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SX114", "SX114", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SX212", "SX212", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-SX215", "SX215", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {0, "Sanyo-V801SA", "V801SA", "", "", "", "", ""},
    {1, "Sanyo-VPC-MZ3", "VPC-MZ3", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-VPC-MZ3EX", "VPC-MZ3EX", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
    {1, "Sanyo-VPC-MZ3GX", "VPC-MZ3GX", "", "SANYO+00+01+00", "Sanyo-1", "", ""},
};

}  // namespace

// Writes a header and then the camera rows into a local string, and hands it over at the end. With
// no stored list there is no filler to run first, and calls do not depend on one another.
void MakeSanyoCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // row is declared outside the loop so that one string serves all the cameras; html gathers the
  // whole table.
  std::string html, row;
  // The header gets kAllCameraTypes and not Filter, so it is the same for each filter and is there
  // even if no camera matches.
  MakeHtmlCameraHeaderRowShort(kAllCameraTypes, kAllCameraTypes, html);
  // The table follows the order of the array, so moving a row there moves it on the page.
  for (const tSanyoRow& r : kSanyoRows) {
    // Filter and the row's type go in side by side, and the result comes back in row. The texts
    // are passed in the order of the struct.
    MakeHtmlCameraRowShort(Filter, r.TypeNr, r.sKey, r.sModel, r.sExifVersion, r.sHeaderText,
                           r.sTypeLabel, r.sMpix, r.sDate, row);
    // row is not cleared between turns, so this relies on the builder setting it afresh each time;
    // text left over from the camera before would be added twice.
    html += row;
  }
  // The old text of sHtml is replaced, not added to. An exception before this line leaves the
  // caller's string as it was, since the swap comes last and cannot fail.
  sHtml.swap(html);
}
