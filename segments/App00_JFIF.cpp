/*
 * Decodes one APP0 segment into tag entries, report lines and byte marks. DecodeSegment reads the
 * length and identifier, then hands over to the JFIF fields, the camera heap or a plain hex line.
 * A heap walk is recursive: DecodeCiffHeap passes its records to DecodeHeapRecord, whose table row
 * may name one of the Ciff routines here, and these call back into the object for a directory, a
 * text or a sub-heap. The steps share the byte order, the group name, the section marker and the
 * sets of ranges already visited, which DecodeSegment resets before a walk. Positions count from
 * the segment's two length bytes.
 */
#include "segments/App00_JFIF.h"

#include "core/e_routines.h"

#include <algorithm>
#include <utility>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trans.h"
#include "makernotes/m_common.h"
#include "makers/mCanon.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "segments/e_segment.h"

namespace {
// Two length bytes plus the 26 header bytes that DecodeCiffHeader lists at fixed positions: 2 + 26
// = 28.
constexpr int64_t kCiffHeapStart = 28;
// Records past this number are not decoded, though the Count line still shows the stored count.
constexpr int32_t kMaxHeapRecords = 101;
// Multiplied by the item width to give a byte limit, so two-byte items stop at 5000 bytes.
constexpr int64_t kMaxDirectoryItems = 2500;
// Tested after an item's line is added, so the text may pass this by that last item.
constexpr size_t kMaxDirectoryText = 320000;
constexpr const char* kDensityUnits = "0:No Units,1:Dots per Inch,2:Dots per cm";

// Saturates instead of wrapping: 5000000000 becomes 2147483647, not some unrelated smaller
// position.
int32_t Clamp32(int64_t aValue) {
  return static_cast<int32_t>(std::clamp<int64_t>(aValue, INT32_MIN, INT32_MAX));
}

// Marks aCount bytes at aPos; positions outside the 32-bit range mark nothing.
void Mark(tBufferMarker& aMap, int32_t aIndex, int64_t aCount, int64_t aPos,
          std::string_view aName, char aFill = '-') {
  // The range test precedes the cast, so a far position cannot wrap round and mark a different
  // byte. An oversized count is clamped rather than refused.
  if (aPos < 0 || aPos > INT32_MAX || aCount < 0) return;
  aMap.DoneExpl(aIndex, Clamp32(aCount), static_cast<int32_t>(aPos), aName, aFill);
}

// A little-endian 32-bit number from four bytes of aBytes at aAt (missing bytes read 0).
int64_t LittleEndian32(std::string_view aBytes, size_t aAt) {
  // Unsigned, so a top byte of 0x80 or more gives a large positive number: FF FF FF FF becomes
  // 4294967295, not -1. Sizes and offsets built from it are therefore never negative.
  uint32_t v = 0;
  for (size_t i = 0; i < 4; ++i)
    if (aAt + i < aBytes.size()) v |= uint32_t{static_cast<uint8_t>(aBytes[aAt + i])} << (8 * i);
  return v;
}

// The type's short name without its number (" 7=Undef_08" gives "Undef_08").
std::string TypeNameOf(uint8_t aType) {
  // The type may come from a table row or a caller, so it is clamped before it indexes the name
  // array.
  const std::string name = TypeShortNames[ClampFieldType(aType)];
  return TextAfter(name, "=");
}

// In debug mode: writes aMap's dump beside the image, never over the image itself.
void DumpMap(const tImgData* aOwner, tBufferMarker& aMap, const std::string& aExtension,
             const std::string& aData, int64_t aFileBase, int64_t aRelBase) {
  // The owner supplies the output name, so without an owner or an image name there is nowhere to
  // write.
  if (!DebugMode || aOwner == nullptr || aOwner->sFileName.empty()) return;
  const std::string name = aOwner->OutputName(aExtension);
  if (name == aOwner->sFileName) return;
  aMap.DumpToFile(name, aData, Clamp32(aFileBase), Clamp32(aRelBase));
}

// Gives null when the context holds no section or one of another class; the record routines then
// return an empty result.
tApp00obj* App00Of(tRoutineContext& aCtx) { return dynamic_cast<tApp00obj*>(aCtx.Section); }

// A record's heap data: its size and offset (the first eight raw bytes, little-endian).
struct tHeapRef {
  int64_t Size;
  int64_t Offset;
};
// Raw bytes 10 00 00 00 20 00 00 00 give Size 16 and Offset 32. The offset counts from the start
// of the heap, so in a heap at 28 the data lies at 60.
tHeapRef HeapRefOf(const std::string& aRaw) { return {LittleEndian32(aRaw, 0), LittleEndian32(aRaw, 4)}; }

// The heap data a record points at, cut to the segment.
std::string HeapData(const tApp00obj& aObj, const std::string& aRaw, int64_t aBase) {
  const tHeapRef ref = HeapRefOf(aRaw);
  return aObj.GetBytes(aBase + ref.Offset, ref.Size);
}

// Shared body of the two text routines. With aMakeModel it also splits the data at its first NUL
// and stores both parts in the owner.
void ReadText(const tSubRecordCall& aCall, std::string& aResult, bool aMakeModel) {
  aResult.clear();
  tApp00obj* obj = App00Of(aCall.Ctx);
  if (obj == nullptr) return;
  const tHeapRef ref = HeapRefOf(aCall.Raw);
  // The call also records the range, so it must run just once per record. A second record with the
  // same range gets only the note and does not set the make and model again.
  if (!obj->FirstReadOfData(aCall.Base + ref.Offset, ref.Size)) {
    aResult = ReferencedAgainText("record");
    return;
  }
  const std::string data = HeapData(*obj, aCall.Raw, aCall.Base);
  if (obj->SectionMarker)
    Mark(*obj->SectionMarker, 255, ref.Size, aCall.Base + ref.Offset, aCall.Name);
  aResult = BytesToText(data, 256);
  if (!aMakeModel || obj->Owner == nullptr) return;
  // "Canon", NUL, "Canon EOS", NUL gives the make "Canon" and the model "Canon EOS". Without a NUL
  // the whole data is the make and the model stays empty.
  const size_t nul = data.find('\0');
  const std::string make = data.substr(0, nul);
  std::string model = nul == std::string::npos ? std::string() : data.substr(nul + 1);
  // The model is everything after the first NUL, so padding and closing NULs are removed from it.
  model.erase(std::remove(model.begin(), model.end(), '\0'), model.end());
  // The stored texts are limited to 32 characters for the make and 56 for the model.
  obj->Owner->sCiffMake = PCopy(make, 1, 32);
  obj->Owner->sCiffModel = PCopy(model, 1, 56);
}

}  // namespace

