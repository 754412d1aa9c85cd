// Value routines of the Sanyo-1 table.
#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_trans.h"
#include "makers/mSanyo.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
// The byte order of the file's TIFF header, which a makernote walk never changes.
bool TiffHeaderBigEndian(const tImageInfo& aInfo) {
  // Both bytes of the order mark must lie inside the section. MM means big-endian and any other
  // pair little-endian. With no section, or one that ends too early, the order now in use is the
  // answer.
  if (aInfo.pSection != nullptr) {
    const std::string_view d = aInfo.pSection->sData;
    const size_t at = static_cast<size_t>(aInfo.TiffOffset);
    if (d.size() >= at + 2) return d.substr(at, 2) == "MM";
  }
  return aInfo.BigEndian != 0;
}
}  // namespace

// The value holds three numbers parted by commas and is taken apart by position: 0,2,0 gives
// Normal,2nd in a Sequence,Undefined.
void TranslateSanyoSpecialMode(tRoutineContext& aCtx, const std::string& aValue,
                               const std::string&, int32_t, uint16_t, uint8_t,
                               std::string& aResult) {
  const std::string mode = TranslateValue("Sanyo SpecMode", "0:Normal", GetField(aValue, ",", 0));
  const std::string sequence = GetField(aValue, ",", 1);
  std::string sequenceText;
  // A value without a second field is reported as corrupt, but the text is still built, with dots
  // in that place.
  if (sequence.empty()) {
    sequenceText = "...";
    if (aCtx.ImgData != nullptr) aCtx.ImgData->AddError("Makernote corruption", 1);
  } else {
    switch (sequence[0]) {
      case '0': sequenceText = "No Sequence Number"; break;
      case '1': sequenceText = "1st in a Sequnce"; break;
      case '2': sequenceText = "2nd in a Sequence"; break;
      case '3': sequenceText = "3rd in a Sequence"; break;
      default: sequenceText = sequence + "th in Sequence"; break;
    }
  }
  const std::string third =
      TranslateValue("Sanyo SpecMode", "0:Undefined", GetField(aValue, ",", 2));
  aResult = mode + "," + sequenceText + "," + third;
}

void TranslateSanyoDigitalZoom(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                               int32_t, uint16_t, uint8_t, std::string& aResult) {
  // Two 16-bit numbers: too few bytes or a zero divisor from the file give "n/a".
  if (aRaw.size() < 4) return void(aResult = "n/a");
  // The numbers follow the order of the file header and not that of the makernote walk; without
  // image info they are read as little-endian. The big-endian bytes 00 0F 00 0A are 15 and 10,
  // which gives 1.50x.
  const bool bigEndian = aCtx.Info != nullptr && TiffHeaderBigEndian(*aCtx.Info);
  const double zoom = BytesToUInt(std::string_view(aRaw).substr(0, 2), bigEndian);
  const double divisor = BytesToUInt(std::string_view(aRaw).substr(2, 2), bigEndian);
  if (divisor == 0) return void(aResult = "n/a");
  aResult = Format("%0.2fx", {zoom / divisor});
}

// The first byte decides for the whole text. The letter V, 0x56, is stored inverted as 0xA9, which
// is 169 and so above 128, and all bytes are turned back. Plain ASCII starts at 127 or lower and
// is left as it is.
void TranslateSanyoVersion(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  std::string text = aValue;
  // Some cameras store the version with every bit inverted.
  if (!text.empty() && static_cast<uint8_t>(text[0]) > 128)
    for (char& c : text) c = static_cast<char>(~static_cast<uint8_t>(c));
  aResult = BytesToText(text, 20);
}

void TranslateSanyoThumbnail(tRoutineContext&, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  // Only the size is shown, padded to four places, so 512 gets a leading space.
  aResult = Format("%4d bytes", {static_cast<int64_t>(aValue.size())});
}
