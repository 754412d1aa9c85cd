/*
 * Decides which maker's layout a makernote follows and turns that choice into what a decoder
 * needs: table, header length, offset base, item type and byte order. IdentifyMakernote builds one
 * tMnProbe from the input, enters the first block in kBlocks whose test holds, and takes the first
 * rule of that block that holds. Resolve then combines the rule's constant tMnCall with the offset
 * and byte order of the image at hand. The order of blocks and rules is part of the logic, because
 * many tests overlap and a broad one placed earlier hides a narrow one behind it. Each block ends
 * with a rule that has no test, so once a block is entered no later block is tried.
 */
#include "makernotes/e_makernote_id.h"

#include <initializer_list>

#include "core/e_strings.h"
#include "makers/mAgfa.h"
#include "makers/mBenQ.h"
#include "makers/mCanon.h"
#include "makers/mCasio.h"
#include "makers/mDoCoMo.h"
#include "makers/mEpson.h"
#include "makers/mFujiFilm.h"
#include "makers/mHP.h"
#include "makers/mJvc.h"
#include "makers/mKddi.h"
#include "makers/mKodak.h"
#include "makers/mKyocera.h"
#include "makers/mLeica.h"
#include "makers/mMedion.h"
#include "makers/mMinolta.h"
#include "makers/mNikon.h"
#include "makers/mOlympus.h"
#include "makers/mPanasonic.h"
#include "makers/mPentax.h"
#include "makers/mPolaroid.h"
#include "makers/mRicoh.h"
#include "makers/mRim.h"
#include "makers/mSamsung.h"
#include "makers/mSanyo.h"
#include "makers/mSigma.h"
#include "makers/mSony.h"
#include "makers/mSyntek.h"
#include "makers/mToshiba.h"
#include "makers/mUnknown.h"
#include "makers/mVivitar.h"

using namespace std::string_view_literals;

namespace {

// Limits on how much of the make and model texts the probe keeps. A longer text is cut before any
// rule sees it, so a whole-text comparison runs against the cut text, and a literal longer than
// the limit could never match.
constexpr int64_t kMakeCapacity = 32;
constexpr int64_t kModelCapacity = 64;

// Characters a..b (1-based) of a text equal a literal. The constructor runs at
// compile time and rejects a literal whose length is not b - a + 1, so a
// mistyped escape in a rule cannot silently shift a comparison.
struct tRange {
  // Position of the first character, counted from 1. The last position is not stored, because the
  // constructor has proved that it follows from First and the length of Text.
  int64_t First;
  std::string_view Text;
  // The literals need their sv suffix because many hold zero bytes. "AGFA \x00\x01\x00"sv has 5 +
  // 3 = 8 characters and fits the range 1 to 8; without the suffix the view would end at the first
  // zero, have length 5 and be rejected.
  consteval tRange(int64_t aFirst, int64_t aLast, std::string_view aText)
      : First(aFirst), Text(aText) {
    // A throw reached while a consteval constructor runs is not a constant expression, so the
    // build stops here. The check for aFirst below 1 also lets the matching functions subtract 1
    // from First without wrapping.
    if (aFirst < 1 || aLast - aFirst + 1 != static_cast<int64_t>(aText.size()))
      throw "literal length does not match its range";
  }
};

// True when s[a..b] exists and equals the literal; a shorter s never matches.
bool RangeIs(std::string_view s, const tRange& r) {
  // Turns the 1-based position into a 0-based index. For {9, 29, ...} the start is 8 and the text
  // has 21 characters only if the literal does, which the constructor has already enforced.
  const uint64_t start = static_cast<uint64_t>(r.First - 1);
  // Must come before substr, which throws when its start lies beyond the end of the text. With a
  // range of 1 to 8, a text of 7 bytes gives 0 + 8 > 7 and the rule simply does not match.
  if (start + r.Text.size() > s.size()) return false;
  return s.substr(start, r.Text.size()) == r.Text;
}

// The same, with letters a..z compared without regard to case.
bool RangeIsAnyCase(std::string_view s, const tRange& r) {
  const uint64_t start = static_cast<uint64_t>(r.First - 1);
  if (start + r.Text.size() > s.size()) return false;
  // SameText ignores case on both sides, so the literal may be written in either case. MnUpper
  // differs in this, since it converts only the makernote side.
  return SameText(s.substr(start, r.Text.size()), r.Text);
}

// Compares whole texts, including their length and trailing spaces: "DSC " does not equal "DSC".
// An empty list gives false.
bool Any(std::string_view s, std::initializer_list<std::string_view> aTexts) {
  for (std::string_view t : aTexts)
    if (s == t) return true;
  return false;
}

}  // namespace

// The facts one identification tests, with the test primitives the rules use.
class tMnProbe {
 public:
  // The members are initialized in the order of their declaration, and the later ones are derived
  // from Make_, Model_ and Key_. The derived forms are computed once here because one
  // identification may test them against many rules.
  explicit tMnProbe(const tMakernoteIdInput& aIn)
      : Make_(PCopy(aIn.Make, 1, kMakeCapacity)),
        Model_(PCopy(aIn.Model, 1, kModelCapacity)),
        Mn_(aIn.Makernote),
        Key_(MakerKey(Make_)),
        TrimKey_(Trim(Key_)),
        TrimModel_(Trim(Model_)),
        UpperModel_(UpperCase(Model_)),
        Tiff_(aIn.IsTiffFile) {}

  // MN[a..b] = literal.
  bool Mn(const tRange& r) const { return RangeIs(Mn_, r); }
  // Upper(MN[a..b]) = literal (letters a..z upper-cased).
  bool MnUpper(const tRange& r) const {
    // Same bounds handling as RangeIs, repeated here because the slice has to be upper-cased
    // before it is compared.
    const uint64_t start = static_cast<uint64_t>(r.First - 1);
    if (start + r.Text.size() > Mn_.size()) return false;
    // Only the makernote slice is converted, so the literal in the rule must be written in
    // capitals; one with a small letter would never match. Bytes that are not letters, such as the
    // zero in "AOC\x00", compare as they are.
    return UpperCase(Mn_.substr(start, r.Text.size())) == r.Text;
  }
  // MN[a..b] are all zero bytes.
  bool MnZeros(int64_t aFirst, int64_t aLast) const {
    // A range that runs past the end counts as not zero: five zero bytes fail MnZeros(1, 6). A
    // rule that asks for zeros therefore also asks for a minimum length.
    if (aFirst < 1 || aLast < aFirst || static_cast<uint64_t>(aLast) > Mn_.size()) return false;
    for (int64_t i = aFirst; i <= aLast; ++i)
      if (Mn_[static_cast<size_t>(i - 1)] != '\0') return false;
    return true;
  }
  // MN[i] = value.
  bool MnByte(int64_t aIndex, uint8_t aValue) const {
    // Index 0 and an index past the end give false, so a rule may name byte 13 without checking
    // the length of the makernote first.
    if (aIndex < 1 || static_cast<uint64_t>(aIndex) > Mn_.size()) return false;
    // Both sides are compared as unsigned bytes. Where char is signed, a byte of 0x80 or more
    // would otherwise be negative and never equal aValue.
    return static_cast<uint8_t>(Mn_[static_cast<size_t>(aIndex - 1)]) == aValue;
  }
  // Searches the whole makernote rather than a fixed position, so its cost grows with the
  // makernote's size. Rules should put it behind the cheaper position tests.
  bool MnContains(std::string_view aText) const {
    return Mn_.find(aText) != std::string_view::npos;
  }
  // The length is itself evidence of a layout: rules for Minolta, Samsung, Sharp and Toshiba test
  // it, most of them together with the content.
  uint64_t MnLength() const { return Mn_.size(); }

  // Tests the model as stored, without trimming. A model padded with spaces needs TrimModelIs, or
  // a ModelAt test on its leading part.
  bool ModelIs(std::initializer_list<std::string_view> aTexts) const { return Any(Model_, aTexts); }
  bool ModelAt(const tRange& r) const { return RangeIs(Model_, r); }
  // Same whole-text comparison on the trimmed model, for cameras whose model text may carry
  // padding. The literals themselves must have no outer spaces.
  bool TrimModelIs(std::initializer_list<std::string_view> aTexts) const {
    return Any(TrimModel_, aTexts);
  }
  // The model has been upper-cased but aText has not, so aText must be in capitals. It may stand
  // anywhere in the model, which allows for text before or after the number.
  bool UpperModelContains(std::string_view aText) const {
    return UpperModel_.find(aText) != std::string::npos;
  }
  // Looks at the untrimmed model, so a model made of spaces is not empty here.
  bool ModelEmpty() const { return Model_.empty(); }

  // Case counts here and in MakeAt; both look at the make as the camera wrote it, up to the length
  // limit, and not at the five-character key.
  bool MakeIs(std::string_view aText) const { return Make_ == aText; }
  bool MakeAt(const tRange& r) const { return RangeIs(Make_, r); }
  bool UpperMakeAt(const tRange& r) const { return RangeIsAnyCase(Make_, r); }
  // A maker writes its name in capitals on one model and in mixed case on the
  // next ("LEICA CAMERA AG", "Leica Camera AG"). Case is ignored only in a
  // rule that also tests the makernote's own header: the make alone in other
  // capitals says nothing of the layout, and a wrong table is worse than none.
  bool MakeIsAnyCase(std::string_view aText) const { return SameText(Make_, aText); }

  // The key has five characters in capitals, padded with spaces, so each literal must have exactly
  // that form: "HP   " can match while "HP" cannot.
  bool KeyIs(std::initializer_list<std::string_view> aTexts) const { return Any(Key_, aTexts); }
  // Used for makers recognized by fewer than five characters. "WWL" at 1 to 3 accepts whatever
  // follows it in the key, while KeyIs({"WWL  "}) wants two spaces there.
  bool KeyAt(const tRange& r) const { return RangeIs(Key_, r); }
  // Suits names shorter than five letters. A make of "SONY" has the key "SONY " and trims back to
  // "SONY", but a make that starts "SONYX" does not match.
  bool TrimKeyIs(std::string_view aText) const { return TrimKey_ == aText; }

  bool Tiff() const { return Tiff_; }

 private:
  // Make_ and Model_ must stay declared ahead of the members derived from them, and Key_ ahead of
  // TrimKey_, because that is the order in which the constructor fills them.
  std::string Make_;
  std::string Model_;
  // A view, not a copy: the makernote bytes belong to the caller and have to outlive the probe. In
  // IdentifyMakernote the probe is a local that ends before the input does.
  std::string_view Mn_;
  std::string Key_;
  std::string TrimKey_;
  std::string TrimModel_;
  std::string UpperModel_;
  bool Tiff_;
};