// For records whose items lie in the heap. The segment position of the data goes along, so
// DecodeDirectory can mark the items where they really are.
void CiffHeapDirectory(const tSubRecordCall& aCall, const tTagTable& aTable,
                       FieldTypeCode aItemType, std::string& aResult) {
  aResult.clear();
  tApp00obj* obj = App00Of(aCall.Ctx);
  if (obj == nullptr) return;
  const tHeapRef ref = HeapRefOf(aCall.Raw);
  if (!obj->FirstReadOfData(aCall.Base + ref.Offset, ref.Size)) {
    aResult = ReferencedAgainText("record");
    return;
  }
  aResult = obj->DecodeDirectory(HeapData(*obj, aCall.Raw, aCall.Base), aCall.Name, aCall.Tag,
                                 aItemType, aCall.Base + ref.Offset, aTable);
}

// For records whose own bytes are the items: there is no offset to follow, and no check for
// repeated data because each record has its own bytes. Eight bytes hold two four-byte items.
void CiffRecordDirectory(const tSubRecordCall& aCall, const tTagTable& aTable,
                         FieldTypeCode aItemType, std::string& aResult) {
  aResult.clear();
  tApp00obj* obj = App00Of(aCall.Ctx);
  if (obj == nullptr) return;
  aResult = obj->DecodeDirectory(aCall.Raw, aCall.Name, aCall.Tag, aItemType, aCall.Pos, aTable);
}

