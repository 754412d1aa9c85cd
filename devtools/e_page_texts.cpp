/*
 * Builds the texts of a tag-table page that can be derived rather than written by hand: intro,
 * found-values link and example dump. A maker type page is matched to the makernote rules by maker
 * and number, and those rules decide whether it counts as a text dump. A sub-table page is
 * described through its Parent: the code looks up the page that documents that table and extends
 * that page's intro or link. Tables are matched by address, so page list, rules and examples must
 * refer to the same objects. An empty result means there is nothing to say.
 */
#include "devtools/e_page_texts.h"

#include <algorithm>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "makers/mAgfa.h"
#include "makers/mCasio.h"
#include "makers/mJvc.h"
#include "makers/mMedion.h"
#include "makers/mPolaroid.h"
#include "makers/mRicoh.h"
#include "makers/mRim.h"
#include "makers/mSamsung.h"
#include "makers/mSony.h"

namespace {

using namespace std::string_view_literals;

// The rules' name of a maker where it is not the maker text of the pages.
std::string_view RuleMakerName(std::string_view aPageMaker) {
  // The result views either a literal or the caller's own text, so it lives no longer than
  // aPageMaker does.
  return aPageMaker == "Fujifilm" ? "Fuji"sv : aPageMaker;
}

// "Kodak-1a" gives ("Kodak", 1); "Sharp-01" ("Sharp", 1); a name without a
// number gives -1.
int32_t TypeNumberOf(std::string_view aTypeName, std::string_view& aMaker) {
  const size_t dash = aTypeName.rfind('-');
  // Set before the early return, so a name without a dash still hands back the whole name as
  // maker; with npos as the count, substr takes everything.
  aMaker = aTypeName.substr(0, dash);
  if (dash == std::string_view::npos) return -1;
  int32_t n = -1;
  for (size_t i = dash + 1; i < aTypeName.size(); ++i) {
    const char c = aTypeName[i];
    // One character that is not a digit is accepted, but only as the last one and after at least
    // one digit: "X-1a" gives 1, while "X-1ab" and "X-a" give -1.
    if (c < '0' || c > '9') return i + 1 == aTypeName.size() && n >= 0 ? n : -1;
    // The -1 start marks "no digit yet" and must not enter the sum: "01" runs -1, 0, 1, and "X-"
    // stays at -1.
    n = (n < 0 ? 0 : n * 10) + (c - '0');
  }
  return n;
}

bool IsTextKind(tMnDecoderKind aKind) {
  return aKind == tMnDecoderKind::TextLines || aKind == tMnDecoderKind::JvcText;
}

// LastIndex is the index of the last row, not a count, so a table with LastIndex 0 is treated as
// having nothing to document.
bool HasRows(const tTagTable* aTable) { return aTable != nullptr && aTable->LastIndex > 0; }

// "Casio-10" as "Casio-type-10".
std::string TypeWording(std::string_view aTypeName) {
  // The last dash splits, so a maker name with a dash of its own stays whole. The part after it is
  // kept as text: "X-01" becomes "X-type-01", where PageTypeWording would print the number as 1.
  const size_t dash = aTypeName.rfind('-');
  if (dash == std::string_view::npos) return std::string(aTypeName);
  return std::string(aTypeName.substr(0, dash)) + "-type-" +
         std::string(aTypeName.substr(dash + 1));
}

// "Agfa" "type10" as "Agfa-type-10".
std::string PageTypeWording(const tPageEntry& aPage) {
  return std::string(aPage.Maker) + "-type-" + IntToStr(aPage.TypeNr);
}

// The maker type pages that document aTable, as "Maker-type-N", in list order.
std::vector<std::string> PagesOfTable(const tTagTable* aTable, std::span<const tPageEntry> aPages) {
  std::vector<std::string> names;
  for (const tPageEntry& p : aPages)
    if (p.Kind == tPageKind::MakerType && p.Table == aTable) names.push_back(PageTypeWording(p));
  return names;
}

// The first page of any kind wins, so list order decides when several pages share a table. A null
// aTable would match a page without a table; callers rule that out first.
const tPageEntry* PageDocumenting(const tTagTable* aTable, std::span<const tPageEntry> aPages) {
  for (const tPageEntry& p : aPages)
    if (p.Table == aTable) return &p;
  return nullptr;
}

// The first row of aTable with tag aTag; nullptr when there is none.
const tTagRow* RowOfTag(const tTagTable& aTable, int32_t aTag) {
  // The bound is inclusive because LastIndex is itself a valid row.
  for (int32_t i = 0; i <= aTable.LastIndex; ++i)
    if (aTable.Row(i).Tag == aTag) return &aTable.Row(i);
  return nullptr;
}

// More than one row means the tag alone does not tell which table is meant; MakePageIntro then
// leaves the row name out.
int32_t RowsOfTag(const tTagTable& aTable, int32_t aTag) {
  int32_t n = 0;
  for (int32_t i = 0; i <= aTable.LastIndex; ++i) n += aTable.Row(i).Tag == aTag ? 1 : 0;
  return n;
}

// The tag of the first "0x" and four hex digits of a sub-table page's type
// text, and what follows the last such tag after a "-" ("5DmkII" of
// "tag0x000d-5DmkII").
int32_t FirstPageTag(std::string_view aType) {
  const size_t at = aType.find("0x");
  // SubPageTag reads the last tag, so the text is cut right after the first one:
  // "tag0x0001-0x0016" is passed on as "tag0x0001" and gives 1.
  return at == std::string_view::npos ? -1 : SubPageTag(aType.substr(0, at + 6));
}
std::string VariantOf(std::string_view aType) {
  const size_t at = aType.rfind("0x");
  // The length test comes before the index at + 6, which it keeps inside the text. A type text
  // that ends with its tag has no variant.
  if (at == std::string_view::npos || at + 7 > aType.size() || aType[at + 6] != '-') return {};
  return std::string(aType.substr(at + 7));
}

std::string RowName(const tTagRow& aRow) { return std::string(aRow.sName); }

// The found-values link of the pages of one table.
std::string FoundValuesLink(std::span<const std::string> aTypes, const std::string& aHref) {
  return "For " + JoinNames(aTypes) + " see <a href=\"" + aHref + "\">found values</a>";
}

// ---- The example dumps: made-up samples in the layout each decoder reads,
// beginning with the bytes that identify the format. ----

struct tExample {
  // Compared by address in MakePageExample. Texts with zero bytes need the sv suffix: without it
  // the length would be taken up to the first zero.
  const tTagTable* Table;
  std::string_view Text;
};

// clang-format off
const tExample kExamples[] = {
    {&TagTable_Agfa_10,
     "\nP:1\n"
     "IP1 0100\n"
     "AFLOG\n"
     "AF step  1   112\n"
     "AF step  2   131\n"
     "AF step  3   127\n"
     "AE level     8.2\n"
     "WB           auto\n"},
    {&TagTable_Casio_10,
     "RC:0\r\n"
     "AE:12.5 EV\r\n"
     "AF:near 0.8 m\r\n"
     "WB:auto 5200 K\r\n"
     "FL:off\r\n"},
    {&TagTable_Casio_11,
     "CHMC 1.00\r\n"
     "Mode   Auto\r\n"
     "ISO    100\r\n"
     "Flash  Off\r\n"},
    {&TagTable_Jvc_1, "VER:0100QTY:FINE    "},
    {&TagTable_Polaroid_24,
     "VQDbg\x00\x00\x00\x00\x00\x00\x00\x00\x00\r\n"
     "Gain   12\r\n"
     "Shutter 1/125\r\n"
     "AWB R 1.52 B 1.31\r\n"sv},
    {&TagTable_Medion_70,
     "Version 1.02\r\n"
     "Exposure 1/60\r\n"
     "Gain 4\r\n"
     "Light 50 Hz\r\n"},
    {&TagTable_Polaroid_22,
     "6360 ver 1.0\r\n"
     "AE: EV 11.3 Tv 1/250 Av 4.0\r\n"
     "AF: step 34 pos 0.9 m\r\n"
     "AWB: R 1.48 G 1.00 B 1.62\r\n"
     "Flash: off\r\n"},
    {&TagTable_Polaroid_20,
     "\nV1.00\n"
     "AE 10.8\n"
     "AF 27\n"
     "WB 1\n"},
    {&TagTable_Polaroid_21,
     " BARCODE:0000000000\r\n"
     "MODE:AUTO\r\n"
     "ISO:100\r\n"},
    {&TagTable_Polaroid_23,
     "Focus: 42\r\n"
     "Exposure: 1/100\r\n"
     "Gain: 2\r\n"},
    {&TagTable_Polaroid_25,
     "\nP:AUTO\n"
     "S:1/60\n"
     "G:3\n"},
    {&TagTable_Ricoh_10,
     "mnrt\x00\x00\x00\x00"
     "Version 1.00\r\n"
     "Exposure 1/30\r\n"
     "Gain 6\r\n"sv},
    {&TagTable_Rim_1,
     "RIM0RD00\r\n"
     "Camera: 2 MP\r\n"
     "Flash: auto\r\n"},
    {&TagTable_Samsung_10,
     "Mode: auto\r\n"
     "Exposure: 1/80\r\n"
     "Gain: 1\r\n"},
    {&TagTable_Samsung_11,
     "Mode: auto\r\n"
     "Exposure: 1/40\r\n"
     "Flash: on\r\n"},
    {&TagTable_Samsung_12,
     "Mode: program\r\n"
     "Exposure: 1/200\r\n"
     "ISO: 50\r\n"},
    {&TagTable_Samsung_13,
     "\x00\x00\x00\x00\x00\x00\x00\x00"
     "Mode: auto\r\n"
     "Exposure: 1/125\r\n"sv},
    {&TagTable_Samsung_40,
     "Unknown Format\r\n"
     "Exposure: 1/60\r\n"
     "Gain: 2\r\n"},
    {&TagTable_Sony_7,
     "FW:1.00 00000\r\n"
     "AE: 9.7\r\n"
     "AWB: 1.41 1.22\r\n"},
    {&TagTable_Sony_9,
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
     "\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00\x00"
     "Mode: auto\r\n"
     "Exposure: 1/50\r\n"sv},
};
// clang-format on

}  // namespace

