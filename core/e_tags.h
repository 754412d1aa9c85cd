// The tag-table record, its enumerations and the row lookups.
//
// Design. A tag table is a static array of tTagRow: a plain aggregate of
// integers, C-string pointers and routine pointers, written with designated
// initialisers in field order, so every table is constant-initialised data
// with no start-up cost. Display names (sKey) the rows leave empty are given
// once per run: reading images keeps them beside the tables (SetRowKeyHook),
// so the tables' pages stay shared and untouched; the documentation pages
// write them into the rows' own slots (SetRowKey). A decoded tag is a
// tTagEntry: the row's fields plus the decoded ones. What decoding writes (names, key, format, group, bytes, values) it
// owns as binary-safe strings; the texts only the row gives (lists, filters,
// documentation) it views in place as tRowText, so building an entry from a
// row copies no text.
// A table travels as one tTagTable value that knows its registry name and last
// index; rows are read through tTagTable::Row, which range-checks.
//
// Routine slots. tTransProc (value routine) and tSubDecodeProc (sub-record
// routine) are plain function pointers. Besides the texts and numbers of the
// entry they receive a tRoutineContext, which names the image being read, its
// EXIF object and the section decoder in charge, so routines never reach for
// hidden state and tests can call them with a context of their own. A
// sub-record routine gets all of it as one tSubRecordCall, by name; walkers
// run both kinds through the runners of core/e_routines.h.
#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/e_value_texts.h"

class tImgData;
class tImageInfo;
class tAppSectionBaseClass;

// FieldTypeCode: 1..12 TIFF types, 13 IFD, then the program's own codes.
enum FieldTypeCode : uint8_t {
  ftUnknown = 0, ftByte = 1, ftAscii = 2, ftShort = 3, ftLong = 4, ftRational = 5,
  ftSByte = 6, ftUndefined = 7, ftSShort = 8, ftSLong = 9, ftSRational = 10,
  ftSingle = 11, ftDouble = 12, ftIfd = 13, ftURatio32 = 14, ftSRatio32 = 15,
  ftUFloat32 = 16, ftUnicode = 17, ftError = 18
};
constexpr int kFieldTypeCount = 19;

// Who is decoding: filled by the walker that calls a row's routine.
struct tRoutineContext {
  tImgData* ImgData = nullptr;
  tImageInfo* Info = nullptr;
  tAppSectionBaseClass* Section = nullptr;
};

// Value routine: aValue = formatted value (Data), aRaw = raw bytes, aPos = value
// position (Start), aTag = tag (item offset in record decoders); result text in aResult.
using tTransProc = void (*)(tRoutineContext& aCtx, const std::string& aValue,
                            const std::string& aRaw, int32_t aPos, uint16_t aTag,
                            uint8_t aTypeCode, std::string& aResult);
// Declares a value routine of that shape.
#define QL_VALUE_ROUTINE(name)                                                         \
  void name(tRoutineContext& aCtx, const std::string& aValue, const std::string& aRaw, \
            int32_t aPos, uint16_t aTag, uint8_t aTypeCode, std::string& aResult)
// What a sub-record routine receives, by name. Which kind of position Pos and
// Base hold depends on the walker that calls the routine; the makernote
// walkers' rules stand in makernotes/m_common.h.
struct tSubRecordCall {
  tRoutineContext& Ctx;
  const std::string& Name;   // the entry as dump labels and keys show it ("0x0001", "xx")
  const std::string& Value;  // the formatted (or already translated) value
  const std::string& Raw;    // the record's bytes
  int32_t Pos = 0;           // position of Raw
  int32_t Base = 0;          // the caller's offset base
  uint16_t Tag = 0;
  uint16_t Count = 0;
  FieldTypeCode TypeCode = ftUnknown;
};
// Sub-record routine: decodes the raw value as a record of its own.
using tSubDecodeProc = void (*)(const tSubRecordCall& aCall, std::string& aResult);

// Special values of Tag (and SubTag in decoded entries).
constexpr int32_t TagHeader = -3;
constexpr int32_t TagDirectory = -2;
constexpr int32_t TagNone = -1;
constexpr int32_t TagOffsetItem = -4;
constexpr int32_t TagCountItem = -5;
constexpr int32_t TagEndOfTable = 0x10000;
constexpr int32_t TagNextIfd = 0x10003;

