// The makernote sub-directory walker: a TIFF-style directory held in the
// value of one makernote entry (or an APP3 row), listed as rows whose Tag is
// the parent tag and whose SubTag is the inner tag.
//
// Design. The walk swaps its bytes in with a tSectionScope and owns its
// coverage map; fields past the end of the bytes are read from the owner's
// segment data at their position + BaseOffset + TiffOffset. Rows' routines
// may start further walks on the same object: those are capped at
// kMaxSubIfdDepth nested walks, and a directory that is being walked is not
// walked again inside itself (both end the inner call with one error line),
// so a directory that points at itself cannot recurse without end.
#include <algorithm>
#include <initializer_list>
#include <vector>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trace.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"

namespace {

bool OneOf(std::string_view aText, std::initializer_list<std::string_view> aTexts) {
  for (std::string_view t : aTexts)
    if (aText == t) return true;
  return false;
}

// Keeps a walk in its object's list of running walks while it runs.
class tActiveWalkGuard {
 public:
  tActiveWalkGuard(tImageInfo& aInfo, int64_t aDirPos) : fWalks(aInfo.ActiveSubIfdWalks) {
    fWalks.push_back(aDirPos);
  }
  ~tActiveWalkGuard() { fWalks.pop_back(); }
  tActiveWalkGuard(const tActiveWalkGuard&) = delete;
  tActiveWalkGuard& operator=(const tActiveWalkGuard&) = delete;

 private:
  std::vector<int64_t>& fWalks;
};

std::string SubTagIdText(int64_t aTag) {
  switch (aTag) {
    case TagEndOfTable: return "-";
    case TagNextIfd: return "Next-IFD";
    case TagHeader: return "Header";
    case TagDirectory: return "Directory";
    default: return HexStr(aTag, 4);
  }
}

const char* const kKodakEasyshareA[] = {
    "KODAK EASYSHARE C190 DIGITAL CAMERA",    "KODAK EASYSHARE M380 DIGITAL CAMERA",
    "KODAK EASYSHARE M381 DIGITAL CAMERA",    "KODAK EASYSHARE M1033 DIGITAL CAMERA",
    "KODAK EASYSHARE M1093 IS DIGITAL CAMERA", "KODAK EASYSHARE V1073 DIGITAL CAMERA",
    "KODAK EASYSHARE V1273 DIGITAL CAMERA",    "KODAK EASYSHARE Z915 DIGITAL CAMERA",
    "KODAK EASYSHARE Z950 DIGITAL CAMERA",     "KODAK EASYSHARE Z1012 IS Digital Camera",
    "KODAK EASYSHARE Z1085 IS ZOOM DIGITAL CAMERA", "KODAK EASYSHARE Z1485 IS DIGITAL CAMERA",
    "KODAK EASYSHARE Z8612 IS Digital Camera"};
const char* const kKodakZoomB[] = {
    "KODAK V1233 ZOOM DIGITAL CAMERA",   "KODAK V1253 ZOOM DIGITAL CAMERA",
    "KODAK Z612 ZOOM DIGITAL CAMERA",    "KODAK Z712 IS ZOOM DIGITAL CAMERA",
    "KODAK Z812 IS ZOOM DIGITAL CAMERA", "KODAK Z885 ZOOM DIGITAL CAMERA",
    "KODAK Z1275 ZOOM DIGITAL CAMERA",   "KODAK Z1285 ZOOM DIGITAL CAMERA",
    "KODAK EASYSHARE ZD710 ZOOM DIGITAL CAMERA"};

// Kodak sub-directories 0xFC01 to 0xFC06 count their stored offsets from the
// first byte of their block (its byte-order mark) in every model that
// PositionRule names, and so does 0xFC00 where a camera stores it as a block
// of its own (M580, C142). For a model not named the rows fix no size, so an
// entry's own bytes are the directory, a block: its offsets count from its
// first byte too.
bool IsKodakSubDirectoryBlock(int64_t aTag) { return aTag >= 0xFC00 && aTag <= 0xFC06; }

template <size_t K>
bool InList(std::string_view aText, const char* const (&aList)[K]) {
  for (const char* t : aList)
    if (aText == t) return true;
  return false;
}

class tSubIfdWalk {
 public:
  tSubIfdWalk(tImageInfo& aInfo, const tDecodeRequest& aReq)
      : fInfo(aInfo), fReq(aReq), fTable(RequestTable(aReq)), fGroup(aReq.Label),
        fTag(aReq.ParentTag), X(HexStr(aReq.ParentTag, 4)), B0(aReq.BaseOffset),
        F(aReq.OffsetFix), fIfdStart(aReq.IfdStart),
        fMap(MakeCoverageMap(static_cast<int64_t>(aReq.Data.size()), "Sub-IFD-" + X)),
        fTrimMake(Trim(aInfo.sMake)), fTrimModel(Trim(aInfo.sModel)) {}

