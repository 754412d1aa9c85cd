// Value routines of text fields (user comment, XP texts, zero-ended texts),
// small EXIF enumerations and version numbers.
#include <algorithm>
#include <string>
#include <string_view>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "reader/e_valprocs.h"
#include "reader/e_valprocs_util.h"
#include "reader/e_user_comment.h"

using valprocs::ByteAt;

namespace {

// Longer texts are not copied into a result; their place shows "...".
constexpr size_t kMaxTextBytes = 1000000;

bool IsDigit(uint8_t c) { return c >= '0' && c <= '9'; }

// Each byte goes to the test as unsigned: where char is signed, a byte such as 0xC8 would
// otherwise be negative and pass a test like c < '0'. An empty text passes whatever the test, so
// callers see it as matching their first check.
template <typename TPred>
bool AllBytes(std::string_view aText, TPred aPred) {
  for (char c : aText)
    if (!aPred(static_cast<uint8_t>(c))) return false;
  return true;
}

// Trailing NULs go, inner NULs show as ".".
std::string ShowNuls(std::string aText) {
  // The trailing NULs must go before the inner ones are replaced, or padding would turn into a row
  // of dots. A text of nothing but NULs finds no end and becomes empty.
  const size_t end = aText.find_last_not_of('\0');
  aText.resize(end == std::string::npos ? 0 : end + 1);
  for (char& c : aText)
    if (c == '\0') c = '.';
  return aText;
}

// Every character joined by "." (digits as they are, or codes as numbers).
std::string JoinWithDots(std::string_view aText, bool aAsNumbers) {
  std::string r;
  for (size_t i = 0; i < aText.size(); ++i) {
    if (i > 0) r += '.';
    // The unsigned cast keeps codes above 127 positive: byte 200 joins as "200", not "-56".
    if (aAsNumbers) r += IntToStr(static_cast<uint8_t>(aText[i]));
    else r += aText[i];
  }
  return r;
}

}  // namespace

void TranslateUserComment(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  using namespace std::string_view_literals;
  const std::string head = PCopy(aRaw, 1, 8);
  // The sv suffix keeps the NULs in the literal; as a plain C string it would compare as empty. A
  // field under eight bytes cannot equal this code or the ASCII ones.
  if (head == "\0\0\0\0\0\0\0\0"sv) {
    aResult = "........:" + BytesToText(PCopyFrom(aValue, 9), 100);
  } else if (head == "ASCII..."sv || head == "ASCII\0\0\0"sv) {
    aResult = "ASCII...:" + BytesToText(PCopyFrom(aValue, 9), 100);
  } else if (head == kUnicodeCommentCode) {
    // The limit counts the whole field, its eight-byte code included. The characters come from
    // aRaw, in the byte order of the EXIF block, while the branches above take theirs from aValue.
    const std::string text = aRaw.size() > kMaxTextBytes
                                 ? std::string("...")
                                 : UnicodeCommentText(PCopyFrom(aRaw, 9), valprocs::ExifBigEndian(aCtx));
    aResult = "UNICODE.:" + ShowNuls(text);
  } else {
    aResult = BytesToText(aValue, 100);
  }
}

void TranslateUnicodeBytes(tRoutineContext&, const std::string& aValue, const std::string&,
                           int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The low bytes of little-endian two-byte characters: items 1, 3, 5, ...
  std::string r;
  const int32_t n = CountFields(aValue, CommaSeparator);
  // Stepping by two passes over the high bytes unread. Items 72, 0, 105, 0 give "Hi"; a low byte
  // of 0, such as the terminator, adds nothing.
  for (int32_t i = 0; i < n; i += 2) {
    int32_t v;
    if (TryStrToInt(GetField(aValue, CommaSeparator, i), v) && v >= 1 && v <= 255)
      r += static_cast<char>(v);
  }
  aResult = r;
}

void TranslateZeroTerminated(tRoutineContext&, const std::string&, const std::string& aRaw,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  // Without a NUL, find returns npos and substr takes the whole field.
  aResult = aRaw.substr(0, aRaw.find('\0'));
}

void TranslateTextParts(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                        uint16_t, uint8_t, std::string& aResult) {
  // A field that holds several texts, each closed by a NUL: the value shows
  // the first of them, the explanation all of them (runs of NULs, padding
  // among them, give no empty ones).
  aResult.clear();
  for (size_t at = 0; at < aRaw.size();) {
    // A last text without a closing NUL ends at the field's end; at then becomes size + 1, which
    // stops the loop. For "A", NUL, NUL, "B" the second NUL gives end == at, so just the two
    // letters are added.
    const size_t end = std::min(aRaw.find('\0', at), aRaw.size());
    if (end > at) {
      if (!aResult.empty()) aResult += ValueSeparator;
      aResult.append(aRaw, at, end - at);
    }
    at = end + 1;
  }
}

void TranslatePrintable50(tRoutineContext&, const std::string& aValue, const std::string&,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  aResult = BytesToText(aValue, 50);
}

