// The three texts of a decoded tag's value.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

// The bytes aText holds outside its object: its buffer with the closing NUL,
// none for a text short enough to be kept inside (an empty string's capacity).
inline size_t HeapBytesOf(const std::string& aText) {
  static const size_t kKeptInside = std::string().capacity();
  return aText.capacity() > kKeptInside ? aText.capacity() + 1 : 0;
}

// Value is the value as stored, Decoded what its translation made of it (for
// most tags the same text) and Data the text handed to the value routine and
// read back by the summaries (mostly one of the other two). Two of them are
// the same text for most entries, so a later text that equals an earlier one
// (Decoded the Value, Data the Value or the Decoded) is not copied: it reads
// the earlier one's text until either changes.
//
// The setters compare before they copy, so that Set...(other text) of an equal
// text allocates nothing. Texts short enough to be kept inside the string
// object are simply copied. A reference the getters give stays valid until the
// next change of any of the three. Edit... gives the text itself to change in
// place, first giving the texts that read it their own copy.
class tValueTexts {
 public:
  const std::string& Value() const { return fValue; }
  const std::string& Decoded() const { return fDecodedIsValue ? fValue : fDecoded; }
  const std::string& Data() const {
    if (fDataIs == tDataIs::Own) return fData;
    return fDataIs == tDataIs::Value ? fValue : Decoded();
  }

  // The common case, a text no other reads, is inline; the setters of a text
  // that another reads go through the hand-over.
  [[gnu::always_inline]] void SetValue(std::string_view aText) {
    if (ValueIsRead()) return ChangeReadValue(aText);
    fValue.assign(aText);
  }
  [[gnu::always_inline]] void SetValue(std::string&& aText) {
    if (ValueIsRead()) return ChangeReadValue(std::move(aText));
    fValue = std::move(aText);
  }
  void SetValue(const char* aText) { SetValue(std::string_view(aText)); }

  [[gnu::always_inline]] void SetDecoded(std::string_view aText) {
    if (DecodedIsShared()) return ChangeSharedDecoded(aText);
    if (Shares(aText, fValue)) return ReadValueAsDecoded();
    fDecoded.assign(aText);
  }
  [[gnu::always_inline]] void SetDecoded(std::string&& aText) {
    if (DecodedIsShared()) return ChangeSharedDecoded(std::move(aText));
    if (Shares(aText, fValue)) return ReadValueAsDecoded();
    fDecoded = std::move(aText);
  }
  void SetDecoded(const char* aText) { SetDecoded(std::string_view(aText)); }

  // Data reads no text of its own when it equals Value or Decoded.
  [[gnu::always_inline]] void SetData(std::string_view aText) {
    if (!ReadsOtherAsData(aText)) fData.assign(aText);
  }
  [[gnu::always_inline]] void SetData(std::string&& aText) {
    if (!ReadsOtherAsData(aText)) fData = std::move(aText);
  }
  void SetData(const char* aText) { SetData(std::string_view(aText)); }

  void ClearValue() {
    if (ValueIsRead()) HandOverValue(tHandOver::Buffer);
    fValue.clear();
  }
  void ClearDecoded() {
    if (DecodedIsShared()) HandOverDecoded(tHandOver::Buffer);
    fDecodedIsValue = false;
    fDecoded.clear();
  }
  void ClearData() {
    fDataIs = tDataIs::Own;
    fData.clear();
  }

  // The bytes the texts hold outside the object (a short text kept inside
  // its string holds none), what they cost in memory.
  size_t HeldBytes() const { return HeapBytesOf(fValue) + HeapBytesOf(fDecoded) + HeapBytesOf(fData); }

  std::string& EditValue() {
    if (ValueIsRead()) HandOverValue(tHandOver::Copy);
    return fValue;
  }
  std::string& EditDecoded() {
    if (DecodedIsShared()) KeepOwnDecoded();
    return fDecoded;
  }
  std::string& EditData() {
    if (fDataIs != tDataIs::Own) KeepOwnData();
    return fData;
  }

 private:
  enum class tDataIs : uint8_t { Own, Value, Decoded };

  // A short text is kept inside the string object, where a copy costs less
  // than the comparison and a hand-over when the other text changes; only a
  // text that needs a buffer of its own is read from another.
  // (15 characters for the standard libraries this builds with; a library
  // that keeps fewer only makes a copy cheaper than the comparison assumes).
  static constexpr size_t kKeptInside = 15;
  static bool Shares(std::string_view aText, std::string_view aOther) {
    return aText.size() > kKeptInside && aText == aOther;
  }
  bool ValueIsRead() const { return fDecodedIsValue || fDataIs == tDataIs::Value; }
  // Decoded reads Value, or Data reads Decoded.
  bool DecodedIsShared() const { return fDecodedIsValue || fDataIs == tDataIs::Decoded; }
  void ReadValueAsDecoded() {
    fDecodedIsValue = true;
    fDecoded.clear();
  }
  bool ReadsOtherAsData(std::string_view aText) {
    if (Shares(aText, fValue)) fDataIs = tDataIs::Value;
    else if (!fDecodedIsValue && Shares(aText, fDecoded)) fDataIs = tDataIs::Decoded;
    else {
      fDataIs = tDataIs::Own;
      return false;
    }
    fData.clear();
    return true;
  }

  // A change of a text that another reads: the reader takes over the text
  // (its buffer, when the text is about to be replaced; a copy, when it is
  // about to be edited in place). A new text that views the old one then views
  // the reader's buffer, which stays as it is.
  template <class tText>
  void ChangeReadValue(tText&& aText);
  template <class tText>
  void ChangeSharedDecoded(tText&& aText);
  enum class tHandOver : uint8_t { Buffer, Copy };
  void HandOverValue(tHandOver aHow);
  void HandOverDecoded(tHandOver aHow);
  void KeepOwnDecoded();
  void KeepOwnData();

  std::string fValue;
  std::string fDecoded;  // unused while fDecodedIsValue
  std::string fData;     // unused unless fDataIs is Own
  bool fDecodedIsValue = false;
  tDataIs fDataIs = tDataIs::Own;
};
