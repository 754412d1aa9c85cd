/*
 * Turns APP4, APP5 and APP6 segments into report text, or into a JPEG stream for one form of APP6.
 * Each DecodeSegment passes its steps to DecodeWith, which clears the old report, sets up the
 * working decoder and copies the new report back, even after an exception. The usual steps are
 * DecodeGeneric and then a numbered dump. An APP4 block that starts with SCALADO goes to a
 * table-driven decoder instead, which calls back into DecodeScaladoHeading, so App04Current is set
 * before it runs. SegmentPreviewStreams collects what the decoders left behind and belongs after
 * them.
 */
#include "segments/App04.h"

#include <utility>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_common.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"
#include "segments/App03_Kodak.h"
#include "segments/e_segment.h"

using namespace std::string_view_literals;

const char* const kApp04Version = "1.05 2013-06-19   415";
const char* const kApp05Version = "1.02 2015-05-05   123";
const char* const kApp06Version = "1.02 2018-03-02   153";

namespace {
// Scalado items: an 8-byte key, then a signed 4-byte big-endian value.
constexpr tTagRow ScaladoItem(int32_t aTag, std::string_view aKey, const char* aDisplay) {
  return {.Tag = aTag, .sName = aKey, .sKey = aDisplay, .ByteSize = 4, .HeaderSize = 8,
          .TypeCode = ftSLong};
}

// The keys contain NUL bytes, so each is written with the sv suffix, which keeps all eight
// characters. As plain C strings the four SPMO keys would end at their first NUL and become the
// same key.
tTagRow gScaladoRows[] = {
    {.Tag = TagHeader, .sName = "App04-Scalado-Header", .sKey = "App04 Scalado Header",
     .SubDecodeProc = DecodeScaladoHeading, .sBytes = "16"},
    ScaladoItem(0x0101, "SPMO\0\0\0\x01"sv, "App04 Scalado Spmo-1"),
    ScaladoItem(0x0102, "SPMO\0\0\0\x02"sv, "App04 Scalado Spmo-2"),
    ScaladoItem(0x0105, "SPMO\0\0\0\x05"sv, "App04 Scalado Spmo-5"),
    ScaladoItem(0x0106, "SPMO\0\0\0\x06"sv, "App04 Scalado Spmo-6"),
    ScaladoItem(0x0001, "MAIN\0\0\0\x05"sv, "App04 Scalado Main-5"),
    ScaladoItem(0x0002, "WDTH\0\0\0\0"sv, "App04 Preview Image Width"),
    ScaladoItem(0x0003, "HGHT\0\0\0\0"sv, "App04 Preview Image Height"),
    ScaladoItem(0x0004, "CHKH\0\0\0\0"sv, "App04 Scalado Chkh-0"),
    ScaladoItem(0x0005, "CHKL\0\0\0\0"sv, "App04 Scalado Chkl-0"),
    ScaladoItem(0x0006, "CLEN\0\0\0\0"sv, "App04 Scalado Clen-0"),
    ScaladoItem(0x0007, "META\0\0\0\x02"sv, "App04 Scalado Meta-2"),
    ScaladoItem(0x0200, "SCX0\0\0\0\0"sv, "App04 Scalado Scx0-0"),
    ScaladoItem(0x0217, "SCX1\0\0\0\x07"sv, "App04 Scalado Scx1-7"),
    ScaladoItem(0x0218, "SCX1\0\0\0\x08"sv, "App04 Scalado Scx1-8"),
    ScaladoItem(0x0303, "SCI0\0\0\0\x03"sv, "App04 Scalado Sci0-3"),
    ScaladoItem(0x0313, "SCI1\0\0\0\x03"sv, "App04 Scalado Sci1-3"),
    ScaladoItem(0x000A, "VERS\0\0\0\0"sv, "App04 Scalado Vers-0"),
    ScaladoItem(0x000A, "WDEC\0\0\0\0"sv, "App04 Scalado Wdec-0"),
    ScaladoItem(0x000B, "HDEC\0\0\0\0"sv, "App04 Scalado Hdec-0"),
    ScaladoItem(0x000C, "QUAL\0\0\0\0"sv, "App04 Preview Quality"),
    ScaladoItem(0x000D, "CSPC\0\0\0\0"sv, "App04 Scalado Cspc-0"),
    ScaladoItem(0x000E, "DATA\0\0\0\0"sv, "App04 Scalado Data-0"),
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};

// The heading: the item index is the byte offset.
tTagRow gScaladoHeadingRows[] = {
    {.Tag = 0x0000, .sName = "App04Length", .ByteSize = 2, .TypeCode = ftShort},
    {.Tag = 0x0002, .sName = "App04Identifier", .ByteSize = 8, .TypeCode = ftAscii},
    {.Tag = 0x000A, .sName = "App04Version", .ByteSize = 4, .TypeCode = ftByte,
     .TransProc = TranslateVersionDigits},
    {.Tag = 0x000E, .sName = "App04DataLength", .ByteSize = 4, .TypeCode = ftLong},
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
}  // namespace

tTagTable TagTable_App04_Scalado = MakeTagTable("App04-Scalado", gScaladoRows);
tTagTable TagTable_App04_Scalado_heading =
    MakeTagTable("App04-Scalado-heading", gScaladoHeadingRows);

namespace {
// The sum of the heading rows above: 2 length bytes, 8 of identifier, 4 of version and 4 of data
// length make 18. A change to those rows has to be matched here.
constexpr int32_t kScaladoHeaderLength = 18;

// What tells the three segment kinds apart in the generic decoding.
struct tKindSettings {
  tSegmentKind Kind;
  // Held as a pointer, so that DumpGeneric sees the option as it stands when the dump is made, not
  // as it was at start-up.
  const bool* Option;
  const char* DumpPrefix;
  int64_t IdLength;   // fixed-length identifier after the length bytes
  int64_t DataStart;  // first data byte
};

// DataStart is the identifier length plus the two length bytes in front of it: 4 + 2 = 6 here and
// for APP6, 10 + 2 = 12 for APP5.
const tKindSettings kApp04Settings{{"APP04", scApp04, "App04Obj"}, &FileOutputApp04, ".rApp04-", 4, 6};
const tKindSettings kApp05Settings{{"APP05", scApp05, "App05Obj"}, &FileOutputApp05, ".rApp05-", 10, 12};
const tKindSettings kApp06Settings{{"APP06", scApp06, "App06Obj"}, &FileOutputApp06, ".rApp06-", 4, 6};

// These kinds keep field type and type code 0.
void AddField(tSegmentDecode& aSeg, tTagEntry aEntry, int64_t aSize) {
  aEntry.FieldType = 0;
  aEntry.TypeCode = ftUnknown;
  aEntry.ByteSize = static_cast<int32_t>(aSize);
  aSeg.Add(std::move(aEntry));
}

// Length, identifier and a hex dump of the data.
void DecodeGeneric(tSegmentDecode& aSeg, const tKindSettings& aKind) {
  tAppSectionBaseClass& obj = aSeg.Obj();
  // The stored length counts from offset 0, its own two bytes included, which is why subtracting
  // DataStart below gives the size of the data.
  const int64_t length = obj.Get16u(0);
  aSeg.Mark(255, 2, 0, "Length");
  AddField(aSeg, aSeg.Entry("Length", obj.GetBytes(0, 2), 0, IntToStr(length),
                            IntToStr(length) + " bytes"), 2);
  const std::string id = obj.GetBytes(2, aKind.IdLength);
  aSeg.Mark(255, aKind.IdLength + 1, 2, "Identifier");
  AddField(aSeg, aSeg.Entry("Identifier", id, 2, id), aKind.IdLength + 1);
  // The length leaves no room for a data byte, as with an APP4 length of 6. Bytes that are there
  // all the same go into the report as bare hex, without an entry or a mark.
  if (length < aKind.DataStart + 1) {
    const std::string rest = obj.GetBytes(aKind.DataStart, INT32_MAX);
    if (!rest.empty()) aSeg.Report += "\r\n" + BytesToHex(rest, " ", 16);
    return;
  }
  // For an APP4 length of 20 this is 14 bytes, taken from offset 6.
  const int64_t n = length - aKind.DataStart;
  const std::string data = obj.GetBytes(aKind.DataStart, n);
  aSeg.Mark(255, n, aKind.DataStart, "Datadump");
  AddField(aSeg, aSeg.Entry("DataDump", data, aKind.DataStart, BytesToHex(data, " ", 16),
                            Format("%d bytes", {n})), n);
}

// Runs one decoding over the object's segment; an exception ends it with an error line.
template <class T, class F>
std::string DecodeWith(T& aObj, const tKindSettings& aKind, F aDecode) {
  // Cleared before the test for a section, so an object without one returns an empty text and not
  // that of an earlier decoding.
  aObj.sReport.clear();
  if (aObj.pSection == nullptr) return aObj.sReport;
  tSegmentDecode seg(aObj, aObj.Owner, aKind.Kind, aObj.pSection->sData);
  try {
    aDecode(seg);
  } catch (const std::exception& ex) {
    seg.Error(std::string("Error Detected = ") + ex.what());
  }
  // Reached after the catch as well, so whatever the report holds when a step throws is still
  // returned, with the error line.
  aObj.sReport = seg.Report;
  return aObj.sReport;
}

// The slot number goes into the dump's name, which keeps several segments of one kind apart.
// aObj.pSection is used unchecked: DecodeWith has returned already when it is null.
template <class T, size_t N>
void DumpGeneric(const tSegmentDecode& aSeg, const T& aObj,
                 const std::array<std::unique_ptr<T>, N>& aSlots, const tKindSettings& aKind) {
  aSeg.Dump(*aKind.Option, aKind.DumpPrefix + IntToStr(SlotNumber(aSlots, &aObj)),
            aObj.pSection->FilePos, 0);
}

// A block of named items: the 18-byte heading, then 8-byte keys with their
// 4-byte values, read by the section object's named-item decoder.
void DecodeScalado(tSegmentDecode& aSeg, tApp04obj& aObj) {
  tDecodeRequest req;
  // Without an owner there is no slot array to search, and the label takes number 0.
  const int32_t number = aObj.Owner != nullptr ? SlotNumber(aObj.Owner->App04obj, &aObj) : 0;
  req.Label = "App04-Scalado" + IntToStr(number);
  req.Data = aObj.sSectionData;
  req.ParentTag = TagNone;
  req.Table = &TagTable_App04_Scalado;
  req.SectionCode = scMakernote;
  req.BaseOffset = aObj.pSection->FilePos;
  req.HeaderLength = kScaladoHeaderLength;
  req.ItemType = ftSLong;
  req.BigEndian = true;
  // Assigned, not appended: the text of the named-item decoder is the whole report of such a
  // segment.
  aSeg.Report = aObj.ProcessDataDump(req, aObj.Owner);
}
}  // namespace

std::string tApp04obj::DecodeSegment() {
  return DecodeWith(*this, kApp04Settings, [this](tSegmentDecode& aSeg) {
    // Set before any decoding, because DecodeScaladoHeading falls back on it when its call context
    // does not name an APP4 object.
    if (Owner != nullptr) Owner->App04Current = this;
    // Seven letters are compared, from just behind the length bytes. The return also passes over
    // the generic dump below.
    if (GetBytes(2, 7) == "SCALADO") return DecodeScalado(aSeg, *this);
    DecodeGeneric(aSeg, kApp04Settings);
    if (Owner != nullptr) DumpGeneric(aSeg, *this, Owner->App04obj, kApp04Settings);
  });
}

std::string tApp05obj::DecodeSegment() {
  return DecodeWith(*this, kApp05Settings, [this](tSegmentDecode& aSeg) {
    DecodeGeneric(aSeg, kApp05Settings);
    if (Owner != nullptr) DumpGeneric(aSeg, *this, Owner->App05obj, kApp05Settings);
  });
}

std::string tApp06obj::DecodeSegment() {
  return DecodeWith(*this, kApp06Settings, [this](tSegmentDecode& aSeg) {
    // The sv suffix matters here: the pattern begins with a NUL, and as a plain C string it would
    // compare as empty. The bytes 00 02 stand at offsets 2 and 3, and FF DB, where the kept stream
    // begins, at 4 and 5.
    if (GetBytes(2, 4) == "\x00\x02\xFF\xDB"sv) {
      aSeg.Mark(255, 2, 2, "SOI - Start Of Image");
      aSeg.Mark(255, 2, 4, "DQT - Define Quantization table");
      aSeg.Mark(255, 2, 6, "DQT - Length");
      // The two bytes in the start-of-image place are no marker: the stream
      // gets its SOI back, so that a JPEG reader takes it.
      sPreviewJpeg = "\xFF\xD8" + GetBytes(4, INT32_MAX);
      return;
    }
    DecodeGeneric(aSeg, kApp06Settings);
    if (Owner != nullptr) DumpGeneric(aSeg, *this, Owner->App06obj, kApp06Settings);
  });
}

void DecodeScaladoHeading(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  // The block's own decoder calls this with the APP4 object in charge.
  tApp04obj* obj = dynamic_cast<tApp04obj*>(aCall.Ctx.Section);
  // The cast gives null for a null section as well as for one of another class, so both cases
  // reach this fallback.
  if (obj == nullptr && aCall.Ctx.ImgData != nullptr) obj = aCall.Ctx.ImgData->App04Current;
  if (obj == nullptr) return;
  tDecodeRequest req;
  req.Label = "App04-Scalado-Heading";
  // PCopy counts from 1, so this takes the first 18 bytes of the raw data.
  req.Data = PCopy(aCall.Raw, 1, kScaladoHeaderLength);
  req.ParentTag = aCall.Tag;
  req.Table = &TagTable_App04_Scalado_heading;
  req.SectionCode = scApp04;
  req.BaseOffset = aCall.Pos;
  // Items are found by their byte offset; their rows give their types and sizes.
  req.ItemType = ftByte;
  req.BigEndian = obj->BigEndian != 0;
  aResult = obj->DecodeValueArray(req, obj->Owner);
}

// The views point into the sPreviewJpeg strings of the segment objects. They hold while those
// objects live and their strings stay unchanged, so decoding again ends their use.
std::vector<std::string_view> SegmentPreviewStreams(const tImgData& aImg) {
  std::vector<std::string_view> streams;
  if (aImg.App03obj && !aImg.App03obj->sPreviewJpeg.empty())
    streams.emplace_back(aImg.App03obj->sPreviewJpeg);
  // Slots are numbered from 1. The second bound keeps the index within kMaxRepeated whatever
  // App06Count says, and empty slots are skipped.
  for (int32_t i = 1; i <= aImg.App06Count && i <= tImgData::kMaxRepeated; ++i) {
    const auto& obj = aImg.App06obj[static_cast<size_t>(i)];
    if (obj && !obj->sPreviewJpeg.empty()) streams.emplace_back(obj->sPreviewJpeg);
  }
  return streams;
}
