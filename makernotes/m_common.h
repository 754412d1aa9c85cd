// The makernote framework: the one way maker units call a generic decoder,
// the scope that swaps a decoder's bytes in, the clamped slice helpers and
// the marking and dump helpers every makernote decoder shares.
//
// ---- Position conventions (read these before writing a maker routine) ----
//
// Four kinds of position exist, and every field and argument below says
// which one it holds:
//
//  * TIFF-relative p: counted from the TIFF header ("II"/"MM") of the EXIF
//    data. Stored EXIF offsets, tImageInfo::MakernoteOffset (M), the Start of
//    an in-line value and every BaseOffset below are TIFF-relative. (The
//    makernote walk gives an out-of-line value the stored offset as its
//    Start, which is TIFF-relative only for offset base 0.)
//  * Segment position s: 0-based into the EXIF segment bytes
//    (tAppSectionBaseClass::SegmentData()). s = TiffOffset + p. TiffOffset is
//    8 for an APP1 EXIF or APP3 segment (length bytes + "Exif\0\0") and 0 for
//    a TIFF-based file. Never write a fixed "+ 8": add TiffOffset.
//  * Data-relative q: 0-based into the bytes a decoder is decoding
//    (tDecodeRequest::Data, the object's sSectionData while the decoder runs).
//    Data[q] is TIFF-relative BaseOffset + q, segment byte
//    TiffOffset + BaseOffset + q and makernote-map byte BaseOffset + q - M.
//  * File position: SegmentFilePos + s (SegmentFilePos is where the segment's
//    length bytes lie in the file; 0 for a TIFF file).
//
// Offset base of an IFD walk (tDecodeRequest::OffsetBase, B): a value offset
// V stored in the makernote directory addresses makernote byte V + B - M.
// B = 0: offsets count from the TIFF header (as in EXIF directories);
// B = M: they count from the makernote's first byte; other values for
// makernotes with their own inner TIFF header. A sub-directory walk has its
// own base (tDecodeRequest::OffsetFix): a stored offset P addresses
// Data[P - BaseOffset + OffsetFix].
//
// What a routine receives: a value routine gets aPos = the data-relative
// position of its value in the bytes of the decoder that called it. A
// sub-record routine gets Base = the caller's offset base (pass it on as
// OffsetFix or use it for your own stored offsets) and Pos = the position of
// its raw bytes, which you pass on as BaseOffset: from the makernote
// directory walk and the value-array decoders that is TIFF-relative; the
// sub-directory walk hands its rows Q + IfdStart, the value's position inside
// the walked bytes, as its callers expect.
//
// ---- Writing a maker's sub-record routine ----
//
// A sub-record routine receives one tSubRecordCall (core/e_tags.h): the
// context (Ctx.Info is the EXIF object; it is null when a record routine is
// called from outside an EXIF walk, such as the camera-image-file heap of an
// APP0 segment, and a routine then decodes nothing), the entry's Name, Value
// and Raw bytes, Pos and Base as described above, Tag, Count and TypeCode.
//
// Form 1, the common case: the record only binds a table. Declare it; no
// function is written. The routine keeps the name the tables give it:
//
//   inline constexpr tRecordBinding kCanonCameraSettings{
//       .Label = "Canon", .Table = &TagTable_Canon_0x0001, .ItemType = ftShort};
//   inline constexpr tSubDecodeProc DecodeCanonCameraSettings =
//       DecodeRecordAs<kCanonCameraSettings>;
//
// and the row names it: {.Tag = 0x0001, ..., .SubDecodeProc = DecodeCanonCameraSettings}.
//
// Form 2, a record with logic of its own (a chooser by length or model, a
// clamp, a preview cut): write the function and call a generic decoder, or
// DecodeRecord with the binding it chose:
//
//   void DecodeCanonAFInfo(const tSubRecordCall& aCall, std::string& aResult) {
//     if (aCall.Ctx.Info == nullptr) return aResult.clear();
//     tImageInfo& info = *aCall.Ctx.Info;
//     aResult = DecodeValueArray(info, {.Label = "Canon", .Data = aCall.Raw,
//                                .ParentTag = aCall.Tag, .Table = &TagTable_Canon_0x0012,
//                                .BaseOffset = aCall.Pos, .ItemType = ftShort,
//                                .BigEndian = info.BigEndian != 0, .ItemKeys = true});
//   }
//
// Every decoder takes the EXIF object and one tDecodeRequest (fields in the
// order below; designated initialisers name only what a call needs), swaps
// the request's bytes in with a tSectionScope, catches its own exceptions as
// one "Error Detected = " line and returns its report text. Inside a decoder
// an exception of a value or sub-record routine is caught per entry: one
// error line, and the entry keeps its plain value.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_marker.h"
#include "core/e_result.h"
#include "core/e_routines.h"
#include "core/e_tags.h"

