/*
 * Turns a PrintIM block into tag entries and report lines. The IFD0 and makernote routines differ
 * only in group name and section code; both pass the block to one shared decode object. Its Run
 * settles the byte order, then sends heading, count and entries one by one through PrintImEmitTag,
 * which fills an entry from a table row, formats it and adds it to the image's tags, the view list
 * and the report. The order has to be settled before the count is listed, because the count and
 * the entries behind it are read with it.
 */
#include "segments/PrintIM.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_routines.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "reader/e_imageinfo.h"
#include "reader/e_valprocs.h"

const char* const kPimInfoTableTitle =
    "The format of the PrintIM information is known, however the PrintIM tags are unknown";

// sKey is pasted from the tag as it is written here, so rows need four lower-case digits to look
// like the "PrintIM-0x%.4x" names that Run builds for tags without a row.
#define QL_PIM_ENTRY(tag, type) {.Tag = tag, .sName = "Unknown", .sKey = "PrintIM-" #tag, .TypeCode = type}

// Display names are preset ("PrintIM-0x000a": the tag in lower-case hex digits).
constinit tTagRow PimInfoTableRows[40] = {
    {.Tag = TagHeader, .sName = "PrintIMHeading", .sKey = "PrintIM Heading", .ByteSize = 14,
     .TypeCode = ftAscii, .TransProc = TranslateTextParts},
    {.Tag = TagDirectory, .sName = "PrintIMDirectory", .sKey = "PrintIM Directory",
     .TypeCode = ftShort, .sFormat = "Directory %.0f entries"},
    QL_PIM_ENTRY(0x0001, ftShort), QL_PIM_ENTRY(0x0002, ftLong), QL_PIM_ENTRY(0x0003, ftLong),
    QL_PIM_ENTRY(0x0007, ftLong),  QL_PIM_ENTRY(0x0008, ftLong), QL_PIM_ENTRY(0x0009, ftLong),
    QL_PIM_ENTRY(0x000a, ftLong),  QL_PIM_ENTRY(0x000b, ftLong), QL_PIM_ENTRY(0x000c, ftLong),
    QL_PIM_ENTRY(0x000d, ftLong),  QL_PIM_ENTRY(0x000e, ftLong), QL_PIM_ENTRY(0x0010, ftLong),
    QL_PIM_ENTRY(0x0020, ftLong),  QL_PIM_ENTRY(0x0100, ftLong), QL_PIM_ENTRY(0x0101, ftLong),
    QL_PIM_ENTRY(0x0102, ftLong),  QL_PIM_ENTRY(0x0103, ftLong), QL_PIM_ENTRY(0x0104, ftLong),
    QL_PIM_ENTRY(0x0105, ftLong),  QL_PIM_ENTRY(0x0106, ftLong), QL_PIM_ENTRY(0x0107, ftShort),
    QL_PIM_ENTRY(0x0110, ftLong),  QL_PIM_ENTRY(0x0200, ftLong), QL_PIM_ENTRY(0x0207, ftLong),
    QL_PIM_ENTRY(0x0208, ftLong),  QL_PIM_ENTRY(0x0209, ftLong), QL_PIM_ENTRY(0x020a, ftLong),
    QL_PIM_ENTRY(0x020b, ftLong),  QL_PIM_ENTRY(0x020d, ftLong), QL_PIM_ENTRY(0x0220, ftLong),
    QL_PIM_ENTRY(0x0300, ftLong),  QL_PIM_ENTRY(0x0301, ftLong), QL_PIM_ENTRY(0x0302, ftLong),
    QL_PIM_ENTRY(0x0303, ftLong),  QL_PIM_ENTRY(0x0306, ftLong), QL_PIM_ENTRY(0x0310, ftLong),
    QL_PIM_ENTRY(0x0400, ftLong),
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
#undef QL_PIM_ENTRY

constinit tTagTable PimInfoTable = MakeTagTable("Pim-Info", PimInfoTableRows);

constinit tTagRow PimTableRows[2] = {
    {.Tag = 0x0E00, .sName = "PrintIM", .SubDecodeProc = DecodePrintImInMakernote},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

constinit tTagTable PimTable = MakeTagTable("Pim", PimTableRows);

namespace {

constexpr size_t kHeadingSize = 14;
constexpr size_t kEntriesStart = 16;
constexpr size_t kEntrySize = 6;
// A count this large is no PrintIM directory.
constexpr int32_t kMaxEntries = 256;

// Cameras that write the block big-endian in files of either byte order.
constexpr std::string_view kBigEndianModels[] = {"PENTAX *ist DL", "PENTAX Optio S5n",
                                                 "PENTAX Optio S5z"};

// One decode of a block: where it lies, what it belongs to and what it found.
struct tPrintImDecode {
  // DecodePrintIm fills these fields by position, so a reordered or inserted field changes its
  // initialiser too. The three references belong to the caller, and the object must not outlive
  // that call.
  tRoutineContext& Ctx;
  tImageInfo& Info;
  const std::string& Raw;
  int32_t Pos;  // the block's position from the TIFF header
  uint16_t ParentTag;
  uint8_t TypeCode;
  std::string Group;
  TagSectionCode SectionCode;
  bool BigEndian = false;
  std::string Report;

  // Marks bytes of the block in the EXIF segment's map.
  void Mark(int32_t aTagIndex, int32_t aCount, size_t aOffset, std::string_view aName) {
    if (Info.SectionMarker == nullptr) return;
    // Pos counts from the TIFF header but the map from further ahead, hence TiffOffset: 10 + 500 +
    // 14 marks byte 524. The sum is 64-bit so that it cannot wrap before the range check.
    const int64_t at = int64_t{Info.TiffOffset} + Pos + static_cast<int64_t>(aOffset);
    if (at < 0 || at > INT32_MAX) return;
    Info.SectionMarker->DoneExpl(aTagIndex, aCount, static_cast<int32_t>(at), aName, '-');
  }

  // Builds one entry over aSize bytes at aOffset, lists it and adds its report
  // line; returns it so the caller can name its marks.
  tTagEntry PrintImEmitTag(int32_t aTag, const std::string& aName, int32_t aKind, size_t aOffset,
                    int32_t aSize) {
    // A tag with a row takes its name, type and format from there and aName is ignored, which is
    // why Run passes an empty name for the heading and the directory.
    const int32_t row = FindTagIndex(aTag, PimInfoTable);
    tTagEntry e;
    if (row >= 0) {
      e = tTagEntry(PimInfoTable.Row(row));
    } else {
      e = DefaultTagEntry();
      e.Tag = aTag;
      e.sName = aName;
    }
    // Saved before Tag is overwritten: in the listing Tag names the field that holds the block,
    // and SubTag the item inside it.
    const int32_t subTag = e.Tag;
    e.Tag = ParentTag;
    e.SubTag = subTag;
    if (e.sKey.empty()) e.sKey = "PrintIM-" + HexStr(ParentTag, 4) + "-" + HexStr(subTag, 4);
    e.SectionCode = SectionCode;
    e.sGroup = Group;
    e.Count = 1;
    e.FieldType = TypeCode;
    // The row's type wins; the type of the field holding the block is used only where the entry
    // has none.
    if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(TypeCode);
    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, BigEndian) ? 1 : 0;
    if (e.ByteSize == 0) e.ByteSize = aSize;
    // The start is capped because substr throws past the end; a short block just yields fewer
    // bytes than aSize.
    e.sRaw = Raw.substr(std::min(aOffset, Raw.size()), static_cast<size_t>(aSize));
    e.sRawHex.SetBytes(e.sRaw);
    e.Start = Pos + static_cast<int32_t>(aOffset);
    // Formatting works from the entry itself, so type, byte order and raw bytes must be set by
    // now.
    e.SetData(FormatTagValue(e));
    if (e.TransProc != nullptr && Decode) {
      std::string result;
      if (RunValueRoutine(Ctx, e, e.Data(), e.Start, static_cast<uint16_t>(aOffset), result))
        e.SetDecoded(result);
    }
    if (e.SubDecodeProc != nullptr) {
      std::string result;
      if (RunSubRecordRoutine(Ctx, e, "xx", e.Data(), e.Start, 0, static_cast<uint16_t>(Pos), 1,
                              result))
        e.SetDecoded(result);
    }
    // An entry keyed NOPRINT stays out of the tags, the view and the report, yet is still returned
    // to Run.
    if (!SameText(e.sKey, "NOPRINT")) {
      Info.AddTag(e);
      ExifViewList.AddTagRecord(aKind, e);
      Report += "\r\n" + FormatTraceLine(e);
    }
    return e;
  }

  void Run() {
    const std::string model = Trim(Info.sModel);
    BigEndian = Info.BigEndian != 0;
    for (std::string_view m : kBigEndianModels)
      if (model == m) BigEndian = true;

    // Listed before any check, so a block with a wrong or cut heading still shows this one line.
    const tTagEntry heading = PrintImEmitTag(TagHeader, "", 3, 0, static_cast<int32_t>(kHeadingSize));
    Mark(255, 2, 0, "PIM-Heading");
    if (PPos("PrintIM", heading.Data()) == 0) return;
    if (Raw.size() < kEntriesStart) return;  // no count to read

    const std::string countBytes = Raw.substr(kHeadingSize, 2);
    int64_t count = BytesToUInt(countBytes, BigEndian);
    // A count that needs more bytes than the block has was read in the wrong order. In a 46-byte
    // block, bytes 05 00 read big-endian give 1280 entries, or 7696 bytes; flipped they give 5,
    // and 16 + 5 * 6 = 46 fits. The flipped order stays even if it does not fit either.
    if (Raw.size() < kEntriesStart + kEntrySize * static_cast<uint64_t>(count)) {
      BigEndian = !BigEndian;
      count = BytesToUInt(countBytes, BigEndian);
    }
    PrintImEmitTag(TagDirectory, "", 3, kHeadingSize, 2);
    Mark(255, 2, kHeadingSize, "PIM-Count");
    if (count >= kMaxEntries) return;

    // Entries that the block does not hold in full are not there.
    const int64_t room = static_cast<int64_t>((Raw.size() - kEntriesStart) / kEntrySize);
    // The subtraction above cannot wrap, since blocks under 16 bytes have returned. A 40-byte
    // block has room for (40 - 16) / 6 = 4 entries, whatever its count says.
    count = std::min(count, room);
    size_t offset = kEntriesStart;
    for (int32_t i = 0; i < count; ++i, offset += kEntrySize) {
      const int32_t tag = BytesToUInt(Raw.substr(offset, 2), BigEndian);
      const tTagEntry e = PrintImEmitTag(tag, Format("PrintIM-0x%.4x", {tag}), 3, offset + 2, 4);
      // The key labels the two tag bytes; the four value bytes behind them are marked without a
      // name.
      Mark(i, 2, offset, e.sKey);
      Mark(i, 4, offset + 2, "");
    }
  }
};

void DecodePrintIm(tRoutineContext& aCtx, const std::string& aRaw, int32_t aPos, uint16_t aTag,
                   uint8_t aTypeCode, std::string aGroup, TagSectionCode aSectionCode,
                   std::string& aResult) {
  aResult.clear();
  if (aCtx.Info == nullptr) return;
  tPrintImDecode d{aCtx, *aCtx.Info, aRaw, aPos, aTag, aTypeCode, std::move(aGroup), aSectionCode, false, {}};
  try {
    d.Run();
  } catch (const std::exception&) {
    // A block that cannot be read on ends the listing; the entries made so far stay.
  }
  // Assigned after the catch, so lines made before an exception still reach the caller.
  aResult = d.Report;
}

}  // namespace

void DecodePrintImInIfd0(const tSubRecordCall& aCall, std::string& aResult) {
  DecodePrintIm(aCall.Ctx, aCall.Raw, aCall.Pos, aCall.Tag, aCall.TypeCode, "Exif IFD-0", scIfd0,
                aResult);
}

void DecodePrintImInMakernote(const tSubRecordCall& aCall, std::string& aResult) {
  const tImageInfo* info = aCall.Ctx.Info;
  // Without an image the type is empty, and DecodePrintIm then returns an empty result.
  const std::string type = info != nullptr ? info->sMakernoteType : std::string();
  DecodePrintIm(aCall.Ctx, aCall.Raw, aCall.Pos, aCall.Tag, aCall.TypeCode, type + " Mn PrintIM",
                scMakernote, aResult);
}