// Turns the record's size and offset into a segment range. DecodeSubHeap does the range, depth and
// repeat checks, so the heap is not entered in the set of data read.
void CiffSubHeap(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  tApp00obj* obj = App00Of(aCall.Ctx);
  if (obj == nullptr) return;
  const tHeapRef ref = HeapRefOf(aCall.Raw);
  // Added in 64 bits, since a 32-bit base and offset can exceed 32 bits together and would then
  // seem to lie inside the parent.
  const int64_t start = int64_t{aCall.Base} + ref.Offset;
  aResult = obj->DecodeSubHeap(aCall.Tag, start, start + ref.Size);
}

void CiffReadTextValue(const tSubRecordCall& aCall, std::string& aResult) {
  ReadText(aCall, aResult, false);
}
void CiffReadMakeModel(const tSubRecordCall& aCall, std::string& aResult) {
  ReadText(aCall, aResult, true);
}

// Builds an entry from ready-made texts, stores it, shows it in the view list and returns its
// report line. The name serves as both name and key, and the group is whatever sGroupName holds at
// that moment.
std::string tApp00obj::AddEntry(int32_t aTag, int32_t aSubTag, uint8_t aFieldType, int64_t aStart,
                                int64_t aSize, std::string aDecoded, std::string aValue,
                                std::string aRaw, std::string_view aName) {
  tTagEntry e = DefaultTagEntry();
  e.Tag = aTag;
  e.SubTag = aSubTag;
  e.sName.assign(aName);
  e.sKey.assign(aName);
  e.sGroup = sGroupName;
  e.FieldType = aFieldType;
  e.TypeCode = TypeCodeOf(aFieldType);
  e.Start = Clamp32(aStart);
  e.ByteSize = Clamp32(aSize);
  e.SetDecoded(std::move(aDecoded));
  e.SetValue(std::move(aValue));
  // Must come before the next line, which moves the bytes out of aRaw.
  e.sRawHex.SetBytes(aRaw);
  e.sRaw = std::move(aRaw);
  e.BigEndian = BigEndian;
  e.SectionCode = scApp00;
  // Moved into the results; a full array leaves it here, and it is still listed.
  const tTagEntry& kept = AddTag(std::move(e)) ? Tags.back() : e;
  // kept may refer to the last element of Tags, so it is used here, before another tag is added.
  ExifViewList.AddTagRecord(2, kept);
  return FormatTraceLine(kept);
}

// Looks a record tag up in the root table, which serves sub-heaps as well. An unknown tag without
// a key gets one made from its number, so that different unknown records can be told apart.
tTagEntry tApp00obj::LookupCiffTag(int32_t aTag) const {
  tTagEntry e = LookupTagEntry(-1, aTag, "APP00-CIF", TagTable_App00_CIF, ftUndefined);
  if (e.sName == "Unknown" && e.sKey.empty()) e.sKey = "APP00-CIF-" + HexStr(aTag, 4);
  e.SectionCode = scApp00;
  return e;
}