extern const char* const TypeShortNames[kFieldTypeCount];
extern const char* const TypeLongNames[kFieldTypeCount];
extern const int32_t TypeSizes[kFieldTypeCount];

enum DirectoryKind : uint8_t {
  dkUndefined = 0, dkExifTag = 1, dkExifOffset = 2, dkInterop = 3, dkSubIFD = 4,
  dkGpsTag = 5, dkIccTag = 6, dkThumbTag = 7, dkMakerNoteTag = 8, dkIptcNaa = 9,
  dkApp03tag = 10, dkApp03Spec = 11, dkApp03Border = 12, dkApp04tag = 13, dkApp05tag = 14,
  dkApp06tag = 15, dkApp12_Tag = 16, dkApp13_Iptc = 17, dkApp15_Graph = 18
};
constexpr int kDirectoryKindCount = 19;
extern const char* const DirectoryKindNames[kDirectoryKindCount];

enum TagSectionCode : uint8_t {
  scUndefined = 0, scIfd0 = 1, scExif = 2, scInterop = 3, scGps = 4, scComputed = 5,
  scMakernote = 6, scIfd1 = 7, scComment = 8, scApp00 = 9, scApp01Xmp = 10, scApp02 = 11,
  scApp03 = 12, scApp04 = 13, scApp05 = 14, scApp06 = 15, scIptcNaa = 16, scApp12 = 17,
  scApp13 = 18, scApp14 = 19, scApp15 = 20
};
constexpr int kSectionCodeCount = 21;

// One row of a tag table. Fields are in the declaration order of tTagEntry
// (row fields only), so designated initialisers list them in this order. Its
// texts are string literals: entries built from the row view some of them in
// place (tRowText), so a row text must never point at text that may go away.
struct tTagRow {
  uint16_t IptcRecord = 0;
  int32_t Tag = TagNone;
  int32_t SubTag = 0;
  // A view, not a C string: keys of data-dump tables may hold NUL bytes
  // (write those literals with the sv suffix).
  std::string_view sName = "";
  const char* sKey = "";  // display name; filled once at start when empty
  const char* sMakerList = "";
  const char* sModelList = "";
  int32_t ByteSize = 0;
  int32_t HeaderSize = 0;
  FieldTypeCode TypeCode = ftUnknown;
  FieldTypeCode RequiredType = ftUnknown;
  uint32_t BitMask = 0;
  const char* sTrans = "";
  const char* sTrans2 = "";
  const char* sTransDoc = "";
  const char* sFormat = "";
  const char* sRange = "";
  tTransProc TransProc = nullptr;
  tSubDecodeProc SubDecodeProc = nullptr;
  uint8_t SubDirKind = 0;
  uint8_t ByteOrderOverride = 0;
  const char* sTagId = "";
  const char* sBytes = "";
  const char* sFieldType = "";
  const char* sExplain = "";
  const char* sDetailsLink = "";
  const char* sFoundLink = "";
  const char* sExplain2 = "";
};

// A tag table: registry name, rows and last index.
struct tTagTable {
  const char* Name = "";
  tTagRow* Rows = nullptr;
  int32_t LastIndex = -1;
  // How many rows from the first stand in ascending tag order; worked out by
  // the first search of the table (-1 until then). Tags never change at run time.
  mutable int32_t AscendingRows = -1;
  // The tags of those rows side by side, made with AscendingRows (and shared
  // by the copies made afterwards): a row is three cache lines, and a search
  // by halves of a large table would fetch one for each tag it compares.
  mutable const int32_t* AscendingTags = nullptr;

  int32_t Count() const { return LastIndex + 1; }
  // Range-checked row access; an index outside the table raises ERangeError.
  const tTagRow& Row(int64_t aIndex) const;
  tTagRow& MutableRow(int64_t aIndex) const;
};

template <size_t N>
constexpr tTagTable MakeTagTable(const char* aName, tTagRow (&aRows)[N]) {
  return tTagTable{aName, aRows, static_cast<int32_t>(N) - 1};
}

// A text of a tag row as a decoded entry holds it: a view of the row's own
// text, not a copy (an entry is built for every decoded tag, and these texts
// are long and rarely read). Row texts are string literals, so a view of one
// lives as long as the program. The same must hold for everything put into
// such a field, or an entry would outlive its text: only a literal converts
// (the converting constructor is consteval, so a pointer known only at run
// time, like c_str() of a string, does not compile), strings and views do not
// convert at all, and an entry takes a row's own texts in tTagEntry(row).
class tRowText {
 public:
  constexpr tRowText() = default;
  consteval tRowText(const char* aLiteral) : fText(aLiteral != nullptr ? aLiteral : "") {}
  tRowText(const std::string&) = delete;
  tRowText(std::string_view) = delete;