void TranslateComponentsConfig(tRoutineContext&, const std::string&, const std::string& aRaw,
                               int32_t, uint16_t, uint8_t, std::string& aResult) {
  static constexpr const char* kNames[7] = {"", "Y", "Cb", "Cr", "R", "G", "B"};
  std::string r;
  for (int64_t i = 1; i <= 4; ++i) {
    uint32_t b = ByteAt(aRaw, i);
    // Components may be stored as digits as well as numbers: '1' (0x31) becomes 1 before the
    // lookup. Bytes 1, 2, 3, 0 read "YCbCr", the 0 adding nothing.
    if (b >= '1' && b <= '6') b -= '0';
    if (b >= 1 && b <= 6) r += kNames[b];
  }
  aResult = r;
}

void TranslateYCbCrSubSampling(tRoutineContext&, const std::string& aValue,
                               const std::string& aRaw, int32_t, uint16_t, uint8_t,
                               std::string& aResult) {
  using namespace std::string_view_literals;
  // The four bytes are two little-endian 16-bit numbers, 2 and 1 here. They hold NULs, so the sv
  // suffix is needed to compare the full length.
  if (aRaw == "\x02\0\x01\0"sv) aResult = "YCbCr 4:2:2";
  else if (aRaw == "\x02\0\x02\0"sv) aResult = "YCbCr 4:2:0";
  else aResult = BytesToText(aValue, 50);
}

void TranslateVersionRev(tRoutineContext&, const std::string& aValue, const std::string&,
                         int32_t, uint16_t, uint8_t, std::string& aResult) {
  // 0x01520000 reads "1.52 rev 00.00"; a leading "a" or "b" digit marks test builds.
  std::string h = PCopyFrom(HexStr(StrToInt(aValue), 4), 3);
  // Inserting from right to left keeps the earlier positions valid: "01520000" becomes
  // "015200.00", then "0152 rev 00.00", then "01.52 rev 00.00". The branches below drop the first
  // digit.
  PInsert(".", h, 7);
  PInsert(" rev ", h, 5);
  PInsert(".", h, 3);
  if (StartsWith(h, "b")) aResult = "Beta " + PCopyFrom(h, 2);
  else if (StartsWith(h, "a")) aResult = "Alpha " + PCopyFrom(h, 2);
  else aResult = PCopyFrom(h, 2);
}

void TranslateVersionDots(tRoutineContext&, const std::string& aValue, const std::string& aRaw,
                          int32_t, uint16_t, uint8_t, std::string& aResult) {
  if (AllBytes(aValue, [](uint8_t c) { return c == 0; })) aResult = "n/a";
  else if (AllBytes(aValue, [](uint8_t c) { return c < '0'; })) aResult = JoinWithDots(aValue, true);
  else if (AllBytes(aValue, IsDigit)) aResult = JoinWithDots(aValue, false);
  else aResult = BytesToHex(aRaw, "", 16);
}

void TranslateVersionDigits(tRoutineContext&, const std::string&, const std::string& aRaw,
                            int32_t, uint16_t, uint8_t, std::string& aResult) {
  // The tests run from narrow to wide, each relying on the earlier ones having failed; all-zero
  // bytes would otherwise be joined as numbers.
  if (AllBytes(aRaw, [](uint8_t c) { return c == 0; })) {
    aResult = "n/a";
  } else if (AllBytes(aRaw, [](uint8_t c) { return c < '0'; })) {
    aResult = JoinWithDots(aRaw, true);  // GPS 2 2 0 0 reads "2.2.0.0"
  } else if (AllBytes(aRaw, [](uint8_t c) { return c == 0 || IsDigit(c); })) {
    std::string r;  // "0220" reads "0.2.2.0"
    for (char c : aRaw) {
      if (c == '\0') {
        r += r.empty() ? "." : "..";
      } else {
        if (!r.empty()) r += '.';
        r += c;
      }
    }
    aResult = r;
  } else if (AllBytes(aRaw, [](uint8_t c) { return c == 0 || c == '.' || IsDigit(c); })) {
    // At least one digit and one "." are present here: "." is code 46, below '0', so dots and NULs
    // alone were already joined as numbers. Dropping the NULs removes padding while the stored
    // dots stay.
    std::string r;  // "1.01" stays
    for (char c : aRaw)
      if (c != '\0') r += c;
    aResult = r;
  } else {
    aResult = BytesToHex(aRaw, "", 16);
  }
}

void TranslateVersionHex(tRoutineContext& aCtx, const std::string&, const std::string& aRaw,
                         int32_t, uint16_t, uint8_t, std::string& aResult) {
  // Each byte as two hex digits, most significant first.
  const bool bigEndian = valprocs::ExifBigEndian(aCtx);
  std::string h;
  h.reserve(2 * aRaw.size());
  // Little-endian data is walked from its last byte: 10 02 00 00 gives "00000210", which the loop
  // below cuts to "0210" and the final insert turns into "0.210".
  for (size_t i = 0; i < aRaw.size(); ++i)
    h += Format("%.2x", {static_cast<uint8_t>(aRaw[bigEndian ? i : aRaw.size() - 1 - i])});
  // Leading "00" pairs go while more than four digits remain.
  size_t from = 0;
  while (h.size() - from > 4 && h.compare(from, 2, "00") == 0) from += 2;
  h.erase(0, from);
  // An all-zero value of two or more bytes has been cut to exactly four zeros by now, whatever its
  // length, so one comparison covers them.
  if (h == "0000") {
    aResult = "n/a";
    return;
  }
  PInsert(".", h, 2);
  aResult = h;
}
