#include "segments/e_segment_entry.h"

#include <utility>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "reader/e_imgdata.h"

namespace {
int32_t Clamp32(int64_t aValue) {
  if (aValue > INT32_MAX) return INT32_MAX;
  if (aValue < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(aValue);
}
}  // namespace

tTagEntry MakeSegmentEntry(tTagEntry aBase, tSegmentField aField, std::string_view aGroup,
                           TagSectionCode aSectionCode) {
  tTagEntry e = std::move(aBase);
  e.Tag = TagEndOfTable;
  e.SubTag = TagNone;
  e.sName = e.sKey = std::string(aField.Label);
  e.sGroup = std::string(aGroup);
  e.SectionCode = aSectionCode;
  e.sRawHex = BytesToHex(aField.Raw, "", 16);
  e.sRaw = std::move(aField.Raw);
  e.ByteSize = Clamp32(aField.Size);
  e.Start = Clamp32(aField.Start);
  e.FieldType = ftAscii;
  e.TypeCode = ftAscii;
  e.sValue = std::move(aField.Value);
  e.sDecoded = std::move(aField.Decoded);
  return e;
}

void AppendReportLine(std::string& aReport, std::string_view aLine) {
  if (!aReport.empty()) aReport += "\r\n";
  aReport += aLine;
}

void DumpSegmentMapAt(const tAppSectionBaseClass& aObj, const tImgData* aOwner, bool aOption,
                      std::string_view aExtension, int32_t aFileBase, int32_t aRelBase) {
  if (!DebugMode || !aOption || !aObj.SectionMarker || aOwner == nullptr) return;
  if (aOwner->sFileName.empty()) return;
  const std::string name = ChangeFileExt(aOwner->sFileName, aExtension);
  if (name == aOwner->sFileName) return;  // a dump never replaces the image it describes
  aObj.SectionMarker->DumpToFile(name, aObj.sSectionData, aFileBase, aRelBase);
}
