/*
 * Decodes a JPEG APP3 segment, which holds either a META block of TIFF-style directories or the
 * beginning of a JPEG preview. DecodeSegment loads the segment's bytes into this object and the
 * image object, lets App03ContentOf tell the two apart, and hands on to DecodeMeta or TakePreview.
 * The free functions take bytes that begin with the two length bytes, so App03SegmentFault can
 * judge a segment by the same header rules without decoding it. DecodeApp03DataDump serves one
 * entry of the main directory and walks that entry's bytes as a directory of their own.
 */
#include "segments/App03_Kodak.h"

#include <algorithm>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_walked.h"
#include "makernotes/m_common.h"
#include "reader/e_imgdata.h"
#include "segments/App04.h"
#include "segments/e_segment.h"

using namespace std::string_view_literals;

namespace {
// TIFF offsets count from the byte-order mark, which follows the length (2), "META" (4), a NUL and
// a padding byte: 2 + 4 + 1 + 1 = 8. A directory at TIFF offset 8 thus starts at section position
// 16.
constexpr int32_t kApp03TiffOffset = 8;
constexpr size_t kFullSegment = 65535;  // section data of a segment of the largest length

// The image object's bytes and byte order, put back on every exit: the APP3
// walk shares them while it runs.
struct tImageStateGuard {
  tImgData* Img;
  std::string Data;
  uint8_t BigEndian;
  explicit tImageStateGuard(tImgData* aImg)
      : Img(aImg), Data(aImg != nullptr ? aImg->sSectionData : std::string()),
        BigEndian(aImg != nullptr ? aImg->BigEndian : 0) {}
  ~tImageStateGuard() {
    if (Img == nullptr) return;
    Img->sSectionData = std::move(Data);
    Img->BigEndian = BigEndian;
  }
};

// The data of the first segment of a kind without its length bytes, or nullptr.
template <class T, size_t N>
const std::string* FirstSegmentData(const std::array<std::unique_ptr<T>, N>& aSlots) {
  // Slot 1 is the first segment. The string still begins with its length bytes; callers drop them
  // with PCopyFrom(..., 3), which counts from 1.
  const T* obj = aSlots[1].get();
  if (obj == nullptr || obj->pSection == nullptr) return nullptr;
  return &obj->pSection->sData;
}
}  // namespace

std::string tApp03obj::DecodeSegment() {
  sExifReport.clear();
  if (pSection == nullptr) return sExifReport;
  ExifViewList.AddSection(pSection->sName, pSection->sDescription);
  // Must be built before Owner's section data is overwritten below, as it copies the old bytes.
  tImageStateGuard imageState(Owner);
  tRecordWalkScope records;
  TiffOffset = kApp03TiffOffset;
  sSectionData = pSection->sData;
  SegmentFilePos = pSection->FilePos;
  if (Owner != nullptr) Owner->sSectionData = sSectionData;
  EnsureSectionMarker("App03");
  MarkSection(*this, 255, 2, 0, "Length");
  try {
    const tApp03Content content = App03ContentOf(sSectionData);
    if (content == tApp03Content::kMeta) {
      DecodeMeta();
    } else if (content == tApp03Content::kPreview) {
      MarkSection(*this, 255, 2, 2, "SOI - Start Of Image");
      MarkSection(*this, 255, 2, 4, "DQT - Define Quantization table");
      MarkSection(*this, 255, 2, 6, "DQT - Length");
      TakePreview();
      DumpSegmentMapAt(*this, Owner, FileOutputApp03, ".rApp03", SegmentFilePos, -kApp03TiffOffset);
    } else {
      AddImageError("Incorrect App03 header", 1);
    }
  } catch (const std::exception& ex) {
    AddImageError(std::string("Error Detected = ") + ex.what(), 1);
  }
  return sExifReport;
}

tApp03Content App03ContentOf(std::string_view aData) {
  // substr throws when it starts past the end, so the start is capped at the data's size; short
  // data then gives a short head that matches neither pattern.
  const std::string_view head = aData.substr(std::min<size_t>(2, aData.size()), 5);
  // The sv suffix keeps the NUL in the comparison, so five bytes must match.
  if (UpperCase(head) == "META\0"sv) return tApp03Content::kMeta;
  // SOI, then a DQT marker whose length has a zero high byte. A stream that opens with FF D8 FF E0
  // counts as kOther.
  if (head == "\xFF\xD8\xFF\xDB\x00"sv) return tApp03Content::kPreview;
  return tApp03Content::kOther;
}

