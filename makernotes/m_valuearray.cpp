#include "makernotes/m_valuearray.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_marker.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trace.h"
#include "makernotes/m_record_frame.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {
constexpr std::string_view kCanonLabel = "Canon";

bool IsOneOf(std::string_view aText, std::initializer_list<std::string_view> aList) {
  return std::find(aList.begin(), aList.end(), aText) != aList.end();
}

// The byte size of a Canon AF item: some items hold one value per AF point,
// or one bit per point in words of the item's size.
int64_t CanonAfItemSize(const tTagEntry& aEntry, int32_t aParentTag, int64_t aSize) {
  const std::string& name = aEntry.sName;
  const tImageState& image = ImageState();
  if (aParentTag == 0x0012) {
    if (IsOneOf(name, {"AFAreaXPositions", "AFAreaYPositions"}))
      return aSize * image.AFInfoPointCount;
    if (name == "AFPointsInFocus") return aSize * ((int64_t{image.AFInfoPointCount} + 15) / 16);
  } else if (aParentTag == 0x0026) {
    if (IsOneOf(name, {"AFAreaWidths", "AFAreaHeights", "AFAreaXPositions", "AFAreaYPositions"}))
      return aSize * image.AFInfo2PointCount;
    // The two unnamed bit-set items are known by their display keys.
    auto isBitSet = [](std::string_view aText) {
      return IsOneOf(aText, {"AFPointsInFocus", "AFPointsSelected", "Canon-0x0026-0x000d",
                             "Canon-0x0026-0x000e"});
    };
    if (isBitSet(name) || isBitSet(aEntry.sKey)) {
      const int64_t bits = 8 * aSize;
      return bits > 0 ? aSize * ((int64_t{image.AFInfo2PointCount} + bits - 1) / bits) : aSize;
    }
  }
  return aSize;
}

// What the walk does after an item's value is known, for the Canon records.
// The AF-point count read from a record is kept between one and the record's
// 16-bit items, so the per-point items never reach past the record.
int32_t ClampedPointCount(int32_t aCount, int64_t aRecordBytes) {
  const int64_t most = std::max<int64_t>(aRecordBytes / 2, 1);
  return static_cast<int32_t>(std::clamp<int64_t>(aCount, 1, most));
}

void CanonItemRules(tRoutineContext& aCtx, const tTagEntry& aEntry, int32_t aParentTag,
                    int64_t aKey, int64_t aRecordBytes) {
  if (aEntry.sName == "NumAFPoints") {
    tImageState& image = ImageState();
    if (aParentTag == 0x0012)
      image.AFInfoPointCount = ClampedPointCount(StrToIntDef(aEntry.Value(), 1), aRecordBytes);
    if (aParentTag == 0x0026)
      image.AFInfo2PointCount = ClampedPointCount(StrToIntDef(aEntry.Data(), 1), aRecordBytes);
  }
  if (aParentTag == 0x0093 && aKey == 2 && aCtx.Info != nullptr) {
    const tImgData* image = aCtx.ImgData != nullptr ? aCtx.ImgData : aCtx.Info->Owner;
    const std::string file = image != nullptr ? ExtractFileName(image->sFileName) : "";
    const std::string line = CanonFileNumberLine(aCtx.Info->sModel, aEntry.Value(),
                                                 aEntry.sRawHex.Text(), file, aCtx.Info->BigEndian != 0);
    if (!line.empty()) WriteTrace(line);
  }
}
}  // namespace