  std::string Run();

 private:
  int64_t Size() const { return static_cast<int64_t>(fInfo.sSectionData.size()); }
  int64_t T() const { return fInfo.TiffOffset; }
  int64_t Fallback(int64_t aPos, int64_t aBytes) const {
    return BytesToUInt(SliceAt(fInfo.SegmentData(), aPos + B0 + T(), aBytes),
                       fInfo.BigEndian != 0);
  }
  void Mark(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
            std::string_view aLabel = {}) {
    MarkRegion(fInfo, &fMap, B0, aIndex, aCount, aOffset, aFill, aLabel);
  }
  // Looks an inner tag up and prepares its row; aFound tells whether the
  // table knows it and aPreset whether the row fixes its type code.
  tTagEntry PrepareRow(int64_t aTag, std::string_view aName, std::string_view aKey,
                       int64_t aPos, int32_t aIndex, uint16_t aType, bool& aFound,
                       bool& aPreset);
  void Walk();
  // One entry's walk, step by step.
  struct tEntryStep {
    int32_t i = 0;
    int64_t p = 0;  // entry position in the directory's bytes
    int64_t Tag = 0;
    int64_t Type = 0;
    int64_t Count = 0;
    bool Found = false;   // the table knows the tag
    bool Preset = false;  // the row fixes the type code
    tTagEntry E;
    int64_t Z = 0;  // value byte count
    int64_t Q = 0;  // value position in the directory's bytes
    bool Unfollowed = false;  // an IFD offset whose directory is not walked
  };
  void WalkEntry(int32_t i);
  void ReadEntryFields(tEntryStep& s);
  void CheckEntry(tEntryStep& s);
  bool ErrorLimitReached();
  void ReadEntryValue(tEntryStep& s);
  void ReadValueInField(tEntryStep& s);
  void ReadValueAtOffset(tEntryStep& s);
  void ReadPointedDirectory(tEntryStep& s);
  void FinishEntry(tEntryStep& s);
  void PositionRule(int64_t& P, int64_t& Q, int64_t& aStart);
  void NextDirectory();