// Returns an empty report when there is no segment. An exception is logged with the owner and ends
// the decoding, but the lines gathered so far are still returned and the dump is still made.
std::string tApp00obj::DecodeSegment() {
  sReport.clear();
  if (pSection == nullptr) return sReport;
  // JPEG segment lengths are big-endian whatever order a heap inside uses. The previous order is
  // put back at the end, since DecodeCiffHeader may change it.
  const uint8_t savedOrder = BigEndian;
  BigEndian = 1;
  sGroupName = "APP00-JFIF";
  SetData(pSection->sData);
  tBufferMarker& map = EnsureSectionMarker("App00Obj");
  HeaderLength = 0;
  // Ranges are segment positions, so those of an earlier segment would wrongly count as repeats
  // here.
  fWalkedHeaps.clear();
  fMarkedData.clear();
  fReadData.clear();
  try {
    const int32_t length = Get16u(0);
    map.DoneExpl(255, 2, 0, "Length", '-');
    AppendLine(AddEntry(TagDirectory, TagNone, ftShort, 0, 2, IntToStr(length) + " bytes",
                        IntToStr(length), GetBytes(0, 2), "Length"));
    // The identifier starts after the length at 2 and ident.Next is the first position behind it,
    // so it takes p - 2 bytes.
    const tSegmentIdentifier ident = ReadSegmentIdentifier(sSectionData);
    const std::string& id = ident.Text;
    const int64_t p = ident.Next;
    const std::string idBytes = GetBytes(2, p - 2);
    if (id == "JFIF") {
      map.DoneExpl(255, static_cast<int32_t>(p - 2), 2, "Identifier", '-');
      AppendLine(AddEntry(0, TagNone, 0, 2, p - 2, "", id, idBytes, "Identifier"));
      DecodeJfif(p);
    } else if (StartsWith(id, "II") || StartsWith(id, "MM")) {
      // The byte-order mark is matched as a prefix because binary header data follows it directly.
      // DecodeCiffHeader lists the mark itself, as exactly two bytes.
      DecodeCiffHeader();
    } else {
      map.DoneExpl(255, static_cast<int32_t>(p - 2), 2, "Identifier", '-');
      AppendLine(AddEntry(TagEndOfTable, TagNone, 0, 2, p - 2, "", id, idBytes, "Identifier"));
      // INT32_MAX asks for everything that is left; GetBytes cuts it to the data.
      AppendLine(BytesToHex(GetBytes(p, INT32_MAX), " ", 16));
    }
  } catch (const std::exception& ex) {
    if (Owner != nullptr) Owner->AddError(std::string("Error Detected = ") + ex.what(), 1);
  }
  // A header length of 26 makes the last argument -28, the negative of the heap's start in the
  // segment. For JFIF, where HeaderLength is 0, it is -2.
  if (FileOutputApp00)
    DumpMap(Owner, map, NumberedDumpExtension(*this, ".rApp00"), sSectionData, pSection->FilePos,
            int64_t{-2} - HeaderLength);
  BigEndian = savedOrder;
  return sReport;
}

// The break goes before a line and never after the last, so the report has no blank first or last
// line.
void tApp00obj::AppendLine(const std::string& aLine) {
  if (!sReport.empty()) sReport += "\r\n";
  sReport += aLine;
}

// Reads nine fixed bytes from aPos, just behind the identifier: version 2, units 1, densities 2 +
// 2, thumbnail sides 1 + 1. The two-byte numbers rely on the big-endian order set by
// DecodeSegment.
void tApp00obj::DecodeJfif(int64_t aPos) {
  tBufferMarker& map = *SectionMarker;
  const int64_t p = aPos;
  auto field = [&](int32_t aTag, const char* aName, int64_t aAt, int64_t aSize,
                   const std::string& aValue, const std::string& aDecoded) {
    Mark(map, 255, aSize, aAt, aName);
    AppendLine(AddEntry(aTag, TagNone, 0, aAt, aSize, aDecoded, aValue, GetBytes(aAt, aSize), aName));
  };
  const int64_t major = Get8u(p), minor = Get8u(p + 1);
  // Bytes 1 and 2 give the value "0102" and the decoded text "1.02".
  field(1, "Version", p, 2, Format("%.2d%.2d", {major, minor}), Format("%d.%.2d", {major, minor}));
  const std::string units = IntToStr(Get8u(p + 2));
  field(2, "Density Units", p + 2, 1, units, TranslateValue("Density Units", kDensityUnits, units));
  field(3, "X Density", p + 3, 2, IntToStr(Get16u(p + 3)), "");
  field(4, "Y Density", p + 5, 2, IntToStr(Get16u(p + 5)), "");
  field(5, "X Thumbnail", p + 7, 1, IntToStr(Get8u(p + 7)), "");
  field(6, "Y Thumbnail", p + 8, 1, IntToStr(Get8u(p + 8)), "");
  const int64_t size = static_cast<int64_t>(sSectionData.size());
  // Whatever follows the nine bytes is taken as the thumbnail. With aPos 7 and 20 bytes of data, n
  // is 20 - 7 - 9 = 4. The entry keeps just the first byte as raw data, while its value holds the
  // count.
  if (p + 9 < size) {
    const int64_t n = size - p - 9;
    Mark(map, 255, n, p + 9, "Thumbnail Bytes");
    AppendLine(AddEntry(7, TagNone, 0, p + 9, 1, Format("%d bytes", {n}), IntToStr(n),
                        GetBytes(p + 9, 1), "Thumbnail Bytes"));
  }
}