  std::string_view View() const { return fText; }
  operator std::string_view() const { return fText; }
  bool empty() const { return *fText == '\0'; }

 private:
  friend struct tTagEntry;
  struct tOfRow {};
  constexpr tRowText(tOfRow, const char* aRowText) : fText(aRowText != nullptr ? aRowText : "") {}

  const char* fText = "";
};

// The raw hex of an entry: the hex digits of its value's first bytes, as the
// grid's raw column and a few checks show them. Most entries are never shown
// that way, so an entry keeps those bytes (at most kShownBytes of them, and
// whether there were more) and the text is made only when it is asked for.
class tRawHex {
 public:
  static constexpr size_t kShownBytes = 16;

  // BytesToHex(aBytes, aSeparator, kShownBytes) is what Text() gives; the
  // separator is "" or " ".
  void SetBytes(std::string_view aBytes, bool aSpaced = false);
  void clear() {
    fCount = 0;
    fCut = false;
  }
  bool empty() const { return fCount == 0 && !fCut; }
  std::string Text() const;

 private:
  char fBytes[kShownBytes] = {};
  uint8_t fCount = 0;
  bool fCut = false;  // the value has more bytes than the kept ones
  bool fSpaced = false;
};

// A text that copies share. Every entry of one walk carries the walk's group:
// a text assigned from another tSharedText (the walk's own, another
// entry's) reads that one's characters instead of copying them, and a text
// short enough to be kept inside the object, as a string keeps one, never
// allocates. A shared text is never changed, only replaced.
class tSharedText {
 public:
  tSharedText() = default;
  tSharedText(std::string_view aText) { assign(aText); }
  tSharedText& operator=(std::string_view aText) { return assign(aText); }
  tSharedText& assign(std::string_view aText);

  std::string_view view() const {
    return std::string_view(fLong ? fLong.get() : fInside, fSize);
  }
  operator std::string_view() const { return view(); }
  bool empty() const { return fSize == 0; }
  size_t size() const { return fSize; }
  friend bool operator==(const tSharedText& aA, const tSharedText& aB) {
    return aA.view() == aB.view();
  }
  friend bool operator==(const tSharedText& aA, std::string_view aB) { return aA.view() == aB; }

 private:
  static constexpr size_t kInside = 16;
  std::shared_ptr<const char[]> fLong;  // the characters of a longer text
  size_t fSize = 0;
  char fInside[kInside] = {};
};

// One decoded tag (a filled-in row); its value texts are the tValueTexts.
struct tTagEntry : tValueTexts {
  uint16_t Index = 0;
  TagSectionCode SectionCode = scUndefined;
  tSharedText sGroup;
  uint16_t IptcRecord = 0;
  int32_t Tag = TagNone;
  int32_t SubTag = 0;
  std::string sName;
  std::string sKey;
  tRowText sMakerList;
  tRowText sModelList;
  int32_t Count = 0;
  int32_t ByteSize = 0;
  int32_t HeaderSize = 0;
  std::string sRaw;
  int32_t Start = 0;
  tRawHex sRawHex;
  uint16_t FieldType = 0;
  FieldTypeCode TypeCode = ftUnknown;
  FieldTypeCode RequiredType = ftUnknown;
  uint32_t BitMask = 0;
  tRowText sTrans;
  tRowText sTrans2;
  tRowText sTransDoc;
  std::string sFormat;
  tRowText sRange;
  tTransProc TransProc = nullptr;
  tSubDecodeProc SubDecodeProc = nullptr;
  uint8_t SubDirKind = 0;
  uint8_t BigEndian = 0;
  uint8_t ByteOrderOverride = 0;
  std::string sTagId;
  tRowText sBytes;
  tRowText sFieldType;
  tRowText sExplain;
  tRowText sDetailsLink;
  tRowText sFoundLink;
  tRowText sExplain2;

  tTagEntry() = default;
  explicit tTagEntry(const tTagRow& aRow);

 private:
  // A row's text (a literal, see tRowText).
  static constexpr tRowText Text(const char* aRowText) {
    return tRowText(tRowText::tOfRow{}, aRowText);
  }
};