  tImageInfo& fInfo;
  const tDecodeRequest& fReq;
  tTagTable fTable;
  std::string fGroup;
  int64_t fTag;
  std::string X;
  const int64_t B0;
  int64_t F;
  int64_t fIfdStart;
  tBufferMarker fMap;
  std::string fTrimMake, fTrimModel;
  int64_t N = 0;
  bool fNikonOnce = false;
  bool fLimitReached = false;
  std::string fReport;
};

tTagEntry tSubIfdWalk::PrepareRow(int64_t aTag, std::string_view aName, std::string_view aKey,
                                  int64_t aPos, int32_t aIndex, uint16_t aType, bool& aFound,
                                  bool& aPreset) {
  const int32_t row = FindTagIndex(static_cast<int32_t>(aTag), fTable);
  aFound = row >= 0;
  tTagEntry e;
  char fill = '-';
  if (!aFound) {
    e = DefaultTagEntry();
    e.sName = std::string(aName);
    e.sKey = std::string(aKey);
    WriteTrace(Format("#####  MainTag=%s UnknownSubTag=%d (%s) SubTagNr=%d name=%s",
                      {X, aTag, HexStr(aTag, 4), int64_t{aIndex}, e.sKey}));
    WriteTrace(Format("//  (Tag: $%4s; sName:     'Unknown';                     // %s-%s = %d",
                      {PCopy(HexStr(aTag, 4), 3, 4), fGroup, HexStr(aTag, 4), aTag}));
    fill = '?';
  } else {
    e = tTagEntry(fTable.Row(row));
  }
  Mark(aIndex, 2, aPos, fill, "Sub-" + X + "-" + SubTagIdText(aTag) + " " + e.sKey);
  if (!aFound && e.sKey.empty()) e.sKey = fGroup + "-" + HexStr(aTag, 4);
  aPreset = e.TypeCode != 0;
  e.Tag = static_cast<int32_t>(fTag);
  e.SubTag = static_cast<int32_t>(aTag);
  e.SectionCode = fReq.SectionCode;
  e.sGroup = fGroup;
  e.BigEndian = fInfo.BigEndian;
  e.FieldType = aType;
  if (!aPreset) e.TypeCode = TypeCodeOf(aType);
  return e;
}

// Table F: where an out-of-line value lies. P is the stored offset on entry
// and the TIFF-relative position of the value on exit.
void tSubIfdWalk::PositionRule(int64_t& P, int64_t& Q, int64_t& aStart) {
  if (fTrimMake == "RICOH" && fTrimModel == "Caplio RR1") P += B0;
  if (fTrimMake == "NIKON" && fTag == 0x0011 && !fNikonOnce &&
      OneOf(fTrimModel, {"COOLPIX P60", "COOLPIX S9", "E2100", "E2200", "E4100", "E5100"})) {
    fNikonOnce = true;
    F = B0 + 2 + 12 * N + 4 - P;
  }
  const int64_t M = fInfo.MakernoteOffset;
  auto standard = [&](int64_t aQ, int64_t aNewP) {
    Q = aQ;
    aStart = P;
    P = aNewP;
  };
  if (SameText(fTrimMake, "EASTMAN KODAK COMPANY")) {
    if (OneOf(fTrimModel, {"KODAK EASYSHARE M580 DIGITAL CAMERA",
                           "KODAK EASYSHARE C142 DIGITAL CAMERA"})) {
      if (fTag == 0xFCFF) standard(M + P - B0, P + F);
      else standard(P, P + B0);
    } else if (InList(fTrimModel, kKodakEasyshareA)) {
      if (fTag == 0xFC00) standard(P - B0 + M - F, P + F);
      else standard(P, P + B0);
    } else if (InList(fTrimModel, kKodakZoomB)) {
      if (fTag == 0xFC00) standard(P - B0 + F, P + F);
      else standard(P, P + B0);
    } else if (OneOf(fTrimModel, {"KODAK P712 ZOOM DIGITAL CAMERA", "KODAK P850 ZOOM DIGITAL CAMERA",
                                  "KODAK P880 ZOOM DIGITAL CAMERA"})) {
      standard(P - B0, P + F);
    } else if (IsKodakSubDirectoryBlock(fTag)) {
      standard(P, P + B0);
    } else {
      standard(P - B0 + F, P + F);
    }
  } else if (fTrimMake == "SAMSUNG") {
    aStart = P;
    P = P + 12 * N + 8;
    Q = P;
  } else {
    // The stored offset counts from F, so the value lies at P + F from the
    // TIFF header: where the directory's bytes continue in the owner's data
    // (B0 + Q), which is where a value past their end is read.
    standard(P - B0 + F, P + F);
  }
}

// One entry's walk: its fields, their checks, the error limit, its value
// bytes, and last its texts, routines and lines.
void tSubIfdWalk::WalkEntry(int32_t i) {
  tEntryStep s;
  s.i = i;
  s.p = fIfdStart + 2 + 12 * int64_t{i};
  ReadEntryFields(s);
  CheckEntry(s);
  if (ErrorLimitReached()) return;
  ReadEntryValue(s);
  FinishEntry(s);
}

// Tag, type and count, from the directory's bytes or, past their end, from
// the owner's data; the row prepared for the tag.
void tSubIfdWalk::ReadEntryFields(tEntryStep& s) {
  const int64_t p = s.p;
  s.Tag = Size() >= p + 2 ? int64_t{fInfo.Get16u(p)} : Fallback(p, 2);
  s.E = PrepareRow(s.Tag, "Unknown", "", p, s.i, 0, s.Found, s.Preset);
  s.Type = Size() >= p + 4 ? int64_t{fInfo.Get16u(p + 2)} : Fallback(p + 2, 2);
  s.E.FieldType = static_cast<uint16_t>(s.Type);
  if (!s.Preset) s.E.TypeCode = TypeCodeOf(static_cast<int32_t>(s.Type));
  Mark(s.i, 2, p + 2, '-');
  s.Count = Size() > p + 12 ? int64_t{fInfo.Get32u(p + 4)} : Fallback(p + 4, 4);
  Mark(s.i, 4, p + 4, '-');
  s.E.sRawHex.SetBytes(SliceAt(fInfo.sSectionData, p + 8, 4));
  s.E.Start = ToInt32(B0 + p + 8);
  s.E.ClearDecoded();
}

// A corrupt zero entry is hidden; an illegal type or a count below 1 gives
// a value of 4 bytes; a count beyond reason is cut.
void tSubIfdWalk::CheckEntry(tEntryStep& s) {
  tTagEntry& e = s.E;
  const std::string ids = Format("0x%.4x-0x%.4x", {fTag, s.Tag});
  if (s.Tag == 0 && (e.TypeCode == 0 || e.TypeCode == 18) && s.Count == 0) {
    e.sKey = "NoPrint";
    e.ByteSize = 4;
    AddImageError("Error: Exif sub-tag-0x0000 corrupt, skipped", 1);
  }
  if (e.ByteSize == 0) {
    if (s.Type >= 18) {
      e.ByteSize = 4;
      if (!s.Preset) e.TypeCode = ftUndefined;
      AddImageError("Error: Exif sub-tag-" + ids + " has illegal number format, >14", 1);
    } else if (s.Count < 1) {
      e.ByteSize = 4;
      AddImageError("Error: Exif sub-tag-" + ids + " number of components = 0", 1);
    }
  }
  if (s.Count > 25000000) {
    s.Count = 0xFFFF;
    AddImageError("Error: Exif sub-tag-" + ids + " number of components > 25.000.000", 1);
  }
  e.Count = static_cast<int32_t>(s.Count);
}

// Past the image's error limit the walk ends, with one line that says so.
bool tSubIfdWalk::ErrorLimitReached() {
  const int32_t errors = ImageState().ErrorCount;
  if (errors <= kSubIfdErrorLimit) return false;
  AddImageError(Format("Error: Error count %d EXITING [ >100 ]", {int64_t{errors}}), 0);
  fLimitReached = true;
  return true;
}

// The value's byte count and bytes: in the value field up to 4 bytes, else
// at the stored offset as table F places it.
void tSubIfdWalk::ReadEntryValue(tEntryStep& s) {
  s.Z = s.E.ByteSize != 0
            ? int64_t{s.E.ByteSize}
            : int64_t{TypeSizes[ClampFieldType(static_cast<int32_t>(s.Type))]} * s.Count;
  if (PointsAtSubDirectory(s.E, s.Found, s.Type, s.Count)) ReadPointedDirectory(s);
  else if (s.Z <= 4) ReadValueInField(s);
  else ReadValueAtOffset(s);
}

// An IFD-typed entry's value is the directory its offset points at, placed
// as table F places an out-of-line value, up to the end of the directory's
// link. It is read from the owner's data at its TIFF-relative position,
// which is also the position its routine is handed, as for a value past the
// walked bytes. An offset of 0, or a directory whose count the data does not
// hold, keeps the four offset bytes as the value, and nothing is walked.
void tSubIfdWalk::ReadPointedDirectory(tEntryStep& s) {
  const int64_t p = s.p;
  int64_t P = Size() > p + 12 ? int64_t{fInfo.Get32u(p + 8)} : Fallback(p + 8, 4);
  int64_t start = s.E.Start;
  if (P != 0) PositionRule(P, s.Q, start);
  const int64_t extent = P == 0 ? 0 : DirectoryExtent(fInfo.SegmentData(), T() + P,
                                                      fInfo.BigEndian != 0);
  if (extent == 0) {
    s.Unfollowed = true;
    AddImageError(Format("Error: Exif sub-tag-0x%.4x-0x%.4x", {fTag, s.Tag}) +
                      " sub-directory offset outside the data, not walked",
                  1);
    s.Z = 4;
    ReadValueInField(s);
    return;
  }
  Mark(s.i, 4, p + 8, '-');
  s.Z = extent;
  // Its bytes are a directory, shown as undefined bytes, not as offsets.
  if (!s.Preset) s.E.TypeCode = ftUndefined;
  s.E.Start = ToInt32(start);
  s.E.sRaw = SliceAt(fInfo.SegmentData(), T() + P, s.Z);
  Mark(s.i, s.Z, s.Q, '-', "Sub-" + X + " field-" + IntToStr(s.i + 1));
  s.Q = P;
}

void tSubIfdWalk::ReadValueInField(tEntryStep& s) {
  const int64_t p = s.p;
  s.Q = p + 8;
  Mark(s.i, 4, s.Q, '.');
  Mark(s.i, s.Z, s.Q, '-');
  s.E.sRaw = Size() > p + 12 ? SliceAt(fInfo.sSectionData, s.Q, s.Z)
                             : SliceAt(fInfo.SegmentData(), s.Q + B0 + T(), s.Z);
}

// A value past the end of the directory's bytes is read from the owner's
// data at its TIFF-relative position.
void tSubIfdWalk::ReadValueAtOffset(tEntryStep& s) {
  const int64_t p = s.p;
  int64_t P = Size() > p + 12 ? int64_t{fInfo.Get32u(p + 8)} : Fallback(p + 8, 4);
  Mark(s.i, 4, p + 8, '-');
  int64_t start = s.E.Start;
  PositionRule(P, s.Q, start);
  s.E.Start = ToInt32(start);
  const std::string label = "Sub-" + X + " field-" + IntToStr(s.i + 1);
  if (s.Q + s.Z > Size()) {
    s.E.sRaw = SliceAt(fInfo.SegmentData(), T() + P, s.Z);
    Mark(s.i, s.Z, s.Q, '-', label);
    s.Q = P;
  } else {
    s.E.sRaw = SliceAt(fInfo.sSectionData, s.Q, s.Z);
    Mark(s.i, s.Z, s.Q, '-', label);
  }
}

// Formats the value, runs the row's routines, stores and lists the entry and
// appends its report line.
void tSubIfdWalk::FinishEntry(tEntryStep& s) {
  tTagEntry& e = s.E;
  e.ByteSize = static_cast<int32_t>(e.sRaw.size());
  e.ClearValue();
  e.SetData(FormatTagValue(e));
  // A value routine's text explains the stored value, which stays the value
  // (a routine that only notes where a preview lies returns no text at all).
  // Without a routine the formatted text is the value, but one that
  // translates to nothing (a table's note shown only in debug mode) shows the
  // stored number it was made from instead. The routines receive the
  // formatted text.
  std::string valueText = e.Data();
  bool explained = false;
  if (s.Found && e.TransProc != nullptr && Decode) {
    std::string result;
    explained = RunValueRoutine(fInfo, e, valueText, s.Q + fIfdStart, s.Tag, result);
    if (explained) {
      e.SetDecoded(result);
      valueText = std::move(result);
    }
  }
  if (!explained && !e.Data().empty()) e.SetValue(e.Data());
  const bool shown = !SameText(e.sKey, "NOPRINT");
  if (shown) {
    fInfo.AddTag(e);
    ExifViewList.AddTagRecord(2, e);
  }
  if (s.Found && e.SubDecodeProc != nullptr && !s.Unfollowed) {
    std::string result;
    if (RunSubRecordRoutine(fInfo, e, fGroup + Format("0x%.4x", {s.Tag}), valueText,
                            s.Q + fIfdStart, F, s.Tag, e.Count, result))
      e.SetDecoded(result);
  }
  if (shown) {
    fReport += "\r\n";
    AppendTraceLine(fReport, {}, e);
  }
}

void tSubIfdWalk::NextDirectory() {
  const int64_t pos = fIfdStart + 2 + 12 * N;
  const int64_t next = Size() > pos + 4 ? int64_t{fInfo.Get32u(pos)} : Fallback(pos, 4);
  if (next != 0) return;
  Mark(255, 4, pos, '-', "Next IFD");
  tTagEntry e = NoNextIfdEntry(static_cast<int32_t>(fTag), TagNextIfd, ToInt32(pos + B0), fGroup);
  fInfo.AddTag(e);
  fReport += "\r\n";
  AppendTraceLine(fReport, {}, e);
}

void tSubIfdWalk::Walk() {
  const bool vivitar = fTrimMake == "VIVITAR" && (fTrimModel == "DVR-510" || fTrimModel == "DVR310");
  if (vivitar) {
    switch (fTag) {
      case 0x2010: N = 6; break;
      case 0x2020: N = 9; break;
      case 0x2025: N = 19; break;
      case 0x2030: N = 2; break;
      case 0x2040: N = 5; break;
      default: N = 1; break;
    }
    fIfdStart -= 2;
  } else {
    N = fInfo.Get16u(std::max<int64_t>(fIfdStart, 0));
    bool found = false;
    bool preset = false;
    tTagEntry dir = PrepareRow(TagDirectory, "Directory", "Directory", fIfdStart, 255, ftShort,
                               found, preset);
    dir.Start = ToInt32(B0 + fIfdStart);
    dir.sRaw = SliceAt(fInfo.sSectionData, fIfdStart, 2);
    dir.sRawHex.clear();
    dir.ByteSize = 2;
    dir.SetValue(IntToStr(N));
    dir.SetDecoded(Format("Directory %d entries", {N}));
    dir.ClearData();
    dir.Count = 1;
    fInfo.AddTag(dir);
    fReport = "\r\n" + FormatTraceLine(dir);
  }
  if (Size() < N) {
    AddImageError(Format("Error: Exif tag-0x%.4x has not enough datawords in datafield", {fTag}), 1);
  } else {
    for (int32_t i = 0; i < N && !fLimitReached && !WorkBoundReached(); ++i) WalkEntry(i);
  }
  if (!fLimitReached) NextDirectory();
}

std::string tSubIfdWalk::Run() {
  const int64_t dirPos = B0 + fReq.IfdStart;
  const std::vector<int64_t>& running = fInfo.ActiveSubIfdWalks;
  const auto depth = static_cast<int64_t>(running.size());
  const bool inside = std::find(running.begin(), running.end(), dirPos) != running.end();
  if (inside) {
    AddImageError(Format("Error: Sub-IFD 0x%.4x points into itself, not walked again", {fTag}), 1);
    return std::string();
  }
  if (depth >= kMaxSubIfdDepth) {
    AddImageError(Format("Error: Sub-IFD 0x%.4x nested too deep, not walked", {fTag}), 1);
    return std::string();
  }
  tActiveWalkGuard active(fInfo, dirPos);
  tSectionScope scope(fInfo, fReq.Data, fInfo.BigEndian, &fMap);
  if (fIfdStart > 0) Mark(255, fIfdStart, 0, '-', "Sub-" + X + " Header");
  ExifViewList.AddSubSect(fGroup + ": Sub IFD ", X);
  try {
    Walk();
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
  }
  if (DebugMode)
    DumpCoverageMap(fInfo, fMap, PartDumpExtension(fInfo.Owner, ".rM-" + X), fInfo.sSectionData,
                    B0, false);
  return fReport;
}

}  // namespace

std::string tImageInfo::ProcessSubIfd(const tDecodeRequest& aReq) {
  return tSubIfdWalk(*this, aReq).Run();
}