// Lists the header, then walks the root heap, which runs from 28 to the end of the segment data.
void tApp00obj::DecodeCiffHeader() {
  tBufferMarker& map = *SectionMarker;
  sGroupName = "APP00-JFIF";
  // Set before the first number is read: HeaderLength, the table offsets, the counts and the
  // record tags all follow this order.
  BigEndian = GetBytes(2, 2) == "MM" ? 1 : 0;
  auto field = [&](const char* aName, int64_t aAt, int64_t aSize, uint8_t aType,
                   const std::string& aValue) {
    Mark(map, 255, aSize, aAt, aName);
    AppendLine(AddEntry(TagEndOfTable, TagNone, aType, aAt, aSize, "", aValue,
                        GetBytes(aAt, aSize), aName));
  };
  field("Identifier", 2, 2, ftAscii, GetBytes(2, 2));
  // Kept for the dump positions; the heap's start is the constant 28 and does not depend on it.
  HeaderLength = Get32s(4);
  field("HeaderLength", 4, 4, ftLong, IntToStr(HeaderLength));
  field("Type", 8, 4, ftAscii, GetBytes(8, 4));
  field("SubType", 12, 4, ftAscii, GetBytes(12, 4));
  field("Version", 16, 4, ftShort, "");
  field("Reserved1", 20, 4, ftLong, GetBytes(20, 4));
  field("Reserved2", 24, 4, ftLong, GetBytes(24, 4));
  HeapStart = static_cast<int32_t>(kCiffHeapStart);
  // With no outer heap and depth 0, the root heap walks at depth 1.
  fHeapStart = fHeapEnd = 0;
  fHeapDepth = 0;
  sReport += "\r\n" + DecodeCiffHeap(-1, kCiffHeapStart, static_cast<int64_t>(sSectionData.size()));
}

// The last four bytes of a heap give the offset of its record table, counted from the heap's
// start. The table is a two-byte count followed by ten-byte records. Lines are collected in text
// and returned to the caller.
std::string tApp00obj::DecodeCiffHeap(int32_t aParentTag, int64_t aStart, int64_t aEnd) {
  std::string text;
  sGroupName = "APP00-CIF";
  // The heap being walked, for the sub-heaps of its records.
  struct tHeapScope {
    // Keeps the outer heap's range and depth while this one is walked, so that DecodeSubHeap
    // compares a child with its direct parent.
    tApp00obj& Obj;
    int64_t Start, End;
    int32_t Depth;
    tHeapScope(tApp00obj& aObj, int64_t aS, int64_t aE)
        : Obj(aObj), Start(aObj.fHeapStart), End(aObj.fHeapEnd), Depth(aObj.fHeapDepth) {
      aObj.fHeapStart = aS;
      aObj.fHeapEnd = aE;
      ++aObj.fHeapDepth;
    }
    // Runs on the early return and on an exception too, so the next sibling is again checked
    // against the right parent.
    ~tHeapScope() {
      Obj.fHeapStart = Start;
      Obj.fHeapEnd = End;
      Obj.fHeapDepth = Depth;
    }
  } scope(*this, aStart, aEnd);

  const bool root = aParentTag < 0;
  const std::string heapBytes = aEnd > aStart ? GetBytes(aStart, aEnd - aStart) : std::string();
  tBufferMarker heapMap(Clamp32(std::min<int64_t>(aEnd - aStart, tBufferMarker::kMaxPosition)),
                        root ? "sub-Dump-App00-CIF"
                             : "sub-Dump-" + UpperCase(PCopyFrom(HexStr(aParentTag, 4), 3)));
  // Marks both maps: the heap's own map counts from the heap's start, the segment's map from the
  // segment's start.
  auto mark = [&](int32_t aIndex, int64_t aCount, int64_t aPos, std::string_view aName) {
    Mark(heapMap, aIndex, aCount, aPos - aStart, aName);
    Mark(*SectionMarker, aIndex, aCount, aPos, aName);
  };
  const int32_t tag = root ? -1 : aParentTag;
  // A shorter range has no room for the table offset, and aEnd - 4 would lie before the heap.
  if (aEnd - aStart < 4) {
    if (Owner != nullptr)
      Owner->AddError(Format("Error: App00-CIF heap 0x%.4x too short for its table offset",
                             {int64_t{std::max(tag, 0)}}), 1);
    return text;
  }

  mark(255, 4, aEnd - 4, "TableOffset");
  const std::string offsetBytes = GetBytes(aEnd - 4, 4);
  text = AddEntry(tag, TagOffsetItem, ftLong, aEnd - 4, 4, "", offsetBytes, offsetBytes,
                   "TableOffset");
  // A heap at 28 with a stored offset of 100 has its count at 128, record 0 at 130 and record 1 at
  // 140.
  const int64_t table = aStart + Get32u(aEnd - 4);
  mark(255, 2, table, "Count");
  const int32_t count = Get16u(table);
  text += "\r\n" + AddEntry(tag, TagCountItem, ftShort, table, 2, "", IntToStr(count),
                             GetBytes(table, 2), "Count");

  // The loop ends at the stored count, at the record limit or when the overall work bound is
  // reached, whichever comes first.
  for (int32_t k = 0; k < std::min(count, kMaxHeapRecords) && !WorkBoundReached(); ++k) {
    try {
      DecodeHeapRecord(aParentTag, aStart, table + 2 + 10 * int64_t{k}, k, heapMap, text);
    } catch (const std::exception& ex) {
      // One bad record does not end the heap.
      if (Owner != nullptr) Owner->AddError(std::string("Error Detected = ") + ex.what(), 1);
    }
  }

  if (FileOutputApp00) {
    // Numbered as the segment's own dump is, so that a heap in a later APP0
    // segment does not write over the first one's, and again when another
    // heap of the same tag has its dump already.
    const std::string tagged =
        root ? ".rT-App00CIF" : ".rT-" + UpperCase(PCopyFrom(HexStr(aParentTag, 4), 3));
    const std::string ext = PartDumpExtension(Owner, NumberedDumpExtension(*this, tagged));
    DumpMap(Owner, heapMap, ext, heapBytes, root ? aStart : int64_t{HeaderLength} + aStart - 4, 0);
  }
  return text;
}

