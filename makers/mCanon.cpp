/*
 * Describes the Canon makernote as a main tag table and a set of smaller tables for records nested
 * in its tags, and decodes two of those records. A row of the main table either formats its value
 * itself or hands the bytes to a SubDecodeProc, which works through the rows of a smaller table.
 * The two decoders at the end bind their table with CanonRecord, put one fact about the record
 * into the shared ImageState(), and then call DecodeRecord. That order matters, since the state
 * has to be in place before the rows are worked through.
 */
#include "makers/mCanon.h"

#include <cmath>

#include "core/e_image_state.h"
#include "core/e_tag_blocks.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_valuearray.h"
#include "makers/mCanonValues.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanon0x0004.h"
#include "makers/mCanon0x000a.h"
#include "makers/mCanon0x000d.h"
#include "makers/mCanon0x000f.h"
#include "makers/mCanon0x0012.h"
#include "makers/mCanon0x4001.h"
#include "reader/e_imageinfo.h"
#include "reader/e_sensor_size.h"
#include "reader/e_valprocs.h"

namespace {

// Several tags stand more than once because their meaning depends on the camera. The rows with an
// sModelList come first and the row without one comes last, as the catch-all: 0x000D has nine
// model rows and then CanonCameraInfox, and 0x000C, 0x000F and 0x4001 follow the same pattern. Add
// a new model to a list above the catch-all, and keep the rows of one tag together. Rows with a
// SubDecodeProc hold whole records, while rows with sTrans look up a single value: 0x80000213 in
// tag 0x0010 shows as EOS 5D.
constinit auto Rows_Canon_1 = JoinRows({
    {.Tag = TagDirectory, .sName = "CanonDirectory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "ExposureInfo1", .SubDecodeProc = DecodeCanonCameraSettings},
    {.Tag = 0x0002, .sName = "FocalLength", .SubDecodeProc = DecodeCanonFocalLength},
    {.Tag = 0x0003, .sName = "FlashInfo", .SubDecodeProc = DecodeCanonFlashInfo},
    {.Tag = 0x0004, .sName = "ExposureInfo4", .TypeCode = ftSShort, .SubDecodeProc = DecodeCanonShotInfo},
    {.Tag = 0x0005, .sName = "Panorama", .TypeCode = ftSShort, .SubDecodeProc = DecodeCanonPanorama},
    {.Tag = 0x0006, .sName = "ImageType"},
    {.Tag = 0x0007, .sName = "FirmwareVersion"},
    {.Tag = 0x0008, .sName = "ImageNumber", .TransProc = TranslateCanonImageNumber},
    {.Tag = 0x0009, .sName = "OwnerName"},
    {.Tag = 0x000A, .sName = "Canon D30 Settings", .SubDecodeProc = DecodeCanonD30ColorInfo},
    {.Tag = 0x000C, .sName = "CameraSerialNumber", .sModelList = "Canon EOS D30|", .TransProc = TranslateCanonSerialNumberD30},
    {.Tag = 0x000C, .sName = "CameraSerialNumber", .sModelList = "Canon EOS-1D#|Canon EOS-1D Mark II|Canon EOS-1Ds#|Canon EOS-1Ds Mark II|", .TransProc = TranslateCanonSerialNumber1D},
    {.Tag = 0x000C, .sName = "CameraSerialNumber", .TransProc = TranslateCanonSerialNumber},
    {.Tag = 0x000D, .sName = "CanonCameraInfo1", .sKey = "Canon Camera Info 1", .sModelList = "Canon EOS-1D#|Canon EOS-1DS#|", .SubDecodeProc = DecodeCanonCameraInfo1},
    {.Tag = 0x000D, .sName = "CanonCameraInfo2", .sKey = "Canon Camera Info 2",
     .sModelList = "Canon EOS-1D Mark II#|"
                   "Canon EOS-1Ds Mark II#|"
                   "Canon EOS-1D Mark II N|",
     .SubDecodeProc = DecodeCanonCameraInfo2},
    {.Tag = 0x000D, .sName = "CanonCameraInfo3", .sKey = "Canon Camera Info 3", .sModelList = "Canon EOS-1D Mark III#|Canon EOS-1Ds Mark III#|Canon EOS 5D#|", .SubDecodeProc = DecodeCanonCameraInfo3},
    {.Tag = 0x000D, .sName = "CanonCameraInfo4", .sKey = "Canon Camera Info 4", .sModelList = "Canon EOS 40D|", .SubDecodeProc = DecodeCanonCameraInfo4},
    {.Tag = 0x000D, .sName = "CanonCameraInfo5MkdII", .sKey = "Canon Camera Info 5DMkII", .sModelList = "Canon EOS 5D Mark II|", .SubDecodeProc = DecodeCanonCameraInfo5DmkII},
    {.Tag = 0x000D, .sName = "CanonCameraInfo5", .sKey = "Canon Camera Info 5",
     .sModelList = "Canon DIGITAL IXUS 70#|"
                   "Canon DIGITAL IXUS 75#|"
                   "Canon DIGITAL IXUS 850 IS|"
                   "Canon DIGITAL IXUS 860 IS|"
                   "Canon DIGITAL IXUS 900 Ti|"
                   "Canon DIGITAL IXUS 900Ti|"
                   "Canon DIGITAL IXUS 950 IS|"
                   "Canon DIGITAL IXUS 960 IS|"
                   "Canon DIGITAL IXUS i7 zoom|"
                   "Canon IXY DIGITAL 10#|"
                   "Canon IXY DIGITAL 1000|"
                   "Canon IXY DIGITAL 2000 IS|"
                   "Canon IXY DIGITAL 810 IS|"
                   "Canon IXY DIGITAL 90#|"
                   "Canon IXY DIGITAL 900 IS|"
                   "Canon IXY DIGITAL 910 IS|"
                   "Canon IXY DIGITAL L4|"
                   "Canon PowerShot A450|"
                   "Canon PowerShot A460|"
                   "Canon PowerShot A550|"
                   "Canon PowerShot A560|"
                   "Canon PowerShot A570 IS|"
                   "Canon PowerShot A630|"
                   "Canon PowerShot A640|"
                   "Canon PowerShot A650 IS|"
                   "Canon PowerShot A710 IS|"
                   "Canon PowerShot A720 IS|"
                   "Canon PowerShot G7|"
                   "Canon PowerShot G9|"
                   "Canon PowerShot S5 IS|"
                   "Canon PowerShot SD1000|"
                   "Canon PowerShot SD40#|"
                   "Canon PowerShot SD750|"
                   "Canon PowerShot SD800 IS|"
                   "Canon PowerShot SD850 IS|"
                   "Canon PowerShot SD870 IS|"
                   "Canon PowerShot SD900|"
                   "Canon PowerShot SD950 IS|"
                   "Canon PowerShot SX100 IS|"
                   "Canon PowerShot TX1|",
     .SubDecodeProc = DecodeCanonCameraInfo5},
    {.Tag = 0x000D, .sName = "CanonCameraInfo6", .sKey = "Canon Camera Info 6",
     .sModelList = "Canon DIGITAL IXUS 30#|"
                   "Canon DIGITAL IXUS 40#|"
                   "Canon DIGITAL IXUS 50#|"
                   "Canon DIGITAL IXUS 55#|"
                   "Canon DIGITAL IXUS 60#|"
                   "Canon DIGITAL IXUS 65#|"
                   "Canon DIGITAL IXUS 700|"
                   "Canon DIGITAL IXUS 750|"
                   "Canon DIGITAL IXUS 80 IS|"
                   "Canon DIGITAL IXUS 800 IS|"
                   "Canon DIGITAL IXUS i zoom|"
                   "Canon DIGITAL IXUS WIRELESS|"
                   "Canon IXY DIGITAL 20 IS|"
                   "Canon IXY DIGITAL 25 IS|"
                   "Canon IXY DIGITAL 40#|"
                   "Canon IXY DIGITAL 50#|"
                   "Canon IXY DIGITAL 55#|"
                   "Canon IXY DIGITAL 60#|"
                   "Canon IXY DIGITAL 600|"
                   "Canon IXY DIGITAL 70#|"
                   "Canon IXY DIGITAL 700|"
                   "Canon IXY DIGITAL 80#|"
                   "Canon IXY DIGITAL 800 IS|"
                   "Canon IXY DIGITAL 820 IS|"
                   "Canon IXY DIGITAL 95 IS|"
                   "Canon IXY DIGITAL L3|"
                   "Canon IXY DIGITAL WIRELESS|"
                   "Canon PowerShot A410|"
                   "Canon PowerShot A420|"
                   "Canon PowerShot A430|"
                   "Canon PowerShot A470|"
                   "Canon PowerShot A530|"
                   "Canon PowerShot A540|"
                   "Canon PowerShot A580|"
                   "Canon PowerShot A590 IS|"
                   "Canon PowerShot A610|"
                   "Canon PowerShot A620|"
                   "Canon PowerShot A700|"
                   "Canon PowerShot S1 IS|"
                   "Canon PowerShot S2 IS|"
                   "Canon PowerShot S3 IS|"
                   "Canon PowerShot S80#|"
                   "Canon PowerShot SD1100 IS|"
                   "Canon PowerShot SD200|"
                   "Canon PowerShot SD30#|"
                   "Canon PowerShot SD300|"
                   "Canon PowerShot SD400|"
                   "Canon PowerShot SD430 WIRELESS|"
                   "Canon PowerShot SD450|"
                   "Canon PowerShot SD500|"
                   "Canon PowerShot SD550|"
                   "Canon PowerShot SD600|"
                   "Canon PowerShot SD630|"
                   "Canon PowerShot SD700 IS|"
                   "Canon PowerShot SD790 IS|"
                   "Canon PowerShot SD890 IS|",
     .SubDecodeProc = DecodeCanonCameraInfo6},
    {.Tag = 0x000D, .sName = "CanonCameraInfo7", .sKey = "Canon Camera Info 7",
     .sModelList = "Canon DIGITAL IXUS 300#|"
                   "Canon DIGITAL IXUS v#|"
                   "Canon IXY DIGITAL 200#|"
                   "Canon IXY DIGITAL 300#|"
                   "Canon PowerShot A10#|"
                   "Canon PowerShot A20#|"
                   "Canon PowerShot S110#|"
                   "Canon PowerShot S300#|",
     .SubDecodeProc = DecodeCanonCameraInfo7},
    {.Tag = 0x000D, .sName = "CanonCameraInfo8", .sKey = "Canon Camera Info 8",
     .sModelList = "Canon DIGITAL IXUS 330|"
                   "Canon DIGITAL IXUS 400|"
                   "Canon DIGITAL IXUS 430|"
                   "Canon DIGITAL IXUS 500|"
                   "Canon DIGITAL IXUS i#|"
                   "Canon DIGITAL IXUS i5|"
                   "Canon DIGITAL IXUS II#|"
                   "Canon DIGITAL IXUS IIs|"
                   "Canon DIGITAL IXUS v2|"
                   "Canon DIGITAL IXUS v3|"
                   "Canon EOS D30|"
                   "Canon IXY DIGITAL 200a|"
                   "Canon IXY DIGITAL 30#|"
                   "Canon IXY DIGITAL 300a|"
                   "Canon IXY DIGITAL 30a|"
                   "Canon IXY DIGITAL 320|"
                   "Canon IXY DIGITAL 400|"
                   "Canon IXY DIGITAL 450|"
                   "Canon IXY DIGITAL 500|"
                   "Canon IXY DIGITAL L#|"
                   "Canon IXY DIGITAL L2|"
                   "Canon PowerShot A100|"
                   "Canon PowerShot A200|"
                   "Canon PowerShot A30#|"
                   "Canon PowerShot A300|"
                   "Canon PowerShot A310|"
                   "Canon PowerShot A40#|"
                   "Canon PowerShot A400|"
                   "Canon PowerShot A510|"
                   "Canon PowerShot A520|"
                   "Canon PowerShot A60#|"
                   "Canon PowerShot A70#|"
                   "Canon PowerShot A75#|"
                   "Canon PowerShot A80#|"
                   "Canon PowerShot A85#|"
                   "Canon PowerShot A95#|"
                   "Canon PowerShot G2|"
                   "Canon PowerShot G3|"
                   "Canon PowerShot G5|"
                   "Canon PowerShot G6|"
                   "Canon PowerShot Pro1|"
                   "Canon PowerShot S200|"
                   "Canon PowerShot S230|"
                   "Canon PowerShot S30#|"
                   "Canon PowerShot S330|"
                   "Canon PowerShot S40#|"
                   "Canon PowerShot S400|"
                   "Canon PowerShot S410|"
                   "Canon PowerShot S45#|"
                   "Canon PowerShot S50#|"
                   "Canon PowerShot S500|"
                   "Canon PowerShot S60#|"
                   "Canon PowerShot S70#|"
                   "Canon PowerShot SD10#|"
                   "Canon PowerShot SD100|"
                   "Canon PowerShot SD110|"
                   "Canon PowerShot SD20#|",
     .SubDecodeProc = DecodeCanonCameraInfo8},
    {.Tag = 0x000D, .sName = "CanonCameraInfox", .sKey = "Canon Camera Info x", .SubDecodeProc = DecodeCanonCameraInfoAuto},
    {.Tag = 0x000E, .sName = "FileLength"},
    {.Tag = 0x000F, .sName = "CustomFunctions1D", .sKey = "Custom Functions 1D",
     .sModelList = "Canon EOS-1D Mark II#|"
                   "Canon EOS-1D Mark II N|"
                   "Canon EOS-1Ds Mark II#",
     .SubDecodeProc = DecodeCanonCustomFunctions1D},
    {.Tag = 0x000F, .sName = "CustomFunctions5D", .sKey = "Custom Functions 5D", .sModelList = "Canon EOS 5D|", .SubDecodeProc = DecodeCanonCustomFunctions5D},
    {.Tag = 0x000F, .sName = "CustomFunctions10D", .sKey = "Custom Functions 10D", .sModelList = "Canon EOS 10D|", .SubDecodeProc = DecodeCanonCustomFunctions10D},
    {.Tag = 0x000F, .sName = "CustomFunctions20D", .sKey = "Custom Functions 20D", .sModelList = "Canon EOS 20D|", .SubDecodeProc = DecodeCanonCustomFunctions20D},
    {.Tag = 0x000F, .sName = "CustomFunctions30D", .sKey = "Custom Functions 30D", .sModelList = "Canon EOS 30D|", .SubDecodeProc = DecodeCanonCustomFunctions30D},
    {.Tag = 0x000F, .sName = "CustomFunctions350D", .sKey = "Custom Functions 350D",
     .sModelList = "Canon EOS 350D|"
                   "EOS DIGITAL REBEL XT#|"
                   "EOS Kiss Digital N|",
     .SubDecodeProc = DecodeCanonCustomFunctions350D},
    {.Tag = 0x000F, .sName = "CustomFunctions400D", .sKey = "Custom Functions 400D",
     .sModelList = "Canon EOS 400D|"
                   "EOS DIGITAL REBEL XTi|"
                   "EOS Kiss Digital X|"
                   "K236",
     .SubDecodeProc = DecodeCanonCustomFunctions400D},
    {.Tag = 0x000F, .sName = "CustomFunctionsD30", .sKey = "Custom Functions D30", .sModelList = "Canon EOS D30|Canon EOS D60|", .SubDecodeProc = DecodeCanonCustomFunctionsD30},
    {.Tag = 0x000F, .sName = "CustomFunctionsUnknown", .SubDecodeProc = DecodeCanonCustomFunctionsUnknown},
    {.Tag = 0x0010, .sName = "CanonModelID",
     .sTrans = "0x01010000:PowerShot A30|"
               "0x01040000:PowerShot S300 / Digital IXUS 300 / IXY Digital 300|"
               "0x01060000:PowerShot A20|"
               "0x01080000:PowerShot A10|"
               "0x01090000:PowerShot S110 / Digital IXUS v / IXY Digital 200|"
               "0x01100000:PowerShot G2|"
               "0x01110000:PowerShot S40|"
               "0x01120000:PowerShot S30|"
               "0x01130000:PowerShot A40|"
               "0x01140000:EOS D30|"
               "0x01150000:PowerShot A100|"
               "0x01160000:PowerShot S200 / Digital IXUS v2 / IXY Digital 200a|"
               "0x01170000:PowerShot A200|"
               "0x01180000:PowerShot S330 / Digital IXUS 330 / IXY Digital 300a|"
               "0x01190000:PowerShot G3|"
               "0x01210000:PowerShot S45|"
               "0x01230000:PowerShot SD100 / Digital IXUS II / IXY Digital 30|"
               "0x01240000:PowerShot S230 / Digital IXUS v3 / IXY Digital 320|"
               "0x01250000:PowerShot A70|"
               "0x01260000:PowerShot A60|"
               "0x01270000:PowerShot S400 / Digital IXUS 400 / IXY Digital 400|"
               "0x01290000:PowerShot G5|"
               "0x01300000:PowerShot A300|"
               "0x01310000:PowerShot S50|"
               "0x01340000:PowerShot A80|"
               "0x01350000:PowerShot SD10 / Digital IXUS i / IXY Digital L|"
               "0x01360000:PowerShot S1 IS|"
               "0x01370000:PowerShot Pro1|"
               "0x01380000:PowerShot S70|"
               "0x01390000:PowerShot S60|"
               "0x01400000:PowerShot G6|"
               "0x01410000:PowerShot S500 / Digital IXUS 500 / IXY Digital 500|"
               "0x01420000:PowerShot A75|"
               "0x01440000:PowerShot SD110 / Digital IXUS IIs / IXY Digital 30a|"
               "0x01450000:PowerShot A400|"
               "0x01470000:PowerShot A310|"
               "0x01490000:PowerShot A85|"
               "0x01520000:PowerShot S410 / Digital IXUS 430 / IXY Digital 450|"
               "0x01530000:PowerShot A95|"
               "0x01540000:PowerShot SD300 / Digital IXUS 40 / IXY Digital 50|"
               "0x01550000:PowerShot SD200 / Digital IXUS 30 / IXY Digital 40|"
               "0x01560000:PowerShot A520|"
               "0x01570000:PowerShot A510|"
               "0x01590000:PowerShot SD20 / Digital IXUS i5 / IXY Digital L2|"
               "0x01640000:PowerShot S2 IS|"
               "0x01650000:PowerShot SD430 / IXUS Wireless / IXY Wireless|"
               "0x01660000:PowerShot SD500 / Digital IXUS 700 / IXY Digital 600|"
               "0x01668000:EOS D60|"
               "0x01700000:PowerShot SD30 / Digital IXUS i zoom / IXY Digital L3|"
               "0x01740000:PowerShot A430|"
               "0x01750000:PowerShot A410|"
               "0x01760000:PowerShot S80|"
               "0x01780000:PowerShot A620|"
               "0x01790000:PowerShot A610|"
               "0x01800000:PowerShot SD630 / Digital IXUS 65 / IXY Digital 80|"
               "0x01810000:PowerShot SD450 / Digital IXUS 55 / IXY Digital 60|"
               "0x01820000:PowerShot TX1|"
               "0x01870000:PowerShot SD400 / Digital IXUS 50 / IXY Digital 55|"
               "0x01880000:PowerShot A420|"
               "0x01890000:PowerShot SD900 / Digital IXUS 900 Ti / IXY Digital 1000|"
               "0x01900000:PowerShot SD550 / Digital IXUS 750 / IXY Digital 700|"
               "0x01920000:PowerShot A700|"
               "0x01940000:PowerShot SD700 IS / Digital IXUS 800 IS / IXY Digital 800 IS|"
               "0x01950000:PowerShot S3 IS|"
               "0x01960000:PowerShot A540|"
               "0x01970000:PowerShot SD600 / Digital IXUS 60 / IXY Digital 70|"
               "0x01980000:PowerShot G7|"
               "0x01990000:PowerShot A530|"
               "0x02000000:PowerShot SD800 IS / Digital IXUS 850 IS / IXY Digital 900 IS|"
               "0x02010000:PowerShot SD40 / Digital IXUS i7 / IXY Digital L4|"
               "0x02020000:PowerShot A710 IS|"
               "0x02030000:PowerShot A640|"
               "0x02040000:PowerShot A630|"
               "0x02090000:PowerShot S5 IS|"
               "0x02100000:PowerShot A460|"
               "0x02120000:PowerShot SD850 IS / Digital IXUS 950 IS / IXY Digital 810 IS|"
               "0x02130000:PowerShot A570 IS|"
               "0x02140000:PowerShot A560|"
               "0x02150000:PowerShot SD750 / Digital IXUS 75 / IXY Digital 90|"
               "0x02160000:PowerShot SD1000 / Digital IXUS 70 / IXY Digital 10|"
               "0x02180000:PowerShot A550|"
               "0x02190000:PowerShot A450|"
               "0x02230000:PowerShot G9|"
               "0x02240000:PowerShot A650 IS|"
               "0x02260000:PowerShot A720 IS|"
               "0x02290000:PowerShot SX100 IS|"
               "0x02300000:PowerShot SD950 IS / Digital IXUS 960 IS / IXY Digital 2000 IS|"
               "0x02310000:PowerShot SD870 IS / Digital IXUS 860 IS / IXY Digital 910 IS|"
               "0x02320000:PowerShot SD890 IS / Digital IXUS 970 IS / IXY DIGITAL 820 IS|"
               "0x02360000:PowerShot SD790 IS / Digital IXUS 90 IS / IXY DIGITAL 95 IS|"
               "0x02370000:PowerShot SD770 IS / Digital IXUS 85 IS / IXY DIGITAL 25 IS|"
               "0x02380000:PowerShot A590 IS|"
               "0x02390000:PowerShot A580|"
               "0x02420000:PowerShot A470|"
               "0x02430000:PowerShot SD1100 IS / Digital IXUS 80 IS / IXY Digital 20 IS|"
               "0x02460000:PowerShot SX1 IS|"
               "0x02470000:PowerShot SX10 IS|"
               "0x02480000:PowerShot A1000 IS|"
               "0x02490000:PowerShot G10|"
               "0x02510000:PowerShot A2000 IS|"
               "0x02520000:PowerShot SX110 IS|"
               "0x02530000:PowerShot SD990 IS / Digital IXUS 980 IS / IXY Digital 3000 IS|"
               "0x02540000:PowerShot SD880 IS / Digital IXUS 870 IS / IXY Digital 920 IS|"
               "0x02550000:PowerShot E1|"
               "0x02560000:PowerShot D10|"
               "0x02570000:PowerShot SD960 IS / Digital IXUS 110 IS / IXY Digital 510 IS|"
               "0x02580000:PowerShot A2100 IS|"
               "0x02590000:PowerShot A480|"
               "0x02600000:PowerShot SX200 IS|"
               "0x02610000:PowerShot SD970 IS / Digital IXUS 990 IS / IXY Digital 830 IS|"
               "0x02620000:PowerShot SD780 IS / Digital IXUS 100 IS / IXY Digital 210 IS|"
               "0x02630000:PowerShot A1100 IS|"
               "0x02640000:PowerShot SD1200 IS / Digital IXUS 95 IS / IXY Digital 110 IS|"
               "0x02700000:PowerShot G11|"
               "0x02710000:PowerShot SX120 IS|"
               "0x02720000:PowerShot S90|"
               "0x02750000:PowerShot SX20 IS|"
               "0x02760000:PowerShot SD980 IS / Digital IXUS 200 IS / IXY Digital 930 IS|"
               "0x02770000:PowerShot SD940 IS / Digital IXUS 120 IS / IXY Digital 220 IS|"
               "0x02800000:PowerShot A495|"
               "0x02810000:PowerShot A490|"
               "0x02820000:PowerShot A3100 IS|"
               "0x02830000:PowerShot A3000 IS|"
               "0x02840000:PowerShot SD1400 IS / IXUS 130 / IXY 400F|"
               "0x02850000:PowerShot SD1300 IS / IXUS 105 / IXY 200F|"
               "0x02860000:PowerShot SD3500 IS / IXUS 210 / IXY 10S|"
               "0x02870000:PowerShot SX210 IS|"
               "0x02880000:PowerShot SD4000 IS / IXUS 300 HS / IXY 30S|"
               "0x02890000:PowerShot SD4500 IS / IXUS 1000 HS / IXY 50S|"
               "0x02920000:PowerShot G12|"
               "0x02930000:PowerShot SX30 IS|"
               "0x02940000:PowerShot SX130 IS|"
               "0x02950000:PowerShot S95|"
               "0x03010000:PowerShot Pro90 IS|"
               "0x04040000:PowerShot G1|"
               "0x06040000:PowerShot S100 / Digital IXUS / IXY Digital|"
               "0x4007d673:DC19 / DC21 / DC22|"
               "0x4007d674:XH A1|"
               "0x4007d675:HV10|"
               "0x4007d676:MD130 / MD140 / MD150 / MD160|"
               "0x4007d777:DC50 / iVIS DC50|"
               "0x4007d778:HV20 / iVIS HV20|"
               "0x4007d779:DC201 / DC210 / DC211 / DC220 / DC230|"
               "0x4007d77a:HG10 / iVIS HG10|"
               "0x4007d77b:HR10 / iVIS HR10|"
               "0x4007d81c:HF11 / iVIS HF11 / VIXIA HF11|"
               "0x4007d878:HV30|"
               "0x4007d87e:DC301 / DC310 / DC311 / DC320 / DC330|"
               "0x4007d87f:FS10 /FS11 / FS100|"
               "0x4007d880:iVIS HF10 / HF100 / VIXIA HF10 / VIXIA HF100|"
               "0x4007d882:HG20 / HG21 / VIXIA HG20/ VIXIA HG21|"
               "0x4007d925:LEGRIA HF21|"
               "0x4007d926:iVIS HF S11|"
               "0x4007d978:LEGRIA HV40|"
               "0x4007d987:DC410 / DC420|"
               "0x4007d988:LEGRIA FS19 / LEGRIA FS20 / LEGRIA FS21 / LEGRIA FS22 / LEGRIA FS200|"
               "0x4007d989:HF200 / iVIS HF20 / LEGRIA HF20 / LEGRIA HF200 / VIXIA HF20/ VIXIA HF200|"
               "0x4007d98a:iVIS HF S10 / LEGRIA HF S10 / LEGRIA HF S100 / VIXIA HF S10/ VIXIA HF S100|"
               "0x4007da8e:LEGRIA HF R16 / LEGRIA HF R17 / LEGRIA HF R106|"
               "0x4007da8f:LEGRIA HF M31 / VIXIA HF M32 / LEGRIA HF M306|"
               "0x4007da90:LEGRIA HF S21 / VIXIA HF S200|"
               "0x4007da92:LEGRIA FS36 / LEGRIA FS305 / LEGRIA FS306 / LEGRIA FS307|"
               "0x80000001:EOS-1D|"
               "0x80000167:EOS-1DS|"
               "0x80000168:EOS 10D|"
               "0x80000169:EOS-1D Mark III|"
               "0x80000170:EOS Digital Rebel / 300D / Kiss Digital|"
               "0x80000174:EOS-1D Mark II|"
               "0x80000175:EOS 20D|"
               "0x80000176:EOS Digital Rebel XSi / 450D / Kiss X2|"
               "0x80000188:EOS-1Ds Mark II|"
               "0x80000189:EOS Digital Rebel XT / 350D / Kiss Digital N|"
               "0x80000190:EOS 40D|"
               "0x80000213:EOS 5D|"
               "0x80000215:EOS-1Ds Mark III|"
               "0x80000218:EOS 5D Mark II|"
               "0x80000232:EOS-1D Mark II N|"
               "0x80000234:EOS 30D|"
               "0x80000236:EOS Digital Rebel XTi / 400D / K236/ Kiss Digital X |"
               "0x80000250:EOS 7D|"
               "0x80000252:EOS Rebel T1i / 500D / Kiss X3|"
               "0x80000254:EOS Rebel XS / 1000D / Kiss F|"
               "0x80000261:EOS 50D|"
               "0x80000270:EOS Rebel T2i / 550D / Kiss X4|"
               "0x80000281:EOS-1D Mark IV|"
               "0x80000286:EOS Rebel T3i / 600D / Kiss X5|"
               "0x80000287:EOS 60D|"
               "0x80000288:EOS Rebel T3 / 1100D / Kiss X50|"},
    {.Tag = 0x0011, .sName = "MovieInfo"},
    {.Tag = 0x0012, .sName = "CanonAFInfo", .SubDecodeProc = DecodeCanonAFInfo},
    {.Tag = 0x0013, .sName = "ThumbnailImageValidArea", .SubDecodeProc = DecodeCanonThumbnailValidArea},
    {.Tag = 0x0015, .sName = "SerialNumberFormat", .sTrans = "0x90000000:Format 1|0xa0000000:Format 2|"},
    {.Tag = 0x0016, .sName = "Unknown", .SubDecodeProc = DecodeCanonTag0x0016},
    {.Tag = 0x0017, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "Unknown"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = 0x001A, .sName = "SuperMacro", .sTrans = "0:Off |1:On 1|2:On 2|"},
    {.Tag = 0x001B, .sName = "Unknown"},
    {.Tag = 0x001C, .sName = "DateStampMode", .sTrans = "0:Off        |1:Date       |2:Date & Time|"},
    {.Tag = 0x001D, .sName = "MyColors", .SubDecodeProc = DecodeCanonMyColors},
    {.Tag = 0x001E, .sName = "FirmwareRevision", .TransProc = TranslateVersionRev},
    {.Tag = 0x001F, .sName = "Unknown"},
    {.Tag = 0x0022, .sName = "Unknown"},
    {.Tag = 0x0023, .sName = "Categories", .sTrans2 = "b0:People |b1:Scenery|b2:Events |b3:User 1 |b4:User 2 |b5:User 3 |", .sFormat = "R|8, ||"},
    {.Tag = 0x0024, .sName = "FaceDetect1", .SubDecodeProc = DecodeCanonFaceDetect1},
    {.Tag = 0x0025, .sName = "FaceDetect2", .SubDecodeProc = DecodeCanonFaceDetect2},
    {.Tag = 0x0026, .sName = "CanonAFInfo2", .TypeCode = ftShort, .SubDecodeProc = DecodeCanonAFInfo2},
    {.Tag = 0x0027, .sName = "Unknown"},
    {.Tag = 0x0028, .sName = "Unknown"},
    {.Tag = 0x002D, .sName = "Unknown"},
    {.Tag = 0x002E, .sName = "Unknown"},
    {.Tag = 0x002F, .sName = "Unknown"},
    {.Tag = 0x0031, .sName = "Unknown"},
    {.Tag = 0x0080, .sName = "Unknown"},
    {.Tag = 0x0081, .sName = "RawDataOffset"},
    {.Tag = 0x0082, .sName = "Unknown"},
    {.Tag = 0x0083, .sName = "OriginalDecisionData"},
    {.Tag = 0x0090, .sName = "CustomFunctions", .SubDecodeProc = DecodeCanonCustomFunctions0x0090},
    {.Tag = 0x0091, .sName = "PersonalFunctions", .SubDecodeProc = DecodeCanonPersonalFunctions},
    {.Tag = 0x0092, .sName = "PersonalFunctionsValues", .SubDecodeProc = DecodeCanonPersonalFunctionValues},
    {.Tag = 0x0093, .sName = "FileInfo", .SubDecodeProc = DecodeCanonFileInfo},
    {.Tag = 0x0094, .sName = "AFPointsInFocus1D", .sKey = "AF Points In Focus 1D", .TypeCode = ftByte, .TransProc = TranslateBitFlags},
    {.Tag = 0x0095, .sName = "LensType"},
    {.Tag = 0x0096, .sName = "InternalSerialNumber"},
    {.Tag = 0x0097, .sName = "DustRemovalData"},
    {.Tag = 0x0098, .sName = "CropInfo"},
    {.Tag = 0x0099, .sName = "CustomFunctions2", .SubDecodeProc = DecodeCanonCustomFunctions2},
    {.Tag = 0x009A, .sName = "AspectInfo", .SubDecodeProc = DecodeCanonAspectInfo},
    {.Tag = 0x00A0, .sName = "ColorInfo", .TypeCode = ftSShort, .SubDecodeProc = DecodeCanonColorInfo0x00a0},
    {.Tag = 0x00A1, .sName = "ToneCurveTable"},
    {.Tag = 0x00A2, .sName = "SharpnessTable"},
    {.Tag = 0x00A3, .sName = "SharpnessFreqTable"},
    {.Tag = 0x00A4, .sName = "WhiteBalanceTable"},
}, kUnknownRows<0x00A5, 0x00A8>, {
    {.Tag = 0x00A9, .sName = "ColorBalance", .SubDecodeProc = DecodeCanonColorBalance0x00a9},
    {.Tag = 0x00AA, .sName = "MeasuredColor", .SubDecodeProc = DecodeCanonMeasuredColor},
    {.Tag = 0x00AB, .sName = "Unknown"},
    {.Tag = 0x00AC, .sName = "Unknown"},
    {.Tag = 0x00AE, .sName = "ColorTemperature"},
    {.Tag = 0x00B0, .sName = "FlagsInfo", .SubDecodeProc = DecodeCanonFlagsInfo},
    {.Tag = 0x00B1, .sName = "ModifiedInfo", .SubDecodeProc = DecodeCanonModifiedInfo},
    {.Tag = 0x00B2, .sName = "ToneCurveMatching"},
    {.Tag = 0x00B3, .sName = "WhiteBalanceMatching"},
    {.Tag = 0x00B4, .sName = "ColorSpace", .sTrans = "1:sRGB    |2:AdobeRGB|"},
    {.Tag = 0x00B5, .sName = "Unknown"},
    {.Tag = 0x00B6, .sName = "PreviewImageInfo", .SubDecodeProc = DecodeCanonPreviewImageInfo},
    {.Tag = 0x00C0, .sName = "Unknown"},
    {.Tag = 0x00C1, .sName = "Unknown"},
    {.Tag = 0x00D0, .sName = "VRDOffset"},
    {.Tag = 0x00E0, .sName = "SensorInfo", .TypeCode = ftSShort, .SubDecodeProc = DecodeCanonSensorInfo},
    {.Tag = 0x4001, .sName = "ColorBalance1", .sKey = "Color Balance 1",
     .sModelList = "Canon EOS 20D#|"
                   "Canon EOS 350D DIGITAL|"
                   "Canon EOS DIGITAL REBEL XT#|"
                   "Canon EOS Kiss Digital N|",
     .SubDecodeProc = DecodeCanonColorBalance1},
    {.Tag = 0x4001, .sName = "ColorBalance2", .sKey = "Color Balance 2", .sModelList = "Canon EOS-1D Mark II#|Canon EOS-1Ds Mark II#|", .SubDecodeProc = DecodeCanonColorBalance2},
    {.Tag = 0x4001, .sName = "ColorBalance3", .sKey = "Color Balance 3",
     .sModelList = "Canon EOS 30D|"
                   "Canon EOS 400D DIGITAL|"
                   "Canon EOS 5D#|"
                   "Canon EOS DIGITAL REBEL XTi|"
                   "Canon EOS K236|"
                   "Canon EOS Kiss Digital X|"
                   "Canon EOS-1D Mark II N|"
                   "Canon EOS-K232|"
                   "EOS Kiss Digital X|",
     .SubDecodeProc = DecodeCanonColorBalance3},
    {.Tag = 0x4001, .sName = "ColorBalance4", .sKey = "Color Balance 4",
     .sModelList = "Canon EOS-1D Mark III|"
                   "Canon EOS-1D Mark IV|"
                   "Canon EOS-1Ds Mark III|"
                   "Canon EOS 5D Mark II|"
                   "Canon EOS 7D|"
                   "Canon EOS 40D|"
                   "Canon EOS 50D|"
                   "Canon EOS 60D|"
                   "Canon EOS 450D|"
                   "Canon EOS 500D|"
                   "Canon EOS 550D|"
                   "Canon EOS 1000D|"
                   "Canon EOS DIGITAL REBEL XS|"
                   "Canon EOS DIGITAL REBEL XSi|"
                   "Canon EOS Kiss F|"
                   "Canon EOS Kiss X2|"
                   "Canon EOS Kiss X3|"
                   "Canon EOS Kiss X4|"
                   "Canon EOS REBEL T1i|",
     .SubDecodeProc = DecodeCanonColorBalance4},
    {.Tag = 0x4001, .sName = "ColorBalancex", .sKey = "Color Balance x", .SubDecodeProc = DecodeCanonColorBalanceAuto},
    {.Tag = 0x4002, .sName = "CRWParam", .SubDecodeProc = DecodeCanonCRWParam},
    {.Tag = 0x4003, .sName = "ColorInfo", .SubDecodeProc = DecodeCanonColorInfo0x4003},
    {.Tag = 0x4004, .sName = "Unknown", .SubDecodeProc = DecodeCanonTag0x4004},
    {.Tag = 0x4008, .sName = "BlackLevel"},
    {.Tag = 0x4009, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x4010, .sName = "CustomPictureStyleFileName"},
    {.Tag = 0x4011, .sName = "Unknown", .SubDecodeProc = DecodeCanonTag0x4011},
    {.Tag = 0x4012, .sName = "Unknown"},
    {.Tag = 0x4013, .sName = "AFMicroAdj"},
}, kUnknownRows<0x4014, 0x4019>, {
    {.Tag = 0x4020, .sName = "Unknown"},
    {.Tag = 0x4021, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The record is four items of two bytes. The focal plane sizes are stored in thousandths of an
// inch, and 1 mm is 39.37 of these, so a raw 907 gives 907 / 39.37 = 23.04 mm. Both sizes go
// through TranslateCanonFocalPlaneSize rather than the general quotient routine, and
// FocalPlaneFits reads the same two items straight from the bytes. Moving or resizing items 0 to 3
// here therefore means changing the offset used there as well.
constinit tTagRow Rows_Canon_0x0002[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0002-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "FocalTypes", .sTrans = "0:n/a|1:Fixed|2:Zoom|"},
    {.Tag = 0x0001, .sName = "FocalLength", .TransProc = TranslateCanonFocalLength},
    {.Tag = 0x0002,
     .sName = "FocalPlaneXSize",
     .sFormat = "%s/39.37:#0.2f mm",
     .TransProc = TranslateCanonFocalPlaneSize},
    {.Tag = 0x0003,
     .sName = "FocalPlaneYSize",
     .sFormat = "%s/39.37:#0.2f mm",
     .TransProc = TranslateCanonFocalPlaneSize},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Four items without a known meaning, so the numbers are listed and nothing is translated. The
// range runs from 0x0000 to 0x0003, which leaves no item set aside for a size: unlike many tables
// below, item 0 is not formatted as a field count. To name an item, split the range around it and
// put a full row between the parts, so that the numbers still rise and none is listed twice.
constinit auto Rows_Canon_0x0003 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x0003-Directory", .sFormat = "Directory %.0f entries"},
}, kUnknownRows<0x0000, 0x0003>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Item 1 is one 16-bit slot that holds two signed bytes, which is why it alone gives a size and a
// type: the bytes 0x01 0xFF read as 1 and -1, where a single short would show one number with no
// meaning. The other items rely on the type the parent row gives, and Rows_Canon_1 lists tag
// 0x0005 as ftSShort. The direction list covers 0 to 4, where 4 is the 2x2 matrix and the others
// are single strips.
constinit tTagRow Rows_Canon_0x0005[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0005-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown", .sTrans = "1:Always 0x0001|"},
    {.Tag = 0x0001, .sName = "FramePostionXY", .ByteSize = 2, .TypeCode = ftSByte},
    {.Tag = 0x0002, .sName = "PanoramaFrame"},
    {.Tag = 0x0003, .sName = "LeftToRightOverlapp"},
    {.Tag = 0x0004, .sName = "TopToBottomOverlapp"},
    {.Tag = 0x0005, .sName = "PanoramaDirection", .sTrans = "0:Left to Right|1:Right to Left|2:Bottom to Top|3:Top to Bottom|4:2x2 Matrix (Clockwise)|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Four edges that frame the picture inside the thumbnail. The order is left, right, top, bottom,
// so both horizontal edges come before the vertical ones; the borders in Rows_Canon_0x00e0 run
// left, top, right, bottom instead. Code that takes these items as a rectangle has to pick them by
// number and cannot share an order with that table. No item here holds the record size: item 0 is
// already the left edge.
constinit tTagRow Rows_Canon_0x0013[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0013-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "LeftEdgeOfImageInThumnail"},
    {.Tag = 0x0001, .sName = "RightEdgeOfImageInThumnail"},
    {.Tag = 0x0002, .sName = "TopEdgeOfImageInThumnail"},
    {.Tag = 0x0003, .sName = "BottomEdgeOfImageInThumnail"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Two items are listed and neither has a format, a value list or a routine, so their numbers
// appear as read. The rows still matter: they give both items a place in the table and a name,
// where the number alone would otherwise have to identify them.
constinit tTagRow Rows_Canon_0x0016[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0016-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Item 0 is the record length in bytes, and halving it gives the number of 16-bit fields: 32 / 2
// shows as 16 Fields, which matches the items 0x0000 to 0x000F listed here. The mode list jumps
// from 9 to 12, so 10 and 11 have no text. Item 7 is typed as signed and is therefore a row of its
// own between two ranges of unnamed items; folding it into a range would lose the sign, and a
// stored -1 would then read as 65535.
constinit auto Rows_Canon_0x001d = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x001d-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "InfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "MyColorMode",
     .sTrans = "0:Off|"
               "1:Positive Film  |"
               "2:Light Skin Tone|"
               "3:Dark Skin Tone |"
               "4:Vivid Blue     |"
               "5:Vivid Green    |"
               "6:Vivid Red      |"
               "7:Color Accent   |"
               "8:Color Swap     |"
               "9:Custom         |"
               "12:Vivid         |"
               "13:Neutral       |"
               "14:Sepia         |"
               "15:B&W           |"},
}, kUnknownRows<0x0003, 0x0006>, {
    {.Tag = 0x0007, .sName = "Unknown", .TypeCode = ftSShort},
}, kUnknownRows<0x0008, 0x000F>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// From item 8 on, an entry is a pair of signed shorts in 4 bytes, so the tag is an item number and
// not a two-byte index: item 9 lies four bytes after item 8, not two. The eight leading items take
// 16 bytes and the 35 pairs, 0x0008 to 0x002A, take 140, so a record with every listed item has
// 156 bytes and shows as 78 Fields. The first nine pairs carry face names. Positions are signed
// because they can lie on either side of zero.
constinit tTagRow Rows_Canon_0x0024[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0024-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "InfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "Unknown"},
    {.Tag = 0x0002, .sName = "FacesDetected"},
    {.Tag = 0x0003, .sName = "FaceDetectFrameWidth"},
    {.Tag = 0x0004, .sName = "FaceDetectFrameHeight"},
    {.Tag = 0x0005, .sName = "Unknown"},
    {.Tag = 0x0006, .sName = "Unknown"},
    {.Tag = 0x0007, .sName = "Unknown"},
    {.Tag = 0x0008, .sName = "Face0Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0009, .sName = "Face1Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "Face2Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000B, .sName = "Face3Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "Face4Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000D, .sName = "Face5Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000E, .sName = "Face6Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x000F, .sName = "Face7Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "Face8Position", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0011, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0012, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0013, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0014, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0015, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0016, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0017, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0018, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0019, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001A, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001B, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001C, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001D, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001E, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x001F, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0020, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0021, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0022, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0023, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0024, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0025, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0026, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0027, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0028, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x0029, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = 0x002A, .sName = "Unknown", .ByteSize = 4, .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Item 0 is shown as it stands, without the division by 2 that the InfoSize item of
// Rows_Canon_0x0024 gets, so a stored 14 reads as 14 Fields. The two tables also place the face
// count alike, at item 2, but item 1 differs: here it is the face width, there it has no meaning.
// Rows cannot be copied from one table to the other by number alone.
constinit auto Rows_Canon_0x0025 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x0025-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "InfoSize", .sFormat = "%s Fields"},
    {.Tag = 0x0001, .sName = "FaceWidth"},
    {.Tag = 0x0002, .sName = "FacesDetected"},
}, kUnknownRows<0x0003, 0x000D>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Items 8 to 0x000B are lists with one value per AF point, so their length is not fixed by the
// row: with 45 points, the widths fill 90 bytes and the heights start after them.
// DecodeCanonAFInfo2 starts the count at 1 and item 2, NumAFPoints, comes early enough to supply
// the real one. Keep item 2 before item 8. Items 0x000D to 0x000F differ between EOS and other
// models, and for each the row with the model list stands before the general row.
constinit tTagRow Rows_Canon_0x0026[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0026-Directory", .sFormat = "Directory %.0f entries"},
    {.Tag = 0x0000, .sName = "AFInfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "AFMode", .sTrans = "0:Off (Manual Focus)|2:Single-point AF   |4:Multi-point AF    |5:Face Detect AF    |7:Zone AF           |8:AF Point Expansion|9:Spot AF           |"},
    {.Tag = 0x0002, .sName = "NumAFPoints"},
    {.Tag = 0x0003, .sName = "ValidAFPoints"},
    {.Tag = 0x0004, .sName = "CanonImageWidth"},
    {.Tag = 0x0005, .sName = "CanonImageWidth"},
    {.Tag = 0x0006, .sName = "AFImageWidth"},
    {.Tag = 0x0007, .sName = "AFImageHeight"},
    {.Tag = 0x0008, .sName = "AFAreaWidths", .TypeCode = ftSShort},
    {.Tag = 0x0009, .sName = "AFAreaHeights", .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "AFAreaXPositions", .TypeCode = ftSShort},
    {.Tag = 0x000B, .sName = "AFAreaYPositions", .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "AFPointsInFocus", .TransProc = TranslateBitList},
    {.Tag = 0x000D, .sName = "AFPointsSelected", .sModelList = "Canon EOS|", .TransProc = TranslateBitList},
    {.Tag = 0x000D, .sName = "Canon-0x0026-0x000d", .TransProc = TranslateBitList},
    {.Tag = 0x000E, .sName = "Canon-0x0026-0x000e", .sModelList = "Canon EOS|"},
    {.Tag = 0x000E, .sName = "Unknown"},
    {.Tag = 0x000F, .sName = "Unknown", .sModelList = "Canon EOS"},
    {.Tag = 0x000F, .sName = "PrimaryAFPoint"},
    {.Tag = 0x0010, .sName = "Unknown"},
    {.Tag = 0x0011, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Item 0 is the size and personal function n sits at item n + 1, so PF0 is item 0x0001 and PF31 is
// item 0x0020. A size of 66 shows as 33 Fields, the 32 functions and the size item itself. On is
// stored in two ways, as 1 and as 257, which is 0x0101 with both bytes set to 1; the second text
// keeps the number visible. The switches here have their settings in Rows_Canon_0x0092.
constinit tTagRow Rows_Canon_0x0091[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0091-Directory"},
    {.Tag = 0x0000, .sName = "PersonalInfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "PF0CustomFuncRegistration", .sKey = "PF0 Custom Func Registration", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0002, .sName = "PF1DisableShootingModes", .sKey = "PF1 Disable Shooting Modes", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0003, .sName = "PF2DisableMeteringModes", .sKey = "PF2 Disable Metering Modes", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0004, .sName = "PF3ManualExposureMetering", .sKey = "PF3 Manual Exposure Metering", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0005, .sName = "PF4ExposureTimeLimits", .sKey = "PF4 Exposure Time Limits", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0006, .sName = "PF5ApertureLimits", .sKey = "PF5 Aperture Limits", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0007, .sName = "PF6PresetShootingModes", .sKey = "PF6 Preset Shooting Modes", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0008, .sName = "PF7BracketContinuousShoot", .sKey = "PF7 Bracket Continuous Shoot", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0009, .sName = "PF8SetBracketShots", .sKey = "PF8 Set Bracket Shots", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000A, .sName = "PF9ChangeBracketSequence", .sKey = "PF9 Change Bracket Sequence", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000B, .sName = "PF10RetainProgramShift", .sKey = "PF10 Retain Program Shift", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000C, .sName = "PF11Unused", .sKey = "PF11 Unused", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000D, .sName = "PF12Unused", .sKey = "PF12 Unused", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000E, .sName = "PF13DrivePriority", .sKey = "PF13 Drive Priority", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x000F, .sName = "PF14DisableFocusSearch", .sKey = "PF14 Disable Focus Search", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0010, .sName = "PF15DisableAFAssistBeam", .sKey = "PF15 Disable AF Assist Beam", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0011, .sName = "PF16AutoFocusPointShoot", .sKey = "PF16 Auto Focus Point Shoot", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0012, .sName = "PF17DisableAFPointSel", .sKey = "PF17 Disable AF Point Sel", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0013, .sName = "PF18EnableAutoAFPointSel", .sKey = "PF18 Enable Auto AF Point Sel", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0014, .sName = "PF19ContinuousShootSpeed", .sKey = "PF19 Continuous Shoot Speed", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0015, .sName = "PF20LimitContinousShots", .sKey = "PF20 Limit Continous Shots", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0016, .sName = "PF21EnableQuietOperation", .sKey = "PF21 Enable Quiet Operation", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0017, .sName = "PF22Unused", .sKey = "PF22 Unused", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0018, .sName = "PF23SetTimerLengths", .sKey = "PF23 Set Timer Lengths", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0019, .sName = "PF24LightLCDDuringBulb", .sKey = "PF24 Light LCD During Bulb", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001A, .sName = "PF25DefaultClearSettings", .sKey = "PF25 Default Clear Settings", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001B, .sName = "PF26ShortenReleaseLag", .sKey = "PF26 Shorten Release Lag", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001C, .sName = "PF27ReverseDialRotation", .sKey = "PF27 Reverse Dial Rotation", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001D, .sName = "PF28NoQuickDialExpComp", .sKey = "PF28 No Quick Dial Exp Comp", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001E, .sName = "PF29QuickDialSwitchOff", .sKey = "PF29 Quick Dial Switch Off", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x001F, .sName = "PF30EnlargementMode", .sKey = "PF30 Enlargement Mode", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = 0x0020, .sName = "PF31OriginalDecisionData", .sKey = "PF31 Original Decision Data", .sTrans = "0:Off|1:On|257:On (257)|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Unlike in Rows_Canon_0x0091, the item number does not follow from the function number. PF4 has a
// minimum and a maximum and takes items 4 and 5, PF5 takes 6 and 7, and so PF8 is at item 8 and
// PF19 at 9 and 0x000A. Functions that are a plain switch have no item here. Exposure times and
// apertures are stored as codes with different scales, hence TranslateStopCodeB for the PF4 items
// and TranslateStopCodeA for the PF5 items.
constinit tTagRow Rows_Canon_0x0092[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0092-Directory"},
    {.Tag = 0x0000, .sName = "PersonalInfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "PF1Value", .sKey = "PF1 Value"},
    {.Tag = 0x0002, .sName = "PF2Value", .sKey = "PF2 Value"},
    {.Tag = 0x0003, .sName = "PF3Value", .sKey = "PF3 Value"},
    {.Tag = 0x0004, .sName = "PF4ExposureTimeMin", .sKey = "PF4 Exposure Time Min", .TransProc = TranslateStopCodeB},
    {.Tag = 0x0005, .sName = "PF4ExposureTimeMax", .sKey = "PF4 Exposure Time Max", .TransProc = TranslateStopCodeB},
    {.Tag = 0x0006, .sName = "PF5ApertureMin", .sKey = "PF5 Aperture Min", .TransProc = TranslateStopCodeA},
    {.Tag = 0x0007, .sName = "PF5ApertureMax", .sKey = "PF5 Aperture Max", .TransProc = TranslateStopCodeA},
    {.Tag = 0x0008, .sName = "PF8BracketShots", .sKey = "PF8 Bracket Shots"},
    {.Tag = 0x0009, .sName = "PF19ShootingSpeedLow", .sKey = "PF19 Shooting Speed Low"},
    {.Tag = 0x000A, .sName = "PF19ShootingSpeedHigh", .sKey = "PF19 Shooting Speed High"},
    {.Tag = 0x000B, .sName = "PF20MaxContinousShots", .sKey = "PF20 Max Continous Shots"},
    {.Tag = 0x000C, .sName = "PF23ShutterButtonTime", .sKey = "PF23 Shutter Button Time"},
    {.Tag = 0x000D, .sName = "PF23FELockTime", .sKey = "PF23 FE Lock Time"},
    {.Tag = 0x000E, .sName = "PF23PostReleaseTime", .sKey = "PF23 Post Release Time"},
    {.Tag = 0x000F, .sName = "PF25AEMode", .sKey = "PF25 AE Mode"},
    {.Tag = 0x0010, .sName = "PF25MeteringMode", .sKey = "PF25 Metering Mode"},
    {.Tag = 0x0011, .sName = "PF25DriveMode", .sKey = "PF25 Drive Mode"},
    {.Tag = 0x0012, .sName = "PF25AFMode", .sKey = "PF25 AF Mode"},
    {.Tag = 0x0013, .sName = "PF25AFPointSel", .sKey = "PF25 AF Point Sel"},
    {.Tag = 0x0014, .sName = "PF25ImageSize", .sKey = "PF25 Image Size"},
    {.Tag = 0x0015, .sName = "PF25WBMode", .sKey = "PF25 WB Mode"},
    {.Tag = 0x0016, .sName = "PF25Parameters", .sKey = "PF25 Parameters"},
    {.Tag = 0x0017, .sName = "PF25ColorMatrix", .sKey = "PF25 Color Matrix"},
    {.Tag = 0x0018, .sName = "PF27Value", .sKey = "PF27 Value"},
    {.Tag = 0x0019, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The tags are byte offsets, which is why they are even: the image number at 2 takes four bytes
// and the next item is at 6. Lists that give n/a for both -1 and 65535 cover the same bits 0xFFFF
// read as signed or unsigned. MacroMagnification is exp((75 - v) * ln(2) * 3 / 40): a raw 75 gives
// exp(0) = 1, and a raw 35 gives 40 * 3 / 40 = 3 doublings, so 8.
constinit auto Rows_Canon_0x0093 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x0093-Directory"},
    {.Tag = 0x0000, .sName = "CanonFileInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0002, .sName = "ImageNumber/ShutterCount", .ByteSize = 4, .TypeCode = ftLong, .TransProc = TranslateFileNumber},
    {.Tag = 0x0006, .sName = "BracketMode", .sTrans = "0:Off|1:AEB|2:FEB|3:ISO|4:WB|"},
    {.Tag = 0x0008, .sName = "BracketValue", .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "BracketShotNumber"},
    {.Tag = 0x000C, .sName = "RawJpgQuality", .sTrans = "0:n/a|-1:n/a|1:Economy|2:Normal|3:Fine|4:RAW|5:Superfine|65535:n/a|"},
    {.Tag = 0x000E, .sName = "RawJpgSize",
     .sTrans = kCanonImageSizeListNa},
    {.Tag = 0x0010, .sName = "NoiseReduction", .sTrans = "-1:n/a|0:Off|1:On (mode 1)|2:On (mode 2)|3:On (mode 3)|4:On (mode 4)|65535:n/a|"},
    {.Tag = 0x0012, .sName = "WBBracketMode", .sTrans = "0:Off|1:On (shift AB)|2:On (shift GM)|"},
    {.Tag = 0x0014, .sName = "Unknown"},
    {.Tag = 0x0016, .sName = "Unknown"},
    {.Tag = 0x0018, .sName = "WBBracketValueAB"},
    {.Tag = 0x001A, .sName = "WBBracketValueGM"},
    {.Tag = 0x001C, .sName = "FilterEffect", .sTrans = "-1:n/a  |0:None  |1:Yellow|2:Orange|3:Red   |4:Green |65535:n/a|"},
    {.Tag = 0x001E, .sName = "ToningEffect", .sTrans = "-1:n/a  |0:None  |1:Sepia |2:Blue  |3:Purple|4:Green |65535:n/a|"},
    {.Tag = 0x0020, .sName = "MacroMagnification", .sFormat = "exp((75-%s)*ln(2)*3/40)", .TransProc = TranslateFormula},
    {.Tag = 0x0022, .sName = "Unknown"},
    {.Tag = 0x0024, .sName = "Unknown"},
    {.Tag = 0x0026, .sName = "LiveViewShooting", .sTrans = "0:Off|1:On |"},
}, kUnknownRows<0x0028, 0x0036, 2>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Canon-0x0099: custom function F of the grouped record has its rows at
// 0x100000 + F * 0x100 + item; item 0 is the function number, items 1 and up
// its values.
constinit tTagRow Rows_Canon_0x0099[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x0099-Directory"},
    {.Tag = 0x0000, .sName = "CanonCustom2InfoLength", .sFormat = "%s/4:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "SectionCount", .sFormat = "%s Sections"},
    {.Tag = 0x0010, .sName = "Section-1", .sFormat = "Section %s"},
    {.Tag = 0x0011, .sName = "Section-1Bytes", .sFormat = "%s Bytes"},
    {.Tag = 0x0012, .sName = "Section-1TagCount", .sFormat = "%s Tags"},
    {.Tag = 0x0020, .sName = "Section-2", .sFormat = "Section %s"},
    {.Tag = 0x0021, .sName = "Section-2Bytes", .sFormat = "%s Bytes"},
    {.Tag = 0x0022, .sName = "Section-2TagCount", .sFormat = "%s Tags"},
    {.Tag = 0x0030, .sName = "Section-3", .sFormat = "Section %s"},
    {.Tag = 0x0031, .sName = "Section-3Bytes", .sFormat = "%s Bytes"},
    {.Tag = 0x0032, .sName = "Section-3TagCount", .sFormat = "%s Tags"},
    {.Tag = 0x0040, .sName = "Section-4", .sFormat = "Section %s"},
    {.Tag = 0x0041, .sName = "Section-4Bytes", .sFormat = "%s Bytes"},
    {.Tag = 0x0042, .sName = "Section-4TagCount", .sFormat = "%s Tags"},
    {.Tag = 0x110100, .sName = "ExposureLevelIncrements", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110101, .sName = "ExposureLevelIncrements", .sModelList = "EOS 40D|", .sTrans = "0:1/3-stop|1:1-stop|"},
    {.Tag = 0x110101, .sName = "ExposureLevelIncrements", .sModelList = "EOS-1D Mark III|", .sTrans = "0:1/3-stop set, 1/3-stop comp|1:1-stop set, 1/3-stop comp|2:1/2-stop set, 1/2-stop comp|"},
    {.Tag = 0x110101, .sName = "ExposureLevelIncrements", .sTrans = "0:1/3-stop|1:1/2-stop|"},
    {.Tag = 0x110200, .sName = "ISOSpeedIncrements", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110201, .sName = "ISOSpeedIncrements", .sTrans = "0:1/3-stop|1:1-stop|"},
    {.Tag = 0x110300, .sName = "ISOExpansion", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110301, .sName = "ISOExpansion", .sModelList = "EOS-1D Mark III|EOS-1D Mark IV|EOS-1Ds Mark III|", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x110301, .sName = "ISOExpansion", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x110302, .sName = "ISOExpansionMax", .sModelList = "EOS-1D Mark III|EOS-1D Mark IV|EOS-1Ds Mark III|", .TransProc = TranslateIsoCode},
    {.Tag = 0x110303, .sName = "ISOExpansionMin", .sModelList = "EOS-1D Mark III|EOS-1D Mark IV|EOS-1Ds Mark III|", .TransProc = TranslateIsoCode},
    {.Tag = 0x110400, .sName = "AEBAutoCancel", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110401, .sName = "AEBAutoCancel", .sTrans = "0:On|1:Off|"},
    {.Tag = 0x110500, .sName = "AEBSequence", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110501, .sName = "AEBSequence", .sTrans = "0:0,-,+|1:-,0,+|2:+,0,-|"},
    {.Tag = 0x110600, .sName = "AEBShotCount", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110601, .sName = "AEBShotCount", .sTrans = "0:3|1:2|2:5|3:7|"},
    {.Tag = 0x110602, .sName = "Unknown"},
    {.Tag = 0x110700, .sName = "SpotMeterLinkToAFPoint", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110701, .sName = "SpotMeterLinkToAFPoint", .sTrans = "0:Disable (use center AF point)|1:Enable (use active AF point)|"},
    {.Tag = 0x110800, .sName = "SafetyShift", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110801, .sName = "SafetyShift", .sTrans = "0:Disable|1:Enable (Tv/Av)|2:Enable (ISO speed)|"},
    {.Tag = 0x110900, .sName = "UsableShootingModes", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110901, .sName = "UsableShootingModes", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x110902, .sName = "UsableShootingModesFlags", .TransProc = TranslateBitString},
    {.Tag = 0x110A00, .sName = "UsableMeteringModes", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110A01, .sName = "UsableMeteringModes", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x110A02, .sName = "UsableMeteringModesFlags", .TransProc = TranslateBitString},
    {.Tag = 0x110B00, .sName = "ExposureModeInManual", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110B01, .sName = "ExposureModeInManual", .sTrans = "0:Specified metering mode|1:Evaluative metering|2:Partial metering|3:Spot metering|4:Center-weighted average|"},
    {.Tag = 0x110C00, .sName = "ShutterSpeedRange", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110C01, .sName = "ShutterSpeedRange", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x110C02, .sName = "ShutterSpeedRangeHi", .sFormat = "exp(-(%s/8-7)*ln(2)) |expotime |", .TransProc = TranslateFormula},
    {.Tag = 0x110C03, .sName = "ShutterSpeedRangeLo", .sFormat = "exp(-(%s/8-7)*ln(2)) |expotime |", .TransProc = TranslateFormula},
    {.Tag = 0x110D00, .sName = "ApertureRange", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110D01, .sName = "ApertureRange", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x110D02, .sName = "ApertureRangeClosed", .sFormat = "exp((%s/8-1)*ln(2)/2)|#.0f", .TransProc = TranslateFormula},
    {.Tag = 0x110D03, .sName = "ApertureRangeOpen", .sFormat = "exp((%s/8-1)*ln(2)/2)|#.0f", .TransProc = TranslateFormula},
    {.Tag = 0x110E00, .sName = "ApplyShootingMeteringMode", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110E01, .sName = "ApplyShootingMeteringMode", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x110E02, .sName = "ApplyShootingMeteringModeD2"},
    {.Tag = 0x110E03, .sName = "ApplyShootingMeteringModeD3"},
    {.Tag = 0x110E04, .sName = "ApplyShootingMeteringModeD4"},
    {.Tag = 0x110E05, .sName = "ApplyShootingMeteringModeD5"},
    {.Tag = 0x110E06, .sName = "ApplyShootingMeteringModeD6"},
    {.Tag = 0x110E07, .sName = "ApplyShootingMeteringModeD7"},
    {.Tag = 0x110E08, .sName = "ApplyShootingMeteringModeD8"},
    {.Tag = 0x110F00, .sName = "FlashSyncSpeedAv", .sFormat = "Tag Number: %s"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "40D|", .sTrans = "0:Auto       |1:1/250 Fixed|"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "50D|60D|7D|", .sTrans = "0:Auto           |1:1/250-1/60 Auto|2:1/250 Fixed    |"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "450D|1000D|Kiss F|Kiss X2|XS|XSi|", .sTrans = "0:Auto        |1:1/200 Fixed |"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "5D Mark II|500D|550D|Kiss X3|Kiss X4|T1i|T2i|", .sTrans = "0:Auto           |1:1/200-1/60 Auto|2:1/200 Fixed    |"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "EOS-1D Mark IV|", .sTrans = "0:Auto           |1:1/300-1/60 Auto|2:1/300 Fixed    |"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv", .sModelList = "1D Mark III", .sTrans = "0:Auto       |1:1/300 Fixed|"},
    {.Tag = 0x110F01, .sName = "FlashSyncSpeedAv"},
    {.Tag = 0x111000, .sName = "FEMicroadjustment", .sFormat = "Tag Number: %s"},
    {.Tag = 0x111001, .sName = "FEMicroadjustment", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x111002, .sName = "FEMicroadjustmentD2"},
    {.Tag = 0x111003, .sName = "FEMicroadjustmentD3"},
    {.Tag = 0x111004, .sName = "FEMicroadjustmentD4"},
    {.Tag = 0x111100, .sName = "AEMicroadjustment", .sFormat = "Tag Number: %s"},
    {.Tag = 0x111101, .sName = "AEMicroadjustment", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x111102, .sName = "AEMicroadjustmentD2"},
    {.Tag = 0x111103, .sName = "AEMicroadjustmentD3"},
    {.Tag = 0x111104, .sName = "AEMicroadjustmentD4"},
    {.Tag = 0x120100, .sName = "LongExposureNoiseReduction", .sFormat = "Tag Number: %s"},
    {.Tag = 0x120101, .sName = "LongExposureNoiseReduction", .sTrans = "0:Off |1:Auto|2:On  |"},
    {.Tag = 0x120200, .sName = "HighISONoiseReduction", .sFormat = "Tag Number: %s"},
    {.Tag = 0x120201, .sName = "HighISONoiseReduction",
     .sModelList = "EOS-1D Mark IV|"
                   "EOS 5D Mark II|"
                   "EOS 7D|"
                   "EOS 50D|"
                   "EOS 60D|"
                   "EOS 500D|"
                   "EOS 550D|"
                   "EOS REBEL T1i|"
                   "EOS REBEL T2i|"
                   "EOS REBEL T3i|",
     .sTrans = kCanonStrengthList},
    {.Tag = 0x120201, .sName = "HighISONoiseReduction", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x120300, .sName = "HighlightTonePriority", .sFormat = "Tag Number: %s"},
    {.Tag = 0x120301, .sName = "HighlightTonePriority", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x120400, .sName = "AutoLightingOptimizer", .sFormat = "Tag Number: %s"},
    {.Tag = 0x120401, .sName = "AutoLightingOptimizer",
     .sModelList = "EOS-1D Mark IV|"
                   "EOS 5D Mark II|"
                   "EOS 50D|"
                   "EOS 500D|"
                   "EOS Kiss X3|"
                   "EOS REBEL T1i|",
     .sTrans = kCanonStrengthList},
    {.Tag = 0x120401, .sName = "AutoLightingOptimizer", .sTrans = "0:Enable|1:Disable|"},
    {.Tag = 0x120500, .sName = "Unknown", .sFormat = "Tag Number: %s"},
    {.Tag = 0x120501, .sName = "Unknown"},
    {.Tag = 0x130400, .sName = "ETTLII", .sFormat = "Tag Number: %s"},
    {.Tag = 0x130401, .sName = "ETTLII", .sKey = "E-TTL II", .sTrans = "0:Evaluative|1:Average|"},
    {.Tag = 0x130500, .sName = "ShutterCurtainSync", .sFormat = "Tag Number: %s"},
    {.Tag = 0x130501, .sName = "ShutterCurtainSync", .sTrans = "0:1st-curtain sync|1:2nd-curtain sync|"},
    {.Tag = 0x130600, .sName = "FlashFiring", .sFormat = "Tag Number: %s"},
    {.Tag = 0x130601, .sName = "FlashFiring", .sTrans = "0:Fires|1:Does not fire|"},
    {.Tag = 0x140700, .sName = "ViewInfoDuringExposure", .sFormat = "Tag Number: %s"},
    {.Tag = 0x140701, .sName = "ViewInfoDuringExposure", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x140800, .sName = "LCDIlluminationDuringBulb", .sFormat = "Tag Number: %s"},
    {.Tag = 0x140801, .sName = "LCDIlluminationDuringBulb", .sTrans = "0:Off|1:On|"},
    {.Tag = 0x140900, .sName = "InfoButtonWhenShooting", .sFormat = "Tag Number: %s"},
    {.Tag = 0x140901, .sName = "InfoButtonWhenShooting", .sTrans = "0:Displays camera settings   |1:Displays shooting functions|"},
    {.Tag = 0x150100, .sName = "USMLensElectronicMF", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150101, .sName = "USMLensElectronicMF", .sTrans = "0:Enable after one-shot AF |1:Disable after one-shot AF|2:Disable in AF mode       |"},
    {.Tag = 0x150200, .sName = "AIServoTrackingSensitivity", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150201, .sName = "AIServoTrackingSensitivity", .sTrans = "-2:Slow       |-1:Medium Slow|254:Slow (-2)  |255:Medium Slow (-1)|0:Standard     |1:Medium Fast  |2:Fast         |"},
    {.Tag = 0x150300, .sName = "AIServoImagePriority", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150301, .sName = "AIServoImagePriority", .sTrans = "0:1: AF, 2: Tracking        |1:1: AF, 2: Drive speed     |2:1: Release, 2: Drive speed|"},
    {.Tag = 0x150400, .sName = "AIServoTrackingMethod", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150401, .sName = "AIServoTrackingMethod", .sTrans = "0:Main focus point priority|1:Continuous AF track priority|"},
    {.Tag = 0x150500, .sName = "LensDriveNoAF", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150501, .sName = "LensDriveNoAF", .sTrans = "0:Focus search on|1:Focus search off|"},
    {.Tag = 0x150600, .sName = "LensAFStopButton", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150601, .sName = "LensAFStopButton", .sTrans = "0:AF stop  |1:AF start |2:AE lock  |3:AF point: M->Auto/Auto->ctr|4:One Shot <-> AI servo|5:IS start |6:Switch to registered AF point|"},
    {.Tag = 0x150700, .sName = "AFMicroadjustment", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150701, .sName = "AFMicroadjustment", .sTrans = "0:Disable       |1:Adjust all by same amount|2:Adjust by lens|"},
    {.Tag = 0x150702, .sName = "AFMicroadjustmentD2"},
    {.Tag = 0x150703, .sName = "AFMicroadjustmentD3"},
    {.Tag = 0x150704, .sName = "AFMicroadjustmentD4"},
    {.Tag = 0x150705, .sName = "AFMicroadjustmentD5"},
    {.Tag = 0x150800, .sName = "AFExpansionWithSelectedPoint", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150801, .sName = "AFExpansionWithSelectedPoint", .sModelList = "EOS 5D Mark II|", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x150801, .sName = "AFExpansionWithSelectedPoint", .sTrans = "0:Disable|1:Enable (left/right assist points)|2:Enable (surrounding assist points)|"},
    {.Tag = 0x150900, .sName = "SelectableAFPoint", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150901, .sName = "SelectableAFPoint", .sTrans = "0:19 points     |1:Inner 9 points|2:Outer 9 points|"},
    {.Tag = 0x150A00, .sName = "SwitchToRegisteredAFPoint", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150A01, .sName = "SwitchToRegisteredAFPoint", .sModelList = "EOS-1D Mark III|EOS-1D Mark IV|", .sTrans = "0:Disable|1:Switch with multi-controller|2:Only while AEL is pressed   |"},
    {.Tag = 0x150A01, .sName = "SwitchToRegisteredAFPoint", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x150B00, .sName = "AFPointAutoSelection", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150B01, .sName = "AFPointAutoSelection", .sTrans = "0:Control-direct:disable/Main:enable |1:Control-direct:disable/Main:disable|2:Control-direct:enable/Main:enable  |"},
    {.Tag = 0x150C00, .sName = "AFPointDisplayDuringFocus", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150C01, .sName = "AFPointDisplayDuringFocus", .sTrans = "0:On |1:Off|2:On (when focus achieved)|"},
    {.Tag = 0x150D00, .sName = "AFPointBrightness", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150D01, .sName = "AFPointBrightness", .sTrans = "0:Normal|1:Brighter|"},
    {.Tag = 0x150E00, .sName = "AFAssistBeam", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150E01, .sName = "AFAssistBeam", .sModelList = "EOS 1D Mark IV|", .sTrans = "0:Emits        |1:Does not emit|2:IR AF assist beam only|"},
    {.Tag = 0x150E01, .sName = "AFAssistBeam", .sTrans = "0:Emits        |1:Does not emit|2:Only ext. flash emits |3:IR AF assist beam only|"},
    {.Tag = 0x150F00, .sName = "AFPointSelectionMethod", .sFormat = "Tag Number: %s"},
    {.Tag = 0x150F01, .sName = "AFPointSelectionMethod", .sModelList = "EOS 60D|",
     .sTrans = "0:AF point button: Activate AF Sel; Rear dial: Select AF points|"
               "1:AF point button: Auto selection; Rear dial: Manual selection |"},
    {.Tag = 0x150F01, .sName = "AFPointSelectionMethod", .sTrans = "0:Normal|1:Multi-controller direct|2:Quick Control Dial direct|"},
    {.Tag = 0x151000, .sName = "SuperimposedDisplay", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151001, .sName = "SuperimposedDisplay", .sModelList = "Canon EOS 7D|", .sTrans = "0:Auto   |1:Enable |2:Disable|"},
    {.Tag = 0x151001, .sName = "SuperimposedDisplay", .sTrans = "0:On|1:Off|"},
    {.Tag = 0x151100, .sName = "AFDuringLiveView", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151101, .sName = "AFDuringLiveView", .sModelList = "Canon EOS 40D|", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x151101, .sName = "AFDuringLiveView", .sTrans = "0:Disable   |1:Quick Mode|2:Live Mode |"},
    {.Tag = 0x151200, .sName = "SelectAFAreaSelectMode", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151201, .sName = "SelectAFAreaSelectMode", .sTrans = "0:Disable        |1:Enable         |2:Register       |3:Select AF-modes|"},
    {.Tag = 0x151202, .sName = "SelectAFAreaSelectModeD2"},
    {.Tag = 0x151300, .sName = "ManualAFPointSelectPattern", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151301, .sName = "ManualAFPointSelectPattern", .sTrans = "0:Stops at AF area edges|1:Continuous            |"},
    {.Tag = 0x151400, .sName = "DisplayAllAFPoints", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151401, .sName = "DisplayAllAFPoints", .sTrans = "0:Enable |1:Disable|"},
    {.Tag = 0x151500, .sName = "FocusDisplayAIServoAndMF", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151501, .sName = "FocusDisplayAIServoAndMF", .sTrans = "0:Enable |1:Disable|"},
    {.Tag = 0x151600, .sName = "OrientationLinkedAFPoint", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151601, .sName = "OrientationLinkedAFPoint", .sTrans = "0:Same for verical and horizontal|1:Select different AF points     |"},
    {.Tag = 0x151700, .sName = "MultiControllerWhileMetering", .sFormat = "Tag Number: %s"},
    {.Tag = 0x151701, .sName = "MultiControllerWhileMetering", .sTrans = "0:Off               |1:AF point selection|"},
    {.Tag = 0x160F00, .sName = "MirrorLockup", .sFormat = "Tag Number: %s"},
    {.Tag = 0x160F01, .sName = "MirrorLockup", .sTrans = "0:Disable|1:Enable |2:Enable: Down with Set|"},
    {.Tag = 0x161000, .sName = "ContinuousShootingSpeed", .sFormat = "Tag Number: %s"},
    {.Tag = 0x161001, .sName = "ContinuousShootingSpeed", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x161002, .sName = "ContinuousShootingSpeedHi"},
    {.Tag = 0x161003, .sName = "ContinuousShootingSpeedLo"},
    {.Tag = 0x161100, .sName = "ContinuousShotLimit", .sFormat = "Tag Number: %s"},
    {.Tag = 0x161101, .sName = "ContinuousShotLimit", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x161102, .sName = "ContinuousShotLimit", .sFormat = "%2.0f shots"},
    {.Tag = 0x170100, .sName = "ShutterButtonAFOnButton", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170101, .sName = "ShutterButtonAFOnButton",
     .sModelList = "500D|550D|1000D|Kiss F|Kiss X3|Kiss X4|T1i|T2i|XS|",
     .sTrans = "0:AF/AE lock            |"
               "1:AE lock/AF            |"
               "2:AF/AF lock, No AE lock|"
               "3:AE/AF, No AE lock     |"},
    {.Tag = 0x170101, .sName = "ShutterButtonAFOnButton", .sModelList = "Canon EOS 60D|",
     .sTrans = "0:Metering start     |"
               "1:Metering + AF start|"
               "2:AE lock            |"
               "3:AF stop            |"
               "4:No function        |"},
    {.Tag = 0x170101, .sName = "ShutterButtonAFOnButton",
     .sTrans = "0:Metering + AF start|"
               "1:Metering + AF start/AF stop|"
               "2:Metering start/Meter + AF start|"
               "3:AE lock/Metering + AF start|"
               "4:Metering + AF start / disable|"},
    {.Tag = 0x170200, .sName = "AFOnAELockButtonSwitch", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170201, .sName = "AFOnAELockButtonSwitch", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x170300, .sName = "QuickControlDialInMeter", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170301, .sName = "QuickControlDialInMeter",
     .sTrans = "0:Exposure comp/Aperture                       |"
               "1:AF point selection                           |"
               "2:ISO speed                                    |"
               "3:AF point selection swapped with Exposure comp|"
               "4:ISO speed swapped with Exposure comp         |"},
    {.Tag = 0x170400, .sName = "SetButtonWhenShooting", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting", .sModelList = "40D|50D|5D Mark II|",
     .sTrans = "0:Normal (disabled)       |"
               "1:Image quality           |"
               "2:Picture style           |"
               "3:Menu display            |"
               "4:Image playback          |"
               "5:Quick control screen    |"
               "6:Record movie (Live View)|"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting", .sModelList = "60D|",
     .sTrans = "0:Normal (disabled)          |"
               "1:Image quality              |"
               "2:Picture style              |"
               "3:White balance              |"
               "4:Flash exposure compensation|"
               "5:Viewfinder leveling gauge  |"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting", .sModelList = "450D|550D|XSi|Kiss X2|Kiss X4|T2i|",
     .sTrans = "0:Normal (disabled)          |"
               "1:Image quality              |"
               "2:Flash exposure compensation|"
               "3:LCD monitor On/Off         |"
               "4:Menu display               |"
               "5:ISO speed                  |"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting", .sModelList = "1000D|XS#|Kiss F|",
     .sTrans = "0:LCD monitor On/Off         |"
               "1:Image quality              |"
               "2:Flash exposure compensation|"
               "3:Menu display               |"
               "4:Disabled                   |"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting", .sModelList = "500D|Kiss X3|T1i|",
     .sTrans = "0:Quick control screen       |"
               "1:Image quality              |"
               "2:Flash exposure compensation|"
               "3:LCD monitor On/Off         |"
               "4:Menu display               |"
               "5:Disabled                   |"},
    {.Tag = 0x170401, .sName = "SetButtonWhenShooting",
     .sTrans = "0:Normal (disabled)|"
               "1:White balance    |"
               "2:Image size       |"
               "3:ISO speed        |"
               "4:Picture style    |"
               "5:Record func. + media/folder|"
               "6:Menu display     |"
               "7:Image playback   |"},
    {.Tag = 0x170500, .sName = "ManualTv", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170501, .sName = "ManualTv", .sKey = "Manual Tv/Av For M", .sTrans = "0:Tv=Main/Av=Control|1:Tv=Control/Av=Main|"},
    {.Tag = 0x170600, .sName = "DialDirectionTvAv", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170601, .sName = "DialDirectionTvAv", .sTrans = "0:Normal  |1:Reversed|"},
    {.Tag = 0x170700, .sName = "AvSettingWithoutLens", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170701, .sName = "AvSettingWithoutLens", .sTrans = "0:Disable|1:Enable|"},
    {.Tag = 0x170800, .sName = "WBMediaImageSizeSetting", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170801, .sName = "WBMediaImageSizeSetting", .sTrans = "0:Rear LCD panel|1:LCD monitor|"},
    {.Tag = 0x170900, .sName = "LockMicrophoneButton", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170901, .sName = "LockMicrophoneButton", .sTrans = "0:Protect (hold:record memo)   |1:Record memo (protect:disable)|2:Play memo (hold:record memo) |"},
    {.Tag = 0x170A00, .sName = "ButtonFunctionControlOff", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170A01, .sName = "ButtonFunctionControlOff", .sTrans = "0:Normal (enable)|1:Disable main, Control, Multi-control|"},
    {.Tag = 0x170B00, .sName = "AssignFuncButton", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170B01, .sName = "AssignFuncButton",
     .sTrans = "0:LCD brightness             |"
               "1:Image quality              |"
               "2:Exposure comp./AEB setting |"
               "3:Image jump with main dial  |"
               "4:Live view function settings|"},
    {.Tag = 0x170C00, .sName = "CustomControls", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170C01, .sName = "CustomControlsD1"},
    {.Tag = 0x170C02, .sName = "CustomControlsD2"},
    {.Tag = 0x170C03, .sName = "CustomControlsD3"},
    {.Tag = 0x170C04, .sName = "CustomControlsD4"},
    {.Tag = 0x170C05, .sName = "CustomControlsD5"},
    {.Tag = 0x170C06, .sName = "CustomControlsD6"},
    {.Tag = 0x170C07, .sName = "CustomControlsD7"},
    {.Tag = 0x170C08, .sName = "CustomControlsD8"},
    {.Tag = 0x170C09, .sName = "CustomControlsD9"},
    {.Tag = 0x170C0A, .sName = "CustomControlsD10"},
    {.Tag = 0x170C0B, .sName = "CustomControlsD11"},
    {.Tag = 0x170C0C, .sName = "CustomControlsD12"},
    {.Tag = 0x170C0D, .sName = "CustomControlsD13"},
    {.Tag = 0x170C0E, .sName = "CustomControlsD14"},
    {.Tag = 0x170C0F, .sName = "CustomControlsD15"},
    {.Tag = 0x170C10, .sName = "CustomControlsD16"},
    {.Tag = 0x170C11, .sName = "CustomControlsD17"},
    {.Tag = 0x170C12, .sName = "CustomControlsD18"},
    {.Tag = 0x170C13, .sName = "CustomControlsD19"},
    {.Tag = 0x170C14, .sName = "CustomControlsD20"},
    {.Tag = 0x170C15, .sName = "CustomControlsD21"},
    {.Tag = 0x170C16, .sName = "CustomControlsD22"},
    {.Tag = 0x170C17, .sName = "CustomControlsD23"},
    {.Tag = 0x170C18, .sName = "CustomControlsD24"},
    {.Tag = 0x170C19, .sName = "CustomControlsD25"},
    {.Tag = 0x170D00, .sName = "StartMovieShooting", .sFormat = "Tag Number: %s"},
    {.Tag = 0x170D01, .sName = "StartMovieShooting", .sTrans = "0:Default (from LV)       |1:Quick start (FEL button)|"},
    {.Tag = 0x180B00, .sName = "FocusingScreen", .sFormat = "Tag Number: %s"},
    {.Tag = 0x180B01, .sName = "FocusingScreen", .sModelList = "EOS 40D|EOS 50D|EOS 60D|", .sTrans = "0:Ef-A|1:Ef-D|2:Ef-S|"},
    {.Tag = 0x180B01, .sName = "FocusingScreen", .sModelList = "EOS 5D Mark II|", .sTrans = "0:Eg-A|1:Eg-D|2:Eg-S|"},
    {.Tag = 0x180B01, .sName = "FocusingScreen", .sTrans = "0:Ec-CIV|1:Ec-A,B,C,CII,CIII,D,H,I,L|2:Ec-S|3:Ec-N,R|"},
    {.Tag = 0x180C00, .sName = "TimerLength", .sFormat = "Tag Number: %s"},
    {.Tag = 0x180C01, .sName = "TimerLength", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x180C02, .sName = "TimerLength 6s"},
    {.Tag = 0x180C03, .sName = "TimerLength 16s"},
    {.Tag = 0x180C04, .sName = "TimerLengthAfterRelease"},
    {.Tag = 0x180D00, .sName = "ShortReleaseTimeLag", .sFormat = "Tag Number: %s"},
    {.Tag = 0x180D01, .sName = "ShortReleaseTimeLag", .sTrans = "0:Disable|1:Enable |"},
    {.Tag = 0x180E00, .sName = "AddAspectRatioInfo", .sFormat = "Tag Number: %s"},
    {.Tag = 0x180E01, .sName = "AddAspectRatioInfo", .sTrans = "0:Off|1:6:6|2:3:4|3:4:5|4:6:7|5:10:12|6:5:7|"},
    {.Tag = 0x180F00, .sName = "AddOriginalDecisionData", .sFormat = "Tag Number: %s"},
    {.Tag = 0x180F01, .sName = "AddOriginalDecisionData", .sTrans = "0:Off|1:On |"},
    {.Tag = 0x181000, .sName = "LiveViewExposureSimulation", .sFormat = "Tag Number: %s"},
    {.Tag = 0x181001, .sName = "LiveViewExposureSimulation", .sTrans = "0:Disable (LCD auto adjust)  |1:Enable (simulates exposure)|"},
    {.Tag = 0x181100, .sName = "LCDDisplayAtPowerOn", .sFormat = "Tag Number: %s"},
    {.Tag = 0x181101, .sName = "LCDDisplayAtPowerOn", .sTrans = "0:Display                |1:Retain power off status|"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// In this list the text itself holds a colon: in 0:3:2 the value is 0 and the text is 3:2, so an
// entry ends its number at the first colon and the rest belongs to the text. The values are codes
// and not ratios, and they have gaps: 16:9 is 7 and 4:5 is 8, with nothing for 3 to 6. Item 0 is
// the aspect code, so this record has no size item in front.
constinit tTagRow Rows_Canon_0x009a[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x009a-Directory"},
    {.Tag = 0x0000, .sName = "Unknown", .sTrans = "0:3:2 |1:1:1 |2:4:3 |7:16:9|8:4:5 |"},
    {.Tag = 0x0001, .sName = "ImageWidth"},
    {.Tag = 0x0002, .sName = "ImageHeight"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The rows give no type because tag 0x00A0 itself is listed as ftSShort in Rows_Canon_1, which
// lets the shifts in items 0x000C and 0x000D go below zero. A length of 28 shows as 14 Fields,
// which matches items 0x0000 to 0x000D. The gain is stored in tenths, so 15 shows as 1.5x.
// Sharpness frequency, white balance and picture style use value lists shared with
// Rows_Canon_0x00b1; changing one of those lists changes the text of both tables.
constinit tTagRow Rows_Canon_0x00a0[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00a0-Directory"},
    {.Tag = 0x0000, .sName = "CanonColorInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "ToneCurve", .sTrans = "0:Standard|1:Manual  |2:Custom  |"},
    {.Tag = 0x0002, .sName = "Sharpness"},
    {.Tag = 0x0003, .sName = "SharpnessFrequency", .sTrans = kCanonSharpnessFrequencyList},
    {.Tag = 0x0004, .sName = "SensorRedLevel"},
    {.Tag = 0x0005, .sName = "SensorBlueLevel"},
    {.Tag = 0x0006, .sName = "WhiteBalanceRed"},
    {.Tag = 0x0007, .sName = "WhiteBalanceBlue"},
    {.Tag = 0x0008, .sName = "WhiteBalance", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0009, .sName = "ColorTemperature"},
    {.Tag = 0x000A, .sName = "PictureStyle", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x000B, .sName = "DigitalGain", .sFormat = "%s/10:#0.1fx", .TransProc = TranslateQuotientRule},
    {.Tag = 0x000C, .sName = "WBShiftAB"},
    {.Tag = 0x000D, .sName = "WBShiftGM"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// After the two-byte length, each item is a set of four 16-bit levels in the order red, green,
// green, blue, 8 bytes in all. Item n therefore starts at byte 2 + (n - 1) * 8, so the shade
// levels, item 3, start at byte 18. Ten sets and the length make 82 bytes, which shows as 41
// Fields: the count is in shorts and not in rows. Every item gives its size and type, as the item
// sizes are not equal.
constinit tTagRow Rows_Canon_0x00a9[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00a9-Directory"},
    {.Tag = 0x0000, .sName = "CanonColorInfoLength", .ByteSize = 2, .TypeCode = ftShort, .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "WB_RGGBLevelsAuto", .sKey = "WB RGGB Levels Auto", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "WB_RGGBLevelsDaylight", .sKey = "WB RGGB Levels Daylight", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0003, .sName = "WB_RGGBLevelsShade", .sKey = "WB RGGB Levels Shade", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0004, .sName = "WB_RGGBLevelsCloudy", .sKey = "WB RGGB Levels Cloudy", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0005, .sName = "WB_RGGBLevelsTungsten", .sKey = "WB RGGB Levels Tungsten", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0006, .sName = "WB_RGGBLevelsFluorescent", .sKey = "WB RGGB Levels Fluorescent", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0007, .sName = "WB_RGGBLevelsFlash", .sKey = "WB RGGB Levels Flash", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0008, .sName = "WB_RGGBLevelsCustom", .sKey = "WB RGGB Levels Custom", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x0009, .sName = "WB_RGGBLevelsKelvin", .sKey = "WB RGGB Levels Kelvin", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = 0x000A, .sName = "WB_RGGBLevelsUnknown", .sKey = "WB RGGB Levels Unknown", .ByteSize = 8, .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The length item gives ftShort itself, while the five that follow are plain unnamed rows. A
// length of 12 shows as 6 Fields, the five items and the length. The measured values stay
// unformatted, so a reader sees the raw numbers in the order of the record.
constinit auto Rows_Canon_0x00aa = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x00aa-Directory"},
    {.Tag = 0x0000, .sName = "Canon0x00aaUnknownLength", .TypeCode = ftShort, .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
}, kUnknownRows<0x0001, 0x0005>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// Items 4 and 5 are signed and items 1 to 3 are not marked so; keep the two types apart when one
// of the unnamed rows gets a name, or a stored -1 turns into 65535. A size of 12 shows as 6
// Fields, one for each item from 0x0000 to 0x0005, so the size counts its own two bytes as well.
constinit tTagRow Rows_Canon_0x00b0[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b0-Directory"},
    {.Tag = 0x0000, .sName = "FlagsInfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "ModifiedParamFlag"},
    {.Tag = 0x0002, .sName = "Unknown"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0005, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Items 1 to 0x000B sit at the same positions as in Rows_Canon_0x00a0 and use the same value
// lists, so a correction to one table usually has its twin in the other. The record stops at the
// gain and has no white balance shifts: a size of 24 shows as 12 Fields, against 14 there. Item 8
// keeps the plain name WhiteBalance, without the Modified prefix of its neighbours, so it is equal
// by name to the item in the other table.
constinit tTagRow Rows_Canon_0x00b1[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b1-Directory"},
    {.Tag = 0x0000, .sName = "ModifiedInfoSize", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "ModifiedToneCurve", .sTrans = "0:Standard|1:Manual|2:Custom|"},
    {.Tag = 0x0002, .sName = "ModifiedSharpness"},
    {.Tag = 0x0003, .sName = "ModifiedSharpnessFreq", .sTrans = kCanonSharpnessFrequencyList},
    {.Tag = 0x0004, .sName = "ModifiedSensorRedLevel"},
    {.Tag = 0x0005, .sName = "ModifiedSensorBlueLevel"},
    {.Tag = 0x0006, .sName = "ModifiedWhiteBalanceRed"},
    {.Tag = 0x0007, .sName = "ModifiedWhiteBalanceBlue"},
    {.Tag = 0x0008, .sName = "WhiteBalance", .sTrans = kCanonWhiteBalanceList},
    {.Tag = 0x0009, .sName = "ModifiedColorTemp"},
    {.Tag = 0x000A, .sName = "ModifiedPictureStyle", .sTrans = kCanonPictureStyleList},
    {.Tag = 0x000B, .sName = "ModifiedDigitalGain", .sFormat = "%s/10:#0.1fx", .TransProc = TranslateQuotientRule},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The size is divided by 4 here, as the leading items are four bytes wide. The two resolutions are
// signed rationals of 8 bytes, a numerator and a denominator, and the last two items are shorts.
// Items 0 to 5 take 24 bytes, the rationals 16 and the shorts 4, so 44 bytes show as 11 Fields
// although the table has ten items. The field count is thus a count of four-byte units and must
// not be used as a count of rows.
constinit tTagRow Rows_Canon_0x00b6[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x00b6-Directory"},
    {.Tag = 0x0000, .sName = "PreviewInfoSize", .sFormat = "%s/4:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "PreviewQuality", .sTrans = "-1:n/a|1:Economy|2:Normal|3:Fine|4:RAW|5:Superfine|"},
    {.Tag = 0x0002, .sName = "PreviewImageLength"},
    {.Tag = 0x0003, .sName = "PreviewImageWidth"},
    {.Tag = 0x0004, .sName = "PreviewImageHeight"},
    {.Tag = 0x0005, .sName = "PreviewImageStart"},
    {.Tag = 0x0006, .sName = "FocalPlaneXResolution", .ByteSize = 8, .TypeCode = ftSRational},
    {.Tag = 0x0007, .sName = "FocalPlaneYResolution", .ByteSize = 8, .TypeCode = ftSRational},
    {.Tag = 0x0008, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = 0x0009, .sName = "Unknown", .TypeCode = ftShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Both border groups run left, top, right, bottom: the sensor image at items 5 to 8 and the black
// mask at 9 to 0x000C. A border names a position on the sensor, so a width needs two of them and
// not one alone. A length of 34 shows as 17 Fields, which matches items 0x0000 to 0x0010. The
// types come from the parent row, where tag 0x00E0 is ftSShort.
constinit auto Rows_Canon_0x00e0 = JoinRows({
    {.Tag = TagDirectory, .sName = "Canon-0x00e0-Directory"},
    {.Tag = 0x0000, .sName = "SensorInfoLength", .sFormat = "%s/2:#0.0f Fields", .TransProc = TranslateQuotientRule},
    {.Tag = 0x0001, .sName = "SensorWidth"},
    {.Tag = 0x0002, .sName = "SensorHeight"},
    {.Tag = 0x0003, .sName = "Unknown"},
    {.Tag = 0x0004, .sName = "Unknown"},
    {.Tag = 0x0005, .sName = "SensorLeftBorder"},
    {.Tag = 0x0006, .sName = "SensorTopBorder"},
    {.Tag = 0x0007, .sName = "SensorRightBorder"},
    {.Tag = 0x0008, .sName = "SensorBottomBorder"},
    {.Tag = 0x0009, .sName = "BlackMaskLeftBorder"},
    {.Tag = 0x000A, .sName = "BlackMaskTopBorder"},
    {.Tag = 0x000B, .sName = "BlackMaskRightBorder"},
    {.Tag = 0x000C, .sName = "BlackMaskBottomBorder"},
}, kUnknownRows<0x000D, 0x0010>, {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
});

// The size is the one item with a row. It is shown as the raw number, with no division into
// fields, so it cannot be compared directly with the field counts that other tables print.
constinit tTagRow Rows_Canon_0x4002[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4002-Directory"},
    {.Tag = 0x0000, .sName = "Size"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The levels saturation and colour tone share.
constexpr char kCanonColorLevelList[] =
    "-2:Low (-2)|-1:Low (-1)|0:Normal|1:High (+1)|2:High (+2)|32767:No information|";

// Saturation and colour tone are typed as signed because their list starts at -2: read as
// unsigned, -1 would be 65535 and match no entry. The entry 32767 is 0x7FFF, the largest signed
// short, and stands for a camera that gives no level. ColorSpace holds small positive codes and
// needs no such type. The unnamed rows from item 4 on are signed as well, so negative numbers show
// as such. Item 0 is not formatted as a field count.
constinit tTagRow Rows_Canon_0x4003[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4003-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = 0x0001, .sName = "Saturation", .TypeCode = ftSShort, .sTrans = kCanonColorLevelList},
    {.Tag = 0x0002, .sName = "ColorTone", .TypeCode = ftSShort, .sTrans = kCanonColorLevelList},
    {.Tag = 0x0003, .sName = "ColorSpace", .sTrans = "0:n/a      |1:sRGB     |2:Adobe RGB|"},
    {.Tag = 0x0004, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0005, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0006, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0007, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0008, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0009, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000A, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000B, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000C, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000D, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000E, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x000F, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0010, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0011, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0012, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0013, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0014, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = 0x0015, .sName = "Unknown", .TypeCode = ftSShort},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The one item row is the first in the record and has neither type nor format. Whatever follows it
// has no name in this table.
constinit tTagRow Rows_Canon_0x4004[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4004-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// Built in the same way as Rows_Canon_0x4004, with a single unnamed item. The two stay separate
// arrays because their directory rows carry different names, and those names tell which record a
// list of items came from.
constinit tTagRow Rows_Canon_0x4011[] = {
    {.Tag = TagDirectory, .sName = "Canon-0x4011-Directory"},
    {.Tag = 0x0000, .sName = "Unknown"},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

}  // namespace

// The rows are in an unnamed namespace, so this table is the way to reach them from elsewhere. It
// is the entry point of the makernote: the tables below serve records found in its tags. Some of
// its rows pack more than a number. Categories, tag 0x0023, is a set of bits, where b0 is People
// and b2 is Events, so a raw 5 means both. Gaps in the tag numbers are normal, and runs of unnamed
// tags such as 0x00A5 to 0x00A8 are filled by a range between two lists of rows.
constinit tTagTable TagTable_Canon_1 = MakeTagTable("Canon-1", Rows_Canon_1);
// Bound by kCanonFocalLength and decoded by DecodeCanonFocalLength, which tests the two focal
// plane sizes before the rows are worked through. Code that used this table without that decoder
// would leave CanonFocalPlaneFits at the value of an earlier record.
constinit tTagTable TagTable_Canon_0x0002 = MakeTagTable("Canon-0x0002", Rows_Canon_0x0002);
// The number is the tag of the parent row, FlashInfo, whose decoder is DecodeCanonFlashInfo. All
// of its items are unnamed, so the heading and the item numbers carry the information that a
// reader gets.
constinit tTagTable TagTable_Canon_0x0003 = MakeTagTable("Canon-0x0003", Rows_Canon_0x0003);
// Belongs to the Panorama row, tag 0x0005. Its directory name starts with the name given here, a
// pattern the record tables keep: Canon-0x0005 and Canon-0x0005-Directory. Change both together,
// or the heading and the table no longer agree.
constinit tTagTable TagTable_Canon_0x0005 = MakeTagTable("Canon-0x0005", Rows_Canon_0x0005);
// Belongs to ThumbnailImageValidArea, tag 0x0013. The tag in the parent gives one name to the
// whole area, and this table splits it into its edges, so the four numbers can be read one by one.
constinit tTagTable TagTable_Canon_0x0013 = MakeTagTable("Canon-0x0013", Rows_Canon_0x0013);
// Belongs to a parent row that is itself called Unknown. The tag in the table name is then the one
// thing that tells these two items from unnamed items of other records.
constinit tTagTable TagTable_Canon_0x0016 = MakeTagTable("Canon-0x0016", Rows_Canon_0x0016);
// Belongs to MyColors, tag 0x001D. The hexadecimal digits of the table name are in lower case
// while the parent row writes 0x001D; compare the numbers and not the spelling when looking for
// the pair.
constinit tTagTable TagTable_Canon_0x001d = MakeTagTable("Canon-0x001d", Rows_Canon_0x001d);
// Belongs to FaceDetect1, tag 0x0024, which holds the frame size and the positions. The positions
// are relative to that frame, items 3 and 4, and not to the full image, so a position can be
// placed on the picture only together with those two items.
constinit tTagTable TagTable_Canon_0x0024 = MakeTagTable("Canon-0x0024", Rows_Canon_0x0024);
// Belongs to FaceDetect2, tag 0x0025. It repeats the count of faces but has no positions among its
// named items, so it adds the face width to what the table for 0x0024 gives and does not replace
// it.
constinit tTagTable TagTable_Canon_0x0025 = MakeTagTable("Canon-0x0025", Rows_Canon_0x0025);
// Bound by kCanonAFInfo2. Its per-point rows depend on state that DecodeCanonAFInfo2 resets at the
// start of a record, so go through that decoder: a count left from a camera with more points would
// make the lists too long and shift the items after them.
constinit tTagTable TagTable_Canon_0x0026 = MakeTagTable("Canon-0x0026", Rows_Canon_0x0026);
// Belongs to PersonalFunctions, tag 0x0091, the switches. From this table on, most directory rows
// have no format text, whereas the tables before it print a count of entries in the heading.
constinit tTagTable TagTable_Canon_0x0091 = MakeTagTable("Canon-0x0091", Rows_Canon_0x0091);
// Belongs to PersonalFunctionsValues, tag 0x0092. Read it beside the table for 0x0091: a minimum
// and maximum aperture stored here, for example, go with the PF5 switch at item 6 there, and the
// values can be present while the switch is off.
constinit tTagTable TagTable_Canon_0x0092 = MakeTagTable("Canon-0x0092", Rows_Canon_0x0092);
// Belongs to FileInfo, tag 0x0093. As its rows are byte offsets, its binding has to differ from
// that of a record whose rows count items: read as an item number, 6 would be byte 12 and not the
// bracket mode at byte 6.
constinit tTagTable TagTable_Canon_0x0093 = MakeTagTable("Canon-0x0093", Rows_Canon_0x0093);
// Row numbers combine function and item: function 0x101 starts at 0x100000 + 0x10100 = 0x110100,
// where item 0 shows Tag Number: 257, and 0x110101 is its first value. Ranges of speed and
// aperture are stored in eighths of a stop. A shutter code 136 gives 136 / 8 - 7 = 10 stops, so
// 1/1024 s; an aperture code 40 gives (40 / 8 - 1) / 2 = 2 doublings, so F4. Functions whose
// choices differ by camera have model rows first and a general row last.
constinit tTagTable TagTable_Canon_0x0099 = MakeTagTable("Canon-0x0099", Rows_Canon_0x0099);
// Belongs to AspectInfo, tag 0x009A. The width and height in items 1 and 2 go with the aspect code
// in item 0; the code has to be looked up, as a division of the two sizes may not give the exact
// ratio after rounding to whole pixels.
constinit tTagTable TagTable_Canon_0x009a = MakeTagTable("Canon-0x009a", Rows_Canon_0x009a);
// Belongs to ColorInfo, tag 0x00A0. The parent table has a second row named ColorInfo at tag
// 0x4003, with another layout, so the tag and not the name has to select the table.
constinit tTagTable TagTable_Canon_0x00a0 = MakeTagTable("Canon-0x00a0", Rows_Canon_0x00a0);
// Belongs to ColorBalance, tag 0x00A9. The set in use is not marked among these rows: the ten sets
// are alternatives for different light, and the white balance setting in another record tells
// which one applies.
constinit tTagTable TagTable_Canon_0x00a9 = MakeTagTable("Canon-0x00a9", Rows_Canon_0x00a9);
// Belongs to MeasuredColor, tag 0x00AA. The length row is called Canon0x00aaUnknownLength, so the
// tag is part of the item name too and has to follow if the table is ever copied for another
// record.
constinit tTagTable TagTable_Canon_0x00aa = MakeTagTable("Canon-0x00aa", Rows_Canon_0x00aa);
// Belongs to FlagsInfo, tag 0x00B0. Item 1, ModifiedParamFlag, is the named flag, and it is
// printed as a number because the row has no value list to turn it into words.
constinit tTagTable TagTable_Canon_0x00b0 = MakeTagTable("Canon-0x00b0", Rows_Canon_0x00b0);
// Belongs to ModifiedInfo, tag 0x00B1, the counterpart of tag 0x00A0. Comparing the two tables
// item by item works for items 1 to 0x000B; beyond that this table has nothing to set against the
// other one.
constinit tTagTable TagTable_Canon_0x00b1 = MakeTagTable("Canon-0x00b1", Rows_Canon_0x00b1);
// Belongs to PreviewImageInfo, tag 0x00B6. Start and length together describe where the preview
// lies, and they are not neighbours: the length is item 2 and the start item 5, with the width and
// height between them.
constinit tTagTable TagTable_Canon_0x00b6 = MakeTagTable("Canon-0x00b6", Rows_Canon_0x00b6);
// Belongs to SensorInfo, tag 0x00E0. The sensor size in items 1 and 2 counts the whole sensor,
// while the borders in items 5 to 8 enclose the image part, so the two give different widths for
// one camera.
constinit tTagTable TagTable_Canon_0x00e0 = MakeTagTable("Canon-0x00e0", Rows_Canon_0x00e0);
// Belongs to CRWParam, tag 0x4002. With one item listed, the table serves to give the record a
// heading and its size, and leaves the content without names.
constinit tTagTable TagTable_Canon_0x4002 = MakeTagTable("Canon-0x4002", Rows_Canon_0x4002);
// Belongs to the second ColorInfo row, tag 0x4003. Its colour space codes start with 0 for n/a,
// then 1 for sRGB and 2 for Adobe RGB; the codes 1 and 2 agree with the ColorSpace row at tag
// 0x00B4 in the parent table, which has no entry for 0.
constinit tTagTable TagTable_Canon_0x4003 = MakeTagTable("Canon-0x4003", Rows_Canon_0x4003);
// Belongs to the unnamed parent tag 0x4004, which has a decoder of its own all the same, so its
// content is listed as a record and not as one long value.
constinit tTagTable TagTable_Canon_0x4004 = MakeTagTable("Canon-0x4004", Rows_Canon_0x4004);
// Belongs to the unnamed parent tag 0x4011. It is defined like the tables above it: constinit has
// the compiler build it before any code runs, so no other static object can see it half made, yet
// it is not const and can be changed later.
constinit tTagTable TagTable_Canon_0x4011 = MakeTagTable("Canon-0x4011", Rows_Canon_0x4011);

namespace {
// Ties the decoder to its table once. The binding is constexpr although the table can change,
// because it keeps the table's address, which is fixed, and not its content. The table has to be
// defined or declared above this line for that address to be named.
constexpr tRecordBinding kCanonAFInfo2 = CanonRecord({.Table = &TagTable_Canon_0x0026});
// Made with the same helper as the AF binding and with the table as the one setting named, so both
// records follow the common Canon rules and differ in their rows alone. A record with another item
// layout would need further settings here.
constexpr tRecordBinding kCanonFocalLength = CanonRecord({.Table = &TagTable_Canon_0x0002});

// Whether the record's focal plane width and height (items 2 and 3, in
// thousandths of an inch) make a sensor that can exist. Some cameras fill
// them with numbers that are no size (an EOS-1D Mark III gives 485 x 844 mm);
// a record too short to hold both is not judged.
bool FocalPlaneFits(const tSubRecordCall& aCall) {
  // Items 0 and 1 come first with two bytes each, so the width starts at byte 4. The height
  // follows at byte 6 and ends at byte 8, which is the least size that the test below accepts.
  constexpr size_t kWidthAt = 2 * 2;
  // The quotient is 39.37, the same factor that the format of items 2 and 3 uses as a rounded
  // number. The divisor 25.4 is a double, so the whole number 1000 causes no integer division. The
  // raw value is divided by this factor: 907 gives about 23.04 mm.
  constexpr double kThousandthsOfAnInchPerMm = 1000 / 25.4;
  // True means that the sizes are not ruled out, so a record that cannot be judged leaves them as
  // they are. The null test comes first, since the next line follows the pointer. The length test
  // needs 4 + 4 = 8 bytes; without it, substr would throw for a start beyond the end, or return
  // fewer than two bytes for a record cut in the middle of an item.
  if (aCall.Ctx.Info == nullptr || aCall.Raw.size() < kWidthAt + 4) return true;
  // The byte order belongs to the image and not to the record, so it has to come from Info. With
  // the wrong order, a stored 0x038B, 907, would read as 0x8B03, 35587, and an ordinary sensor
  // would be about 904 mm wide.
  const bool bigEndian = aCall.Ctx.Info->BigEndian != 0;
  // A view makes the later substr calls cheap: they return another view of the same bytes and copy
  // nothing. The bytes remain owned by the caller and are used only inside this function.
  const std::string_view raw = aCall.Raw;
  // One conversion serves both sizes, so they cannot differ in type or scale. The lambda captures
  // by reference, which is fine because it is used only while raw and bigEndian are still in
  // scope.
  const auto millimetres = [&](size_t aAt) {
    // The two bytes are read as an unsigned short, so a size cannot be negative and is at most
    // 65535 / 39.37, about 1665 mm. A zero stays 0 mm and goes on to the test of the diagonal.
    return RawToFloat(raw.substr(aAt, 2), ftShort, bigEndian) / kThousandthsOfAnInchPerMm;
  };
  // Reads bytes 4 and 5, which are item 2 of the table, FocalPlaneXSize. The raw bytes are used
  // instead of the decoded item because the answer is needed before the rows are decoded.
  const double width = millimetres(kWidthAt);
  // Reads bytes 6 and 7, item 3, FocalPlaneYSize. The step of 2 is the size of one short, so it
  // has to change together with kWidthAt if the items ever get wider.
  const double height = millimetres(kWidthAt + 2);
  // One number is tested for both sides, so width and height may come in either order, as for a
  // camera held upright. A 36 x 24 mm sensor gives the root of 1296 + 576, about 43.3 mm, while
  // 485 x 844 mm gives about 973 mm. The limits themselves are kept in IsPossibleSensorDiagonal,
  // apart from the Canon code.
  return IsPossibleSensorDiagonal(std::sqrt(width * width + height * height));
}
}  // namespace

// Named as SubDecodeProc by the tag 0x0002 row of Rows_Canon_1, so it runs when that tag is met.
// It judges the record as a whole first and then decodes it, since width and height each seem
// plausible alone and can be tested only together, while the rows are handled one at a time.
void DecodeCanonFocalLength(const tSubRecordCall& aCall, std::string& aResult) {
  // The result is stored for both outcomes and not only for a bad record. A false left by one
  // image would otherwise still stand when the next record with good sizes is decoded. The state
  // outlives this call, so later code can ask whether the sizes are usable as well.
  ImageState().CanonFocalPlaneFits = FocalPlaneFits(aCall);
  // Comes after the assignment because the focal plane rows are worked through in here. If the two
  // lines were swapped, the routines of those rows would see the verdict on the previous record.
  // The decoded text goes into aResult, which this function does not touch itself.
  DecodeRecord(kCanonFocalLength, aCall, aResult);
}

// Named as SubDecodeProc by the tag 0x0026 row of Rows_Canon_1. It exists as a function of its
// own, rather than a bare binding, because the size of some items depends on a number inside the
// record. That number lives in ImageState() while the record is decoded, so two such records must
// be decoded one after the other and not interleaved.
void DecodeCanonAFInfo2(const tSubRecordCall& aCall, std::string& aResult) {
  // Until the record's NumAFPoints item is read, the per-point items are one item long.
  ImageState().AFInfo2PointCount = 1;
  // Works through the rows in their order, which is what lets a count met at item 2 reach items 8
  // to 0x000B. For a record with 9 points, the four lists then take 18 bytes each, 72 in all,
  // where the starting count of 1 would give 2 bytes each and put item 0x000C 64 bytes too early.
  DecodeRecord(kCanonAFInfo2, aCall, aResult);
}
