/*
 * Holds the slower paths of the setters and editors, taken when one text is read by another. Each
 * first passes the old text to its reader through a hand-over, then changes its own string, so the
 * reader's visible text stays the same.
 */
#include "core/e_value_texts.h"

#include <type_traits>

#include "core/e_strings.h"

namespace {
void TakeOver(std::string& aReader, std::string& aText, bool aCopy) {
  if (aCopy) aReader = aText;
  else aReader.swap(aText);
}
}  // namespace

void tValueTexts::HandOverValue(tHandOver aHow) {
  const bool copy = aHow == tHandOver::Copy;
  if (fDecodedIsValue) {
    TakeOver(fDecoded, fValue, copy);
    fDecodedIsValue = false;
    // Data follows the old text to its new place. With a long T read by both, setting Value to U
    // leaves T in fDecoded and Data reading it there.
    if (fDataIs == tDataIs::Value) fDataIs = tDataIs::Decoded;
  } else if (fDataIs == tDataIs::Value) {
    TakeOver(fData, fValue, copy);
    fDataIs = tDataIs::Own;
  }
}

void tValueTexts::HandOverDecoded(tHandOver aHow) {
  if (fDataIs != tDataIs::Decoded) return;
  if (fDecodedIsValue) {
    fDataIs = tDataIs::Value;  // Value keeps the text Data reads
  } else {
    TakeOver(fData, fDecoded, aHow == tHandOver::Copy);
    fDataIs = tDataIs::Own;
  }
}

template <class tText>
void tValueTexts::ChangeReadValue(tText&& aText) {
  if (aText == fValue) return;
  // The hand-over swaps buffers, and a short string keeps its bytes inside the
  // object, where a swap rewrites them: a text viewing Value is copied first.
  if constexpr (!std::is_same_v<std::decay_t<tText>, std::string>) {
    if (ViewsInto(aText, fValue)) return ChangeReadValue(std::string(aText));
  }
  // Swapping is enough here, as whatever lands in fValue is overwritten next.
  HandOverValue(tHandOver::Buffer);
  if constexpr (std::is_same_v<std::decay_t<tText>, std::string>) fValue = std::move(aText);
  else fValue.assign(aText);
}
// The template bodies exist only in this file, so the two forms the inline setters call are
// instantiated here.
template void tValueTexts::ChangeReadValue(std::string_view&);
template void tValueTexts::ChangeReadValue(std::string&&);

template <class tText>
void tValueTexts::ChangeSharedDecoded(tText&& aText) {
  if (aText == Decoded()) return;
  if constexpr (!std::is_same_v<std::decay_t<tText>, std::string>) {
    if (ViewsInto(aText, fDecoded)) return ChangeSharedDecoded(std::string(aText));
  }
  HandOverDecoded(tHandOver::Buffer);
  // Comes after the hand-over because ReadValueAsDecoded clears fDecoded, which Data may have been
  // reading.
  if (Shares(aText, fValue)) return ReadValueAsDecoded();
  fDecodedIsValue = false;
  if constexpr (std::is_same_v<std::decay_t<tText>, std::string>) fDecoded = std::move(aText);
  else fDecoded.assign(aText);
}
template void tValueTexts::ChangeSharedDecoded(std::string_view&);
template void tValueTexts::ChangeSharedDecoded(std::string&&);

void tValueTexts::KeepOwnDecoded() {
  // Runs while fDecodedIsValue is still set, so Data can switch to Value without a copy.
  HandOverDecoded(tHandOver::Copy);
  if (fDecodedIsValue) {
    fDecoded = fValue;
    fDecodedIsValue = false;
  }
}

void tValueTexts::KeepOwnData() {
  // Data() picks its source by fDataIs, so the copy precedes the change to Own.
  fData = Data();
  fDataIs = tDataIs::Own;
}