// A record is a two-byte tag word and eight bytes, which are either a size and an offset or the
// value itself. The entry is formatted, translated and listed before its sub-record routine runs,
// so a record comes ahead of its children in the results.
void tApp00obj::DecodeHeapRecord(int32_t aParentTag, int64_t aStart, int64_t aRecord,
                                 int32_t aIndex, tBufferMarker& aHeapMap, std::string& aText) {
  (void)aParentTag;
  const int64_t r = aRecord;
  auto mark = [&](int64_t aCount, int64_t aPos, std::string_view aName) {
    Mark(aHeapMap, aIndex, aCount, aPos - aStart, aName);
    Mark(*SectionMarker, aIndex, aCount, aPos, aName);
  };
  const int32_t word = Get16u(r);
  // The low 14 bits are the tag and the top two say where the data is. 0x5029 gives tag 0x1029
  // with 0x4000 set, so its data is in the record.
  const int32_t tag = word & 0x3FFF;
  tTagEntry e = LookupCiffTag(tag);
  e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, BigEndian != 0) ? 1 : 0;
  e.FieldType = ftLong;
  e.Count = 8;
  // A row may ask for less than the eight bytes: BaseISO takes two. The hex text below still shows
  // all eight.
  if (e.ByteSize == 0) e.ByteSize = 8;
  e.Start = Clamp32(r + 2);
  e.sRaw = GetBytes(r + 2, e.ByteSize);
  e.SetValue(e.sRaw);
  e.SetDecoded(e.Value());
  e.sRawHex.SetBytes(GetBytes(r + 2, 8));
  e.sGroup = sGroupName;
  e.SetData(FormatTagValue(e));

  mark(2, r, HexStr(tag, 4));
  mark(4, r + 2, "");
  mark(4, r + 6, "");
  const std::string data = GetBytes(r + 2, 8);
  // With both top bits clear the eight bytes point into the heap. Otherwise they are data, and
  // reading them as a size and offset would mark unrelated bytes.
  if ((word & 0xC000) == 0) {
    // Data that several records share is marked for the first of them.
    const tHeapRef ref = HeapRefOf(data);
    if (fMarkedData.FirstVisit(aStart + ref.Offset, ref.Size)) mark(ref.Size, aStart + ref.Offset, "");
  }

  // The object passes itself as the section; App00Of casts it back in the record routines.
  tRoutineContext ctx{Owner, Owner != nullptr ? Owner->ExifObj.get() : nullptr, this};
  if (e.TransProc != nullptr && Decode) {
    std::string result;
    if (RunValueRoutine(ctx, e, e.Data(), Clamp32(aStart + r), static_cast<uint16_t>(r), result))
      e.SetDecoded(result);
  }
  // A NOPRINT key keeps the record out of the lists, but its sub-record routine still runs.
  if (!SameText(e.sKey, "NOPRINT")) {
    AddTag(e);
    ExifViewList.AddTagRecord(e.SubDecodeProc != nullptr ? 1 : 2, e);
  }
  if (e.SubDecodeProc != nullptr) {
    std::string result;
    // The record's data position and the heap's start go along separately: offsets are added to
    // the heap's start, while items inside the record use the data position.
    if (RunSubRecordRoutine(ctx, e, HexStr(tag, 4), e.Data(), Clamp32(r + 2), Clamp32(aStart),
                            static_cast<uint16_t>(tag), 8, result))
      e.SetDecoded(result);
  }
  AppendTraceLine(aText, "\r\n", e);
}