std::string CanonFileNumberLine(std::string_view aModel, std::string_view aValue,
                                std::string_view aRawHex, std::string_view aFileName,
                                bool aBigEndian) {
  int32_t d = 0;
  if (!TryStrToInt(aValue, d)) return std::string();
  // The value's 32-bit pattern: a long whose top bit is set reads negative.
  const uint32_t u = static_cast<uint32_t>(d);
  int form = 0;
  if (IsOneOf(aModel, {"Canon EOS 30D", "Canon EOS 400D DIGITAL", "Canon EOS DIGITAL REBEL XTi",
                       "Canon EOS K236", "Canon EOS Kiss Digital X"}))
    form = 1;
  else if (IsOneOf(aModel, {"Canon EOS 20D", "Canon EOS 350D DIGITAL",
                            "Canon EOS DIGITAL REBEL XT", "Canon EOS Kiss Digital N"}))
    form = 2;
  else if (IsOneOf(aModel, {"Canon EOS-1D", "Canon EOS-1D Mark II", "Canon EOS-1D Mark II N",
                            "Canon EOS-1DS"}))
    form = 3;
  if (form == 0) return std::string();

  uint32_t v = u;
  uint32_t dir = 0;
  uint32_t file = 0;
  if (form == 1) {
    dir = (u >> 10) & 0x3FF;
    file = ((u & 0x3FF) << 4) + ((u >> 20) & 0xF);
  } else if (form == 2) {
    dir = (u >> 6) & 0x3FF;
    file = ((u & 0x3F) << 8) + ((u >> 16) & 0xFF);
  } else {
    // The two 16-bit halves in the order the camera wrote them; split by shift
    // and mask, so a low half of 0x8000 or more stays where it belongs.
    const uint32_t hi = u >> 16;
    const uint32_t lo = u & 0xFFFF;
    v = aBigEndian ? (lo << 16) | hi : (hi << 16) | lo;
    dir = (v >> 6) & 0x3FF;
    file = v;
  }
  const std::string hex = PCopy(aRawHex, 7, 2) + PCopy(aRawHex, 5, 2) + PCopy(aRawHex, 3, 2) +
                          PCopy(aRawHex, 1, 2);
  const std::string bits = BinDigits(v >> 16, 16) + "-" + BinDigits(v & 0xFFFF, 16);
  const std::string nu = BinDigits(v >> 24, 8);
  const std::string dirBits = BinDigits(dir, 10);
  const std::string fileName(aFileName);
  const int64_t dirNumber = dir;
  const int64_t fileNumber = file;
  switch (form) {
    case 1:
      return Format("0x0093-0x0002-1 %s %s nu= %s d= %s filenum= %.3d-%.4d %s",
                    {hex, bits, nu, dirBits, dirNumber, fileNumber, fileName});
    case 2:
      return Format("0x0093-0x0002-2 %s %s nu= %s d= %s filenum= %.3d-%.4d %s",
                    {hex, bits, nu, dirBits, dirNumber, fileNumber, fileName});
    default:
      return Format("0x0093-0x0002-3 %s %s nu= %s d= %s filenum= %.4d %s",
                    {hex, bits, nu, dirBits, fileNumber, fileName});
  }
}