class tImageInfo;

// The arguments of every generic makernote decoder, by name. Each decoder
// reads the fields its comment names and ignores the rest.
struct tDecodeRequest {
  // Type name or label: the group (Label + " Makernote"), the base of unknown
  // keys and the makernote type name when none is set yet. For the
  // sub-directory walk it is the group itself (aGroup).
  std::string Label;
  std::string Data;             // the bytes decoded (data-relative positions)
  int32_t ParentTag = TagNone;  // tag of the entry holding Data; negative: none
  // Text of the parent tag in dump labels and keys ("0x0034"); the value
  // array variants apply their own rule to it (see the decoder comments).
  std::string TagText;
  int32_t SubTag = TagNone;     // bit fields: SubTag of every row under a parent
  const tTagTable* Table = nullptr;  // nullptr: the one-row unknown table
  // Last row index the caller passes with the table; -1: the table's own.
  // Never beyond the table's own last index.
  int32_t LastIndex = -1;
  TagSectionCode SectionCode = scMakernote;
  int64_t BaseOffset = 0;       // TIFF-relative position of Data[0]
  int32_t HeaderLength = 0;     // bytes of Data before the first item / the count
  uint16_t ItemType = 0;        // field-type code of the items
  bool BigEndian = false;       // byte order of the items
  bool ItemKeys = false;        // rows keyed by item number (true) or byte offset
  // Caller-owned coverage map (DecodeValueArrayInBuffer); nullptr elsewhere.
  tProcessBuffer* Buffer = nullptr;
  int32_t ByteIndex = 0;        // bit fields: position of the byte in its record
  // Sub-directory walk: position of the entry count in Data, and the base of
  // the stored value offsets.
  int32_t IfdStart = 0;
  int64_t OffsetFix = 0;
  // Makernote IFD walk: the offset base B of the stored value offsets, and
  // the bytes between the entry count and the first entry.
  int64_t OffsetBase = 0;
  int32_t EntryGap = 0;
};

// How a record that only binds a table is decoded (form 1 above).
enum class tRecordLayout : uint8_t {
  ValueArray,          // DecodeValueArray: items of ItemType after HeaderLength bytes
  ValueArrayInOwnMap,  // DecodeValueArrayInBuffer, with a coverage map of the record's own
  TagValueWords,       // DecodeTagValueWords
  SectionedRecords,    // DecodeSectionedRecords
  SubDirectory,        // tImageInfo::ProcessSubIfd: an IFD whose entry count lies at HeaderLength
};
// The byte order of a record's items.
enum class tRecordByteOrder : uint8_t { Image, Big, Little };
// The group of a sub-directory's rows: Label + " Makernote", or Label and
// the parent tag ("Olympus-1-0x2010").
enum class tRecordGroup : uint8_t { Makernote, ByTag };
struct tRecordBinding {
  // Label of the rows and unknown keys; empty: the image's makernote type.
  const char* Label = "";
  const tTagTable* Table = nullptr;  // read up to its own last row
  // ftUnknown: the type the walker hands over (the row's type code, else
  // the entry's field type).
  FieldTypeCode ItemType = ftUnknown;
  int32_t HeaderLength = 0;
  bool ItemKeys = true;  // value array rows keyed by item number (false: by byte offset)
  tRecordByteOrder Order = tRecordByteOrder::Image;
  tRecordLayout Layout = tRecordLayout::ValueArray;
  // The tag the rows hang under; TagNone: the entry's own tag. A record that
  // several tags hold lists under one of them.
  int32_t ParentTag = TagNone;
  tRecordGroup Group = tRecordGroup::Makernote;
  TagSectionCode SectionCode = scMakernote;
};
// Decodes aCall's record as aBinding says: Raw is decoded with Pos as its
// BaseOffset; value arrays name their rows after the parent tag ("0x0001");
// a sub-directory's stored offsets have the caller's base (Base, passed on as
// OffsetFix). Nothing without an EXIF object.
void DecodeRecord(const tRecordBinding& aBinding, const tSubRecordCall& aCall,
                  std::string& aResult);
