/*
 * Builds report text line by line and writes a decoder's coverage map to a file named from the
 * image's name and an extension that carries the decoder's number.
 */
#include "segments/e_segment_entry.h"

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "reader/e_imgdata.h"

void AppendReportLine(std::string& aReport, std::string_view aLine) {
  if (!aReport.empty()) aReport += "\r\n";
  aReport += aLine;
}

std::string NumberedDumpExtension(const tAppSectionBaseClass& aObj, std::string_view aExtension) {
  std::string extension(aExtension);
  // Numbers 0 and 1 leave the extension bare; number 2 appends "-2".
  if (aObj.KindNumber > 1) extension += "-" + IntToStr(aObj.KindNumber);
  return extension;
}

void DumpSegmentMapAt(const tAppSectionBaseClass& aObj, const tImgData* aOwner, bool aOption,
                      std::string_view aExtension, int32_t aFileBase, int32_t aRelBase) {
  // The map and the owner are both dereferenced below, so either one missing ends the call here.
  if (!DebugMode || !aOption || !aObj.SectionMarker || aOwner == nullptr) return;
  if (aOwner->sFileName.empty()) return;
  const std::string name = aOwner->OutputName(NumberedDumpExtension(aObj, aExtension));
  if (name == aOwner->sFileName) return;  // a dump never replaces the image it describes
  aObj.SectionMarker->DumpToFile(name, aObj.sSectionData, aFileBase, aRelBase);
}
