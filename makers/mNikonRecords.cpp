// Sub-record routines of the Nikon-2 table: the preview IFD and the binary
// records, each a byte-keyed value array in the byte order its camera writes.
#include <array>
#include <string_view>

#include "core/e_marker.h"
#include "core/e_strings.h"
#include "makernotes/m_common.h"
#include "makers/mNikon.h"
#include "reader/e_imageinfo.h"

namespace {

enum class tByteOrder : uint8_t { Makernote, Big, Little };

struct tNikonRecord {
  const tTagTable* Table;
  uint16_t ParentTag;
  FieldTypeCode ItemType;
  tByteOrder Order;
};

void DecodeNikonRecord(const tNikonRecord& aRecord, const tSubRecordCall& aCall,
                       std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  const bool bigEndian = aRecord.Order == tByteOrder::Makernote ? info.BigEndian != 0
                         : aRecord.Order == tByteOrder::Big;
  tProcessBuffer buffer(static_cast<int32_t>(std::min<size_t>(aCall.Raw.size(), INT32_MAX)),
                        info.sMakernoteType);
  aResult = DecodeValueArrayInBuffer(info, {.Label = info.sMakernoteType,
                                            .Data = aCall.Raw,
                                            .ParentTag = aRecord.ParentTag,
                                            .Table = aRecord.Table,
                                            .BaseOffset = aCall.Pos,
                                            .ItemType = aRecord.ItemType,
                                            .BigEndian = bigEndian,
                                            .ItemKeys = false,
                                            .Buffer = &buffer});
}

// Cameras whose preview IFD values lie 10 bytes further on than they say.
constexpr std::array<std::string_view, 21> kPreviewShiftedModels = {
    "COOLPIX L1",    "COOLPIX L100",  "COOLPIX L110", "COOLPIX P90",  "COOLPIX P100",
    "COOLPIX P6000", "COOLPIX S7",    "COOLPIX S7c",  "COOLPIX S8",   "COOLPIX S51",
    "COOLPIX S51c",  "COOLPIX S60",   "COOLPIX S70",  "COOLPIX S220", "COOLPIX S225",
    "COOLPIX S230",  "COOLPIX S630",  "COOLPIX S1000pj", "E4200",   "E5200",
    "Nikon SUPER COOLSCAN 4000 ED"};

}  // namespace

void DecodeNikonPreviewIfd(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  const std::string model = Trim(info.sModel);
  bool shifted = false;
  for (std::string_view m : kPreviewShiftedModels) shifted = shifted || model == m;
  aResult = info.ProcessSubIfd({.Label = MakernoteGroup(info.sMakernoteType),
                                .Data = aCall.Raw,
                                .ParentTag = aCall.Tag,
                                .Table = &TagTable_Nikon_2_0x0011,
                                .BaseOffset = int64_t{aCall.Pos} + (shifted ? 10 : 0),
                                .IfdStart = 0,
                                .OffsetFix = aCall.Base});
}

void DecodeNikonVRInfo(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x001f, 0x001f, ftByte, tByteOrder::Makernote}, aCall,
                    aResult);
}
// Tag 0x00bd holds the same record and lists under 0x0023 too.
void DecodeNikonPictureControl(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0023, 0x0023, ftByte, tByteOrder::Makernote}, aCall,
                    aResult);
}
void DecodeNikonWorldTime(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0024, 0x0024, ftByte, tByteOrder::Big}, aCall, aResult);
}
void DecodeNikonIsoInfo(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0025, 0x0025, ftByte, tByteOrder::Big}, aCall, aResult);
}
void DecodeNikonAFInfo(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0088, 0x0088, ftByte, tByteOrder::Little}, aCall,
                    aResult);
}
void DecodeNikonAFInfoDslr(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0088, 0x0088, ftByte, tByteOrder::Big}, aCall, aResult);
}
void DecodeNikonAFInfo2(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x00b7, 0x00b7, ftByte, tByteOrder::Makernote}, aCall,
                    aResult);
}
void DecodeNikonFileInfo(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x00b8, 0x00b8, ftShort, tByteOrder::Big}, aCall, aResult);
}
void DecodeNikonAFTune(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x00b9, 0x00b9, ftByte, tByteOrder::Makernote}, aCall,
                    aResult);
}
void DecodeNikonCaptureOffsets(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeNikonRecord({&TagTable_Nikon_2_0x0e0e, 0x0e0e, ftByte, tByteOrder::Makernote}, aCall,
                    aResult);
}
