// The Minolta camera-settings decoder and the value routines of its items.
#pragma once
#include <string>

#include "core/e_tags.h"
#include "makernotes/m_common.h"

class tImageInfo;

// A camera-settings array: items of aReq.ItemType from aReq.HeaderLength on,
// each looked up by its item number (models with a shorter array before the
// later items are remapped). Uses Label (the group of the rows), Data,
// ParentTag, Table, SectionCode, BaseOffset, HeaderLength and ItemType; the
// byte order is the image's, except the Minolta makernote's own arrays 0x0001
// and 0x0003, which are always big-endian. Lists a "Directory" row and one row
// per item and returns the report text; in debug mode with the makernote file
// option its coverage map goes to the ".Sub-" + tag dump file.
std::string DecodeMinoltaSettings(tImageInfo& aInfo, const tDecodeRequest& aReq);

// The settings records of the Minolta makernote's rows 0x0001 and 0x0003
// (a record that starts "CACA" is left alone), 0x0004 and 0x0114.
void DecodeMinoltaCameraSettings(const tSubRecordCall& aCall, std::string& aResult);
void DecodeMinoltaCameraSettings7D(const tSubRecordCall& aCall, std::string& aResult);
void DecodeMinoltaCameraSettings5D(const tSubRecordCall& aCall, std::string& aResult);

// Coded exposure numbers of the settings items: ISO, shutter speed (as a
// rounded fraction with the exact denominator), f-number and exposure time.
// Each reads its value as an integer (EConvertError otherwise); a value out
// of range shows as "# Erronous value" with one error line.
QL_VALUE_ROUTINE(TranslateMinoltaIso);
QL_VALUE_ROUTINE(TranslateMinoltaShutterSpeed);
QL_VALUE_ROUTINE(TranslateMinoltaFNumber);
QL_VALUE_ROUTINE(TranslateMinoltaExposureTime);
