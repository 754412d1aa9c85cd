// The BenQ camera list: 135 rows for 103 camera keys, BenQ-Siemens included.

#include <string>
#include <utility>

#include "cameradb/e_camera_list.h"

namespace {

// Only known cells are written; an unknown cell is "", which the fill pads to blanks.
// model: only the models known for a row ("DC C1230" for the key BenQ-DC-C1230: not the key).
// type label: "BenQ-" and the type number for the types of one label; type 4 (four variants)
//   and the "DSC-n" rows of type 0 only where known; "Unknown-1" on both BenQ-DC5330 rows.
// byte order: "MM" on E81, MACC1A-1.10 and SF-71, blank on Benq-DC1300, "II" on every other row.
// type 0: maker size "256" on the eight "DSC" rows, "0" on the others but Benq-DC1300.
// rows of one key share every cell but the header cells (and the sizes and folder marked).
// sort folder: 11 blanks on the 55 rows so marked, "Genoeg-BenQ" on every other row.
constexpr tCameraColumns kBenQColumns{
    .Key{24}, .Make{20}, .Model{30}, .TypeLabel{12}, .ExifVersion{8}, .ByteOrder{3},
    .MakerSize{8}, .HeaderText{21}, .HeaderHex{39}, .Mpix{9}, .Date{10}, .Folder{11}};

// clang-format off
constexpr tCameraRow kBenQRows[] = {
    {99, "BenQ-3310", "", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-3310", "", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-3310", "", "3310", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {1, "BenQ-C1050", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-C640", "", "", "BenQ-1", "", "II", "", "", "", "", "", ""},
    {1, "BenQ-C740i", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-C745", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-2110", "", "", "", "", "II", "      0", "", "", "", "2002:06 --", "Genoeg-BenQ"},
    {0, "BenQ-DC-C30", "", "DSC", "DSC-1", "0220", "II", "    256", "Focus:015 H= 024 V=", "46 6f 63 75 73 3a 30 31 35 20 48 3d ..", " 4,0Mpix", "2008:02:--", ""},
    {0, "BenQ-DC-C40", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {99, "BenQ-DC-C50", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-C51", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {99, "BenQ-DC-C60", "", "", "BenQ-99", "", "II", "    100", "", "", "", "", ""},
    {99, "BenQ-DC-C60", "", "", "BenQ-99", "", "II", "   8192", "", "", "", "", ""},
    {12, "BenQ-DC-C420", "", "", "BenQ-12", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {7, "BenQ-DC-C500", "", "", "BenQ-7", "", "II", "", "", "", "", "", ""},
    {7, "BenQ-DC-C500", "", "", "BenQ-7", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-C510", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C510", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {12, "BenQ-DC-C520", "", "", "BenQ-12", "", "II", "", "", "", "", "", ""},
    {12, "BenQ-DC-C530", "", "", "BenQ-12", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C540", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C610", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C610", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {12, "BenQ-DC-C630", "", "", "BenQ-12", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "", "", "BenQ-99", "", "II", "  25128", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "", "", "BenQ-99", "", "II", "  31424", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-C700", "", "", "BenQ-99", "", "II", "  43912", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C740", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C740S", "", "", "", "", "II", "", "", "", "", "", ""},
    {20, "BenQ-DC-C750", "", "", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C800", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-C840", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C840", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-C850", "", "", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C1000", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1020", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1020", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C103X-series", "", "DC C103X series", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-C103X-series", "", "DC C103X series", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1060", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-C1220", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1230", "BenQ Corporation", "DC C1230", "BenQ-4b", "0220", "II", "   2560", ".IP1:0 FWVer:0 .L:..", "0a 49 50 31 3a 30 20 46 57 56 65 72 ..", "12,0Mpix", "2009:01:--", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1230", "BenQ Corporation", "DC C1230", "BenQ-4b", "0220", "II", "   2560", "", "", "12,0Mpix", "2009:01:--", "Genoeg-BenQ"},
    {4, "BenQ-DC-C125X-series", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C125X-series", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {8, "BenQ-DC-C1420", "", "", "BenQ-8", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1450", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1450", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {11, "BenQ-DC-C1460", "", "", "BenQ-11", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1480", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-C1480", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-E30", "", "", "BenQ-20", "", "II", "", "", "", "", "", ""},
    {20, "BenQ-DC-E30", "", "", "BenQ-20", "", "II", "", "", "", "", "", ""},
    {0, "BenQ-DC-E40", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {0, "BenQ-DC-E41", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {99, "BenQ-DC-E43", "", "", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-E53", "", "", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {12, "BenQ-DC-E63+", "", "", "BenQ-12", "", "II", "", "", "", "", "", ""},
    {20, "BenQ-DC-E300", "", "", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {20, "BenQ-DC-E300", "", "", "BenQ-20", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E310", "", "", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E510", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {99, "BenQ-DC-E520", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E520+", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E600", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-E605", "", "", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {99, "BenQ-DC-E610", "", "", "BenQ-99", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E720", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E720", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E800", "", "", "BenQ-2", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E820", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E820", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {1, "BenQ-DC-E1000", "", "", "BenQ-1", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1020", "", "", "BenQ-2", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E103X-series", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E103X-series", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1040", "", "", "BenQ-2", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1050", "", "", "BenQ-10", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1050t", "", "", "BenQ-10", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {10, "BenQ-DC-E1220", "", "", "BenQ-10", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC-E1220t", "", "", "", "", "II", "      0", "", "", "", "", ""},
    {4, "BenQ-DC-E1230", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1230", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {2, "BenQ-DC-E1240", "", "", "BenQ-2", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-E1250-E1280", "", "DC E1250/E1280", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1250-E1280", "", "DC E1250/E1280", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1260", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1260", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-E1420-E1430", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-E1420-E1430", "", "", "", "", "II", "", "", "", "", "", ""},
    {3, "BenQ-DC-E146X", "", "", "BenQ-3", "", "II", "", "", "", "", "", ""},
    {3, "BenQ-DC-E146X", "", "", "BenQ-3", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-E1480", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-E1480", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-L1020", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-L1020", "", "", "", "", "II", "", "", "", "", "", ""},
    {8, "BenQ-DC-P1410", "", "", "BenQ-8", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC-P500", "", "", "BenQ-99", "", "II", "", "", "", "", "", ""},
    {12, "BenQ-DC-P860", "", "", "BenQ-12", "", "II", "", "", "", "", "", ""},
    {0, "BenQ-DC-S30", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {0, "Benq-DC-S40", "", "DSC", "", "", "II", "    256", "", "", "", "", ""},
    {4, "BenQ-DC-S1420", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-S1420", "", "", "", "", "II", "", "", "", "", "", ""},
    {13, "BenQ-DC-T700", "", "BenQ DC T700", "BenQ-13", "", "II", "", "", "", "", "", ""},
    {13, "BenQ-DC-T800", "", "BenQ DC T800", "BenQ-13", "", "II", "", "", "", "", "", ""},
    {13, "BenQ-DC-T850", "", "", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-T1260", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-T1260", "", "", "", "", "II", "", "", "", "", "", ""},
    {4, "BenQ-DC-T1460", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-T1460", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-W1220", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {4, "BenQ-DC-W1220", "", "", "", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {11, "BenQ-DC-W1240", "", "", "BenQ-11", "", "II", "", "", "", "", "", ""},
    {13, "BenQ-DC-X600", "", "", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {30, "BenQ-DC-X710", "", "", "BenQ-30", "", "II", "", "", "", "", "", ""},
    {30, "BenQ-DC-X720", "", "", "BenQ-30", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X725", "", "BenQ DC X725", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X735", "", "BenQ DC X735", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X800", "", "BenQ DC X800", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {13, "BenQ-DC-X835", "", "BenQ DC X835", "BenQ-13", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "Benq-DC1300", "", "", "", "", "", "", "", "", "", "        --", ""},
    {5, "BenQ-DC1500", "", "", "BenQ-5", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC2300", "", "BENQ DC2300", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-DC2310", "", "BENQ DC2310", "", "", "II", "      0", "", "", "", "", ""},
    {0, "BenQ-DC2410", "", "BENQ DC2410", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {99, "BenQ-DC5330", "", "3MDSC", "Unknown-1", "0210", "II", "    256", "....................", ".. 00 00 08 .. .. 3c 01 .. 61 40 40 ..", " 3,1Mpix", "2004/03/--", ""},
    {99, "BenQ-DC5330", "", "3MDSC", "Unknown-1", "0210", "II", "    256", "", "", " 3,1Mpix", "2004/03/--", ""},
    {12, "BenQ-E53+", "", "", "BenQ-12", "", "II", "", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-E81", "", "E81", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-EF-81", "", "", "", "", "II", "      0", "", "", "", "", ""},
    {0, "BenQ-MACC1A-1.10", "", "", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-S88", "", "", "", "", "II", "      0", "", "", "", "", "Genoeg-BenQ"},
    {0, "BenQ-SF-71", "", "", "", "", "MM", "      0", "", "", "", "", ""},
    {0, "BenQ-SL-91", "", "", "", "", "II", "      0", "", "", "", "", ""},
};
// clang-format on

}  // namespace

void FillBenQCameraList() {
  if (BenQCameraList) return;  // built once
  auto list = NewCameraList("BenQ", kCameraLayoutFull);
  AddCameraRows(*list, kBenQRows, kBenQColumns);
  BenQCameraList = std::move(list);  // stored only when whole
}

void MakeBenQCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  MakeCameraTableHtml(BenQCameraList, FillBenQCameraList, Filter, sHtml);
}