// Checks range, depth and repetition, in that order, so a refused heap is not remembered as
// walked. In a parent [28, 1028) a child [100, 600) is walked, but [28, 1028) is refused because
// it is not smaller.
std::string tApp00obj::DecodeSubHeap(int32_t aTag, int64_t aStart, int64_t aEnd) {
  // Each level must be smaller than the one around it, so the walk ends.
  const bool inside = aStart >= fHeapStart && aEnd <= fHeapEnd && aStart < aEnd &&
                      aEnd - aStart < fHeapEnd - fHeapStart;
  if (!inside) {
    if (Owner != nullptr)
      Owner->AddError(Format("Error: App00-CIF sub-heap 0x%.4x not inside its parent heap, skipped",
                             {aTag}), 1);
    return std::string();
  }
  // The root heap has depth 1, so at most seven levels can lie below it.
  if (fHeapDepth >= kMaxHeapDepth) {
    if (Owner != nullptr)
      Owner->AddError(Format("Error: App00-CIF sub-heap 0x%.4x nested too deep, skipped", {aTag}), 1);
    return std::string();
  }
  // Siblings that share a child, or a child that names its parent's range
  // again, would walk the same heap once per pointer, and its children with it.
  if (!fWalkedHeaps.FirstVisit(aStart, aEnd - aStart)) return ReferencedAgainText("heap");
  Mark(*SectionMarker, aTag, aEnd - aStart, aStart, "");
  return "\r\n" + DecodeCiffHeap(aTag, aStart, aEnd);
}