// The sub-record routine of one binding, for a table's SubDecodeProc slot.
template <const tRecordBinding& Binding>
void DecodeRecordAs(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeRecord(Binding, aCall, aResult);
}

// ---- Generic decoders (each returns its report text) ----

// Value array: items of ItemType after HeaderLength bytes, rows keyed by item
// number or byte offset. Uses Label, Data, ParentTag, TagText (a non-empty
// text is replaced by HexStr(ParentTag, 4), an empty one stays empty), Table,
// LastIndex, SectionCode, BaseOffset, HeaderLength, ItemType, BigEndian,
// ItemKeys.
std::string DecodeValueArray(tImageInfo& aInfo, const tDecodeRequest& aReq);
// The same, marking in the caller's map aReq.Buffer (required); an empty
// TagText becomes HexStr(ParentTag, 4), a non-empty one is kept.
std::string DecodeValueArrayInBuffer(tImageInfo& aInfo, const tDecodeRequest& aReq);
// Tag-value words: each word after the first carries its tag in the high
// byte. Uses Label, Data, ParentTag, Table, LastIndex, SectionCode,
// BaseOffset, HeaderLength, ItemType, BigEndian.
std::string DecodeTagValueWords(tImageInfo& aInfo, const tDecodeRequest& aReq);
// Bit fields of Data's first byte, one row per table row. Uses Label, Data,
// ParentTag, TagText, SubTag, Table, LastIndex, SectionCode, BaseOffset,
// ByteIndex, ItemType, BigEndian.
std::string DecodeByteBitFields(tImageInfo& aInfo, const tDecodeRequest& aReq);
// Sectioned records (info length, section count, sections of tagged words).
// Uses Label, Data, ParentTag, Table, LastIndex, SectionCode, BaseOffset,
// HeaderLength, ItemType, BigEndian.
std::string DecodeSectionedRecords(tImageInfo& aInfo, const tDecodeRequest& aReq);
// Raw blocks split at runs of zero bytes; a JPEG block becomes the makernote
// preview. Fields as DecodeValueArray.
std::string DecodeDataDump(tImageInfo& aInfo, const tDecodeRequest& aReq);
// Text lines (CR LF or LF ends). Fields as DecodeValueArray.
std::string DecodeTextLines(tImageInfo& aInfo, const tDecodeRequest& aReq);
// The two directory walkers are members of the EXIF object
// (reader/e_imageinfo.h), called with the same request:
//  * tImageInfo::ProcessMakernoteDir(aReq): the makernote IFD walk. Uses Label
//    (the type name), Data (the makernote), Table, LastIndex, BaseOffset (the
//    makernote offset M), HeaderLength, OffsetBase. Writes sMakernoteReport.
//  * tImageInfo::ProcessSubIfd(aReq): a sub-directory walk; returns its
//    report text. Uses Label (the group), Data, ParentTag, Table, LastIndex,
//    SectionCode, BaseOffset, IfdStart, OffsetFix. Nested walks are capped at
//    kMaxSubIfdDepth, and a directory is not walked again inside itself.
// Whole-block dump of a makernote nothing decodes: an optional header entry
// and one data entry. Uses Label, Data, ParentTag, SectionCode, BaseOffset
// (M), HeaderLength, ItemType (field type of the data entry), BigEndian.
// Appends its text to sMakernoteReport itself and also returns it.
std::string ProcessDataDump(tImageInfo& aInfo, const tDecodeRequest& aReq);
// JVC text makernote of 8-byte key/value records. Uses Label, Data,
// ParentTag, Table, LastIndex, SectionCode, BaseOffset (M), HeaderLength,
// ItemType, BigEndian. Appends its text to sMakernoteReport and returns it.
std::string DecodeJvcTextMakernote(tImageInfo& aInfo, const tDecodeRequest& aReq);

// ---- Shared helpers ----

// Limits shared by the decoders.
inline constexpr size_t kMakernoteReportLimit = 320000;  // report characters
inline constexpr int32_t kSubIfdErrorLimit = 50;         // error count that ends a sub walk
inline constexpr int32_t kMaxSubIfdDepth = 8;            // nested sub-directory walks

