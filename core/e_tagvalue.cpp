#include "core/e_tagvalue.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_trans.h"

namespace {
// Text values beyond this size are shown as "..." only.
constexpr size_t kMaxTextValue = 1000000;
// Components shown of one value; the rest are left out.
constexpr size_t kMaxComponents = 128;
// The longest text of one component number: "-2147483648".
constexpr size_t kMaxNumberText = 11;

// Codes above the last known one are formatted like the error code, never read
// past the size table.
int SafeCode(uint8_t aTypeCode) { return std::min<int>(aTypeCode, ftError); }

bool TranslatesBy(const tRowText& aList) { return !aList.empty() && Decode; }

// Trailing NULs go, inner NULs show as dots; one pass, whatever the size.
void ShowNuls(std::string& aText) {
  size_t end = aText.size();
  while (end > 0 && aText[end - 1] == '\0') --end;
  aText.resize(end);
  std::replace(aText.begin(), aText.end(), '\0', '.');
}

// A text field of a fixed size holds its text, a NUL and then padding or
// whatever the camera left there: the text is what lies before its first NUL.
// NULs in front of it (some cameras right-align the text) are skipped.
std::string_view TextBeforeNul(std::string_view aField) {
  const size_t from = aField.find_first_not_of('\0');
  if (from == std::string_view::npos) return {};
  const std::string_view text = aField.substr(from);
  return text.substr(0, text.find('\0'));
}

std::string_view TrimTrailingBlanks(std::string_view aText) {
  const size_t end = aText.find_last_not_of(' ');
  return end == std::string_view::npos ? std::string_view() : aText.substr(0, end + 1);
}

// The EXIF copyright holds two texts, each closed by a NUL: the
// photographer's, then the editor's (a single blank stands for a missing
// photographer's). Both stay, each named; a value without the editor's is
// one text.
bool IsExifCopyright(const tTagEntry& e) { return e.Tag == 0x8298 && e.SectionCode == scIfd0; }

std::string CopyrightText(std::string_view aField) {
  const size_t nul = aField.find('\0');
  if (nul == std::string_view::npos) return std::string(aField);
  const std::string_view photographer = TrimTrailingBlanks(aField.substr(0, nul));
  std::string_view editor = aField.substr(nul + 1);
  editor = TrimTrailingBlanks(editor.substr(0, editor.find('\0')));
  if (editor.empty()) return std::string(TextBeforeNul(aField));
  std::string text;
  if (!photographer.empty()) text.append(photographer).append(" (Photographer) - ");
  return text.append(editor).append(" (Editor)");
}

// Little-endian UTF-16 of Latin characters (every second byte zero) becomes
// 8-bit text: the first byte of each pair is kept, also of a last, lone byte.
void NarrowUnicode(std::string& aText) {
  if (aText.size() < 2) return;
  for (size_t i = 1; i < aText.size(); i += 2)
    if (aText[i] != '\0') return;
  size_t out = 0;
  for (size_t i = 0; i < aText.size(); i += 2) aText[out++] = aText[i];
  aText.resize(out);
}

bool IsRationalCode(int aCode) {
  return aCode == ftRational || aCode == ftSRational || aCode == ftURatio32 || aCode == ftSRatio32;
}
bool IsTextCode(int aCode) { return aCode == ftAscii || aCode == ftUnicode; }
bool UnsignedHalves(int aCode) { return aCode == ftRational || aCode == ftURatio32; }

// The number of 0 to 4 bytes of an unsigned type: a long or a rational half
// from 2^31 up is a large number, not a negative one. More than 4 bytes give
// -1, as BytesToUInt says of them.
int64_t UnsignedOf(std::string_view aBytes, bool aBigEndian) {
  if (aBytes.size() > 4) return -1;
  return static_cast<uint32_t>(BytesToUInt(aBytes, aBigEndian));
}

// The integer component of 1 to 4 bytes at p, read as BytesToInt (aSigned)
// or UnsignedOf read it, without a call per component.
int64_t IntegerAt(const uint8_t* p, size_t aSize, bool aBigEndian, bool aSigned) {
  switch (aSize) {
    case 1: return aSigned ? static_cast<int8_t>(p[0]) : p[0];
    case 2: {
      const auto v = static_cast<uint16_t>(aBigEndian ? p[0] << 8 | p[1] : p[1] << 8 | p[0]);
      return aSigned ? static_cast<int16_t>(v) : v;
    }
    default: {
      uint32_t v = 0;
      for (size_t k = 0; k < aSize; ++k)
        v = aBigEndian ? (v << 8) | p[k] : v | static_cast<uint32_t>(p[k]) << (8 * k);
      if (!aSigned) return v;
      if (aSize < 4 && ((v >> (8 * aSize - 1)) & 1) != 0) v |= ~((1u << (8 * aSize)) - 1);
      return static_cast<int32_t>(v);
    }
  }
}

// The components of sRaw joined by ", " become Decoded; Value is written on
// the way.
void FormatComponents(tTagEntry& e) {
  const int code = SafeCode(e.TypeCode);
  const size_t size = static_cast<size_t>(TypeSizes[code]);
  if (size == 0) return e.SetDecoded("0");
  const bool bigEndian = e.BigEndian != 0;
  const bool translate = TranslatesBy(e.sTrans);
  const size_t count = std::min(e.sRaw.size() / size, kMaxComponents);
  const std::string_view raw = e.sRaw;
  std::string display;
  if ((IsUnsignedCode(code) || IsSignedCode(code)) && !translate) {
    // Untranslated numbers are Value as they stand; nothing in this loop can
    // raise, so Value is set once at the end instead of after every
    // component. All of them fit one buffer on the stack, written straight.
    char buf[kMaxComponents * (kMaxNumberText + ValueSeparator.size())];
    char* p = buf;
    const bool isSigned = IsSignedCode(code);
    const auto* bytes = reinterpret_cast<const uint8_t*>(raw.data());
    for (size_t i = 0; i < count; ++i, bytes += size) {
      if (i > 0) {
        std::memcpy(p, ValueSeparator.data(), ValueSeparator.size());
        p += ValueSeparator.size();
      }
      p = WriteInt(p, IntegerAt(bytes, size, bigEndian, isSigned));
    }
    const std::string_view text(buf, static_cast<size_t>(p - buf));
    if (count > 0) e.SetValue(text);
    return e.SetDecoded(text);
  }
  std::string numbers;  // the untranslated numbers of translated integer codes
  bool valueIsDisplay = false;
  const bool translatedNumbers = IsUnsignedCode(code) || IsSignedCode(code);
  for (size_t i = 0; i < count; ++i) {
    const size_t wholeDisplay = display.size(), wholeNumbers = numbers.size();
    if (!display.empty()) display += ValueSeparator;
    if (!numbers.empty()) numbers += ValueSeparator;
    const std::string_view part = raw.substr(i * size, size);
    if (translatedNumbers) {
      // The translation may raise: the entry then keeps the components before.
      const int64_t n = IsUnsignedCode(code) ? UnsignedOf(part, bigEndian)
                                             : BytesToInt(part, bigEndian);
      const std::string number = IntToStr(n);
      try {
        display += TranslateValue(e.sKey, e.sTrans, number);
      } catch (...) {
        if (i > 0) {
          e.SetValue(std::string_view(numbers).substr(0, wholeNumbers));
          e.SetDecoded(std::string_view(display).substr(0, wholeDisplay));
        }
        throw;
      }
      numbers += number;
    } else if (IsRationalCode(code)) {
      const std::string_view num = part.substr(0, size / 2), den = part.substr(size / 2);
      const bool u = UnsignedHalves(code);
      AppendInt(display, u ? UnsignedOf(num, bigEndian) : BytesToInt(num, bigEndian));
      display += '/';
      AppendInt(display, u ? UnsignedOf(den, bigEndian) : BytesToInt(den, bigEndian));
      e.SetValue(display);
      if (translate) {
        // The whole text so far is one key: one component reads "100/100".
        display = TranslateValue(e.sKey, e.sTrans, display);
        e.SetDecoded(display);
      }
    } else if (code == ftSingle || code == ftDouble) {
      AppendFormat(display, "%.10f", {code == ftSingle ? BytesToSingle(part, bigEndian)
                                                       : BytesToDouble(part, bigEndian)});
      valueIsDisplay = true;
    } else {
      display += "?";
    }
  }
  if (translatedNumbers && count > 0) e.SetValue(numbers);
  if (valueIsDisplay) e.SetValue(display);
  e.SetDecoded(std::move(display));
}

// A text that opens with the EXIF standard's 8-byte character code (a user
// comment, a GPS processing method): its NULs belong to the code, and the
// routines that read the text after the code count on its place.
bool IsCodedText(std::string_view aRaw) {
  using namespace std::string_view_literals;
  const std::string_view code = aRaw.substr(0, 8);
  return code == "ASCII\0\0\0"sv || code == "UNICODE\0"sv || code == "JIS\0\0\0\0\0"sv ||
         code == "\0\0\0\0\0\0\0\0"sv;
}

// The value text of codes 2 and 17 before any translation.
std::string TextOf(const tTagEntry& e) {
  if (e.sRaw.size() > kMaxTextValue) return "...";
  if (e.TypeCode == ftAscii && !IsCodedText(e.sRaw))
    return IsExifCopyright(e) ? CopyrightText(e.sRaw) : std::string(TextBeforeNul(e.sRaw));
  // UTF-16 that is no Latin text keeps its NULs, as halves of its characters.
  std::string t = e.sRaw;
  if (e.TypeCode == ftUnicode) NarrowUnicode(t);
  ShowNuls(t);
  return t;
}

// Codes 2 and 17: the value is text.
const std::string& FormatText(tTagEntry& e) {
  std::string t = TextOf(e);
  // Nothing is set before the translation, which may raise; the value is set
  // first, so that an untranslated text is held once.
  if (TranslatesBy(e.sTrans)) {
    std::string decoded = TranslateValue(e.sKey, e.sTrans, t);
    e.SetValue(std::move(t));
    e.SetDecoded(std::move(decoded));
  } else {
    e.SetValue(std::move(t));
    e.SetDecoded(e.Value());
  }
  return e.Decoded();
}

// Code 7: a list reads the first byte; otherwise the bytes as numbers.
const std::string& FormatUndefined(tTagEntry& e) {
  if (TranslatesBy(e.sTrans)) {
    e.SetValue(IntToStr(e.sRaw.empty() ? 0 : static_cast<uint8_t>(e.sRaw[0])));
    e.SetDecoded(TranslateValue(e.sKey, e.sTrans, e.Value()));
    return e.Decoded();
  }
  e.TypeCode = ftByte;
  if (TranslatesBy(e.sTrans2)) {
    FormatComponents(e);
    return e.Decoded();
  }
  FormatComponents(e);
  e.SetValue(e.Decoded());
  e.SetDecoded(BytesToText(e.sRaw, 50));
  return e.sRaw;
}

// The row's sFormat applied to the value text t.
std::string ApplyRowFormat(const tTagEntry& e, const std::string& t) {
  const std::string& f = e.sFormat;
  if (f.find("%s") != std::string::npos) return Format(f, {t});
  if (f.find("%h0") != std::string::npos) {
    const uint32_t n = static_cast<uint32_t>(StrToInt(t));
    const std::string low = ReplaceAll("%h0", IntToStr(n & 0xFFFF), f);
    return ReplaceAll("%h1", IntToStr(n >> 16), low);
  }
  if (StartsWith(f, "R|")) return ApplyReplaceRule(f, t);
  // A number format reads the stored number; a value a camera wrote as text
  // ("1600" for a pixel count) holds none, so its text stands.
  if (IsTextCode(e.TypeCode)) return t;
  return Format(f, {RawToFloat(e.sRaw, e.TypeCode, e.BigEndian != 0)});
}

std::string TagColumn(const tTagEntry& e) {
  switch (e.Tag) {
    case TagEndOfTable: return Format("%-14s ", {"  - "});
    case TagNextIfd: return Format("%-14s ", {"Next IFD"});
    case TagCountItem: return Format("%-14s ", {" Count"});
    case TagOffsetItem: return Format("%-14s ", {" Offset"});
    case TagHeader: return Format("%-14s ", {"  Header"});
    case TagDirectory: return Format("%-14s ", {" Directory"});
    default: break;
  }
  if (e.SubTag == TagNone) return Format("0x%-12s ", {HexDigits(e.Tag)});
  std::string id = e.sTagId;
  if (id.empty()) id.append("0x").append(HexDigits(e.Tag));
  switch (e.SubTag) {
    case TagNextIfd: id += "-Next"; break;
    case TagCountItem: id += "- Cnt"; break;
    case TagOffsetItem: id += "- Off"; break;
    case TagHeader: id += "-  ID"; break;
    case TagDirectory: id += "- Dir"; break;
    default: id.append("-").append(HexDigits(e.SubTag)); break;
  }
  return Format("%-14s ", {id});
}
}  // namespace

