/*
 * Recodes the texts of an IIM block from UTF-8 to Windows-1252 once its 1:90 dataset has named
 * UTF-8. The object remembers that between calls, so each block needs its own.
 */
#include "segments/e_iim_charset.h"

#include <string>
#include <utility>

#include "core/e_encoding.h"

namespace {
constexpr uint16_t kEnvelopeRecord = 1;
constexpr int32_t kCodedCharacterSet = 90;

bool HasHighByte(std::string_view aText) {
  for (const char c : aText)
    if (static_cast<uint8_t>(c) >= 0x80) return true;
  return false;
}
}  // namespace

bool NamesUtf8(std::string_view aData) {
  if (aData.starts_with("\x1B%G")) return true;
  return aData.size() >= 4 && aData.starts_with("\x1B%/") &&
         (aData[3] == 'G' || aData[3] == 'H' || aData[3] == 'I');
}

void tIimCharset::Take(uint16_t aRecord, int32_t aDataset, tTagEntry& aEntry) {
  if (aRecord == kEnvelopeRecord && aDataset == kCodedCharacterSet) {
    // Each 1:90 dataset sets the flag anew, so a later one naming another set ends the recoding.
    fUtf8 = NamesUtf8(aEntry.sRaw);
    if (fUtf8) aEntry.SetDecoded("UTF8");
    return;
  }
  if (!fUtf8 || aEntry.TypeCode != ftAscii) return;
  // Plain ASCII is the same in both encodings and needs no rewriting.
  if (!HasHighByte(aEntry.Data()) && !HasHighByte(aEntry.Value()) && !HasHighByte(aEntry.Decoded()))
    return;
  // All three first: a text may read another's bytes.
  std::string data = Utf8ToCp1252(aEntry.Data());
  std::string value = Utf8ToCp1252(aEntry.Value());
  std::string decoded = Utf8ToCp1252(aEntry.Decoded());
  aEntry.SetValue(std::move(value));
  aEntry.SetDecoded(std::move(decoded));
  aEntry.SetData(std::move(data));
}