namespace {

using P = tMnProbe;
using K = tMnDecoderKind;
using B = tMnByteOrder;

constexpr B Intel = B::Intel;
constexpr B Motorola = B::Motorola;
constexpr B ImageOrder = B::Image;

// Offset bases of the IFD walk.
struct tBase {
  // When set, the position of the makernote is added to Add; when clear, Add alone is the base.
  bool FromOffset;
  int32_t Add;
};
// Resolve turns these into numbers. For a makernote at position 1000, Base0 gives 0, BaseMn 1000,
// BaseMnPlus10 1010, BaseMnPlus297 1297 and BaseMinus16 -16. A wrong base leaves the directory
// readable but sends every value stored by offset to the wrong place.
constexpr tBase Base0{false, 0};
constexpr tBase BaseMn{true, 0};
constexpr tBase BaseMnPlus10{true, 10};
constexpr tBase BaseMnPlus297{true, 297};
constexpr tBase BaseMinus16{false, -16};

// Each call names its table object, and the decoder reads up to the table's
// own last row: a misspelt table does not compile.
constexpr tMnCall Walk(const tTagTable& aTable, int32_t aHeader, tBase aBase) {
  // The Intel given here has no effect: for a walk, Resolve ignores the call's order and uses the
  // image's, unless the rule forces Intel or the makernote's own header decides.
  return {K::IfdWalk, &aTable, aHeader, aBase.FromOffset, aBase.Add, ftUnknown, Intel, false, false};
}
// A walk of a makernote that opens with a TIFF header of its own, whose
// directory follows the header (the rules test its offset 8): the header's
// byte order decides.
constexpr tMnCall WalkOwnHeader(const tTagTable& aTable, tBase aBase) {
  // Fixes the header length at 8, the size of a TIFF header. Everything else is an ordinary walk;
  // the flag makes Resolve call TakeOwnTiffHeader afterwards.
  tMnCall c = Walk(aTable, 8, aBase);
  c.OwnTiffHeader = true;
  return c;
}
constexpr tMnCall Values(const tTagTable& aTable, int32_t aHeader, FieldTypeCode aItemType,
                         B aOrder) {
  // The header length says how many leading bytes are not items. Unlike a walk, this kind takes
  // its byte order from the rule, and aOrder may be ImageOrder to follow the image.
  return {K::ValueArray, &aTable, aHeader, false, 0, aItemType, aOrder, false, false};
}
// Text lines always run with byte order 0.
constexpr tMnCall Text(const tTagTable& aTable, int32_t aHeader, FieldTypeCode aItemType) {
  // Intel gives a BigEndian of 0 in Resolve, whatever the order of the image. The item type still
  // varies: one rule for Sony reads ftByte where the others read ftAscii.
  return {K::TextLines, &aTable, aHeader, false, 0, aItemType, Intel, false, false};
}
// An embedded JPEG: its markers are dumped item by item, keyed by item number.
constexpr tMnCall DataDump() {
  // The only call that sets the item-key flag. The rules of several makers share it and its table,
  // since they recognize the same four opening bytes and not a maker's own layout.
  return {K::DataDump, &TagTable_Samsung_1, 0, false, 0, ftByte, ImageOrder, true, false};
}
constexpr tMnCall UnknownDump(int32_t aHeader, FieldTypeCode aFieldType) {
  // For a makernote with an unknown layout but a known item type. The order is fixed to Motorola,
  // so the dump does not change with the image's byte order.
  return {K::UnknownDump, &TagTable_Unknown_1, aHeader, false, 0, aFieldType, Motorola, false, false};
}
constexpr tMnCall UnknownDumpOfEntryType() {
  // The last flag makes Resolve replace ftUnknown with the field type of the makernote's entry in
  // the image, so the dump uses the type the file itself declares.
  return {K::UnknownDump, &TagTable_Unknown_1, 0, false, 0, ftUnknown, Motorola, false, true};
}
constexpr tMnCall JvcText() {
  // Takes no parameters because a single rule uses it, the one that requires the note to open with
  // "VER:".
  return {K::JvcText, &TagTable_Jvc_1, 0, false, 0, ftAscii, Motorola, false, false};
}
// For rules that recognize a makernote and decline to decode it. Those rules carry a note with the
// reason, which Resolve passes on before it returns early.
constexpr tMnCall Nothing() { return {}; }

// Needed where a rule forces Intel order without a condition. A null test means "holds", but a
// null ForceIntel means "do not force", so leaving that member out would have the opposite effect.
bool Always(const P&) { return true; }

// ---- ISL header: any make ----

constexpr tMnRule kIslRules[] = {
    {"ISL-makernote", nullptr, Walk(TagTable_Unknown_1, 24, Base0)},
};

// ---- 1 Agfa ----

constexpr tMnRule kAgfaRules[] = {
    {"Agfa-1", [](const P& m) { return m.Mn({1, 8, "AGFA \x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Agfa-2", [](const P& m) { return m.Mn({1, 8, "GENIC\x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 18, Base0)},
    {"Agfa-3", [](const P& m) { return m.Mn({1, 7, "GENIC\x0c\x00"sv}); },
     Walk(TagTable_Olympus_1, 9, Base0)},
    {"Agfa-4", [](const P& m) { return m.Mn({1, 6, "ABC\x00II"sv}); },
     Walk(TagTable_BenQ_10, 6, Base0)},
    {"Agfa-5", [](const P& m) { return m.Mn({1, 6, "610\x02\x00\x00"sv}); },
     Values(TagTable_Hp_2, 64, ftAscii, Intel)},
    {"Agfa-10",
     [](const P& m) {
       // The two fixed positions are tried first, and the search for "\nAFLOG\n" through the whole
       // makernote runs only when both fail.
       return m.Mn({1, 4, "\nIP1"sv}) || m.Mn({1, 3, "\nP:"sv}) || m.MnContains("\nAFLOG\n"sv);
     },
     Text(TagTable_Agfa_10, 0, ftAscii)},
    {"Agfa-20", [](const P& m) { return m.Mn({1, 5, "VQDbg"sv}); }, Text(TagTable_Unknown_1, 14, ftAscii)},
    {"Agfa-30", [](const P& m) { return m.Mn({1, 4, "\xFF\xD8\xFF\xDB"sv}); }, DataDump()},
    {"Agfa-40", [](const P& m) { return m.Mn({1, 5, "<?xml"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Agfa-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 2 BenQ ----

constexpr tMnRule kBenQRules[] = {
    {"BenQ-1",
     [](const P& m) {
       // One known model is accepted whatever its makernote holds; other models need the opening
       // text, in either of two spellings. Both ways lead to lines that start after 14 bytes.
       return m.ModelIs({"C740i"}) || m.Mn({1, 5, "VQDbg"sv}) || m.Mn({1, 5, "VQdbg"sv});
     },
     Text(TagTable_Unknown_1, 14, ftAscii)},
    {"BenQ-2", [](const P& m) { return m.Mn({1, 6, "IIII\x03\x00"sv}); },
     Values(TagTable_BenQ_2, 6, ftShort, Intel)},
    {"BenQ-2", [](const P& m) { return m.Mn({1, 6, "IIII\x04\x00"sv}); },
     Values(TagTable_BenQ_2, 6, ftShort, Intel)},
    {"BenQ-3", [](const P& m) { return m.Mn({1, 4, "RC:0"sv}) || m.Mn({1, 4, "RC:1"sv}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-4a", [](const P& m) { return m.Mn({1, 3, "\nP:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-4b",
     [](const P& m) {
       // The listed models are accepted without a look at the makernote. The header test catches
       // other models that write the same kind of text.
       return m.ModelIs({"DC C103X series", "DC C1230", "DC C1450", "DC E1230", "DC W1220"}) ||
              m.Mn({1, 4, "\nIP1"sv});
     },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-4c", [](const P& m) { return m.Mn({1, 2, "\nV"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-4e", [](const P& m) { return m.Mn({1, 8, " BARCODE"sv}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-5", [](const P& m) { return m.Mn({1, 4, "J01:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-7", [](const P& m) { return m.Mn({2, 3, "\xCC\xBB"sv}); }, Text(TagTable_Unknown_1, 3, ftAscii)},
    {"BenQ-8", [](const P& m) { return m.Mn({1, 2, "\xCE\xCD"sv}); },
     Values(TagTable_BenQ_8, 0, ftLong, Intel)},
    {"BenQ-10", [](const P& m) { return m.Mn({1, 6, "ABC\x00II"sv}); },
     Walk(TagTable_BenQ_10, 6, Base0)},
    {"BenQ-11", [](const P& m) { return m.Mn({1, 10, "DIGITAL\x00II"sv}); },
     Walk(TagTable_Olympus_1, 12, Base0)},
    {"BenQ-12", [](const P& m) { return m.Mn({1, 8, "CAMER\x00\x02\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"BenQ-13", [](const P& m) { return m.Mn({1, 6, "AOC\x00II"sv}); },
     Walk(TagTable_Pentax_3, 6, BaseMn)},
    {"BenQ-20", [](const P& m) { return m.ModelIs({"DC C750", "DC C850", "DC E30", "DC E300"}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"BenQ-30", [](const P& m) { return m.Mn({1, 4, "\xFF\xD8\xFF\xDB"sv}); }, DataDump()},
    {"BenQ-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 3 Canon: the PowerShot S330 stores its directory in Intel order ----

constexpr tMnRule kCanonRules[] = {
    {"Canon", nullptr, Walk(TagTable_Canon_1, 0, Base0),
     [](const P& m) { return m.ModelIs({"Canon PowerShot S330"}); }},
};

// ---- 4 Casio ----

constexpr tMnRule kCasioRules[] = {
    {"Casio-2", [](const P& m) { return m.Mn({1, 6, "QVC\x00\x00\x00"sv}); },
     Walk(TagTable_Pentax_3, 6, Base0)},
    {"Casio-10", [](const P& m) { return m.Mn({1, 4, "RC:0"sv}); }, Text(TagTable_Casio_10, 0, ftAscii)},
    {"Casio-11", [](const P& m) { return m.Mn({1, 4, "CHMC"sv}); }, Text(TagTable_Casio_11, 0, ftAscii)},
    {"Casio-1", nullptr, Walk(TagTable_Casio_1, 0, Base0)},
};

// ---- 5 DSC (no make) ----

constexpr tMnRule kDscRules[] = {
    {"DSC-1", [](const P& m) { return m.Mn({1, 6, "Focus:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"DSC-2",
     [](const P& m) {
       // The fourth character, a space, is part of each test: "E40 " matches but "E400" does not
       // and falls to the byte array of the last rule.
       return m.Mn({1, 4, "E40 "sv}) || m.Mn({1, 4, "E41 "sv}) || m.Mn({1, 4, "E51 "sv});
     },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"DSC-3", [](const P& m) { return m.Mn({1, 4, "B01:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"DSC-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 6 DoCoMo ----

constexpr tMnRule kDoCoMoRules[] = {
    {"DoCoMo-1", [](const P& m) { return m.Mn({1, 12, "MITSUBISHI\x00\x00"sv}); },
     Walk(TagTable_DoCoMo_1, 12, Base0)},
    {"DoCoMo-10", [](const P& m) { return m.Mn({1, 10, "NEC Mobile"sv}); },
     Walk(TagTable_Unknown_1, 10, Base0)},
    {"DoCoMo-20", [](const P& m) { return m.Mn({1, 3, "S/W"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"DoCoMo-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 7 Fuji: the directory is always Intel ----

constexpr tMnRule kFujiRules[] = {
    {"Fuji-1", nullptr, Walk(TagTable_Fujifilm_1, 12, BaseMn), Always},
};

// ---- 8 HP ----

constexpr tMnRule kHpRules[] = {
    {"HP-1", [](const P& m) { return m.Mn({1, 18, "Hewlett-Packard\x00\x01\x00"sv}); },
     Walk(TagTable_Vivitar_1, 18, Base0)},
    {"HP-2",
     [](const P& m) {
       // The fourth byte may be 1 or 2 and both lead to the same table. The first 64 bytes are
       // skipped as header although only six of them are tested.
       return m.Mn({1, 6, "610\x01\x00\x00"sv}) || m.Mn({1, 6, "610\x02\x00\x00"sv});
     },
     Values(TagTable_Hp_2, 64, ftAscii, Intel)},
    {"HP-3",
     [](const P& m) {
       // Eight fixed bytes and a name of 15 characters give the 23 that are compared. The two
       // alternatives differ only in the character between the words, a hyphen or a space.
       return m.Mn({1, 23, "\x01\x00\x01\x00\x00\x00\x04\x00Hewlett-Packard"sv}) ||
              m.Mn({1, 23, "\x01\x00\x01\x00\x00\x00\x04\x00Hewlett Packard"sv});
     },
     Values(TagTable_Kodak_2, 0, ftShort, Motorola)},
    {"HP-4", [](const P& m) { return m.Mn({1, 6, "IIII\x04\x00"sv}); },
     Values(TagTable_Hp_4, 0, ftShort, Intel)},
    {"HP-6", [](const P& m) { return m.Mn({1, 6, "IIII\x06\x00"sv}); },
     Values(TagTable_Hp_6, 0, ftShort, Intel)},
    {"HP-7", [](const P& m) { return m.ModelIs({"HP oj4200"}); }, Walk(TagTable_Hp_7, 0, Base0)},
    {"HP-81", [](const P& m) { return m.Mn({1, 4, "HPKK"sv}) && m.Mn({5, 6, "\xFF\xFF"sv}); },
     Values(TagTable_Unknown_1, 4, ftShort, Intel)},
    {"HP-82", [](const P& m) { return m.Mn({1, 4, "HPHM"sv}) && m.Mn({5, 6, "\xFF\xFF"sv}); },
     Values(TagTable_Unknown_1, 4, ftShort, Intel)},
    {"HP-83", [](const P& m) { return m.Mn({1, 5, "HPMet"sv}); },
     Values(TagTable_Unknown_1, 8, ftShort, Intel)},
    {"HP-89", [](const P& m) { return m.Mn({1, 2, "HP"sv}); }, Values(TagTable_Unknown_1, 2, ftShort, Intel)},
    {"HP-9", [](const P& m) { return m.Mn({1, 7, "Hewlett"sv}); }, Values(TagTable_Hp_9, 0, ftAscii, Intel)},
    {"HP-10",
     [](const P& m) {
       // Reached only when the header rules above have failed. A makernote of these models that
       // starts with "HP" is taken by "HP-89" and never gets here.
       return m.TrimModelIs({"HP Photosmart E217", "HP Photosmart E317", "HP Photosmart E327"});
     },
     Text(TagTable_Unknown_1, 3, ftAscii)},
    {"HP-99", nullptr, Values(TagTable_Unknown_1, 0, ftShort, Intel)},
};

// ---- 9 JVC ----

constexpr tMnRule kJvcRules[] = {
    {"Jvc-1", [](const P& m) { return m.Mn({1, 4, "VER:"sv}); }, JvcText()},
    {"Jvc-2", nullptr, Walk(TagTable_Jvc_2, 4, Base0)},
};

// ---- 10 KDDI ----

constexpr tMnRule kKddiRules[] = {
    {"KDDI-1", [](const P& m) { return m.Mn({1, 8, "KDDI\x00\x00\x00\x08"sv}); },
     Walk(TagTable_Kddi_1, 8, Base0)},
    {"KDDI-2", [](const P& m) { return m.MnZeros(1, 3); }, Walk(TagTable_Kddi_2, 2, Base0)},
    {"KDDI-3", [](const P& m) { return m.Mn({1, 4, "ey&G"sv}); },
     Values(TagTable_Unknown_1, 4, ftShort, Intel)},
    {"KDDI-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 11 Kodak ----

constexpr tMnRule kKodakRules[] = {
    {"Kodak-1a", [](const P& m) { return m.Mn({1, 8, "KDK INFO"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Motorola)},
    {"Kodak-1b", [](const P& m) { return m.Mn({1, 8, "KDK0001I"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-1c", [](const P& m) { return m.Mn({1, 8, "KDK0002I"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-1d", [](const P& m) { return m.Mn({1, 8, "KDK0101I"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-1e", [](const P& m) { return m.Mn({1, 8, "KDK0102I"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-1f", [](const P& m) { return m.Mn({1, 8, "KDK0100I"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-1g", [](const P& m) { return m.Mn({1, 3, "KDK"sv}); },
     Values(TagTable_Kodak_1, 8, ftByte, Intel)},
    {"Kodak-2a",
     [](const P& m) {
       // The first test covers only the leading 28 characters, including the space after the
       // number, so any text may follow. The other two must match to the last character, with the
       // bracketed part.
       return m.ModelAt({1, 28, "KODAK DIGITAL SCIENCE DC220 "sv}) ||
              m.ModelIs({"KODAK DIGITAL SCIENCE DC260 (V01.00)",
                         "KODAK DC265 ZOOM DIGITAL CAMERA (V01.00)"});
     },
     Values(TagTable_Kodak_2, 0, ftShort, Motorola)},
    {"Kodak-2b",
     [](const P& m) {
       // Both forms are listed because ModelIs compares whole texts: the name without the
       // bracketed part would not be found by the longer literal.
       return m.ModelIs(
           {"KODAK DC290 Zoom Digital Camera (V01.00)", "KODAK DC290 Zoom Digital Camera"});
     },
     Values(TagTable_Kodak_2, 0, ftShort, Motorola)},
    {"Kodak-2c", [](const P& m) { return m.Mn({9, 29, "Eastman Kodak Company"sv}); },
     Values(TagTable_Kodak_2, 0, ftShort, Motorola)},
    {"Kodak-3",
     [](const P& m) {
       // Exact names in capitals. A model spelled in another case is not recognized here and goes
       // on to the rules below, which may still know its makernote by its bytes.
       return m.ModelIs({"KODAK DC240 ZOOM DIGITAL CAMERA", "KODAK DC280 ZOOM DIGITAL CAMERA",
                         "KODAK DC3400 ZOOM DIGITAL CAMERA", "KODAK DC5000 ZOOM DIGITAL CAMERA"});
     },
     Values(TagTable_Kodak_3, 0, ftShort, Motorola)},
    {"Kodak-3a",
     [](const P& m) {
       // One byte is weak evidence, so makernotes that open with "MM" or "II" are excluded;
       // without that, a 7 at byte 13 would take them from "Kodak-8b", "Kodak-8c" and "Kodak-9".
       // The rule also stands ahead of the model rules from "Kodak-4" on, so for those models too
       // a 7 at byte 13 decides first.
       return m.MnByte(13, 0x07) && !m.Mn({1, 2, "MM"sv}) && !m.Mn({1, 2, "II"sv});
     },
     Values(TagTable_Kodak_3, 0, ftShort, Motorola)},
    {"Kodak-4",
     [](const P& m) { return m.ModelAt({1, 11, "DC200      "sv}) || m.ModelAt({1, 11, "DC210 Zoom "sv}); },
     Values(TagTable_Kodak_4, 0, ftByte, Motorola)},
    {"Kodak-4a", [](const P& m) { return m.Mn({41, 44, ".JPG"sv}); },
     Values(TagTable_Kodak_4, 0, ftByte, Motorola)},
    {"Kodak-5",
     [](const P& m) {
       // These models read the table as 16-bit items. The next rule uses the same table but reads
       // single bytes, so moving a model between the two changes how every item is cut.
       return m.ModelIs({"KODAK CX4200 DIGITAL CAMERA", "KODAK CX4210 DIGITAL CAMERA",
                         "KODAK EASYSHARE CX4230 ZOOM DIGITAL CAMERA",
                         "KODAK CX4300 DIGITAL CAMERA", "KODAK CX4310 DIGITAL CAMERA",
                         "KODAK EASYSHARE CX6200 DIGITAL CAMERA",
                         "KODAK EASYSHARE CX6230 ZOOM DIGITAL CAMERA"});
     },
     Values(TagTable_Kodak_5, 0, ftShort, Motorola)},
    {"Kodak-5a",
     [](const P& m) {
       // Recognizes the layout by its first four bytes, for models not named in the rule above. A
       // listed model whose makernote starts this way is still taken by "Kodak-5", which comes
       // first.
       return m.Mn({1, 4, "\x00\x1A\x18\x00"sv}) || m.Mn({1, 4, "\x00\x14\x80\x00"sv}) ||
              m.Mn({1, 4, "\x00\x46\xD0\x00"sv}) || m.Mn({1, 4, "\x00\x77\xC5\x00"sv});
     },
     Values(TagTable_Kodak_5, 0, ftByte, Motorola)},
    {"Kodak-6a", [](const P& m) { return m.ModelIs({"KODAK EASYSHARE DX3215 Zoom Digital Camera"}); },
     Values(TagTable_Kodak_6, 0, ftByte, Motorola)},
    {"Kodak-6b", [](const P& m) { return m.ModelIs({"KODAK EASYSHARE DX3700 Digital Camera"}); },
     Values(TagTable_Kodak_6, 0, ftByte, Intel)},
    {"Kodak-7",
     [](const P& m) {
       // Some names carry the word EASYSHARE and others do not, and each has to be listed as the
       // camera writes it. The values start after 16 bytes, which this rule does not check, so
       // only the model vouches for the layout.
       return m.ModelIs({"KODAK C310 DIGITAL CAMERA",
                         "KODAK EASYSHARE C315 DIGITAL CAMERA",
                         "KODAK C330 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C513 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C613 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C633 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C643 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C713 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C743 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C763 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE C813 ZOOM DIGITAL CAMERA",
                         "KODAK CD33 ZOOM DIGITAL CAMERA",
                         "KODAK CD43 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE CX7220 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE CX7300 DIGITAL CAMERA",
                         "KODAK EASYSHARE CX7310 DIGITAL CAMERA",
                         "KODAK LS755 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE M753 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE M763 DIGITAL CAMERA",
                         "KODAK EASYSHARE M853 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE M863 DIGITAL CAMERA"});
     },
     Values(TagTable_Kodak_7, 16, ftByte, Motorola)},
    {"Kodak-8a",
     [](const P& m) {
       // The directory starts at the first byte here, with no header to test, so the model is the
       // only evidence. "Kodak-8b" and "Kodak-8c" use the same table for directories behind 2 and
       // 8 bytes.
       return m.ModelIs({"KODAK V1233 ZOOM DIGITAL CAMERA", "KODAK V1253 ZOOM DIGITAL CAMERA",
                         "KODAK Z612 ZOOM DIGITAL CAMERA", "KODAK Z712 IS ZOOM DIGITAL CAMERA",
                         "KODAK Z812 IS ZOOM DIGITAL CAMERA", "KODAK Z885 ZOOM DIGITAL CAMERA",
                         "KODAK Z1275 ZOOM DIGITAL CAMERA", "KODAK Z1285 ZOOM DIGITAL CAMERA",
                         "KODAK EASYSHARE ZD710 ZOOM DIGITAL CAMERA"});
     },
     Walk(TagTable_Kodak_8, 0, BaseMn)},
    {"Kodak-8b",
     [](const P& m) {
       // The eight tested bytes include the start of the directory, while only the two letters
       // "II" are skipped as header. The two models are accepted whatever their first bytes are,
       // and lose two bytes as well.
       return m.Mn({1, 8, "II(\x00\x01\x00\x03\x00"sv}) ||
              m.ModelIs({"KODAK EasyShare Z980 Digital Camera",
                         "KODAK EasyShare Z981 Digital Camera"});
     },
     Walk(TagTable_Kodak_8, 2, BaseMn)},
    {"Kodak-8c",
     [](const P& m) {
       // Three spellings of the 8-byte header. The second and third have a consistent mark and set
       // the byte order; the first does not, so TakeOwnTiffHeader returns at once for it and the
       // image's order stands.
       return m.Mn({1, 8, "MM*\x00\x08\x00\x00\x00"sv}) ||
              m.Mn({1, 8, "II*\x00\x08\x00\x00\x00"sv}) ||
              m.Mn({1, 8, "MM\x00*\x00\x00\x00\x08"sv});
     },
     WalkOwnHeader(TagTable_Kodak_8, BaseMn)},
    {"Kodak-9",
     [](const P& m) {
       // The header length is 0, so the four letters and the number after them count as the first
       // items of the array. The BenQ rules with a similar opening skip six bytes instead, and
       // positions in the two kinds of table are not comparable.
       return m.Mn({1, 6, "IIII\x02\x00"sv}) || m.Mn({1, 6, "IIII\x03\x00"sv});
     },
     Values(TagTable_Kodak_9, 0, ftShort, Intel)},
    {"Kodak-11", [](const P& m) { return m.Mn({1, 6, "AOC\x00II"sv}); },
     Walk(TagTable_Pentax_3, 6, BaseMn)},
    {"Kodak-12",
     [](const P& m) {
       // As with "Kodak-8a", the directory begins at the first byte and offsets count from the
       // makernote, but the entries are named by a different table.
       return m.ModelIs({"KODAK P712 ZOOM DIGITAL CAMERA", "KODAK P850 ZOOM DIGITAL CAMERA",
                         "KODAK P880 ZOOM DIGITAL CAMERA"});
     },
     Walk(TagTable_Kodak_12, 0, BaseMn)},
    {"Kodak-13", [](const P& m) { return m.Mn({1, 3, "KCF"sv}) || m.Mn({1, 3, "KCT"sv}); },
     Values(TagTable_Kodak_13, 0, ftByte, Intel)},
    {"Kodak-20", [](const P& m) { return m.Mn({1, 1, "["sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Kodak-21", [](const P& m) { return m.Mn({1, 5, "Kodak"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Kodak-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Motorola)},
};

// ---- 12 Kyocera ----

constexpr tMnRule kKyoceraRules[] = {
    {"Kyocera-1", [](const P& m) { return m.Mn({1, 7, "KYOCERA"sv}); },
     Walk(TagTable_Kyocera_1, 22, BaseMn)},
    {"Kyocera-2", [](const P& m) { return m.Mn({1, 4, "BR  "sv}); },
     Walk(TagTable_Unknown_1, 22, BaseMn)},
    {"Kyocera-3", [](const P& m) { return m.Mn({1, 2, "BK"sv}); }, UnknownDump(2, ftAscii)},
    {"Kyocera-4", nullptr, Walk(TagTable_Unknown_1, 22, BaseMn)},
};

// ---- 13 Leica ----

constexpr tMnRule kLeicaRules[] = {
    {"Leica-1",
     [](const P& m) {
       // The M8's whole header shows its layout whatever the make's case.
       return (m.MakeIs("Leica Camera AG") && m.Mn({1, 6, "LEICA\x00"sv})) ||
              (m.MakeIsAnyCase("Leica Camera AG") && m.Mn({1, 8, "LEICA\x00\x00\x00"sv}));
     },
     Walk(TagTable_Leica_1, 8, Base0)},
    {"Leica-2", [](const P& m) { return m.MakeIs("Leica Camera AG"); },
     Walk(TagTable_Leica_2, 0, Base0)},
    {"Leica-3", [](const P& m) { return m.MakeIs("LEICA") && m.Mn({1, 6, "LEICA\x00"sv}); },
     Walk(TagTable_Panasonic_1, 8, Base0)},
    {"Leica-4",
     [](const P& m) {
       // The twelve tested bytes are exactly the header that the walk skips. The table and base
       // are those of the Fuji block, but Intel is not forced here, so the image's byte order is
       // used.
       return m.MakeIsAnyCase("LEICA") && m.Mn({1, 12, "FUJIFILM\x0c\x00\x00\x00"sv});
     },
     Walk(TagTable_Fujifilm_1, 12, BaseMn)},
    {"", nullptr, Nothing(), nullptr, "no makernote layout known for this Leica make and header"},
};

// ---- 14 LG ----

constexpr tMnRule kLgRules[] = {
    {"LG-1", [](const P& m) { return m.Mn({1, 8, " LG E\x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"LG-10", [](const P& m) { return m.Mn({1, 8, "MediaTek"sv}); },
     Values(TagTable_Unknown_1, 8, ftShort, Intel)},
    {"LG-20", [](const P& m) { return m.Mn({1, 6, "\x01\x0B\x6C\xA0\xC9\xD6"sv}); },
     Values(TagTable_Unknown_1, 6, ftShort, Intel)},
    {"LG-30", [](const P& m) { return m.Mn({1, 8, "ODM ver:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"LG-99", nullptr, Values(TagTable_Unknown_1, 0, ftShort, Intel)},
};

// ---- 15 Medion ----

constexpr tMnRule kMedionRules[] = {
    {"Medion-2", [](const P& m) { return m.Mn({1, 6, "IIII\x04\x00"sv}); },
     Values(TagTable_BenQ_2, 6, ftShort, Intel)},
    {"Medion-3",
     [](const P& m) {
       // Accepts 1, 2 or 3 in the fourth byte, one more value than the HP rule for the same table
       // and header length.
       return m.Mn({1, 6, "610\x01\x00\x00"sv}) || m.Mn({1, 6, "610\x02\x00\x00"sv}) ||
              m.Mn({1, 6, "610\x03\x00\x00"sv});
     },
     Values(TagTable_Hp_2, 64, ftAscii, Intel)},
    {"Medion-10", [](const P& m) { return m.Mn({1, 6, "ABC\x00II"sv}); },
     Walk(TagTable_BenQ_10, 6, Base0)},
    {"Medion-20",
     [](const P& m) {
       // "\nP" needs only two bytes and so also covers longer openings such as "\nP:". The last
       // alternative allows for one zero byte ahead of "\nV", which the position-bound test for
       // "\nV" would miss.
       return m.Mn({1, 2, "\nb"sv}) || m.Mn({1, 4, "\nIP1"sv}) || m.Mn({1, 2, "\nP"sv}) ||
              m.Mn({1, 4, "RC:0"sv}) || m.Mn({1, 2, "\nV"sv}) || m.Mn({1, 3, "\x00\nV"sv});
     },
     Text(TagTable_Casio_10, 0, ftAscii)},
    {"Medion-24", [](const P& m) { return m.Mn({1, 5, "VQDbg"sv}); },
     Text(TagTable_Polaroid_24, 14, ftAscii)},
    {"Medion-30", [](const P& m) { return m.Mn({1, 4, "\xFF\xD8\xFF\xDB"sv}); }, DataDump()},
    {"Medion-40", [](const P& m) { return m.MnZeros(1, 6); }, Values(TagTable_Medion_40, 0, ftLong, Intel)},
    {"Medion-50", [](const P& m) { return m.Mn({1, 8, "SKANH\x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Medion-70", [](const P& m) { return m.MakeAt({1, 9, "MEDION AG"sv}) && m.ModelEmpty(); },
     Text(TagTable_Medion_70, 0, ftAscii)},
    {"Medion-99", nullptr, Values(TagTable_Unknown_1, 0, ftSLong, Intel)},
};

// ---- 16 Minolta: makernotes of a few layouts are skipped ----

constexpr tMnRule kMinoltaRules[] = {
    {"",
     [](const P& m) {
       // Any one of these is enough, and the rule stands first, so it wins over a valid "MINOL"
       // header: a 16-byte makernote is skipped whatever it holds. MnZeros(2, 16) leaves byte 1
       // open and needs at least 16 bytes.
       return m.Mn({1, 3, "MLY"sv}) || m.Mn({1, 4, "KC2C"sv}) || m.Mn({1, 4, "KCD2"sv}) ||
              m.Mn({1, 4, "KCST"sv}) || m.Mn({1, 16, "+M+M+M+M+M+M+M+\x00"sv}) ||
              m.MnLength() == 16 || m.MnZeros(2, 16) || m.TrimModelIs({"Dimage RD 3000"});
     },
     Nothing(), nullptr, "Minolta makernote on the skip list"},
    {"Minolta", [](const P& m) { return m.Mn({1, 8, "MINOL\x00\x01\x00"sv}); },
     Walk(TagTable_Minolta_8, 8, Base0)},
    {"Minolta", nullptr, Walk(TagTable_Minolta_8, 0, Base0)},
};

// ---- 17 Nokia ----

constexpr tMnRule kNokiaRules[] = {
    {"Nokia-99", nullptr, Values(TagTable_Unknown_1, 0, ftSLong, Intel)},
};

// ---- 18 Nikon ----

constexpr tMnRule kNikonRules[] = {
    {"Nikon-3", [](const P& m) { return m.Mn({1, 5, "Nikon"sv}) && m.MnByte(7, 0x02); },
     Walk(TagTable_Nikon_2, 18, BaseMnPlus10)},
    {"Nikon-1", [](const P& m) { return m.Mn({1, 5, "Nikon"sv}); }, Walk(TagTable_Nikon_1, 8, Base0)},
    {"Nikon-2", nullptr, Walk(TagTable_Nikon_2, 0, Base0)},
};

// ---- 19 Olympus ----

constexpr tMnRule kOlympusRules[] = {
    {"Olympus-1", [](const P& m) { return m.Mn({1, 6, "OLYMP\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Olympus-2", [](const P& m) { return m.Mn({1, 8, "OLYMPUS\x00"sv}); },
     Walk(TagTable_Olympus_1, 12, BaseMn)},
    {"Olympus-3", nullptr, Walk(TagTable_Olympus_1, 10, Base0)},
};

// ---- 20 Panasonic ----

constexpr tMnRule kPanasonicRules[] = {
    {"Panasonic-1", [](const P& m) { return m.Mn({1, 12, "Panasonic\x00\x00\x00"sv}); },
     Walk(TagTable_Panasonic_1, 12, Base0)},
    {"Panasonic-2", [](const P& m) { return m.Mn({1, 3, "MKE"sv}); },
     Values(TagTable_Panasonic_2, 0, ftShort, ImageOrder)},
    {"Panasonic-3", [](const P& m) { return m.Mn({1, 12, "MOBILECAM\x00\x01\x00"sv}); },
     Walk(TagTable_Samsung_2, 12, Base0)},
    {"Panasonic-10", [](const P& m) { return m.Mn({1, 12, "         \x00\x02\x01"sv}); },
     Walk(TagTable_Samsung_2, 12, Base0)},
    {"Panasonic-99", nullptr, Walk(TagTable_Unknown_1, 0, Base0)},
};

// ---- 21 Pentax ----

constexpr tMnRule kPentaxRules[] = {
    {"Pentax-1", [](const P& m) { return m.Mn({1, 5, "\x01\x00\x01\x00\x00"sv}); },
     Values(TagTable_Kodak_2, 0, ftShort, Motorola)},
    {"Pentax-2", [](const P& m) { return m.MnUpper({1, 5, "CAMER"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Pentax-3", [](const P& m) { return m.MnUpper({1, 4, "AOC\x00"sv}); },
     Walk(TagTable_Pentax_3, 6, Base0)},
    {"Pentax-4", [](const P& m) { return m.KeyIs({"ASAHI"}); },
     Walk(TagTable_Pentax_4, 0, BaseMnPlus297)},
    {"Pentax-10", [](const P& m) { return m.Mn({1, 10, "PENTAX \x00II"sv}); },
     Walk(TagTable_Pentax_3, 10, BaseMn)},
    {"Pentax-20", [](const P& m) { return m.Mn({1, 6, "IIII\x03\x00"sv}); },
     Values(TagTable_BenQ_2, 6, ftShort, Intel)},
    {"Pentax-21", [](const P& m) { return m.Mn({1, 6, "IIII\x04\x00"sv}); },
     Values(TagTable_BenQ_2, 6, ftShort, Intel)},
    {"Pentax-22", [](const P& m) { return m.Mn({1, 4, "6360"sv}); }, Text(TagTable_Polaroid_22, 0, ftAscii)},
    {"Pentax-99", nullptr, Walk(TagTable_Pentax_3, 6, Base0)},
};

// ---- 22 Polaroid ----

constexpr tMnRule kPolaroidRules[] = {
    {"Polaroid-1", [](const P& m) { return m.Mn({1, 4, "WWL\x00"sv}); },
     Walk(TagTable_Polaroid_1, 6, Base0)},
    {"Polaroid-2", [](const P& m) { return m.Mn({1, 8, "FOVEON\x00\x00"sv}); },
     Walk(TagTable_Polaroid_2, 10, Base0)},
    {"Polaroid-3",
     [](const P& m) {
       // Three pairs of maker key and model, needed because this directory has no header to test.
       // The first pair wants the make "WWL" with nothing but spaces behind it in the key; the
       // third needs only its first three letters but a telling model number. The rule comes after
       // the two that know their makernote by its opening bytes.
       return (m.KeyIs({"WWL  "}) && m.ModelIs({"Digital Cam", "My Digital Cam"})) ||
              (m.KeyAt({1, 3, "TCG"sv}) && m.UpperModelContains("PDC2150")) ||
              (m.KeyAt({1, 3, "WWL"sv}) &&
               (m.UpperModelContains("PDC3050") || m.UpperModelContains("PDC 3150")));
     },
     Walk(TagTable_Vivitar_3, 0, Base0)},
    {"Polaroid-10", [](const P& m) { return m.MnZeros(1, 25); },
     Values(TagTable_Polaroid_10, 0, ftSLong, Intel)},
    {"Polaroid-11", [](const P& m) { return m.MnZeros(1, 8); },
     Values(TagTable_Polaroid_11, 0, ftSLong, Intel)},
    {"Polaroid-12",
     [](const P& m) { return m.MakeAt({1, 17, "Polaroid PDC 1050"sv}) && m.ModelEmpty(); },
     Values(TagTable_Polaroid_12, 0, ftByte, Intel)},
    {"Polaroid-20", [](const P& m) { return m.Mn({1, 2, "\nV"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Polaroid-21", [](const P& m) { return m.Mn({1, 9, " BARCODE:"sv}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Polaroid-22", [](const P& m) { return m.Mn({1, 4, "6360"sv}); },
     Text(TagTable_Polaroid_22, 0, ftAscii)},
    {"Polaroid-23", [](const P& m) { return m.Mn({1, 6, "Focus:"sv}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Polaroid-24", [](const P& m) { return m.Mn({1, 5, "VQDbg"sv}) || m.Mn({1, 5, "VQdbg"sv}); },
     Text(TagTable_Unknown_1, 14, ftAscii)},
    {"Polaroid-25", [](const P& m) { return m.Mn({1, 3, "\nP:"sv}); }, Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Polaroid-30", [](const P& m) { return m.Mn({1, 4, "\xFF\xD8\xFF\xDB"sv}); }, DataDump()},
    {"Polaroid-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 23 Ricoh ----

constexpr tMnRule kRicohRules[] = {
    {"Ricoh-1a", [](const P& m) { return m.Mn({1, 10, "RICOH\x00\x00\x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 10, Base0)},
    {"Ricoh-1b", [](const P& m) { return m.Mn({1, 8, "CAMER\x00\x02\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Ricoh-1c", [](const P& m) { return m.Mn({1, 8, "      \x02\x01"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    {"Ricoh-3a", [](const P& m) { return m.Tiff() && m.MnUpper({9, 13, "RICOH"sv}); },
     Walk(TagTable_Ricoh_3, 16, Base0)},
    {"Ricoh-3b", [](const P& m) { return m.MnUpper({1, 5, "RICOH"sv}); },
     Walk(TagTable_Ricoh_3, 8, Base0)},
    {"Ricoh-3c", [](const P& m) { return m.MnUpper({11, 13, "RDC"sv}) && m.ModelIs({"RDC-7S"}); },
     Walk(TagTable_Ricoh_3, 0, BaseMn)},
    {"Ricoh-3c", [](const P& m) { return m.MnUpper({11, 13, "RDC"sv}); },
     Walk(TagTable_Ricoh_3, 0, Base0)},
    {"Ricoh-10", [](const P& m) { return m.Mn({1, 4, "mnrt"sv}); }, Text(TagTable_Ricoh_10, 8, ftAscii)},
    {"Ricoh-11", [](const P& m) { return m.Mn({1, 3, "Rv0"sv}) || m.Mn({1, 4, "Rev0"sv}); },
     Text(TagTable_Unknown_1, 0, ftAscii)},
    {"Ricoh-12", [](const P& m) { return m.Mn({1, 4, "6360"sv}); }, Text(TagTable_Polaroid_22, 0, ftAscii)},
    {"Ricoh-20", [](const P& m) { return m.MnByte(1, 0x16); }, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Ricoh-30", [](const P& m) { return m.MnZeros(1, 10); }, Values(TagTable_Unknown_1, 0, ftShort, Intel)},
    {"Ricoh-99", nullptr, Walk(TagTable_Unknown_1, 8, Base0)},
};

// ---- 24 RIM ----

constexpr tMnRule kRimRules[] = {
    {"Rim-1", [](const P& m) { return m.Mn({1, 8, "RIM0RD00"sv}); }, Text(TagTable_Rim_1, 0, ftAscii)},
    {"Rim-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 25 Sanyo ----

constexpr tMnRule kSanyoRules[] = {
    {"Sanyo-1", nullptr, Walk(TagTable_Sanyo_1, 8, Base0)},
};

// ---- 26 Samsung ----

bool IsStmn100(const P& m) {
  // Three spellings of the same mark, each filled to eight bytes: "STMN0100" fills them with
  // characters, the two shorter ones with a zero byte. "STMN0102" is not among them and has a rule
  // of its own.
  return m.Mn({1, 8, "STMN0100"sv}) || m.Mn({1, 8, "STMN100\x00"sv}) ||
         m.Mn({1, 8, "STMN010\x00"sv});
}

// The order matters most among the STMN rules. "Samsung-20" and "Samsung-21" share the test
// IsStmn100, and only the extra demand for zeros in bytes 46 to 48 separates them, so the stricter
// rule has to come first.
constexpr tMnRule kSamsungRules[] = {
    {"Samsung-1", [](const P& m) { return m.Mn({1, 4, "\xFF\xD8\xFF\xDB"sv}); }, DataDump()},
    {"Samsung-2", [](const P& m) { return m.Mn({1, 8, "SAMSUN\x02\x01"sv}); },
     Walk(TagTable_Samsung_2, 8, Base0)},
    {"Samsung-3", [](const P& m) { return m.Mn({1, 4, "AOC\x00"sv}); },
     Walk(TagTable_Pentax_3, 6, Base0)},
    {"Samsung-4", [](const P& m) { return m.Mn({1, 8, "EPSON\x00\x01\x00"sv}); },
     Walk(TagTable_Samsung_4, 8, Base0)},
    {"Samsung-5",
     [](const P& m) { return m.TrimModelIs({"Digimax 300", "Digimax 360", "Digimax 420"}); },
     Walk(TagTable_Vivitar_3, 0, Base0)},
    {"Samsung-6", [](const P& m) { return m.TrimModelIs({"Digimax L55W / Kenox X15 WIDE"}); },
     Walk(TagTable_Samsung_2, 0, Base0)},
    {"Samsung-10",
     [](const P& m) {
       // Compared after trimming, so padding around the model does no harm. The makernote itself
       // is not tested, because the model alone selects this table of text lines.
       return m.TrimModelIs({"U-CA 3 Digital Camera", "U-CA 4 Digital Camera"});
     },
     Text(TagTable_Samsung_10, 0, ftAscii)},
    {"Samsung-11", [](const P& m) { return m.TrimModelIs({"D250 DigitalCAM"}); },
     Text(TagTable_Samsung_11, 0, ftAscii)},
    {"Samsung-12",
     [](const P& m) {
       // Some entries hold two names joined by a slash. That is one model text and is compared as
       // a whole, so a camera that gives only one of the two names does not match.
       return m.TrimModelIs(
           {"Digimax A4/Kenox D4", "Digimax A5", "Digimax A6", "Digimax A7/Kenox D7"});
     },
     Text(TagTable_Samsung_12, 0, ftAscii)},
    {"Samsung-13", [](const P& m) { return m.MnZeros(1, 8) && m.MnLength() > 16; },
     Text(TagTable_Samsung_13, 0, ftAscii)},
    {"Samsung-20", [](const P& m) { return IsStmn100(m) && m.MnZeros(46, 48); },
     Values(TagTable_Samsung_20, 0, ftSLong, ImageOrder)},
    // Placed before "Samsung-21", which would otherwise take every makernote
    // it matches; the call is the same as that of "Samsung-21".
    {"Samsung-22",
     [](const P& m) { return m.Mn({1, 8, "STMN100\x00"sv}) && m.Mn({45, 47, "MN_"sv}); },
     Values(TagTable_Samsung_21, 8, ftSLong, Intel)},
    {"Samsung-21", IsStmn100, Values(TagTable_Samsung_21, 8, ftSLong, Intel)},
    {"Samsung-23", [](const P& m) { return m.Mn({1, 8, "STMN0102"sv}); },
     Values(TagTable_Samsung_23, 8, ftShort, ImageOrder)},
    {"Samsung-30",
     [](const P& m) { return m.Mn({5, 12, "ALAWBLOG"sv}) || m.Mn({5, 12, "WBLIBLOG"sv}); },
     Values(TagTable_Samsung_30, 0, ftShort, ImageOrder)},
    {"Samsung-40", [](const P& m) { return m.Mn({1, 14, "Unknown Format"sv}); },
     Text(TagTable_Samsung_40, 0, ftAscii)},
    {"Samsung-70",
     [](const P& m) {
       // Two spellings of the name are accepted. The tested part is 7 letters, a zero and "II*",
       // 11 bytes in all, while the directory starts after 20.
       return m.Mn({1, 11, "SAMAUNG\x00II*"sv}) || m.Mn({1, 11, "SAMSUNG\x00II*"sv});
     },
     Walk(TagTable_Samsung_70, 20, Base0)},
    {"Samsung-71", [](const P& m) { return m.Mn({1, 5, "\x00\x08\xC0\x01\x00"sv}); },
     Walk(TagTable_Samsung_71, 0, Base0)},
    {"Samsung-80", [](const P& m) { return m.Mn({1, 6, "\x08\x00\x01\x00\x03\x00"sv}); },
     Walk(TagTable_Sony_8, 0, Base0)},
    {"Samsung-81",
     [](const P& m) {
       // The second pattern is the first with its 2-byte and 4-byte values in the opposite byte
       // order. In the first, byte 1 is left open, and in the second bytes 1 and 2, so the rule
       // does not depend on the number that stands there.
       return m.Mn({2, 10, "\x00\x01\x00\x07\x00\x04\x00\x00\x00"sv}) ||
              m.Mn({3, 10, "\x00\x01\x00\x07\x00\x00\x00\x04"sv});
     },
     Walk(TagTable_Samsung_81, 0, BaseMn)},
    {"Samsung-91",
     [](const P& m) {
       // The second pattern covers only five bytes and leaves byte 1 open, so it would also accept
       // the opening 08 00 01 00 03 00. "Samsung-80" stands above and takes that one first with
       // another table.
       return m.Mn({3, 10, "\x00\x01\x00\x03\x00\x00\x00\x02"sv}) ||
              m.Mn({2, 6, "\x00\x01\x00\x03\x00"sv});
     },
     Walk(TagTable_Samsung_91, 0, Base0)},
    {"Samsung-99", nullptr, Values(TagTable_Samsung_99, 0, ftAscii, Intel)},
};

// ---- 27 IDT: only the I330; other IDT models go on to the later blocks ----

constexpr tMnRule kIdtRules[] = {
    {"Samsung-98", nullptr, Values(TagTable_Unknown_1, 0, ftShort, Intel)},
};

// ---- 28 Seiko ----

constexpr tMnRule kSeikoRules[] = {
    {"Epson-1", nullptr, Walk(TagTable_Epson_1, 8, Base0)},
};

// ---- 29 Sharp ----

constexpr tMnRule kSharpRules[] = {
    {"Sharp-01", [](const P& m) { return m.MnLength() == 6 && m.MnByte(2, 0x02); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Sharp-02", [](const P& m) { return m.MnLength() == 256 && m.MnByte(2, 0x02); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Sharp-03",
     [](const P& m) { return m.MnZeros(1, 6) || m.Mn({1, 6, "\x01\x01\x00\x00\x00\x00"sv}); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    // A Fujifilm layout; unlike the Fuji block it keeps the image's byte order.
    {"Fuji-1", [](const P& m) { return m.Mn({1, 8, "FUJIFILM"sv}); },
     Walk(TagTable_Fujifilm_1, 12, BaseMn)},
    {"Sharp-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- 30 Sigma ----

constexpr tMnRule kSigmaRules[] = {
    {"Sigma-1a", [](const P& m) { return m.Mn({1, 10, "SIGMA\x00\x00\x00\x01\x00"sv}); },
     Walk(TagTable_Sigma_1, 10, Base0)},
    {"Sigma-1b", [](const P& m) { return m.Mn({1, 10, "FOVEON\x00\x00\x01\x00"sv}); },
     Walk(TagTable_Sigma_1, 10, Base0)},
    {"Sigma-1c", [](const P& m) { return m.Mn({1, 10, "SIGMA\x00\x00\x00\x00\x01"sv}); },
     Walk(TagTable_Sigma_1, 10, Base0)},
    {"Sigma-2", [](const P& m) { return m.Mn({1, 10, "SIGMA\x00\x00\x00\x00\x02"sv}); },
     Walk(TagTable_Sigma_1, 10, Base0)},
    {"Sigma-3", [](const P& m) { return m.Mn({1, 10, "SIGMA\x00\x00\x00\x00\x03"sv}); },
     Walk(TagTable_Sigma_1, 10, Base0)},
    {"Sigma-99", nullptr, Walk(TagTable_Sigma_1, 10, Base0)},
};

// ---- 31 Sony ----

constexpr tMnRule kSonyRules[] = {
    {"Sony-1",
     [](const P& m) {
       // Nine characters, the last of them a space, and three zero bytes make up the 12-byte
       // header, so everything that is skipped has also been checked.
       return m.Mn({1, 12, "SONY CAM \x00\x00\x00"sv}) || m.Mn({1, 12, "SONY DSC \x00\x00\x00"sv});
     },
     Walk(TagTable_Sony_1, 12, Base0)},
    {"Sony-2", [](const P& m) { return m.Mn({1, 12, "SONY PI\x00\x00\x00\x00\x00"sv}); },
     Walk(TagTable_Olympus_1, 12, Base0)},
    {"Sony-3", [](const P& m) { return m.Mn({1, 8, "PREMI\x00\x01\x00"sv}); },
     Walk(TagTable_Olympus_1, 8, Base0)},
    // The walker reads this layout's byte order from bytes 13 and 14.
    {"Sony-6", [](const P& m) { return m.Mn({1, 12, "SEMC MS\x00\x00\x00\x00\x00"sv}); },
     Walk(TagTable_Sony_6, 20, Base0)},
    {"Sony-7", [](const P& m) { return m.Mn({1, 3, "FW:"sv}); }, Text(TagTable_Unknown_1, 13, ftAscii)},
    {"Sony-8",
     [](const P& m) {
       // The three openings differ only in their first byte, the last being 9, written as a tab.
       // The model test at the end accepts its makernote whatever its opening, provided no rule
       // above has matched.
       return m.Mn({1, 6, "\x06\x00\x01\x00\x03\x00"sv}) ||
              m.Mn({1, 6, "\x07\x00\x01\x00\x03\x00"sv}) ||
              m.Mn({1, 6, "\t\x00\x01\x00\x03\x00"sv}) || m.TrimModelIs({"PlayStation 2"});
     },
     Walk(TagTable_Sony_8, 0, Base0)},
    {"Sony-9", [](const P& m) { return m.MnZeros(1, 32); }, Text(TagTable_Unknown_1, 32, ftByte)},
    {"Sony-99", nullptr, Values(TagTable_Sony_9, 0, ftByte, Motorola)},
};

// ---- 32 Syntek ----

constexpr tMnRule kSyntekRules[] = {
    {"Syntek-1", nullptr, Walk(TagTable_Syntek_1, 6, Base0)},
};

// ---- 33 Traveler ----

constexpr tMnRule kTravelerRules[] = {
    {"Traveler-1", [](const P& m) { return m.Tiff(); }, Walk(TagTable_Olympus_1, 8, BaseMinus16)},
    {"Traveler-2", nullptr, Walk(TagTable_Olympus_1, 8, Base0)},
};

// ---- 34 Toshiba ----

// Exactly 20 bytes whose bytes 4 to 20 are zero.
bool IsShortZeroNote(const P& m) { return m.MnLength() == 20 && m.MnZeros(4, 20); }

// The short zero makernote has to be tested first. A 20-byte makernote that starts 07 00 and is
// zero from there on would otherwise match "Toshiba-4" and be walked as a directory.
constexpr tMnRule kToshibaRules[] = {
    {"Toshiba-1", IsShortZeroNote, Values(TagTable_Toshiba_1, 0, ftByte, Motorola)},
    {"Toshiba-2",
     [](const P& m) {
       // Capitals and mixed case are listed separately because Mn compares bytes exactly. Byte 9
       // may be 0 or 1, and the walk starts right after the ten tested bytes.
       return m.Mn({1, 10, "TOSHIBA\x00\x00\x00"sv}) || m.Mn({1, 10, "TOSHIBA\x00\x01\x00"sv}) ||
              m.Mn({1, 10, "Toshiba\x00\x00\x00"sv}) || m.Mn({1, 10, "Toshiba\x00\x01\x00"sv});
     },
     Walk(TagTable_Toshiba_2, 10, Base0)},
    {"Toshiba-3", [](const P& m) { return m.Mn({1, 8, "TOSHIBA "sv}); },
     Walk(TagTable_Toshiba_3, 22, Base0)},
    {"Toshiba-4",
     [](const P& m) {
       // Only two bytes are tested, which is little evidence, so the rules with full name headers
       // come before this one.
       return m.Mn({1, 2, "\x07\x00"sv}) || m.Mn({1, 2, "\x08\x00"sv}) ||
              m.Mn({1, 2, "\x1b\x00"sv});
     },
     Walk(TagTable_Toshiba_4, 0, Base0)},
    {"Toshiba-5", [](const P& m) { return m.MnByte(1, 'k') || m.MnByte(1, 'A'); },
     Values(TagTable_Toshiba_5, 0, ftByte, Motorola)},
    {"Toshiba-6",
     [](const P& m) {
       // A 0xFF stands either in byte 2, or in byte 3 behind a second byte of 0 to 3. None of
       // these can clash with "Toshiba-7", which wants the first 16 bytes to be zero.
       return m.Mn({1, 2, "\x00\xFF"sv}) || m.Mn({1, 3, "\x00\x00\xFF"sv}) ||
              m.Mn({1, 3, "\x00\x01\xFF"sv}) || m.Mn({1, 3, "\x00\x02\xFF"sv}) ||
              m.Mn({1, 3, "\x00\x03\xFF"sv});
     },
     Values(TagTable_Toshiba_6, 0, ftByte, Motorola)},
    {"Toshiba-7", [](const P& m) { return m.MnZeros(1, 16) && m.Mn({17, 20, "   \x00"sv}); },
     Values(TagTable_Toshiba_7, 0, ftByte, Motorola)},
    {"Toshiba-9", nullptr, Values(TagTable_Toshiba_9, 0, ftByte, Motorola)},
};

// ---- 35 Vivitar ----

constexpr tMnRule kVivitarRules[] = {
    {"Vivitar-1", [](const P& m) { return m.Mn({1, 5, "CAMER"sv}) || m.Mn({1, 5, "OLYMP"sv}); },
     Walk(TagTable_Vivitar_1, 8, Base0)},
    {"Vivitar-2", [](const P& m) { return m.TrimModelIs({"DVR310", "DVR-510"}); },
     Walk(TagTable_Vivitar_1, 8, Base0)},
    {"Vivitar-3", [](const P& m) { return m.TrimModelIs({"Vivi cam3730", "ViviCam 3765"}); },
     Walk(TagTable_Vivitar_3, 0, Base0)},
    {"Vivitar-4", [](const P& m) { return m.Mn({1, 20, "Vivitar Corporation\x00"sv}); },
     Walk(TagTable_Vivitar_1, 22, Base0)},
    {"Vivitar-5", [](const P& m) { return m.Mn({1, 8, "Vivitar\x00"sv}); },
     Walk(TagTable_Vivitar_1, 10, Base0)},
    {"Vivitar-6", [](const P& m) { return m.Mn({1, 2, " \x00"sv}); },
     Values(TagTable_Vivitar_6, 0, ftByte, Motorola)},
    {"Vivitar-9", nullptr, UnknownDumpOfEntryType()},
};

// ---- 36 Vodafone ----

constexpr tMnRule kVodafoneRules[] = {
    {"Sharp-97", [](const P& m) { return m.ModelAt({5, 6, "SH"sv}); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Toshiba-97", [](const P& m) { return m.ModelAt({5, 5, "T"sv}); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Vodafone-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// ---- Fallbacks, when no block was entered ----

constexpr tMnRule kFallbackRules[] = {
    {"Unknown-1", [](const P& m) { return m.TrimModelIs({"3MDSC"}); },
     Values(TagTable_Unknown_1, 0, ftByte, Intel)},
    {"Crest-99", [](const P& m) { return m.ModelIs({"Camera"}) && m.Mn({1, 6, "CREST\x00"sv}); },
     Walk(TagTable_Unknown_1, 6, Base0)},
    {"Unknown-98", IsShortZeroNote, Walk(NoKnownTagsTable, 0, Base0)},
    {"Unknown-99", nullptr, Values(TagTable_Unknown_1, 0, ftByte, Intel)},
};

// The ISL block is first because it looks at the makernote and applies to any make; behind a
// maker's block it would never see that maker's images. Fallback has no test and must stay last:
// it would hide any block after it, and IdentifyMakernote relies on the last block being this one.
// A new block needs a final rule without a test, or an image that entered it would go on to the
// blocks below.
constexpr tMnBlock kBlocks[] = {
    {"ISL", [](const P& m) { return m.Mn({1, 15, "ISLMAKERNOTE000"sv}); }, kIslRules},
    {"Agfa",
     [](const P& m) {
       // A key of five spaces comes from an empty or blank make, so that case also needs the
       // model. The DSC block accepts the same blank key but only the exact model "DSC", so the
       // two do not compete.
       return m.KeyIs({"AGFA ", "AGFAP"}) || (m.ModelIs({"12M DSC"}) && m.KeyIs({"     "}));
     },
     kAgfaRules},
    {"BenQ", [](const P& m) { return m.KeyIs({"BENQ "}); }, kBenQRules},
    {"Canon", [](const P& m) { return m.KeyIs({"CANON"}); }, kCanonRules},
    {"Casio", [](const P& m) { return m.KeyIs({"CASIO"}); }, kCasioRules},
    {"DSC", [](const P& m) { return m.KeyIs({"     "}) && m.ModelIs({"DSC"}); }, kDscRules},
    {"DoCoMo", [](const P& m) { return m.KeyIs({"DOCOM", "NTT D"}); }, kDoCoMoRules},
    {"Fuji", [](const P& m) { return m.KeyIs({"FUJI ", "FUJIF"}); }, kFujiRules},
    {"HP", [](const P& m) { return m.KeyIs({"HEWLE", "HP   ", "HP PH"}); }, kHpRules},
    {"JVC", [](const P& m) { return m.KeyIs({"JVC  ", "VICTO"}); }, kJvcRules},
    {"KDDI", [](const P& m) { return m.KeyIs({"KDDI-"}); }, kKddiRules},
    {"Kodak", [](const P& m) { return m.KeyIs({"EASTM", "KODAK"}); }, kKodakRules},
    {"Kyocera", [](const P& m) { return m.KeyIs({"KYOCE"}); }, kKyoceraRules},
    {"Leica", [](const P& m) { return m.KeyIs({"LEICA"}); }, kLeicaRules},
    {"LG", [](const P& m) { return m.KeyIs({" LG E", "LG CY", "LG EL", "LG MO", "LGE  "}); },
     kLgRules},
    {"Medion", [](const P& m) { return m.KeyIs({"MEDIO", "  MED"}); }, kMedionRules},
    {"Minolta", [](const P& m) { return m.KeyIs({"MINOL", "KONIC"}); }, kMinoltaRules},
    {"Nokia", [](const P& m) { return m.KeyIs({"NOKIA"}); }, kNokiaRules},
    {"Nikon", [](const P& m) { return m.KeyIs({"NIKON"}); }, kNikonRules},
    {"Olympus", [](const P& m) { return m.KeyIs({"OLYMP"}); }, kOlympusRules},
    {"Panasonic", [](const P& m) { return m.KeyIs({"PANAS"}); }, kPanasonicRules},
    {"Pentax", [](const P& m) { return m.KeyIs({"PENTA", "ASAHI", "CAMER"}); }, kPentaxRules},
    {"Polaroid",
     [](const P& m) {
       // The make may be the brand, another maker's name or a general phrase. "made by Polaroid"
       // must match in case, as it is compared with the make itself. "Digital Camera" may be in
       // any case but is far too general alone, so the model must contain "6MP-9FW". The last pair
       // repeats a condition of "Polaroid-3"; without it here, such images would never reach that
       // rule.
       return m.KeyIs({"POLAR", "PLA10"}) || m.KeyAt({1, 3, "WWL"sv}) ||
              m.MakeAt({1, 16, "made by Polaroid"sv}) ||
              (m.UpperMakeAt({1, 14, "DIGITAL CAMERA"sv}) && m.UpperModelContains("6MP-9FW")) ||
              (m.KeyAt({1, 3, "TCG"sv}) && m.UpperModelContains("PDC2150"));
     },
     kPolaroidRules},
    {"Ricoh", [](const P& m) { return m.KeyIs({"RICOH"}); }, kRicohRules},
    {"RIM", [](const P& m) { return m.KeyIs({"RESEA"}); }, kRimRules},
    {"Sanyo", [](const P& m) { return m.KeyIs({"SANYO"}); }, kSanyoRules},
    {"Samsung", [](const P& m) { return m.KeyIs({"SAMSU", "MSM65"}); }, kSamsungRules},
    {"IDT", [](const P& m) { return m.TrimKeyIs("IDT") && m.TrimModelIs({"I330"}); }, kIdtRules},
    {"Seiko", [](const P& m) { return m.KeyIs({"SEIKO"}); }, kSeikoRules},
    {"Sharp", [](const P& m) { return m.KeyIs({"SHARP"}); }, kSharpRules},
    {"Sigma", [](const P& m) { return m.KeyIs({"SIGMA"}); }, kSigmaRules},
    {"Sony", [](const P& m) { return m.TrimKeyIs("SONY"); }, kSonyRules},
    {"Syntek", [](const P& m) { return m.KeyIs({"SYNTE"}); }, kSyntekRules},
    {"Traveler", [](const P& m) { return m.KeyIs({"TRAVE"}); }, kTravelerRules},
    {"Toshiba", [](const P& m) { return m.KeyIs({"TOSHI"}); }, kToshibaRules},
    {"Vivitar", [](const P& m) { return m.KeyIs({"VIVIT", "VIVIC"}); }, kVivitarRules},
    {"Vodafone", [](const P& m) { return m.KeyIs({"VODAF"}); }, kVodafoneRules},
    {"Fallback", nullptr, kFallbackRules},
};

// A makernote with a TIFF header of its own is walked in the byte order the
// header names, whatever the image's. Some cameras write two zero bytes
// between the entry count and the first entry; a first entry of tag 0 there
// would be no entry, so a count followed by two zero bytes moves the entries
// on by two. A header whose byte-order mark and 42 disagree ("MM*\0") keeps
// the image's order.
void TakeOwnTiffHeader(std::string_view aMn, tMakernoteId& r) {
  // A makernote shorter than four bytes yields a shorter mark, which equals neither literal, so
  // the function returns without changing the result.
  const std::string_view mark = aMn.substr(0, std::min<size_t>(aMn.size(), 4));
  const bool big = mark == "MM\0*"sv;
  // Leaves the order that Resolve has already set, and no gap is looked for either, since the
  // entries are adjusted only behind a header that is consistent.
  if (!big && mark != "II*\0"sv) return;
  // Tells the user of the result that the order came from the makernote and not from the image.
  // Resolve computes BigEndian after this call, so changing the source here is enough.
  r.HeaderByteOrder = true;
  r.ByteOrderSource = big ? B::Motorola : B::Intel;
  // Resolve has to store the header length before it calls this function, because the entry count
  // is read at that position.
  const size_t h = static_cast<size_t>(r.HeaderLength);
  // The size check keeps substr in bounds and guarantees the four bytes compared. With a header of
  // 8, the bytes 1A 00 00 00 at index 8 are a nonzero count and two zeros, so the gap becomes 2.
  // With 00 00 00 00 the count itself is zero, there are no entries to move, and the gap stays as
  // it was.
  if (h + 4 <= aMn.size() && aMn.substr(h, 2) != "\0\0"sv && aMn.substr(h + 2, 2) == "\0\0"sv)
    r.EntryGap = 2;
}

tMakernoteId Resolve(const tMnBlock& aBlock, const tMnRule& aRule, const P& aProbe,
                     const tMakernoteIdInput& aIn) {
  const tMnCall& c = aRule.Call;
  // Starts from the default values, and each step below fills in only what applies. Members not
  // set on a path, such as those about an own header, keep their defaults.
  tMakernoteId r;
  r.TypeName = aRule.TypeName;
  r.Block = aBlock.Name;
  r.Note = aRule.Note;
  r.Kind = c.Kind;
  // Leaves before Found is set and before a table is named, so a recognized but skipped makernote
  // carries only its names, its note and its kind.
  if (c.Kind == K::None) return r;
  r.Table = c.Table;
  r.HeaderLength = c.HeaderLength;
  r.MakernoteOffset = aIn.MakernoteOffset;
  // Only "Vivitar-9" takes the type from the image's entry; the other rules use the constant of
  // their call, which for walks is ftUnknown.
  r.ItemType = c.FieldTypeFromEntry ? aIn.MakerNoteEntryFieldType : uint16_t{c.ItemType};
  r.ItemKeys = c.ItemKeys;
  if (c.Kind == K::IfdWalk) {
    // With the makernote at 1000 and the Nikon base of "from offset, plus 10" this gives 1010; for
    // BaseMinus16 the offset is left out and the result is -16.
    r.OffsetBase = (c.BaseFromOffset ? aIn.MakernoteOffset : 0) + c.BaseAdd;
    // The test is called only when the rule has one, so walks without it follow the image. For
    // Canon it holds for a single model, for Fuji without condition.
    r.ForceIntel = aRule.ForceIntel != nullptr && aRule.ForceIntel(aProbe);
    r.ByteOrderSource = r.ForceIntel ? B::Intel : B::Image;
    // Runs after the order has been chosen, so a consistent header inside the makernote overrides
    // the image's order. It gets the result itself because it may also set the entry gap.
    if (c.OwnTiffHeader) TakeOwnTiffHeader(aIn.Makernote, r);
  } else {
    // The other kinds do not use the call's base settings; positions in them count from the start
    // of the makernote.
    r.OffsetBase = aIn.MakernoteOffset;
    r.ByteOrderSource = c.Order;
  }
  // Reduces the source to the flag used for reading. It has to follow all changes of
  // ByteOrderSource above. ByteOrderSource is kept beside it, so the result still tells a fixed
  // order from one taken from the image.
  switch (r.ByteOrderSource) {
    case B::Intel: r.BigEndian = 0; break;
    case B::Motorola: r.BigEndian = 1; break;
    case B::Image: r.BigEndian = aIn.BigEndian; break;
  }
  // Only the 20-byte zero makernote of no known maker counts as no makernote.
  r.Found = aRule.TypeName != "Unknown-98";
  return r;
}

}  // namespace

// Returns pointers to string literals, which stay valid for the whole run and must not be freed.
const char* MnDecoderKindName(tMnDecoderKind aKind) {
  switch (aKind) {
    case K::None: return "none";
    case K::IfdWalk: return "IFD walk";
    case K::ValueArray: return "value array";
    case K::TextLines: return "text lines";
    case K::DataDump: return "data dump";
    case K::UnknownDump: return "unknown dump";
    case K::JvcText: return "JVC text";
  }
  // Reached only for a value outside the listed kinds, for instance one cast from a number.
  // Without it such a call would run off the end of the function.
  return "none";
}

// The key used to choose a block: the first five characters of the make, in capitals. The probe
// and outside callers share this function, so both get the same form.
std::string MakerKey(std::string_view aMake) {
  // The spaces are added before the cut, so even an empty make gives five characters. "HP" becomes
  // "HP   ", "Nikon Corporation" becomes "NIKON", and an empty make becomes five spaces, which the
  // DSC block tests for.
  return UpperCase(PCopy(std::string(aMake) + "     ", 1, 5));
}

// Gives a view of the constant table without copying it. The table has static lifetime, so the
// span stays valid, and its order is the order in which blocks are tried.
std::span<const tMnBlock> MakernoteBlocks() { return kBlocks; }

// Takes the first rule that holds in the first block that is entered. There is no error path: an
// unknown maker ends in the Fallback block and still gets a result, and whether it counts as a
// makernote is for the caller to read from Found.
tMakernoteId IdentifyMakernote(const tMakernoteIdInput& aInput) {
  const P probe(aInput);
  for (const tMnBlock& block : kBlocks) {
    // A null Enter means the block is open to every image. The null check has to come first,
    // because calling a null function pointer is undefined.
    if (block.Enter != nullptr && !block.Enter(probe)) continue;
    // Returns at the first match, so later rules are not consulted even if they would fit more
    // exactly. That is why narrow tests have to stand above broad ones in each table.
    for (const tMnRule& rule : block.Rules)
      if (rule.Test == nullptr || rule.Test(probe)) return Resolve(block, rule, probe, aInput);
  }
  // Not reached: the fallback block is always entered and ends with a rule that always holds.
  return Resolve(kBlocks[std::size(kBlocks) - 1], kFallbackRules[std::size(kFallbackRules) - 1],
                 probe, aInput);
}

// The type names that rules can give, in the order of the blocks, each listed once even where
// several rules share it, as with "BenQ-2", "Ricoh-3c" and the "Fuji-1" of the Sharp block. The
// empty names of the skip rules are left out. A new type name in a rule has to be added here and
// the array size raised with it: too many names do not compile, but a size that is too large
// silently leaves empty names at the end.
const std::array<std::string_view, 231> kMakernoteTypeNames = {
    "ISL-makernote",
    "Agfa-1", "Agfa-2", "Agfa-3", "Agfa-4", "Agfa-5", "Agfa-10", "Agfa-20", "Agfa-30", "Agfa-40",
    "Agfa-99",
    "BenQ-1", "BenQ-2", "BenQ-3", "BenQ-4a", "BenQ-4b", "BenQ-4c", "BenQ-4e", "BenQ-5", "BenQ-7",
    "BenQ-8", "BenQ-10", "BenQ-11", "BenQ-12", "BenQ-13", "BenQ-20", "BenQ-30", "BenQ-99",
    "Canon",
    "Casio-2", "Casio-10", "Casio-11", "Casio-1",
    "DSC-1", "DSC-2", "DSC-3", "DSC-99",
    "DoCoMo-1", "DoCoMo-10", "DoCoMo-20", "DoCoMo-99",
    "Fuji-1",
    "HP-1", "HP-2", "HP-3", "HP-4", "HP-6", "HP-7", "HP-81", "HP-82", "HP-83", "HP-89", "HP-9",
    "HP-10", "HP-99",
    "Jvc-1", "Jvc-2",
    "KDDI-1", "KDDI-2", "KDDI-3", "KDDI-99",
    "Kodak-1a", "Kodak-1b", "Kodak-1c", "Kodak-1d", "Kodak-1e", "Kodak-1f", "Kodak-1g",
    "Kodak-2a", "Kodak-2b", "Kodak-2c", "Kodak-3", "Kodak-3a", "Kodak-4", "Kodak-4a", "Kodak-5",
    "Kodak-5a", "Kodak-6a", "Kodak-6b", "Kodak-7", "Kodak-8a", "Kodak-8b", "Kodak-8c", "Kodak-9",
    "Kodak-11", "Kodak-12", "Kodak-13", "Kodak-20", "Kodak-21", "Kodak-99",
    "Kyocera-1", "Kyocera-2", "Kyocera-3", "Kyocera-4",
    "Leica-1", "Leica-2", "Leica-3", "Leica-4",
    "LG-1", "LG-10", "LG-20", "LG-30", "LG-99",
    "Medion-2", "Medion-3", "Medion-10", "Medion-20", "Medion-24", "Medion-30", "Medion-40",
    "Medion-50", "Medion-70", "Medion-99",
    "Minolta",
    "Nokia-99",
    "Nikon-3", "Nikon-1", "Nikon-2",
    "Olympus-1", "Olympus-2", "Olympus-3",
    "Panasonic-1", "Panasonic-2", "Panasonic-3", "Panasonic-10", "Panasonic-99",
    "Pentax-1", "Pentax-2", "Pentax-3", "Pentax-4", "Pentax-10", "Pentax-20", "Pentax-21",
    "Pentax-22", "Pentax-99",
    "Polaroid-1", "Polaroid-2", "Polaroid-3", "Polaroid-10", "Polaroid-11", "Polaroid-12",
    "Polaroid-20", "Polaroid-21", "Polaroid-22", "Polaroid-23", "Polaroid-24", "Polaroid-25",
    "Polaroid-30", "Polaroid-99",
    "Ricoh-1a", "Ricoh-1b", "Ricoh-1c", "Ricoh-3a", "Ricoh-3b", "Ricoh-3c", "Ricoh-10",
    "Ricoh-11", "Ricoh-12", "Ricoh-20", "Ricoh-30", "Ricoh-99",
    "Rim-1", "Rim-99",
    "Sanyo-1",
    "Samsung-1", "Samsung-2", "Samsung-3", "Samsung-4", "Samsung-5", "Samsung-6", "Samsung-10",
    "Samsung-11", "Samsung-12", "Samsung-13", "Samsung-20", "Samsung-22", "Samsung-21",
    "Samsung-23", "Samsung-30", "Samsung-40", "Samsung-70", "Samsung-71", "Samsung-80",
    "Samsung-81", "Samsung-91", "Samsung-99",
    "Samsung-98",
    "Epson-1",
    "Sharp-01", "Sharp-02", "Sharp-03", "Sharp-99",
    "Sigma-1a", "Sigma-1b", "Sigma-1c", "Sigma-2", "Sigma-3", "Sigma-99",
    "Sony-1", "Sony-2", "Sony-3", "Sony-6", "Sony-7", "Sony-8", "Sony-9", "Sony-99",
    "Syntek-1",
    "Traveler-1", "Traveler-2",
    "Toshiba-1", "Toshiba-2", "Toshiba-3", "Toshiba-4", "Toshiba-5", "Toshiba-6", "Toshiba-7",
    "Toshiba-9",
    "Vivitar-1", "Vivitar-2", "Vivitar-3", "Vivitar-4", "Vivitar-5", "Vivitar-6", "Vivitar-9",
    "Sharp-97", "Toshiba-97", "Vodafone-99",
    "Unknown-1", "Crest-99", "Unknown-98", "Unknown-99",
};