const std::string& FormatTagValue(tTagEntry& aEntry) {
  tTagEntry& e = aEntry;
  if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(e.FieldType);
  // The result is one of the entry's own texts: Decoded, or for undefined
  // bytes shown as numbers the raw bytes. A change of Value or Decoded may
  // move Decoded to the other buffer, so it is taken anew after each.
  const std::string* t = nullptr;
  switch (SafeCode(e.TypeCode)) {
    case ftAscii:
    case ftUnicode: t = &FormatText(e); break;
    case ftUFloat32:
      e.SetValue(Format("%2.2f", {BytesToSingle(e.sRaw, e.BigEndian != 0)}));
      e.SetDecoded(e.Value());
      t = &e.Decoded();
      break;
    case ftUndefined: t = &FormatUndefined(e); break;
    default:
      FormatComponents(e);
      t = &e.Decoded();
      break;
  }
  if (!e.sFormat.empty()) {
    e.SetDecoded(ApplyRowFormat(e, *t));
    t = &e.Decoded();
  }
  if (TranslatesBy(e.sTrans2)) {
    // Components become one composite key: "1, 0" looks up "1-0".
    e.SetValue(ReplaceEvery(ValueSeparator, "-", *t));
    e.SetDecoded(TranslateValue(e.sKey, e.sTrans2, e.Value()));
    t = &e.Decoded();
  }
  return *t;
}

