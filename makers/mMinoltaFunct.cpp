/*
 * Decodes Minolta camera-settings records, arrays of equally sized items, into tag entries and a
 * text report, and turns raw exposure codes into readable values. Three record entry points differ
 * in the table they pass on; they meet in DecodeSettingsRecord, which builds the request for
 * DecodeMinoltaSettings. That walk finds a table row for each item, formats and translates the
 * value, then adds the entry and its report line. The Translate functions share one signature and
 * convert logarithmic codes to ISO, time or f-number. Out-of-range codes that they reject go
 * through ErroneousValue, which logs an image error.
 */
#include "makers/mMinoltaFunct.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_routines.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trace.h"
#include "makernotes/m_record_frame.h"
#include "makers/mMinolta.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_valprocs.h"

namespace {

// Models whose settings array lacks a run of items: from the first missing
// item on, the stored item i is table item i + Shift.
struct tItemShift {
  const char* Model;
  int64_t From;
  int64_t Shift;
};
// In all five rows the shifted run resumes at table item 68: 41 + 27, 54 + 14 and 55 + 13.
constexpr tItemShift kItemShifts[] = {
    {"DiMAGE S304", 41, 27}, {"DiMAGE S404", 41, 27}, {"DiMAGE 7i", 54, 14},
    {"DiMAGE 7Hi", 55, 13},  {"DiMAGE S414", 55, 13},
};

// Returns the table item for a stored item. On a DiMAGE S304, item 40 stays 40 and item 41 becomes
// 68. The model must match in full, so the caller trims it first; other models keep their
// numbering.
int64_t ItemKey(const std::string& aTrimModel, int64_t aItem) {
  for (const tItemShift& s : kItemShifts)
    if (aTrimModel == s.Model && aItem >= s.From) return aItem + s.Shift;
  return aItem;
}

// Logs the raw value with its context and hands back the fixed text that the caller shows in place
// of a result.
std::string ErroneousValue(const std::string& aError, const std::string& aValue) {
  AddImageError(aError + ": Unknown (" + aValue + ")", 1);
  return "# Erronous value";
}

// One settings record with the table its items are read by.
void DecodeSettingsRecord(const tSubRecordCall& aCall, const tTagTable& aTable,
                          std::string& aResult) {
  // Without image info there is no model, byte order or tag list to work with, so the result is
  // emptied.
  if (aCall.Ctx.Info == nullptr) return aResult.clear();
  tImageInfo& info = *aCall.Ctx.Info;
  aResult = DecodeMinoltaSettings(info, {.Label = MakernoteGroup(info.sMakernoteType),
                                         .Data = aCall.Raw,
                                         .ParentTag = aCall.Tag,
                                         .Table = &aTable,
                                         .SectionCode = scMakernote,
                                         .BaseOffset = aCall.Pos,
                                         .HeaderLength = 0,
                                         .ItemType = aCall.TypeCode});
}

}  // namespace

