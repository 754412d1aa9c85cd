/*
 * Turns one Canon sub-record call into a decode request and hands it to the decoder that the
 * record's spec selects, returning its text.
 */
#include "makers/mCanonRecord.h"

#include "core/e_format.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"

std::string DecodeCanonRecord(const tCanonRecordSpec &aSpec,
                              const tSubRecordCall &aCall) {
  // The byte order and the decoders both need Info, so without it the result is empty.
  if (aCall.Ctx.Info == nullptr)
    return std::string();
  tImageInfo &info = *aCall.Ctx.Info;
  // An item type named by the spec overrides the one that came with the call; ftUnknown means the
  // spec names none.
  const FieldTypeCode type =
      aSpec.ItemType != ftUnknown ? aSpec.ItemType : aCall.TypeCode;
  const tDecodeRequest request{.Label = aSpec.Label,
                               .Data = aCall.Raw,
                               .ParentTag = aCall.Tag,
                               .TagText = HexStr(aCall.Tag, 4),
                               .Table = aSpec.Table,
                               .SectionCode = scMakernote,
                               .BaseOffset = aCall.Pos,
                               .HeaderLength = 0,
                               .ItemType = static_cast<uint16_t>(type),
                               .BigEndian =
                                   aSpec.AlwaysBigEndian || info.BigEndian != 0,
                               .ItemKeys = aSpec.ItemKeys};
  switch (aSpec.Decoder) {
  case tCanonDecoder::TagValueWords:
    return DecodeTagValueWords(info, request);
  case tCanonDecoder::SectionedRecords:
    return DecodeSectionedRecords(info, request);
  // Leaves the switch so that the final return also covers a value with no case.
  case tCanonDecoder::ValueArray:
    break;
  }
  return DecodeValueArray(info, request);
}
