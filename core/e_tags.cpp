#include "core/e_tags.h"

#include <algorithm>
#include <cstring>
#include <deque>
#include <memory>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_strings.h"

const char* const TypeShortNames[kFieldTypeCount] = {
    " 0=Unknown ", " 1=uByte_08", " 2=Ascii   ", " 3=uShort16", " 4=uLong_32",
    " 5=uRatio64", " 6=sByte_08", " 7=Undef_08", " 8=sShort16", " 9=sLong_32",
    "10=sRatio64", "11=Single32", "12=Double64", "13=ifd___32", "14=uRatio32",
    "15=sRatio32", "16=uFloat32", "17=Unicode ", "18=Error   "};

const char* const TypeLongNames[kFieldTypeCount] = {
    "0=Unknown",        "1=Byte",         "2=Ascii",   "3=Unsigned short",
    "4=Unsigned long",  "5=Unsigned rational", "6=Signed byte", "7=Undefined",
    "8=Signed short",   "9=Signed long",  "10=Signed rational", "11=Single",
    "12=Double",        "13=ifd",         "14=Unsigned rational", "15=Signed rational",
    "16=Unsigned float", "17=Unicode",    "18=Error"};

// Code 13 is an IFD offset, four bytes per component as in TIFF and EXIF.
const int32_t TypeSizes[kFieldTypeCount] = {0, 1, 1, 2, 4, 8, 1, 1, 2, 4,
                                            8, 4, 8, 4, 4, 4, 4, 1, 1};

const char* const DirectoryKindNames[kDirectoryKindCount] = {
    "undefined", "ExifTag",     "ExifOffset",  "Interop",  "SubIFD",   "GpsTag",
    "IccTag",    "ThumbTag",    "MakerNoteTag", "IptcNaa", "App03tag", "App03Spec",
    "App03Border", "App04tag",  "App05tag",    "App06tag", "App12_Tag", "App13_Iptc",
    "App15_Graph"};

namespace {
tTagRow gNoKnownTagsRows[] = {
    {.Tag = TagEndOfTable, .sName = "Unknown", .sExplain = "No known tags"},
};

// Display names live as long as the tables; a deque never moves its elements.
std::deque<std::string>& KeyArena() {
  static std::deque<std::string> arena;
  return arena;
}

// A text followed by one closing character, kept on the stack for the short
// texts the row filters meet.
class tTextWithEnd {
 public:
  tTextWithEnd(std::string_view aText, char aEnd) {
    if (aText.size() < sizeof fBuf) {
      *std::copy(aText.begin(), aText.end(), fBuf) = aEnd;
      fView = std::string_view(fBuf, aText.size() + 1);
    } else {
      fLong.assign(aText).push_back(aEnd);
      fView = fLong;
    }
  }
  tTextWithEnd(const tTextWithEnd&) = delete;
  tTextWithEnd& operator=(const tTextWithEnd&) = delete;
  std::string_view View() const { return fView; }