// The entry decoders start from for a tag that no row describes.
tTagEntry DefaultTagEntry();
// A one-row table for places that need a table but know none.
extern tTagTable NoKnownTagsTable;

// Points the row's display-name slot at a stable copy of aKey (one-time fill).
void SetRowKey(tTagRow& aRow, std::string_view aKey);
// A copy of aKey that lives as long as the program, for display names kept
// outside the rows.
const char* InternRowKey(std::string_view aKey);

// Display names kept beside the tables (makernotes/e_registry.h): an entry
// made from a row whose own display name is empty takes the one this hook
// gives (nullptr for none). nullptr (the default) for no hook.
using tRowKeyHook = const char* (*)(const tTagRow& aRow);
void SetRowKeyHook(tRowKeyHook aHook);

// The camera the row filters are read against: make (32) and model (64
// characters). It is the camera of the image being read (core/e_image_state.h),
// empty at the start of each file until the EXIF walk reads make and model.
struct tCurrentCamera {
  std::string Make;
  std::string Model;
};
const tCurrentCamera& CurrentCamera();
void SetCurrentCamera(std::string_view aMake, std::string_view aModel);

int32_t ClampFieldType(int32_t aFieldType);
// The integer type codes: an IFD offset (code 13) is an unsigned 32-bit
// number, as a long is.
constexpr bool IsUnsignedCode(int aCode) {
  return aCode == ftByte || aCode == ftShort || aCode == ftLong || aCode == ftIfd;
}
constexpr bool IsSignedCode(int aCode) { return aCode == ftSByte || aCode == ftSShort || aCode == ftSLong; }
// The type code of a stored field type: types past the known ones count as ftError.
FieldTypeCode TypeCodeOf(int32_t aFieldType);
bool ResolveByteOrder(uint8_t aOverride, bool aSectionBigEndian);

// Whether a row's maker/model filters fit a camera.
bool RowFitsCamera(const tTagRow& aRow, std::string_view aMake, std::string_view aModel);

// Index of the first row with aTag whose filters fit the current camera, or -1;
// stops at the first larger tag.
int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable);
// Where a walk's previous search began, so that the next search for a tag
// not below the previous one goes on from there; a cursor made for another
// table, or a smaller tag, starts the search afresh. Start with {}.
struct tTagCursor {
  const tTagRow* Rows = nullptr;
  int32_t Tag = 0;
  int32_t Row = 0;
};
// FindTagIndex for walks whose tags mostly ascend: the same row, found from aCursor.
int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable, tTagCursor& aCursor);
// How many rows from the first stand in ascending tag order, worked out once
// and kept in the table (copies made afterwards share it).
int32_t AscendingRowCount(const tTagTable& aTable);
int32_t FindTagIndex(int32_t aTag, const tTagTable& aTable, std::string_view aMake,
                     std::string_view aModel);
// As FindTagIndex, plus the RequiredType filter against the clamped field type.
int32_t FindTagIndexByType(int32_t aTag, uint8_t aFieldType, const tTagTable& aTable);
int32_t FindTagIndexByType(int32_t aTag, uint8_t aFieldType, const tTagTable& aTable,
                           std::string_view aMake, std::string_view aModel);
// First row whose sName equals aName exactly (binary), or -1; no order assumed.
int32_t FindTagByName(std::string_view aName, const tTagTable& aTable);
// sName of the first row with aTag, or "".
std::string TagNameOf(int32_t aTag, const tTagTable& aTable);

// A filled entry for aTag (under aParentTag when >= 0) with unknown-tag fallback.
tTagEntry LookupTagEntry(int32_t aParentTag, int32_t aTag, std::string_view aPrefix,
                         const tTagTable& aTable, uint8_t aFieldType);

// Table-row templates for tags that no row describes, written to the trace file.
void LogUnknownTagTemplate(int32_t aTag, std::string_view aKey, std::string_view aGroup);
void LogUnknownSubTagTemplate(int32_t aTag, int32_t aSubTag, std::string_view aName,
                              std::string_view aGroup, std::string_view aKey);
// The trace lines of those templates (empty for a sub-tag of 0 or more).
std::vector<std::string> UnknownTagTemplateLines(int32_t aTag, std::string_view aKey,
                                                 std::string_view aGroup);
std::vector<std::string> UnknownSubTagTemplateLines(int32_t aTag, int32_t aSubTag,
                                                    std::string_view aName,
                                                    std::string_view aGroup,
                                                    std::string_view aKey);