// Walks the record inside RunRecordDecoder's callback. The coverage map is created outside the
// callback because it is dumped after the walk has ended.
std::string DecodeMinoltaSettings(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  const std::string tagText = Format("0x%.4x", {int64_t{aReq.ParentTag}});
  tBufferMarker map = MakeCoverageMap(static_cast<int64_t>(aReq.Data.size()), "Sub-Dump-" + tagText);
  std::string report = RunRecordDecoder(aInfo, aReq, tagText, &map, true, false, [&](tRecordFrame& f) {
    const std::string& data = aReq.Data;
    const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
    if (h > 0) f.Mark(255, h, 0, '-', "Sub-" + tagText + " Header");
    ExifViewList.AddSubSect(aReq.Label + ": Sub Dump ", tagText);
    // Under the Minolta label, tags 1 and 3 are read as big-endian whatever the byte order of the
    // image; other records follow the image.
    const uint8_t bigEndian =
        aReq.Label == "Minolta Makernote" && (aReq.ParentTag == 1 || aReq.ParentTag == 3)
            ? 1
            : aInfo.BigEndian;
    try {
      const int64_t s = StepSizeOf(aReq.ItemType);
      const int64_t length = static_cast<int64_t>(data.size());
      // Only whole items count: 10 bytes without a header and a step of 4 give 2 items, and the
      // last 2 bytes are not decoded. A record no longer than its header gives none.
      const int64_t n = length > h ? (length - h) / s : 0;

      tTagEntry dir = DefaultTagEntry();
      dir.Tag = aReq.ParentTag;
      dir.SubTag = TagDirectory;
      dir.sName = dir.sKey = "Directory";
      dir.Start = ToInt32(aReq.BaseOffset + h);
      dir.SetValue(IntToStr(n));
      dir.SetDecoded(Format("Directory %d entries", {n}));
      dir.ByteSize = 2;
      dir.sGroup = aReq.Label;
      dir.SectionCode = aReq.SectionCode;
      dir.Count = 1;
      dir.FieldType = aReq.ItemType;
      dir.TypeCode = TypeCodeOf(aReq.ItemType);
      dir.BigEndian = bigEndian;
      aInfo.AddTag(dir);
      f.Report = "\r\n" + FormatTraceLine(dir);

      const std::string model = Trim(aInfo.sModel);
      for (int64_t i = 0; i < n; ++i) {
        // The position follows the stored index i, while the table lookup and SubTag use the
        // shifted key u. Swapping them would read the wrong bytes on the models in kItemShifts.
        const int64_t p = i * s + h;
        const int64_t u = ItemKey(model, i);
        const int32_t row = FindTagIndex(ToInt32(u), f.Table);
        const bool known = row >= 0;
        tTagEntry e;
        if (known) {
          e = tTagEntry(f.Table.Row(row));
        } else {
          e = DefaultTagEntry();
          e.sName = "Unknown";
          e.sKey = aReq.Label + "Sub-" + tagText + Format(" 0x%.4x ", {u});
        }
        e.Tag = aReq.ParentTag;
        e.SubTag = ToInt32(u);
        // Marked before the no-print check, so hidden items still count as covered. The marker
        // number is capped at 255, so later items share it.
        f.Mark(static_cast<int32_t>(std::min<int64_t>(i, 255)), s, p, known ? '-' : '?',
               "Sub-" + tagText + Format(" 0x%.4x ", {u}) + e.sKey);
        e.sGroup = aReq.Label;
        e.SectionCode = aReq.SectionCode;
        e.BigEndian = bigEndian;
        e.FieldType = aReq.ItemType;
        // A type set by the table row wins over the record's item type, which only fills the gap.
        if (e.TypeCode == ftUnknown) e.TypeCode = TypeCodeOf(aReq.ItemType);
        e.Count = 1;
        e.sRaw = SliceAt(data, p, s);
        e.Start = ToInt32(p);
        e.ByteSize = static_cast<int32_t>(s);
        if (IsNoPrint(e)) continue;
        FormatRecordValue(e);
        TranslateRecordValue(f.Ctx, e, p, u);
        f.AddEntry(2, e);
        f.AppendLine(e);
        // Checked after the line is appended, so the item that reaches the limit is still
        // reported.
        if (ReportLimitReached(f.Report)) break;
      }
    } catch (const std::exception& ex) {
      // An exception ends the walk, but entries added before it stay in place.
      AddDetectedError(ex);
      try {
        HexDumpToFile("_MakerNote_error.a2", aInfo.Owner ? aInfo.Owner->sFileName : std::string(),
                      data);
      } catch (const std::exception&) {
        // A dump that cannot be written leaves the error line as the record.
      }
    }
  });
  // Guarded separately, so a failed map dump is logged and the finished report is still returned.
  try {
    DumpCoverageMap(aInfo, map, ".Sub-" + tagText, aReq.Data, aReq.BaseOffset);
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  return report;
}

// Leaves aResult untouched for a skipped record. The comparison also copes with fewer than four
// bytes, which simply do not match.
void DecodeMinoltaCameraSettings(const tSubRecordCall& aCall, std::string& aResult) {
  // A record in the camera-image-file layout of other makers: not Minolta's.
  if (aCall.Raw.compare(0, 4, "CACA") == 0) return;
  DecodeSettingsRecord(aCall, TagTable_Minolta_0x0001, aResult);
}

void DecodeMinoltaCameraSettings7D(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeSettingsRecord(aCall, TagTable_Minolta_0x0004, aResult);
}

void DecodeMinoltaCameraSettings5D(const tSubRecordCall& aCall, std::string& aResult) {
  DecodeSettingsRecord(aCall, TagTable_Minolta_0x0114, aResult);
}

// Eight code steps double the ISO, but three do on the DiMAGE 7. Code 56 gives exponent 6 and so
// 3.125 * 64 = 200; a DiMAGE 7 reaches the same 200 with code 51.
void TranslateMinoltaIso(tRoutineContext& aCtx, const std::string& aValue, const std::string&,
                         int32_t, uint16_t, uint8_t, std::string& aResult) {
  const int64_t v = StrToInt(aValue);
  if (v > 300) {
    aResult = ErroneousValue("Error: Minolta-0x0001-0x0008 ISO", aValue);
    return;
  }
  const bool dimage7 = aCtx.Info != nullptr && Trim(aCtx.Info->sModel) == "DiMAGE 7";
  const double exponent = dimage7 ? v / 3.0 - 11.0 : v / 8.0 - 1.0;
  aResult = Format("%.0f", {3.125 * std::pow(2.0, exponent)});
}

void TranslateMinoltaShutterSpeed(tRoutineContext&, const std::string& aValue, const std::string&,
                                  int32_t, uint16_t, uint8_t, std::string& aResult) {
  const int64_t v = StrToInt(aValue);
  const std::string error = "Error: Minolta-0x0001-0x0009 Shutterspeed";
  // Below 0 the time would overflow, above 100,000 no shutter is meant.
  if (v < 0 || v > 100000) {
    aResult = ErroneousValue(error, aValue);
    return;
  }
  // Codes below 56 are shown as seconds, halving every 8 steps: 40 gives 2 sec, 48 gives 1.0 sec.
  if (v < 56) {
    const double t = std::pow(2.0, (48.0 - static_cast<double>(v)) / 8.0);
    aResult = t < 2 ? Format("%.1f sec (%.1f)", {RoundHalfEven(t * 10) / 10.0, t})
                    : Format("%.0f sec (%.0f)", {t, t});
    return;
  }
  // The small offset scales the denominator by about 0.977, pulling powers of two towards the
  // usual shutter numbers: code 104 gives 125.03 instead of 128.
  const double d = std::exp(std::log(2.0) * (static_cast<double>(v) - 48.0) / 8.0 - 0.0235);
  // A denominator past the integer range cannot be rounded: an erroneous
  // value rather than an overflow that would end the record's walk.
  if (!(d < 9.0e18)) {
    aResult = ErroneousValue(error, aValue);
    return;
  }
  const int64_t r = RoundHalfEven(d);
  // The rounding step grows with the denominator, and 1000 remains for those above 1300. For code
  // 104, r is 125, the step is 5 and the result reads 1/125.
  int64_t step = 1000;
  if (r >= 1 && r <= 20) step = 1;
  else if (r >= 21 && r <= 125) step = 5;
  else if (r >= 126 && r <= 630) step = 10;
  else if (r >= 631 && r <= 649) step = 20;
  else if (r >= 650 && r <= 1300) step = 250;
  const double x = static_cast<double>(RoundHalfEven(d / static_cast<double>(step)) * step);
  aResult = Format("1/%.0f sec (%5.1f)", {x, d});
}

// Sixteen code steps double the f-number: 8 gives F1.0, 40 gives F4.0. The upper limit keeps the
// exponent at 624.5 or less, within the range of a double.
void TranslateMinoltaFNumber(tRoutineContext&, const std::string& aValue, const std::string&,
                             int32_t, uint16_t, uint8_t, std::string& aResult) {
  const int64_t v = StrToInt(aValue);
  if (v > 10000) {
    aResult = ErroneousValue("Error: Minolta-0x0001-0x000a FNumber", aValue);
    return;
  }
  aResult = Format("F%.1f", {std::pow(2.0, (static_cast<double>(v) - 8.0) / 16.0)});
}

// Rewrites the code as a "1/x" text and leaves the rest to TranslateExpoTimeFraction. It applies
// neither the offset nor the rounding of TranslateMinoltaShutterSpeed, so code 104 is passed on as
// 1/128.000, not 1/125.
void TranslateMinoltaExposureTime(tRoutineContext& aCtx, const std::string& aValue,
                                  const std::string& aRaw, int32_t aPos, uint16_t aTag,
                                  uint8_t aTypeCode, std::string& aResult) {
  const int64_t v = StrToInt(aValue);
  const double e = std::pow(2.0, (48.0 - static_cast<double>(v)) / 8.0);
  const std::string fraction = "1/" + Format("%.3f", {1.0 / e});
  TranslateExpoTimeFraction(aCtx, fraction, aRaw, aPos, aTag, aTypeCode, aResult);
}