 private:
  char fBuf[160];
  std::string fLong;
  std::string_view fView;
};

// Whether one of the "|"-closed items of aList, followed by aSuffix, occurs in
// aText followed by aTextEnd. Runs for every filtered row a search meets, so
// it builds no strings: an item occurs with its suffix where the item occurs
// and the suffix follows it.
bool ListItemOccurs(std::string_view aList, std::string_view aText, char aTextEnd,
                    std::string_view aSuffix) {
  const tTextWithEnd closed(aText, aTextEnd);
  const std::string_view text = closed.View();
  size_t begin = 0;
  while (begin <= aList.size()) {
    size_t end = aList.find('|', begin);
    if (end == std::string_view::npos) end = aList.size();
    const std::string_view item = aList.substr(begin, end - begin);
    if (!item.empty()) {
      for (size_t at = text.find(item); at != std::string_view::npos; at = text.find(item, at + 1))
        if (text.substr(at + item.size()).starts_with(aSuffix)) return true;
    }
    begin = end + 1;
  }
  return false;
}

// The first row a search for aTag has to read. Rows before it hold smaller
// tags, so they can neither match nor end the search. The ascending start of
// the table is searched by halves; past it rows are read one by one, so a
// table out of order finds the row it always found.
int32_t AscendingEnd(const tTagTable& aTable) {
  return std::min(AscendingRowCount(aTable), aTable.LastIndex + 1);
}

int32_t FirstCandidateRow(int32_t aTag, const tTagTable& aTable, int32_t aFrom = 0) {
  if (aTable.Rows == nullptr || aTable.LastIndex < 0) return 0;
  const int32_t end = AscendingEnd(aTable);
  const int32_t* tags = aTable.AscendingTags;
  return static_cast<int32_t>(std::lower_bound(tags + std::min(aFrom, end), tags + end, aTag) -
                              tags);
}

// FirstCandidateRow from where the cursor's earlier search began: rows before
// that hold tags below the earlier tag, so for a tag not below it they are
// skipped. The next few rows are read one by one (a walk's next tag is mostly
// close), the rest searched by halves.
int32_t FirstCandidateRow(int32_t aTag, const tTagTable& aTable, tTagCursor& aCursor) {
  if (aTable.Rows == nullptr || aTable.LastIndex < 0) return 0;
  int32_t first = 0;
  if (aCursor.Rows == aTable.Rows && aCursor.Tag <= aTag) {
    const int32_t last = AscendingEnd(aTable);
    first = std::min(aCursor.Row, last);
    for (int step = 0; first < last && aTable.AscendingTags[first] < aTag; ++first)
      if (++step > 8) {
        first = FirstCandidateRow(aTag, aTable, first);
        break;
      }
  } else {
    first = FirstCandidateRow(aTag, aTable);
  }
  aCursor = {aTable.Rows, aTag, first};
  return first;
}

int32_t FindRowFrom(int32_t aFirst, int32_t aTag, const tTagTable& aTable, bool aUseType,
                    uint8_t aFieldType, std::string_view aMake, std::string_view aModel) {
  for (int32_t i = aFirst; i <= aTable.LastIndex; ++i) {
    const tTagRow& row = aTable.Rows[i];
    if (row.Tag == aTag) {
      if (aUseType && row.RequiredType != 0 && row.RequiredType != aFieldType) continue;
      if (RowFitsCamera(row, aMake, aModel)) return i;
    } else if (row.Tag > aTag) {
      return -1;
    }
  }
  return -1;
}

int32_t FindRow(int32_t aTag, const tTagTable& aTable, bool aUseType, uint8_t aFieldType,
                std::string_view aMake, std::string_view aModel) {
  return FindRowFrom(FirstCandidateRow(aTag, aTable), aTag, aTable, aUseType, aFieldType, aMake,
                     aModel);
}
}  // namespace

tTagTable NoKnownTagsTable = MakeTagTable("NoKnownTags", gNoKnownTagsRows);

const tTagRow& tTagTable::Row(int64_t aIndex) const { return MutableRow(aIndex); }

tTagRow& tTagTable::MutableRow(int64_t aIndex) const {
  if (Rows == nullptr || aIndex < 0 || aIndex > LastIndex) throw ERangeError();
  return Rows[aIndex];
}

namespace {
// A row text the entry owns. Most rows have no format or id, and those empty
// texts cost no length count and no copy.
std::string OwnedRowText(const char* aText) {
  return aText == nullptr || *aText == '\0' ? std::string() : std::string(aText);
}

tRowKeyHook gRowKeyHook = nullptr;

// The row's display name: its own, else the one kept beside its table.
std::string RowKeyText(const tTagRow& aRow) {
  if ((aRow.sKey == nullptr || *aRow.sKey == '\0') && gRowKeyHook != nullptr)
    return OwnedRowText(gRowKeyHook(aRow));
  return OwnedRowText(aRow.sKey);
}
}  // namespace

void SetRowKeyHook(tRowKeyHook aHook) { gRowKeyHook = aHook; }

tSharedText& tSharedText::assign(std::string_view aText) {
  if (aText.size() <= kInside) {
    if (!aText.empty()) std::memmove(fInside, aText.data(), aText.size());  // it may be this text
    fLong.reset();
  } else {
    std::shared_ptr<char[]> chars = std::make_shared<char[]>(aText.size());
    std::memcpy(chars.get(), aText.data(), aText.size());
    fLong = std::move(chars);
  }
  fSize = aText.size();
  return *this;
}