// Gives "A", "A and B" or "A, B and C"; an empty list gives an empty string.
std::string JoinNames(std::span<const std::string> aNames) {
  std::string out;
  for (size_t i = 0; i < aNames.size(); ++i) {
    if (i > 0) out += i + 1 == aNames.size() ? " and " : ", ";
    out += aNames[i];
  }
  return out;
}

// Finds the rules that lead to a maker type page. The pointers go into the rules of
// MakernoteBlocks(), so they are valid only as long as those are.
std::vector<const tMnRule*> RulesOfPage(const tPageEntry& aPage) {
  std::vector<const tMnRule*> rules;
  if (aPage.Kind != tPageKind::MakerType) return rules;
  const std::string maker = UpperCase(std::string(RuleMakerName(aPage.Maker)));
  for (const tMnBlock& block : MakernoteBlocks()) {
    for (const tMnRule& rule : block.Rules) {
      if (rule.TypeName.empty()) continue;
      std::string_view ruleMaker;
      const int32_t number = TypeNumberOf(rule.TypeName, ruleMaker);
      // TypeNr is unsigned, so the -1 of a rule without a number can never match here.
      const bool byNumber = number == aPage.TypeNr && UpperCase(std::string(ruleMaker)) == maker;
      // A rule named after the maker alone says nothing about the type, so it must also decode
      // with this page's table.
      const bool byName = number < 0 && UpperCase(std::string(rule.TypeName)) == maker &&
                          rule.Call.Table == aPage.Table;
      // Compares addresses: a rule reached twice is listed once, but two separate rules with equal
      // contents both stay.
      if ((byNumber || byName) && std::find(rules.begin(), rules.end(), &rule) == rules.end())
        rules.push_back(&rule);
    }
  }
  return rules;
}