double RawToFloat(std::string_view aRaw, uint8_t aTypeCode, bool aBigEndian) {
  double v = 0;
  switch (aTypeCode) {
    case ftByte:
    case ftShort:
    case ftLong:
    case ftIfd: v = static_cast<double>(UnsignedOf(aRaw, aBigEndian)); break;
    case ftSByte:
    case ftSShort:
    case ftSLong: v = BytesToInt(aRaw, aBigEndian); break;
    case ftRational:
    case ftSRational:
    case ftURatio32:
    case ftSRatio32: {
      const size_t half = aTypeCode == ftRational || aTypeCode == ftSRational ? 4 : 2;
      const std::string_view num = aRaw.substr(0, half);
      const std::string_view den = aRaw.substr(std::min(half, aRaw.size()), half);
      const bool u = UnsignedHalves(aTypeCode);
      const double n = u ? UnsignedOf(num, aBigEndian) : BytesToInt(num, aBigEndian);
      const double d = u ? UnsignedOf(den, aBigEndian) : BytesToInt(den, aBigEndian);
      if (half == 4) v = d > 0 ? n / d : 0;
      else v = d != 0 ? n / d : 0;
      break;
    }
    case ftSingle: v = BytesToSingle(aRaw, aBigEndian); break;
    case ftDouble: v = BytesToDouble(aRaw, aBigEndian); break;
    default: break;
  }
  return std::isfinite(v) ? v : 0;
}