// aCount bytes of aData from 0-based aPos, shorter at the end; empty for a
// negative position or count, or a position at or past the end. Every read at
// a position taken from the file goes through this (64-bit arithmetic).
std::string SliceAt(std::string_view aData, int64_t aPos, int64_t aCount);
// The same slice written into aOut (an entry's own bytes): no temporary string.
void AssignSliceAt(std::string& aOut, std::string_view aData, int64_t aPos, int64_t aCount);
// Up to aCount bytes of aImage's file from file position aPos, clamped to
// the file; empty without an image or file, or for a range outside it.
std::string ReadImageFileSlice(const tImgData* aImage, int64_t aPos, int64_t aCount);
// aLength bytes at TIFF-relative aOffset of the context's EXIF object: from
// its segment when the segment holds them, else from the file behind it,
// clamped to the file; empty without an EXIF object or for a negative offset.
std::string ReadTiffRelativeBytes(const tRoutineContext& aCtx, int64_t aOffset, int64_t aLength);

// The table a request names, cut to its last index (the unknown table when
// it names none).
tTagTable RequestTable(const tDecodeRequest& aReq);

// "-- Maker Specific Data: " + aTypeName + " -" filled up to 40 with "-".
std::string MakernoteHeaderLine(std::string_view aTypeName);
// Sets the makernote type name and report header line when still empty.
void EnsureMakernoteHeader(tImageInfo& aInfo, std::string_view aLabel);
// aLabel + " Makernote": the group of a decoder's rows.
std::string MakernoteGroup(std::string_view aLabel);
// The same written into aGroup (an entry's own text): no temporary string.
void SetMakernoteGroup(std::string& aGroup, std::string_view aLabel);
// The image's makernote coverage map, created over aSize bytes when missing.
tBufferMarker& EnsureMakernoteMarker(tImageInfo& aInfo, int64_t aSize);
// A map of aSize bytes (clamped to the map's range) with aLabel.
tBufferMarker MakeCoverageMap(int64_t aSize, std::string_view aLabel);

// Marks aCount bytes at data-relative aOffset of bytes that start at
// TIFF-relative aBaseOffset: in aSubMap (when given) at aOffset, in the
// makernote map (when present) at aBaseOffset + aOffset - MakernoteOffset,
// and in the segment map (when present) at TiffOffset + aBaseOffset +
// aOffset. Positions outside a map's range mark nothing there.
void MarkRegion(tImageInfo& aInfo, tBufferMarker* aSubMap, int64_t aBaseOffset,
                int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                std::string_view aLabel);

// Writes aMap as the dump file beside the image named by aExtension
// (".rMaker", ".rM-0x0011"), when DebugMode is on and, unless
// aNeedMakerOption is false, FileOutputApp01Maker too. The file base is
// SegmentFilePos + TiffOffset + aBaseOffset, the relative base aBaseOffset.
void DumpCoverageMap(tImageInfo& aInfo, tBufferMarker& aMap, std::string_view aExtension,
                     std::string_view aData, int64_t aBaseOffset, bool aNeedMakerOption = true);
// aImage's output with extension aExtension (tImgData::OutputName: its path
// with the extension replaced, numbered as its other outputs are; "" without
// an image or file).
std::string ImageFileWithExtension(const tImgData* aImage, std::string_view aExtension);
// The extension of the dump of a part of the file (a makernote sub-directory
// ".rM-0x2010", a heap ".rT-2804"), numbered when a part of that name has its
// dump already (tImgData::PartDumpExtension); aExtension without an image.
std::string PartDumpExtension(const tImgData* aImage, std::string_view aExtension);

// The runners of core/e_routines.h with the context of an EXIF object.
bool RunValueRoutine(tImageInfo& aInfo, const tTagEntry& aEntry, const std::string& aValue,
                     int64_t aPos, int64_t aTag, std::string& aResult);
bool RunSubRecordRoutine(tImageInfo& aInfo, const tTagEntry& aEntry, const std::string& aName,
                         const std::string& aValue, int64_t aPos, int64_t aBase, int64_t aTag,
                         int64_t aCount, std::string& aResult);

// Whether an entry's value is the directory its offset points at: stored
// type 13 (an IFD offset), one component, and a known row that walks a
// sub-directory and fixes no size of its own (a preset size reads that many
// bytes at the offset, as for an entry of type 7).
bool PointsAtSubDirectory(const tTagEntry& aRow, bool aFound, int64_t aType, int64_t aCount);
// The bytes of the directory whose entry count stands at aPos of aData: the
// count, 12 per entry and the next-directory link. 0 when aData does not
// hold the count there.
int64_t DirectoryExtent(std::string_view aData, int64_t aPos, bool aBigEndian);

// The "Next IFD" entry of a makernote directory whose link is 0 ("no next").
tTagEntry NoNextIfdEntry(int32_t aTag, int32_t aSubTag, int32_t aStart, std::string_view aGroup);
