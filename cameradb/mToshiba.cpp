// Toshiba camera table. Toshiba keeps no camera list: every call writes the
// table rows afresh from these rows, in the shape without a make column.
#include <cstdint>
#include <string>
#include <string_view>

#include "cameradb/e_camera_html.h"
#include "cameradb/e_camera_list.h"

namespace {

struct tToshibaRow {
  uint8_t TypeNr;
  std::string_view sKey, sModel, sTypeLabel, sExifVersion, sByteOrder, sMakerSize,
      sHeaderAscii, sHeaderHex, sMpix, sDate;
};

// Widths key 22, model 16, type label 10, EXIF version 14, byte order 5, maker
// size 8, header text 21, header hex 63, megapixels 9, date 8; the row builders
// trim every cell, so the texts stand without their filling blanks. type label:
// "Toshiba" and the type number, blank for type 0; maker size "0" for type 0
// (the two placeholder rows blank); model as the camera writes it ("PDR-M25",
// "PDR2300", "Toshiba 809"), blank in the placeholders; header "TOSHIBA " for
// type 3 and the 16 zeros and three blanks of type 7; the other cells: recorded
// values only, else blank.
constexpr tToshibaRow kToshibaRows[] = {
    {0, "Toshiba-809", "Toshiba 809", "", "0220", "II", "      0", "", "", " 0,3Mpix", "2006-nov"},
    {0, "Toshiba-810T", "810T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-811T", "811T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-813T", "813T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-814T", "814T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-815T", "815T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-910T", "910T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-911T", "911T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-912T", "912T", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-camesse-petit", "camesse petit", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-GENIO-e", "GENIO e", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-J-T010", "J-T010", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-KPN-M SnapCam", "", "", "", "", "", "", "", "", ""},
    {4, "Toshiba-MEHV10", "MEHV10", "Toshiba4", "", "", "", "", "", "", ""},
    {9, "Toshiba-PDR-2", "PDR-2", "Toshiba9", "", "", "", "", "", "", ""},
    {9, "Toshiba-PDR-5", "PDR-5", "Toshiba9", "", "", "", "", "", "", ""},
    {0, "Toshiba-PDR-2300", "PDR2300", "", "", "", "      0", "", "", "", ""},
    {3, "Toshiba-PDR-3300", "PDR-3300", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {3, "Toshiba-PDR-3310", "PDR-3310", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {2, "Toshiba-PDR-3320", "PDR-3320", "Toshiba2", "", "", "", "", "", "", ""},
    {3, "Toshiba-PDR-3330", "PDR-3330", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {3, "Toshiba-PDR-4300", "PDR-4300", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {7, "Toshiba-PDR-5300", "PDR-5300", "Toshiba7", "", "", "", "................   .", "00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 00 20 20 20 00 ..", "", ""},
    {0, "Toshiba-PDR-M1", "PDR-M1", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-PDR-M3", "PDR-M3", "", "", "", "      0", "", "", "", ""},
    {1, "Toshiba-PDR-M4", "PDR-M4", "Toshiba1", "", "", "", "", "", "", ""},
    {4, "Toshiba-PDR-M4", "PDR-M4", "Toshiba4", "", "", "", "", "", "", ""},
    {1, "Toshiba-PDR-M5", "PDR-M5", "Toshiba1", "", "", "", "", "", "", ""},
    {5, "Toshiba-PDR-M11", "PDR-M11", "Toshiba5", "", "", "", "", "", "", ""},
    {5, "Toshiba-PDR-M21", "PDR-M21", "Toshiba5", "", "", "", "", "", "", ""},
    {2, "Toshiba-PDR-M25", "PDR-M25", "Toshiba2", "0210", "II", "     74", "TOSHIBA.............", "54 4f 53 48 49 42 41 00 01 00 02 00 00 03 03 00 01 00 00 00 ..", " 2,2Mpix", "2000-jan"},
    {2, "Toshiba-PDR-M25", "PDR-M25", "Toshiba2", "", "", "", "", "", "", ""},
    {2, "Toshiba-PDR-M25", "PDR-M25", "Toshiba2", "", "", "", "", "", "", ""},
    {1, "Toshiba-PDR-M40", "PDR-M40", "Toshiba1", "", "", "", "", "", "", ""},
    {0, "Toshiba-PDR-M60", "PDR-M60", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-PDR-M61", "PDR-M61", "", "", "", "      0", "", "", "", ""},
    {0, "Toshiba-PDR-M65", "PDR-M65", "", "", "", "      0", "", "", "", ""},
    {1, "Toshiba-PDR-M70", "PDRM70", "Toshiba1", "", "", "", "", "", "", ""},
    {3, "Toshiba-PDR-M71", "PDR-M71", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {3, "Toshiba-PDR-M81", "PDR-M81", "Toshiba3", "", "", "", "TOSHIBA ", "54 4f 53 48 49 42 41 20 ..", "", ""},
    {4, "Toshiba-PDR-M81", "PDR-M81", "Toshiba4", "", "", "", "", "", "", ""},
    {6, "Toshiba-PDR-M500", "PDR-M500", "Toshiba6", "", "", "", "", "", "", ""},
    {6, "Toshiba-PDR-M700", "PDR-M700", "Toshiba6", "", "", "", "", "", "", ""},
    {2, "Toshiba-PDR-T10", "PDR-T10", "Toshiba2", "", "", "", "", "", "", ""},
    {2, "Toshiba-PDR-T10", "PDR-T10", "Toshiba2", "", "", "", "", "", "", ""},
    {2, "Toshiba-PDR-T15", "PDR-T15", "Toshiba2", "", "", "", "", "", "", ""},
    {9, "Toshiba-PDR-T20", "PDR-T20", "Toshiba9", "", "", "", "", "", "", ""},
    {9, "Toshiba-PDR-T30", "PDR-T30", "Toshiba9", "", "", "", "", "", "", ""},
    {0, "Toshiba-TS705", "", "", "", "", "", "", "", "", ""},
    {1, "Toshiba-WX320T", "WX320T", "Toshiba1", "", "", "", "", "", "", ""},
};

}  // namespace

void MakeToshibaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  std::string html, row;
  MakeHtmlCameraHeaderRowNoMake(kAllCameraTypes, kAllCameraTypes, html);
  for (const tToshibaRow& r : kToshibaRows) {
    MakeHtmlCameraRowNoMake(Filter, r.TypeNr, r.sKey, r.sModel, r.sTypeLabel, r.sExifVersion,
                            r.sByteOrder, r.sMakerSize, r.sHeaderAscii, r.sHeaderHex, r.sMpix,
                            r.sDate, row);
    html += row;
  }
  sHtml.swap(html);
}