void tRawHex::SetBytes(std::string_view aBytes, bool aSpaced) {
  fCut = aBytes.size() > kShownBytes;
  fCount = static_cast<uint8_t>(fCut ? kShownBytes : aBytes.size());
  if (fCount > 0) std::memcpy(fBytes, aBytes.data(), fCount);
  fSpaced = aSpaced;
}

std::string tRawHex::Text() const {
  // A cut value shows its first bytes and "..", as BytesToHex does for the
  // whole value; one byte more than shown stands for the rest.
  const std::string_view kept(fBytes, fCount);
  std::string value(kept);
  if (fCut) value.push_back('\0');
  return BytesToHex(value, fSpaced ? " " : "", static_cast<int32_t>(kShownBytes));
}

tTagEntry::tTagEntry(const tTagRow& r)
    : IptcRecord(r.IptcRecord), Tag(r.Tag), SubTag(r.SubTag), sName(r.sName),
      sKey(RowKeyText(r)),
      sMakerList(Text(r.sMakerList)), sModelList(Text(r.sModelList)), ByteSize(r.ByteSize),
      HeaderSize(r.HeaderSize), TypeCode(r.TypeCode), RequiredType(r.RequiredType),
      BitMask(r.BitMask), sTrans(Text(r.sTrans)), sTrans2(Text(r.sTrans2)),
      sTransDoc(Text(r.sTransDoc)), sFormat(OwnedRowText(r.sFormat)), sRange(Text(r.sRange)),
      TransProc(r.TransProc), SubDecodeProc(r.SubDecodeProc), SubDirKind(r.SubDirKind),
      ByteOrderOverride(r.ByteOrderOverride), sTagId(OwnedRowText(r.sTagId)),
      sBytes(Text(r.sBytes)),
      sFieldType(Text(r.sFieldType)), sExplain(Text(r.sExplain)),
      sDetailsLink(Text(r.sDetailsLink)), sFoundLink(Text(r.sFoundLink)),
      sExplain2(Text(r.sExplain2)) {}

tTagEntry DefaultTagEntry() {
  // Built from string_views: GCC 12 warns falsely (-Wrestrict) on short literal assigns.
  using namespace std::string_view_literals;
  tTagEntry e;
  e.sGroup = "Undefined"sv;
  e.Tag = TagNone;
  e.SubTag = -1;
  e.sName = "Unknown"sv;
  e.Count = 1;
  e.SetValue(" "sv);
  return e;
}

const char* InternRowKey(std::string_view aKey) {
  KeyArena().emplace_back(aKey);
  return KeyArena().back().c_str();
}

void SetRowKey(tTagRow& aRow, std::string_view aKey) { aRow.sKey = InternRowKey(aKey); }

const tCurrentCamera& CurrentCamera() { return ImageState().Camera; }

void SetCurrentCamera(std::string_view aMake, std::string_view aModel) {
  tCurrentCamera& camera = ImageState().Camera;
  camera.Make = std::string(aMake.substr(0, 32));
  camera.Model = std::string(aModel.substr(0, 64));
}

int32_t ClampFieldType(int32_t aFieldType) { return std::min(aFieldType, 18); }

FieldTypeCode TypeCodeOf(int32_t aFieldType) {
  return static_cast<FieldTypeCode>(std::clamp(aFieldType, 0, kFieldTypeCount - 1));
}

bool ResolveByteOrder(uint8_t aOverride, bool aSectionBigEndian) {
  if (aOverride == 1) return true;
  if (aOverride == 2) return false;
  return aSectionBigEndian;
}