// Items carry no tags of their own: item i is described by the table row with tag i. Offsets n
// count within aData, and aPos + n is the same byte in the segment.
std::string tApp00obj::DecodeDirectory(const std::string& aData, const std::string& aTagText,
                                       int32_t aParentTag, uint8_t aItemType, int64_t aPos,
                                       const tTagTable& aTable) {
  std::string text;
  const int64_t length = static_cast<int64_t>(aData.size());
  tBufferMarker dirMap(Clamp32(std::min<int64_t>(length, tBufferMarker::kMaxPosition)),
                       "sub-Dump-" + HexStr(aParentTag, 4));
  ExifViewList.AddSubSect(sGroupName + ": Data Dump ", aTagText);
  {
    // Makes aData the section data until the end of this block, which is why GetBytes below takes
    // n and not aPos + n.
    tSectionScope scope(*this, aData, BigEndian);
    try {
      // Item sizes come from the item type, which always has a size.
      const int64_t w = std::max<int32_t>(1, TypeSizes[ClampFieldType(aItemType)]);
      const int64_t limit = std::min(length, kMaxDirectoryItems * w);
      const int32_t dirRow = FindTagIndex(TagDirectory, aTable);
      tTagEntry dir = dirRow >= 0 ? tTagEntry(aTable.Row(dirRow)) : DefaultTagEntry();
      dir.Tag = TagDirectory;
      dir.SubTag = TagNone;
      dir.Start = 0;
      dir.ByteSize = 2;
      dir.Count = 1;
      dir.sRaw.clear();
      dir.sGroup = sGroupName;
      dir.SectionCode = scApp00;
      dir.SetValue(IntToStr(length));
      // Counts by the item type's width, dropping a partial item: 10 bytes of four-byte items give
      // 2. The width is at least 1, so the division cannot fail.
      dir.SetDecoded(Format("Directory %d entries (%s)", {length / w, TypeNameOf(aItemType)}));
      AddTag(dir);
      text = FormatTraceLine(dir);

      tRoutineContext ctx{Owner, Owner != nullptr ? Owner->ExifObj.get() : nullptr, this};
      for (int64_t n = 0, i = 0; n < limit && !WorkBoundReached(); ++i) {
        const int32_t row = FindTagIndex(static_cast<int32_t>(i), aTable);
        tTagEntry e;
        if (row >= 0) {
          e = tTagEntry(aTable.Row(row));
        } else {
          e = DefaultTagEntry();
          e.sKey = std::string(aTable.Name) + "-" + HexStr(i, 4);
        }
        // All items carry the parent record's tag; the index in SubTag tells them apart.
        e.Tag = aParentTag;
        e.SubTag = static_cast<int32_t>(i);
        e.FieldType = aItemType;
        if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(aItemType);
        // The row's ByteSize comes first, then the size of its type, then the item type's width.
        // The result is above zero, so the loop always moves on.
        int64_t h = e.ByteSize > 0 ? e.ByteSize : TypeSizes[ClampFieldType(e.TypeCode)];
        if (h <= 0) h = w;
        const std::string label = "Tag-" + aTagText + "-" + HexStr(i, 4) + " " + e.sKey;
        Mark(dirMap, static_cast<int32_t>(i), h, n, label);
        Mark(*SectionMarker, static_cast<int32_t>(i), h, aPos + n, label);
        e.SectionCode = scApp00;
        e.sGroup = sGroupName;
        e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, BigEndian != 0) ? 1 : 0;
        e.Count = 1;
        e.Start = Clamp32(aPos + n);
        e.sRaw = GetBytes(n, h);
        e.ByteSize = static_cast<int32_t>(h);
        e.sRawHex.SetBytes(e.sRaw);
        e.SetData(FormatTagValue(e));
        if (e.TransProc != nullptr && Decode) {
          std::string result;
          if (RunValueRoutine(ctx, e, e.Data(), Clamp32(aPos + n), static_cast<uint16_t>(n),
                              result))
            e.SetDecoded(result);
        }
        // A hidden item still takes up its bytes, so the items after it keep their positions.
        if (!SameText(e.sKey, "NOPRINT")) {
          AddTag(e);
          ExifViewList.AddTagRecord(e.SubDecodeProc != nullptr ? 1 : 3, e);
          text += "\r\n" + FormatTraceLine(e);
        }
        if (e.SubDecodeProc != nullptr) {
          std::string result;
          if (RunSubRecordRoutine(ctx, e, "xx", e.Data(), Clamp32(aPos + n), 0,
                                  static_cast<uint16_t>(n), 1, result))
            e.SetDecoded(result);
        }
        if (text.size() > kMaxDirectoryText) {
          text += "\r\nLimit reached rest of tags skipped";
          break;
        }
        n += h;
      }
    } catch (const std::exception& ex) {
      if (Owner != nullptr) Owner->AddError(std::string("Error Detected = ") + ex.what(), 1);
    }
  }
  if (FileOutputApp01Maker)
    DumpMap(Owner, dirMap,
            PartDumpExtension(Owner, NumberedDumpExtension(*this, ".rD-0x" + HexStr(aParentTag, 4))), aData,
            aPos, 0);
  // After an exception this still returns the lines of the items decoded before it.
  return text;
}