std::string ApplyReplaceRule(std::string_view aRule, std::string_view aText) {
  const std::string kind = TextBefore(aRule, "|");
  const std::string rest = TextAfter(aRule, "|");
  const std::string oldText = TextBefore(rest, "|");
  const std::string newText = TextBefore(TextAfter(rest, "|"), "|");
  if (kind != "R") return std::string(aText);
  return ReplaceAll(oldText, newText, aText);
}

namespace {
// A byte that no text holds: a control byte other than tab and the line ends.
constexpr std::array<bool, 256> kNoTextByte = [] {
  std::array<bool, 256> r{};
  for (int c = 0; c < 0x20; ++c) r[c] = c != '\t' && c != '\n' && c != '\r';
  return r;
}();
}  // namespace

bool ShowsAsText(const tTagEntry& aEntry, std::string_view aText) {
  return (aEntry.TypeCode == ftAscii || aEntry.TypeCode == ftUnicode) &&
         std::none_of(aText.begin(), aText.end(),
                      [](char c) { return kNoTextByte[static_cast<uint8_t>(c)]; });
}

namespace {
constexpr size_t kKeyWidth = 29;     // the display name, cut and padded ("%-29.29s")
constexpr size_t kValueWidth = 8;    // the readable value, right-aligned
constexpr size_t kMaxShown = 256;    // bytes shown of a number list or a byte dump

bool ShowsDecoded(const tTagEntry& e) {
  return Decode && !e.Decoded().empty() && e.Decoded() != e.Value();
}

// A text is shown whole: a description or a caption cut short ends mid-word.
// Number lists and byte dumps (also those held as text, such as a colour
// profile's curve) are cut at kMaxShown bytes, which keeps their lines readable.
std::string_view Shown(std::string_view aText, bool aIsText) {
  return aIsText ? aText : aText.substr(0, kMaxShown);
}
// aCount (at most 32) bytes copied with two overlapping moves of a fixed
// size, cheaper for a short name than a call or a loop.
void CopyUpTo32(char* aTo, const char* aFrom, size_t aCount) {
  if (aCount >= 16) {
    std::memcpy(aTo, aFrom, 16);
    std::memcpy(aTo + aCount - 16, aFrom + aCount - 16, 16);
  } else if (aCount >= 8) {
    std::memcpy(aTo, aFrom, 8);
    std::memcpy(aTo + aCount - 8, aFrom + aCount - 8, 8);
  } else if (aCount >= 4) {
    std::memcpy(aTo, aFrom, 4);
    std::memcpy(aTo + aCount - 4, aFrom + aCount - 4, 4);
  } else if (aCount > 0) {
    aTo[0] = aFrom[0];
    aTo[aCount / 2] = aFrom[aCount / 2];
    aTo[aCount - 1] = aFrom[aCount - 1];
  }
}

// The value columns of a line: the readable value right-aligned to
// kValueWidth and, when it differs, the decoded text after "=". Sized first
// and then written in place, so that a line is one append.
struct tValueColumns {
  // Decided on the whole text, before any cut: shown with its letters, not as a byte dump.
  bool ValueIsText = false;
  bool DecodedIsText = false;
  std::string_view Value;
  size_t Fill = 0;
  bool Equals = false;       // "=" before the decoded text
  bool Whole = false;        // a sub-record's text, which may span lines, is shown whole
  std::string_view Decoded;  // empty when not shown

