/*
 * Lists APP15 segments as text lines. The container creates one item per segment through AddItem
 * and numbers it; DecodeItem then runs that item's own decoding, and WriteTagTables lists the
 * entries the items hold.
 */
#include "segments/App15.h"

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imgdata.h"
#include "reader/e_listing.h"
#include "segments/e_segment.h"

const char* const kApp15_GraphVersion = "1.02 2018-03-02   172";

namespace {
const tSegmentKind kApp15Kind{"APP15_Graph", scApp15, "App15_Graph_Obj", ftUnknown};
constexpr int32_t kNoIndex = 255;
// The line walk stops once the report has grown beyond this.
constexpr size_t kMaxReport = 100000;
}  // namespace

tApp15_Graph_Item_obj::tApp15_Graph_Item_obj(tImgData* aOwner, int32_t aNumber,
                                             const std::string& aDescription, rSection* aSection)
    : Owner(aOwner), Number(aNumber) {
  // The section record is pointed to, not owned, so it has to outlive the item's use of it.
  pSection = aSection;
  if (pSection != nullptr) pSection->sDescription = aDescription;
}

std::string tApp15_Graph_Item_obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kApp15Kind, pSection != nullptr ? pSection->sData : "");
  seg.Report = "-- APP15 Graph Converter ---------------";
  const int64_t length = StoredSegmentLength(seg.Data());
  seg.AddLengthField(length, 0, ftShort);
  int64_t pos = 2;
  // NextSegmentLine moves pos behind the line it returns, so pos - line.Start is the line's full
  // width in the segment. The report size is tested before each line, so the last line may still
  // carry it past the limit.
  for (int32_t n = 1; pos < length && seg.Report.size() <= kMaxReport; ++n) {
    const tSegmentLine line = NextSegmentLine(seg.Data(), pos, length);
    // The entries are named "Quality-n"; their marks read "Line-n".
    seg.Mark(kNoIndex, pos - line.Start, line.Start, "Line-" + IntToStr(n));
    seg.Add(seg.Entry("Quality-" + IntToStr(n), std::string(line.Text), line.Start,
                      std::string(line.Text)));
  }
  // Each item's dump is written in debug mode, whatever the file-output option.
  seg.Dump(true, Format(".rApp15-%.2d", {Number}), pSection != nullptr ? pSection->FilePos : 0,
           0);
  sReport = seg.Report;
  return sReport;
}

tApp15_Graph_obj::~tApp15_Graph_obj() {
  // The items go from the last to the first.
  while (!Items.empty()) Items.pop_back();
}

bool tApp15_Graph_obj::AddItem(rSection* aSection, const std::string& aDescription) {
  if (ItemCount() >= kMaxItems) return false;
  // The number is worked out before the item is in the list: the first item sees a count of 0 and
  // becomes number 1.
  Items.push_back(std::make_unique<tApp15_Graph_Item_obj>(Owner, ItemCount() + 1, aDescription,
                                                          aSection));
  return true;
}

std::string tApp15_Graph_obj::DecodeItem(int aIndex) {
  // Callers count from 1, so index 1 is Items[0]; 0, negative and too large indexes give an empty
  // text.
  if (aIndex < 1 || aIndex > ItemCount()) return std::string();
  return Items[static_cast<size_t>(aIndex - 1)]->DecodeSegment();
}

void tApp15_Graph_obj::WriteTagTables(tZqs_File_Obj& aFile, uint8_t aMode) const {
  for (const auto& item : Items) {
    if (aFile.OutFile.IsOpen()) aFile.OutFile.WriteLn("\r\n" + Format("App15obj-%.2d", {item->Number}));
    WriteTagTable(*item, aFile, aMode);
  }
}
