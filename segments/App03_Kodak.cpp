#include "segments/App03_Kodak.h"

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
  const T* obj = aSlots[1].get();
  if (obj == nullptr || obj->pSection == nullptr) return nullptr;
  return &obj->pSection->sData;
}
}  // namespace

std::string tApp03obj::DecodeSegment() {
  sExifReport.clear();
  if (pSection == nullptr) return sExifReport;
  ExifViewList.AddSection(pSection->sName, pSection->sDescription);
  tImageStateGuard imageState(Owner);
  tRecordWalkScope records;
  TiffOffset = kApp03TiffOffset;
  sSectionData = pSection->sData;
  SegmentFilePos = pSection->FilePos;
  if (Owner != nullptr) Owner->sSectionData = sSectionData;
  EnsureSectionMarker("App03");
  MarkSection(*this, 255, 2, 0, "Length");
  try {
    if (UpperCase(GetBytes(2, 5)) == "META\0"sv) {
      DecodeMeta();
    } else if (GetBytes(2, 5) == "\xFF\xD8\xFF\xDB\x00"sv) {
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

void tApp03obj::DecodeMeta() {
  const std::string order = GetBytes(8, 2);
  if (order != "II" && order != "MM") {
    AddImageError("Invalid Exif alignment marker", 1);
    return;
  }
  BigEndian = order == "MM" ? 1 : 0;
  if (Owner != nullptr) Owner->BigEndian = BigEndian;
  MarkSection(*this, 255, 4, 2, "Meta");
  MarkSection(*this, 255, 1, 6, "NULL");
  MarkSection(*this, 255, 1, 7, "padding");
  MarkSection(*this, 255, 2, 8, "Intel/Motorola");
  MarkSection(*this, 255, 2, 10, "42");
  MarkSection(*this, 255, 4, 12, "0th IFD offset = 8");
  int64_t first = Get32u(12);
  if (first == 0) first = 8;
  ProcessExifDir(1, first, "APP3", dkApp03tag, int64_t{pSection->Length} - 6);
  DumpSegmentMapAt(*this, Owner, FileOutputApp03, ".rApp03", SegmentFilePos, -kApp03TiffOffset);
}

void tApp03obj::TakePreview() {
  // A preview the image already has keeps its place.
  if (Owner == nullptr || !Owner->sPreviewThumbLabel.empty()) return;
  std::string jpeg = PCopyFrom(sSectionData, 3);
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
  req.IfdStart = 0;
  req.OffsetFix = aCall.Base;
  aResult = aCall.Ctx.Info->ProcessSubIfd(req);
}