  explicit tValueColumns(const tTagEntry& e)
      : ValueIsText(ShowsAsText(e, e.Value())), Value(Shown(e.Value(), ValueIsText)) {
    if (Value.size() < kValueWidth) Fill = kValueWidth - Value.size();
    if (!ShowsDecoded(e)) return;
    Equals = !e.Decoded().starts_with("\r\n");
    Whole = e.SubDecodeProc != nullptr;
    DecodedIsText = !Whole && ShowsAsText(e, e.Decoded());
    Decoded = Whole ? std::string_view(e.Decoded()) : Shown(e.Decoded(), DecodedIsText);
  }
  size_t Size() const { return Fill + Value.size() + (Equals ? 1 : 0) + Decoded.size(); }
  // Writes over Size() blanks at p; the fill is left as it is.
  void WriteOverBlanks(char* p) const {
    p = WriteShown(p + Fill, Value, ValueIsText);
    if (Equals) *p++ = '=';
    if (Decoded.empty()) return;
    if (Whole) std::memcpy(p, Decoded.data(), Decoded.size());
    else WriteShown(p, Decoded, DecodedIsText);
  }
  static char* WriteShown(char* p, std::string_view aText, bool aIsText) {
    return aIsText ? WriteLettersLine(p, aText) : WriteTextLine(p, aText);
  }
};

// The value columns appended to aLine.
void AppendValueColumns(std::string& aLine, const tTagEntry& e) {
  const tValueColumns columns(e);
  const size_t at = aLine.size();
  aLine.append(columns.Size(), ' ');
  columns.WriteOverBlanks(aLine.data() + at);
}

// The long form (DebugFullTrace): group, tag, size and start, the raw bytes.
void AppendLongTraceLine(std::string& aLine, std::string_view aLead, const tTagEntry& e) {
  aLine.append(aLead);
  AppendFormat(aLine, "[%-16.16s ", {e.sGroup.view()});
  aLine += TagColumn(e);
  // An entry without bytes (an empty block of a data dump) holds none,
  // whatever its count says.
  const int64_t size = e.ByteSize > 0 ? e.ByteSize
                       : e.sRaw.empty() ? 0
                                        : int64_t{TypeSizes[SafeCode(e.TypeCode)]} * e.Count;
  AppendFormat(aLine, "Size:%6d Start:%7d] ", {size, e.Start});
  AppendFormat(aLine, "%-29.29s", {e.sKey});
  aLine += KeySeparator;
  AppendFormat(aLine, "%-20s=", {e.sRaw.empty() ? std::string("-") : "0x" + BytesToHex(e.sRaw, "", 8)});
  AppendValueColumns(aLine, e);
}
}  // namespace