namespace {
// Whether one of the "|"-closed items of a model filter occurs in the model.
// Both are compared trimmed. An item is looked for in the trimmed model
// followed by "#", so "E-3#" matches only a model that ends with "E-3" and
// "Optio 33WR" any model holding it. Blanks that close an item stand for the
// end of a word: "VPC-MZ3 " matches "VPC-MZ3" and "VPC-MZ3 II" but not
// "VPC-MZ3EX". Builds no strings, as ListItemOccurs.
bool ModelListFits(std::string_view aList, std::string_view aModel) {
  const tTextWithEnd closed(TrimView(aModel), '#');
  const std::string_view text = closed.View();
  size_t begin = 0;
  while (begin <= aList.size()) {
    size_t end = aList.find('|', begin);
    if (end == std::string_view::npos) end = aList.size();
    std::string_view item = aList.substr(begin, end - begin);
    begin = end + 1;
    std::string_view word = item;
    while (!word.empty() && static_cast<unsigned char>(word.back()) <= ' ') word.remove_suffix(1);
    if (word.empty()) continue;
    const bool closesWord = word.size() < item.size();
    for (size_t at = text.find(word); at != std::string_view::npos; at = text.find(word, at + 1)) {
      if (!closesWord) return true;
      const size_t after = at + word.size();
      if (after < text.size() && (text[after] == ' ' || text[after] == '#')) return true;
    }
  }
  return false;
}

}  // namespace

bool RowFitsCamera(const tTagRow& aRow, std::string_view aMake, std::string_view aModel) {
  const std::string_view models = aRow.sModelList;
  if (!models.empty()) return ModelListFits(models, aModel);
  const std::string_view makers = aRow.sMakerList;
  if (makers.empty()) return true;
  return ListItemOccurs(makers, aMake, ' ', " ");
}

namespace {
// The first aCount tags of aTable, kept for the rest of the run: one array
// for each table searched (copies of a table share it), so the memory is
// bounded by the tables of the program.
const int32_t* KeepAscendingTags(const tTagTable& aTable, int32_t aCount) {
  static auto* const kept = new std::vector<std::unique_ptr<int32_t[]>>();
  auto tags = std::make_unique<int32_t[]>(static_cast<size_t>(aCount));
  for (int32_t i = 0; i < aCount; ++i) tags[static_cast<size_t>(i)] = aTable.Rows[i].Tag;
  kept->push_back(std::move(tags));
  return kept->back().get();
}
}  // namespace

int32_t AscendingRowCount(const tTagTable& aTable) {
  if (aTable.AscendingRows < 0) {
    int32_t n = aTable.Rows == nullptr || aTable.LastIndex < 0 ? 0 : 1;
    while (n > 0 && n <= aTable.LastIndex && aTable.Rows[n].Tag >= aTable.Rows[n - 1].Tag) ++n;
    if (n > 0) aTable.AscendingTags = KeepAscendingTags(aTable, n);
    aTable.AscendingRows = n;
  }
  return aTable.AscendingRows;
}

int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable) {
  const tCurrentCamera& camera = CurrentCamera();
  return FindRow(aTag, aTable, false, 0, camera.Make, camera.Model);
}

int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable, tTagCursor& aCursor) {
  const tCurrentCamera& camera = CurrentCamera();
  return FindRowFrom(FirstCandidateRow(aTag, aTable, aCursor), aTag, aTable, false, 0,
                     camera.Make, camera.Model);
}

int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable, std::string_view aMake,
                     std::string_view aModel) {
  return FindRow(aTag, aTable, false, 0, aMake, aModel);
}

int32_t FindTagIndexByType(int32_t aTag, uint8_t aFieldType, const tTagTable& aTable) {
  return FindRow(aTag, aTable, true, aFieldType, CurrentCamera().Make, CurrentCamera().Model);
}

int32_t FindTagIndexByType(int32_t aTag, uint8_t aFieldType, const tTagTable& aTable,
                           std::string_view aMake, std::string_view aModel) {
  return FindRow(aTag, aTable, true, aFieldType, aMake, aModel);
}

int32_t FindTagByName(std::string_view aName, const tTagTable& aTable) {
  for (int32_t i = 0; i <= aTable.LastIndex; ++i)
    if (aName == aTable.Rows[i].sName) return i;
  return -1;
}

std::string TagNameOf(int32_t aTag, const tTagTable& aTable) {
  for (int32_t i = 0; i <= aTable.LastIndex; ++i)
    if (aTable.Rows[i].Tag == aTag) return std::string(aTable.Rows[i].sName);
  return std::string();
}