void WalkValueArray(const tDecodeRequest& aReq, tValueArrayKind aKind,
                    const std::string& aTagText, const tTagTable& aTable,
                    tResultTagArray& aResults, tRoutineContext& aCtx,
                    const tArrayMarkFn& aMark, std::string& aReport) {
  const bool bufferRules = aKind == tValueArrayKind::InBuffer;
  // The parent's text inside unknown keys: the buffer variant uses its tag
  // text, the others always the parent tag in hex.
  const std::string keyText = bufferRules ? aTagText : HexStr(aReq.ParentTag, 4);
  const std::string& data = aReq.Data;
  const int64_t length = static_cast<int64_t>(data.size());
  const int64_t h = std::max<int32_t>(aReq.HeaderLength, 0);
  const int64_t base = aReq.BaseOffset;

  // Maps keep marks only where one can be written out; without them the walk
  // builds no mark labels.
  const bool marking = CoverageMapsWanted();
  if (h > 0 && marking) aMark(255, h, 0, '-', HeaderMarkLabel(aReq.ParentTag, aTagText));
  AddRecordSubSection(aReq.Label, aReq.ParentTag, aTagText);

  // The budget counts the field-type code, not the item size.
  const int64_t budget = std::min<int64_t>(length, int64_t{aReq.ItemType} * 2500);

  int32_t index = -1;
  tTagEntry dir = LookupRecordEntry(aReq, aTable, keyText, bufferRules, TagDirectory, "DataDump",
                                    "Data Dump", index);
  FillDirectoryRow(dir, aReq);
  dir.SetDecoded(Format("Directory %d entries", {length / StepSizeOf(dir.TypeCode)}));
  aResults.AddTag(dir);
  aReport = "\r\n" + FormatTraceLine(dir);

  if (h > 0) {
    tTagEntry head = LookupRecordEntry(aReq, aTable, keyText, bufferRules, TagHeader,
                                       "Header/Offset", "Header/Offset", index);
    FillHeaderRow(head, aReq);
    aResults.AddTag(head);
    aReport += "\r\n" + FormatTraceLine(head);
  }

  const std::string prefix = MarkPrefix(aReq.ParentTag, aTagText);
  const bool canon = aReq.Label == kCanonLabel;
  int64_t offset = 0;
  tRecordWalk walk(aReq, keyText);
  for (int64_t number = 0; h + offset < budget; ++number) {
    const int64_t key = aReq.ItemKeys ? number : offset;
    // Built in the results' next slot: a listed entry stays there unmoved.
    tRecordSlot slot(aResults, aReq, aTable, walk, bufferRules, key, "Unknown", "", index);
    tTagEntry& e = slot.Entry();
    const bool known = index >= 0;
    // A table row named "Unknown" shows the label key too (its own key is
    // lost); a key that no row has got that key from the lookup already.
    if (!bufferRules && known && e.sName == "Unknown")
      SetUnknownRowKey(e.sKey, aReq.Label, aReq.ParentTag, keyText, key);

    int64_t size = e.ByteSize != 0 ? e.ByteSize : TypeSizeOf(e.TypeCode);
    if (canon) size = CanonAfItemSize(e, aReq.ParentTag, size);
    // A zero (or negative) size would never advance: one byte at least.
    size = std::clamp<int64_t>(size, 1, std::numeric_limits<int32_t>::max());

    const int64_t pos = h + offset;
    if (marking)
      aMark(static_cast<int32_t>(std::min<int64_t>(number, 255)), size, pos, known ? '-' : '?',
            prefix + HexStr(key, 4) + (known ? " " + e.sKey : std::string(" ???")));

    e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, aReq.BigEndian);
    e.ByteSize = static_cast<int32_t>(size);
    e.Count = 1;
    e.Start = ToInt32(base + pos);
    AssignSliceAt(e.sRaw, data, pos, size);
    FormatRecordValue(e);
    TranslateRecordValue(aCtx, e, pos, offset);
    if (canon) CanonItemRules(aCtx, e, aReq.ParentTag, key, length);

    const bool listed = !IsNoPrint(e);
    // A listed entry is final here: it stays in the results and the rest
    // reads the stored one (which later entries never move).
    const tTagEntry& item = slot.Settle(listed);
    if (listed) ExifViewList.AddTagRecord(3, item);
    const int64_t subBase = bufferRules ? 0 : pos;
    std::string result;
    const bool sub = RunSubRecordRoutine(aCtx, item, "xx", item.Data(), base + pos, subBase,
                                         offset, item.Count, result);
    if (listed) {
      // The trace line shows the sub-record's text; the stored entry keeps its own.
      if (sub) {
        tTagEntry traced = item;
        traced.SetDecoded(std::move(result));
        AppendTraceLine(aReport, "\r\n", traced);
      } else {
        AppendTraceLine(aReport, "\r\n", item);
      }
    }
    if (ReportLimitReached(aReport)) break;
    offset += size;
  }
}

std::string DecodeValueArray(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  // A tag text given by the caller stands for the parent tag in hex.
  std::string tagText = aReq.TagText.empty() ? std::string() : HexStr(aReq.ParentTag, 4);
  return RunRecordDecoder(aInfo, aReq, tagText, nullptr, true, true, [&](tRecordFrame& f) {
    WalkValueArray(aReq, tValueArrayKind::Plain, f.ParentText, f.Table, aInfo, f.Ctx,
                   [&f](int32_t i, int64_t n, int64_t o, char c, std::string_view l) {
                     f.Mark(i, n, o, c, l);
                   },
                   f.Report);
  });
}

std::string DecodeValueArrayInBuffer(tImageInfo& aInfo, const tDecodeRequest& aReq) {
  std::string tagText = aReq.TagText.empty() ? HexStr(aReq.ParentTag, 4) : aReq.TagText;
  return RunRecordDecoder(aInfo, aReq, tagText, aReq.Buffer, true, true, [&](tRecordFrame& f) {
    WalkValueArray(aReq, tValueArrayKind::InBuffer, f.ParentText, f.Table, aInfo, f.Ctx,
                   [&f](int32_t i, int64_t n, int64_t o, char c, std::string_view l) {
                     f.Mark(i, n, o, c, l);
                   },
                   f.Report);
  });
}