// Names come in rule order, each once, as views into the rules. MakePageIntro checks HasRows
// first, since a null aTable would collect the rules that have no table.
std::vector<std::string_view> TypesUsingTable(const tTagTable* aTable) {
  std::vector<std::string_view> names;
  for (const tMnBlock& block : MakernoteBlocks())
    for (const tMnRule& rule : block.Rules)
      if (rule.Call.Table == aTable && !rule.TypeName.empty() &&
          std::find(names.begin(), names.end(), rule.TypeName) == names.end())
        names.push_back(rule.TypeName);
  return names;
}

bool IsTextDumpPage(const tPageEntry& aPage) {
  if (aPage.Kind != tPageKind::MakerType || !HasRows(aPage.Table)) return false;
  const std::vector<const tMnRule*> rules = RulesOfPage(aPage);
  // all_of is true for an empty list, so a page without rules has to be excluded separately. A
  // single rule of another kind is enough to make the page no text dump.
  return !rules.empty() && std::all_of(rules.begin(), rules.end(),
                                       [](const tMnRule* r) { return IsTextKind(r->Call.Kind); });
}

// Does not look at the page's own Intro or IntroRef; a caller that prefers those must check them
// first. Nested sub-tables recurse outwards through Parent, so the parents must not form a loop.
std::string MakePageIntro(const tPageEntry& aPage, std::span<const tPageEntry> aPages) {
  if (!HasRows(aPage.Table)) return {};
  if (aPage.Kind == tPageKind::MakerType) {
    std::vector<std::string> users;
    for (std::string_view t : TypesUsingTable(aPage.Table)) users.emplace_back(t);
    if (IsTextDumpPage(aPage)) {
      // No user is possible too, as rules matched by number need not use this table; the page's
      // own maker and number then name the dump, as they do for a single user.
      if (users.size() <= 1)
        return std::string(aPage.Maker) + " type-" + IntToStr(aPage.TypeNr) +
               " makernote text dump";
      std::string list;
      for (const std::string& u : users) list += (list.empty() ? "" : ", ") + TypeWording(u);
      return list + " makernote text dump";
    }
    if (users.empty()) return {};
    return "This tags are used by " + JoinNames(users);
  }
  if (aPage.Kind != tPageKind::SubTable || aPage.Parent == nullptr) return {};
  // The last tag is the row in the direct parent; the tags before it belong to the outer records.
  const int32_t tag = SubPageTag(aPage.Type);
  const tTagRow* row = RowOfTag(*aPage.Parent, tag);
  if (row == nullptr) return {};
  // For "tag0x000d-X" the variant is "X": with one row of tag 13 the text is the row name followed
  // by ", table X", with several it is just "table X".
  const std::string variant = VariantOf(aPage.Type);
  // Where several rows of the tag lead to tables by camera, the page's table
  // is one of them: its own name, not the first row's, says which.
  const std::string rowText =
      variant.empty()
          ? RowName(*row)
          : (RowsOfTag(*aPage.Parent, tag) > 1 ? "" : RowName(*row) + ", ") + "table " + variant;
  // A record inside a record: said after the record it lies in.
  const tPageEntry* outer = PageDocumenting(aPage.Parent, aPages);
  if (outer != nullptr && outer->Kind == tPageKind::SubTable) {
    const std::string outerIntro = MakePageIntro(*outer, aPages);
    // Without the outer text the item number would have nothing to refer to, so the inner page
    // gets no intro either.
    if (outerIntro.empty()) return {};
    return outerIntro + ", item " + IntToStr(tag) + " " + rowText;
  }
  return std::string(aPage.Maker) + " Makernote tag " + IntToStr(tag) + " " + rowText;
}