bool App03ByteOrder(std::string_view aData, bool& aBigEndian) {
  const std::string_view order = aData.substr(std::min<size_t>(8, aData.size()), 2);
  aBigEndian = order == "MM";
  return order == "II" || order == "MM";
}

int64_t App03FirstDirectory(std::string_view aData, bool aBigEndian) {
  // The uint32_t cast keeps offsets of 0x80000000 and up positive. Data under 16 bytes lacks the
  // whole field and yields the default 8.
  const int64_t first = aData.size() >= 16 ? static_cast<uint32_t>(BytesToUInt(aData.substr(12, 4), aBigEndian)) : 0;
  return first == 0 ? 8 : first;
}

std::string App03SegmentFault(std::string_view aData) {
  switch (App03ContentOf(aData)) {
    case tApp03Content::kPreview: return std::string();
    case tApp03Content::kOther: return "it holds neither a META block nor the start of a JPEG preview";
    case tApp03Content::kMeta: break;
  }
  bool big = false;
  if (!App03ByteOrder(aData, big)) return "its META block has no byte-order mark";
  // The segment length is big-endian whatever the META block's own byte order, hence the fixed
  // true.
  const int64_t length = aData.size() >= 2 ? int64_t{BytesToUInt(aData.substr(0, 2), true)} : 0;
  const tDirectoryHead head =
      JudgeDirectory(aData, kApp03TiffOffset, App03FirstDirectory(aData, big), length - 6, big);
  if (head.Verdict != tDirectoryHead::kWalked) return "the walk refuses its META directory";
  if (head.Count == 0) return "its META directory holds no entries";
  return std::string();
}

void tApp03obj::DecodeMeta() {
  bool big = false;
  if (!App03ByteOrder(sSectionData, big)) {
    AddImageError("Invalid Exif alignment marker", 1);
    return;
  }
  BigEndian = big ? 1 : 0;
  // The image object needs the same order while the walk runs; DecodeSegment's guard puts the old
  // one back.
  if (Owner != nullptr) Owner->BigEndian = BigEndian;
  MarkSection(*this, 255, 4, 2, "Meta");
  MarkSection(*this, 255, 1, 6, "NULL");
  MarkSection(*this, 255, 1, 7, "padding");
  MarkSection(*this, 255, 2, 8, "Intel/Motorola");
  MarkSection(*this, 255, 2, 10, "42");
  MarkSection(*this, 255, 4, 12, "0th IFD offset = 8");
  ProcessExifDir(1, App03FirstDirectory(sSectionData, big), "APP3", dkApp03tag, int64_t{pSection->Length} - 6);
  DumpSegmentMapAt(*this, Owner, FileOutputApp03, ".rApp03", SegmentFilePos, -kApp03TiffOffset);
}

void tApp03obj::TakePreview() {
  // A preview the image already has keeps its place.
  if (Owner == nullptr || !Owner->sPreviewThumbLabel.empty()) return;
  std::string jpeg = PCopyFrom(sSectionData, 3);
  // Only a full segment can have a continuation: 65535 stored bytes give 65533 of stream, and APP5
  // is joined only if APP4 is full too. The APP4 and APP5 objects must already have their sections
  // by now, or the preview ends early.
  if (sSectionData.size() == kFullSegment) {
    // A stream larger than one segment goes on in the first APP4 segment, then the first APP5.
    const std::string* app4 = FirstSegmentData(Owner->App04obj);
    if (app4 != nullptr) {
      jpeg += PCopyFrom(*app4, 3);
      const std::string* app5 = FirstSegmentData(Owner->App05obj);
      if (app4->size() == kFullSegment && app5 != nullptr) jpeg += PCopyFrom(*app5, 3);
    }
  }
  sPreviewJpeg = std::move(jpeg);
  Owner->sPreviewThumbLabel = "App03";
}

void DecodeApp03DataDump(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tDecodeRequest req;
  req.Label = "APP03-" + HexStr(aCall.Tag, 4);
  req.Data = aCall.Raw;
  req.ParentTag = aCall.Tag;
  req.Table = &TagTable_App03_0xc69b;
  req.SectionCode = scMakernote;
  req.BaseOffset = aCall.Pos;
  // The record has no TIFF header: its directory starts at its first byte.
  req.IfdStart = 0;
  req.OffsetFix = aCall.Base;
  aResult = aCall.Ctx.Info->ProcessSubIfd(req);
}
