// What the APP segment decoders share: the report lines built from the entries,
// the decoder's number among the repeated segments of its kind and the debug
// dump of its coverage map.
#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "core/e_result.h"
#include "core/e_tags.h"

class tImgData;

// Appends a line to a report: the first line as it is, later ones after CR LF.
void AppendReportLine(std::string& aReport, std::string_view aLine);

// The 1-based number of aObj among aSlots (the owner's repeated-segment slots), 0 when absent.
template <class T, size_t N>
int32_t SlotNumber(const std::array<std::unique_ptr<T>, N>& aSlots, const T* aObj) {
  for (size_t i = 1; i < N; ++i)
    if (aSlots[i].get() == aObj) return static_cast<int32_t>(i);
  return 0;
}

// aExtension of a decoder's dump file, with "-" and the decoder's number for a
// later segment of its kind, so that its dump does not replace the first's.
std::string NumberedDumpExtension(const tAppSectionBaseClass& aObj, std::string_view aExtension);

// In debug mode with the decoder's output option on: writes the decoder's
// coverage map beside the image (its extension replaced by aExtension, numbered
// as NumberedDumpExtension says), the first column counting from aFileBase.
void DumpSegmentMapAt(const tAppSectionBaseClass& aObj, const tImgData* aOwner, bool aOption,
                      std::string_view aExtension, int32_t aFileBase, int32_t aRelBase);