// Returns the link target up to its placeholder: href="abc/abc-1-0x####.html" gives "abc/abc-1-".
std::string FoundValuesPagePrefix(std::string_view aTemplate) {
  const size_t href = aTemplate.find("href=\"");
  if (href == std::string_view::npos) return {};
  const size_t from = href + 6;
  // The longer mark is tried first, because "####" is also found inside "0x####" and would leave
  // "0x" at the end of the prefix.
  size_t mark = aTemplate.find("0x####", from);
  if (mark == std::string_view::npos) mark = aTemplate.find("####", from);
  const size_t quote = aTemplate.find('"', from);
  // A closing quote before the mark means the placeholder lies outside this link target, so there
  // is no prefix to build on.
  if (mark == std::string_view::npos || (quote != std::string_view::npos && quote < mark))
    return {};
  return std::string(aTemplate.substr(from, mark - from));
}

std::string MakePageFoundValues(const tPageEntry& aPage, std::span<const tPageEntry> aPages) {
  // A text written for the page wins, even when its table has no rows.
  if (!aPage.FoundValues.empty()) return std::string(aPage.FoundValues);
  if (!HasRows(aPage.Table)) return {};
  if (aPage.Kind == tPageKind::MakerType) {
    // One set of found-values pages per table, named after the table: the
    // lines of every type the table decodes go to the same pages.
    const std::string name = LowerCase(aPage.Table->Name);
    // The folder is the part before the first dash, or the whole name without one: a table named
    // "Abc-1" leads to "abc/abc-1-0x####.html".
    const std::string folder = name.substr(0, name.find('-'));
    return FoundValuesLink(PagesOfTable(aPage.Table, aPages), folder + "/" + name + "-0x####.html");
  }
  if (aPage.Kind != tPageKind::SubTable || aPage.Parent == nullptr) return {};
  // A record of a makernote tag lists its items under the tag
  // ("0x0001-0016"): its pages follow the makernote table's, with the tag.
  const tPageEntry* outer = PageDocumenting(aPage.Parent, aPages);
  // Only records directly under a maker type page get a link; a record inside another record gets
  // none. This also limits the recursion below to one step.
  if (outer == nullptr || outer->Kind != tPageKind::MakerType) return {};
  const std::string outerLink = MakePageFoundValues(*outer, aPages);
  // Taken from the finished link, so a hand-written text of the outer page also sets the file
  // names here, or gives no link if it has no placeholder.
  const std::string prefix = FoundValuesPagePrefix(outerLink);
  if (prefix.empty()) return {};
  // The file names carry the makernote tag, which is the first in the type text; MakePageIntro
  // uses the last.
  const int32_t tag = FirstPageTag(aPage.Type);
  if (tag < 0) return {};
  const std::vector<std::string> users = PagesOfTable(aPage.Parent, aPages);
  return FoundValuesLink(users, prefix + HexStr(tag, 4) + "-####.html");
}

std::string MakePageExample(const tPageEntry& aPage) {
  // A page that is not a pure text dump gets no example, even if its table is listed in kExamples.
  // A dump page whose table is not listed gets an empty string.
  if (!IsTextDumpPage(aPage)) return {};
  for (const tExample& e : kExamples)
    if (e.Table == aPage.Table) return std::string(e.Text);
  return {};
}
