// Placeholders for the generic record decoders until they land; the real
// decoders replace this file (delete it in the same commit).
#include "makernotes/m_common.h"

std::string DecodeValueArray(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeValueArrayInBuffer(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeTagValueWords(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeByteBitFields(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeSectionedRecords(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeDataDump(tImageInfo&, const tDecodeRequest&) { return std::string(); }
std::string DecodeTextLines(tImageInfo&, const tDecodeRequest&) { return std::string(); }