void AppendTraceLine(std::string& aOut, std::string_view aLead, const tTagEntry& aEntry) {
  const tTagEntry& e = aEntry;
  // The range check may raise; it runs first so that a failed line leaves
  // aOut as it was (building the line has no other effect).
  if (!e.sRange.empty()) CheckValueRange(e);
  if (DebugFullTrace) {
    const size_t before = aOut.size();
    AppendLongTraceLine(aOut, aLead, e);
    if (!ChargeReportLine(static_cast<int64_t>(aOut.size() - before))) aOut.resize(before);
    return;
  }
  // The whole line is laid out as blanks and the texts written over them:
  // the paddings of the name and the value cost nothing more.
  const tValueColumns columns(e);
  const std::string_view key = std::string_view(e.sKey).substr(0, kKeyWidth);
  const size_t at = aOut.size();
  const size_t length = aLead.size() + kKeyWidth + KeySeparator.size() + columns.Size();
  if (!ChargeReportLine(static_cast<int64_t>(length))) return;
  // A report that grows line by line gets room for a few dozen lines at its
  // second line, and one that outgrows that room for most whole reports,
  // instead of doubling up from a handful of bytes, each time moved whole; a
  // single line (and the first) takes only what it needs.
  constexpr size_t kReportRoom = 4096;
  constexpr size_t kLongReportRoom = 65536;
  if (at > 0 && at + length > aOut.capacity() && aOut.capacity() < kLongReportRoom)
    aOut.reserve(std::max(aOut.capacity() < kReportRoom ? kReportRoom : kLongReportRoom,
                          at + length));
  aOut.append(length, ' ');
  char* p = aOut.data() + at;
  if (aLead.size() == 2) std::memcpy(p, aLead.data(), 2);  // the usual line break
  else if (!aLead.empty()) std::memcpy(p, aLead.data(), aLead.size());
  p += aLead.size();
  static_assert(kKeyWidth <= 32);
  CopyUpTo32(p, key.data(), key.size());
  p += kKeyWidth;
  std::memcpy(p, KeySeparator.data(), KeySeparator.size());
  columns.WriteOverBlanks(p + KeySeparator.size());
}

std::string FormatTraceLine(const tTagEntry& aEntry) {
  std::string line;
  AppendTraceLine(line, {}, aEntry);
  return line;
}

void CheckValueRange(const tTagEntry& aEntry) {
  if (aEntry.sRange.empty()) return;
  const int32_t v = StrToIntAuto(aEntry.Value());
  const std::string_view range = aEntry.sRange;
  size_t begin = 0;
  while (begin <= range.size()) {
    size_t end = range.find(',', begin);
    if (end == std::string_view::npos) end = range.size();
    const std::string_view item = range.substr(begin, end - begin);
    const size_t arrow = item.find("->");
    const int32_t low = StrToIntAuto(item.substr(0, arrow));
    const int32_t high = arrow == std::string_view::npos ? low : StrToIntAuto(item.substr(arrow + 2));
    if (InRange(v, low, high)) return;
    begin = end + 1;
  }
  AddImageError("Error: " + aEntry.sName + " (" + aEntry.Value() + ") is not in range (" +
                    std::string(range) + ")",
                1);
}
