// The makernote directory walker: one TIFF-style directory inside the
// MakerNote value, walked with the identified type's table.
//
// Design. The walk swaps the makernote in with a tSectionScope, so all
// 0-based reads address the makernote bytes; fields that lie past the
// makernote copy are read from the EXIF segment data (SegmentData) at their
// makernote position + M + TiffOffset. Cameras write many broken makernotes,
// so the walk carries the fixed catalogue of camera-specific corrections
// (tables A to F below); each correction is one small test on make, model,
// tag and the values at hand.
//
// Settled here:
//  * Byte order: a count that reads above 255 flips the byte order for the
//    rest of this walk only; the walk restores the byte order it found on
//    every exit (the count-driven flip included), so the directories walked
//    after the makernote read in the image's own order.
//  * A count that reads negative gives a value size of 4, as in the
//    sub-directory walk; a count of 0 gives an empty value.
//  * Segment reads at "+ 8" positions use TiffOffset, and the re-read of a
//    value from the image file reads at SegmentFilePos + TiffOffset + P (the
//    file position of TIFF-relative P), clamped to the file.
//  * One preview value that is not a number skips that preview update.
//  * An exception of a value or sub-record routine is caught per entry; the
//    entry keeps its plain value. Other exceptions end the walk with one
//    "Error Detected = " line.
#include <algorithm>
#include <initializer_list>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_trace.h"
#include "core/e_walked.h"
#include "makernotes/m_common.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace {

bool OneOf(std::string_view aText, std::initializer_list<std::string_view> aTexts) {
  for (std::string_view t : aTexts)
    if (aText == t) return true;
  return false;
}

// The camera texts every correction compares.
struct tCamera {
  std::string Make, Model, TrimMake, TrimModel, UpperMake, UpperTrimMake, UpperTrimModel;
  explicit tCamera(const tImageInfo& aInfo)
      : Make(aInfo.sMake), Model(aInfo.sModel), TrimMake(Trim(Make)), TrimModel(Trim(Model)),
        UpperMake(UpperCase(Make)), UpperTrimMake(UpperCase(TrimMake)),
        UpperTrimModel(UpperCase(TrimModel)) {}
  // upper(make[1..n]) = aText, n the text's length.
  bool UpperMakeStarts(std::string_view aText) const {
    return PCopy(UpperMake, 1, static_cast<int64_t>(aText.size())) == aText;
  }
  bool MakeStarts(std::string_view aText) const {
    return PCopy(Make, 1, static_cast<int64_t>(aText.size())) == aText;
  }
};

// The out-of-line values of a directory as its entries store them: the
// lowest stored offset and the highest end (offset + byte count).
struct tStoredValues {
  bool Any = false;
  int64_t Lowest = 0;
  int64_t End = 0;
};

class tMakernoteWalk {
 public:
  tMakernoteWalk(tImageInfo& aInfo, const tDecodeRequest& aReq)
      : fInfo(aInfo), fReq(aReq), fCam(aInfo), fTable(RequestTable(aReq)),
        fType(aReq.Label), fGroup(MakernoteGroup(aReq.Label)), M(aReq.BaseOffset),
        H(aReq.HeaderLength), B(aReq.OffsetBase), G(std::max(aReq.EntryGap, 0)) {}

  void Run();

 private:
  const std::string& Mn() const { return fInfo.sSectionData; }
  int64_t MnSize() const { return static_cast<int64_t>(fInfo.sSectionData.size()); }
  int64_t T() const { return fInfo.TiffOffset; }
  const std::string& Segment() const { return fInfo.SegmentData(); }
  // aBytes bytes of the segment data at makernote position aPos, as a number
  // in the walk's byte order (4 bytes give their 32-bit pattern).
  int64_t SegmentNumber(int64_t aPos, int64_t aBytes) const {
    return BytesToUInt(SliceAt(Segment(), aPos + M + T(), aBytes), fInfo.BigEndian != 0);
  }
  // A 16-bit field at makernote position aPos: from the makernote when it is
  // longer than aLimit bytes, else from the segment data.
  int64_t Field16(int64_t aPos, int64_t aLimit) const {
    return MnSize() > aLimit ? int64_t{fInfo.Get16u(aPos)} : SegmentNumber(aPos, 2);
  }
  int64_t Field32(int64_t aPos, int64_t aLimit) const {
    return MnSize() > aLimit ? int64_t{fInfo.Get32u(aPos)} : SegmentNumber(aPos, 4);
  }

  void Mark(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
            std::string_view aLabel = {});
  void ListDebugRow(tTagEntry& aEntry);
  void HeaderRow();
  void CorrectCount();
  void DirectoryRow();
  // One entry's walk, step by step.
  struct tEntryStep {
    int32_t i = 0;
    int64_t S = 0;  // entry position
    int64_t V = 0;  // value field position
    int64_t Tag = 0;
    int64_t Type = 0;
    int64_t Count = 0;
    FieldTypeCode ClampedType = ftUnknown;
    bool Found = false;
    tTagEntry E;
    int64_t Z = 0;  // value byte count
    int64_t P = 0;  // stored value offset, as corrected
    int64_t Q = 0;  // value position in the makernote
    bool Unfollowed = false;  // an IFD offset whose directory is not walked
  };
  void WalkEntry(int32_t i);
  void ReadEntryHeader(tEntryStep& s);
  void LookUpEntry(tEntryStep& s);
  void FillEntry(tEntryStep& s);
  void CheckEntry(tEntryStep& s);
  void CountValueBytes(tEntryStep& s);
  void SizePointedDirectory(tEntryStep& s);
  void ReadValueInField(tEntryStep& s);
  void ReadValueAtOffset(tEntryStep& s);
  void ResolveValueOffset(tEntryStep& s);
  void CompensateLeicaOnce(tEntryStep& s);
  void CompensateInsideDirectory(tEntryStep& s);
  void ReadOffsetValue(tEntryStep& s);
  void FinishEntry(tEntryStep& s);
  int64_t CorrectSize(int64_t aTag, int64_t aType, int64_t aZ, tTagEntry& aEntry, int64_t V);
  void CorrectOffsetC1(int64_t aTag, int64_t& P, int64_t& Z, tTagEntry& aEntry, int64_t S);
  void CorrectOffsetC2(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart, int64_t S);
  bool KodakOffsetFromStart() const;
  void RecordCompensation(int64_t aB);
  void CorrectLgOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart);
  void CorrectPentaxOffset(int64_t aTag, int64_t& P, int64_t& Q);
  void CorrectToshibaOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t S);
  void CorrectSanyoOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart);
  void CorrectSanyo0100(int64_t& P, int64_t& Q, int64_t aStart);
  void CorrectSanyo0200(int64_t& P, int64_t& Q, int64_t aStart);
  void CorrectSanyo0204(int64_t& P, int64_t& Q, int64_t aStart);
  void CorrectSanyo0F00(int64_t& P, int64_t& Q, int64_t aStart);
  void CompensateTo(int64_t E, int64_t& P);
  void CompensateCanonFooter();
  int64_t EntriesStart() const { return H + 2 + G; }
  int64_t DirectoryEnd() const { return EntriesStart() + 12 * N; }
  bool ZeroAt(int64_t aPos) const { return SliceAt(Mn(), aPos, 4) == std::string(4, '\0'); }
  tStoredValues StoredValues() const;
  int64_t FirstValuePosition(int64_t aP, int64_t aLead) const;
  bool OffsetsPointPastDirectory() const;
  std::string ReadPastMakernote(int64_t aTag, int64_t& P, int64_t& Q, int64_t Z, int32_t i);
  void PreviewBookkeeping(tTagEntry& aEntry, int64_t aTag, int64_t V);
  void NextDirectory();

  tImageInfo& fInfo;
  const tDecodeRequest& fReq;
  tCamera fCam;
  tTagTable fTable;
  std::string fType;
  tSharedText fGroup;  // shared by the walk's entries
  const int64_t M;  // makernote offset from the TIFF header
  const int64_t H;  // header length
  int64_t B;        // offset base; some corrections change it for later entries
  const int64_t G;  // bytes between the entry count and the first entry
  int64_t N = 0;    // entry count
  bool fOnce = false;
  bool fSamsungOnce = false;
};

void tMakernoteWalk::Mark(int32_t aIndex, int64_t aCount, int64_t aOffset, char aFill,
                          std::string_view aLabel) {
  // The makernote map is only ever shown in its dump, written with the
  // makernote file option; the segment map is always kept.
  tBufferMarker* mnMap = FileOutputApp01Maker ? fInfo.MakernoteMarker.get() : nullptr;
  tBufferMarker* segMap = fInfo.SectionMarker.get();
  auto mark = [&](tBufferMarker* aMap, int64_t aAt) {
    if (aMap == nullptr || aCount < 0 || aAt < 0 || aAt > tBufferMarker::kMaxPosition) return;
    aMap->DoneExpl(aIndex, static_cast<int32_t>(std::min<int64_t>(aCount, INT32_MAX)),
                   static_cast<int32_t>(aAt), aLabel, aFill);
  };
  mark(mnMap, aOffset);
  mark(segMap, aOffset + M + T());
}

void tMakernoteWalk::ListDebugRow(tTagEntry& aEntry) {
  if (!DebugMode) return;
  fInfo.AddTag(aEntry);
  ExifViewList.AddTagRecord(2, aEntry);
  AppendTraceLine(fInfo.sMakernoteReport, "\r\n", aEntry);
}

void tMakernoteWalk::HeaderRow() {
  if (H <= 0) return;
  const int32_t row = FindTagIndexByType(TagHeader, 0, fTable);
  tTagEntry e = row >= 0 ? tTagEntry(fTable.Row(row)) : DefaultTagEntry();
  if (row < 0) {
    e.Tag = TagHeader;
    e.sName = e.sKey = "Header/Offset";
  }
  e.SubTag = TagNone;
  e.sRaw = SliceAt(Mn(), 0, H);
  e.sRawHex.SetBytes(e.sRaw);
  e.Start = ToInt32(M);
  e.ByteSize = ToInt32(H);
  e.SetValue(BytesToText(e.sRaw, H));
  e.ClearDecoded();
  e.ClearData();
  e.SectionCode = scMakernote;
  e.sGroup = fGroup;
  e.Count = 1;
  e.FieldType = ftUndefined;
  if (e.TypeCode == 0) e.TypeCode = ftUndefined;
  e.BigEndian = fInfo.BigEndian;
  ListDebugRow(e);
  Mark(255, H, 0, '=', "Header");
}

void tMakernoteWalk::CorrectCount() {
  const std::string& model = fCam.Model;
  if (fCam.UpperMake == "AGFAPHOTO") {
    if (model == "SELECTA 14" && N == 0x2A00) {
      N = 12;
      fInfo.BigEndian = fInfo.BigEndian ? 0 : 1;
    } else if (fType == "Agfa-4") {
      N = 10;
    }
  } else if (fCam.Make == "BenQ Corporation") {
    if (OneOf(model, {"DC E1050", "DC E1220"})) {
      if (N == 5) N = 10;
    } else if (OneOf(model, {"DC E1050t", "BenQ DC X735", "BenQ DC X800", "BenQ DC X835",
                             "DC T850"})) {
      if (N == 5) N = 9;
    } else if (OneOf(model, {"BenQ DC T700", "BenQ DC T800"})) {
      if (N == 5) N = 7;
    } else if (model == "BenQ DC X725") {
      if (N == 5) N = 8;
    } else if (fType == "BenQ-10") {
      N = 10;
    }
  } else if (SameText(fCam.Make, "Medion AG")) {  // written "MEDION AG" too
    if (OneOf(model, {"MD85863", "MD86063"}) && N == 5) N = 10;
  } else if (fCam.Make == "PENTAX Corporation") {
    if (OneOf(model, {"PENTAX Optio T10", "PENTAX Optio T20"}) && N == 5) N = 7;
  } else if (fCam.UpperMake == "VIVITAR") {
    if (OneOf(model, {"DVR310", "DVR-510"}) && N == 0) N = 15;
    else if (OneOf(model, {"Vivicam 3705B", "Vivicam 3715"}) && N == 0) N = 6;
  }
}

void tMakernoteWalk::DirectoryRow() {
  const int32_t row = FindTagIndexByType(TagDirectory, 0, fTable);
  tTagEntry e = row >= 0 ? tTagEntry(fTable.Row(row)) : DefaultTagEntry();
  if (row < 0) {
    e.Tag = TagDirectory;
    e.sName = e.sKey = fType + " Directory";
  }
  e.SubTag = TagNone;
  e.Start = ToInt32(H + M);
  e.sRaw = SliceAt(Mn(), H, 2);
  e.sRawHex.clear();
  e.ByteSize = 2;
  e.SetValue(IntToStr(N));
  e.SetDecoded(Format("Directory %d entries", {N}));
  e.ClearData();
  e.SectionCode = scMakernote;
  e.sGroup = fGroup;
  e.Count = 1;
  e.FieldType = ftShort;
  if (e.TypeCode == 0) e.TypeCode = ftShort;
  ListDebugRow(e);
}

// Table B: byte-count corrections of rows without a preset size.
int64_t tMakernoteWalk::CorrectSize(int64_t aTag, int64_t aType, int64_t aZ, tTagEntry& aEntry,
                                    int64_t V) {
  const int64_t count = aEntry.Count;
  if (fCam.TrimMake == "Canon") {
    if (aTag == 0x00B6 && aType == 4 && count == 12) {
      aEntry.Count = 6;
      return aZ / 2;
    }
  } else if (fCam.TrimMake == "KONICA MINOLTA") {
    if (OneOf(fCam.TrimModel, {"DiMAGE Z3", "DiMAGE Z5", "DiMAGE Z6"})) {
      if (aTag == 0x0107 && aType == 4 && count == 0) return 4;
    } else if (fCam.TrimModel == "DiMAGE E323") {
      if (aTag == 0x0100 && aType == 7 && count >= 4) return 1;
    }
  } else if (fCam.TrimMake == "Panasonic") {
    if (aTag == 0x4950 && count == 0) return 4;
  } else if (fCam.TrimMake == "RICOH") {
    if (aTag == 0x0003 && aType == 4 && count == 4 && fInfo.Get32u(V) == 3) return 4;
  } else if (fCam.UpperMakeStarts("SEIKO ")) {
    if (aTag == 0x0302 && aZ == 0 && fInfo.Get32u(V) > 0) return 8;
  } else if (fCam.UpperTrimMake == "TOSHIBA") {
    if (aTag == 0x0E00 && count == 38) return 40;
  } else if (OneOf(fCam.UpperTrimModel, {"VIVICAM 3705", "VIVICAM 3715", "VIVICAM 3705B"})) {
    if (aTag == 0x0200 && count == 12) return 12;
  }
  return aZ;
}

// Table C1: corrections of P or B before Q is computed.
void tMakernoteWalk::CorrectOffsetC1(int64_t aTag, int64_t& P, int64_t& Z, tTagEntry& aEntry,
                                     int64_t S) {
  const int64_t start = aEntry.Start;
  if (fCam.TrimMake == "BenQ") {
    if (fCam.Model == "DC X600") P -= B;
  } else if (fCam.MakeStarts("CASIO")) {
    if (P < 0) {
      P = -(P + 1);
    } else if (OneOf(fCam.TrimModel, {"GV-10", "GV-20"}) && P == 950 && aTag == 0x0015) {
      P = 918;
    } else if (OneOf(fCam.UpperTrimModel, {"EX-Z90", "EX-Z450"}) && P == 2868 &&
               aTag == 0x2002) {
      P = 2874;
    }
  } else if (fCam.Make == "KYOCERA") {
    P += S;
  } else if (fCam.Make == "NIKON") {
    if (aTag == 0x0011) {
      const std::string_view sw = fInfo.TextByName("Software");
      if (sw == "E2100v1.0" || sw == "E3100v1.1") P -= 10;
    }
  } else if (fCam.Make == "PENTAX Corporation") {
    if (aTag == 0x03FE && fCam.TrimModel == "PENTAX Optio WP" && start == 1666 && P == 1568)
      P += 106;
    else if (aTag == 0x03FE && fCam.TrimModel == "PENTAX Optio X" && start == 1544 && P == 1568)
      P -= 16;
  } else if (fCam.TrimMake == "SAMSUNG") {
    if (!fSamsungOnce && fCam.TrimModel == "WB5000/HZ25W" && M == 1142 && P > 1024) {
      B -= 1142;
      fSamsungOnce = true;
    }
  } else if (fCam.UpperMakeStarts("SONY ")) {
    if (aTag == 0x2001) {
      aEntry.Count += 110;
      Z += 110;
      P -= 110;
    }
  }
}

void tMakernoteWalk::CompensateTo(int64_t E, int64_t& P) {
  if (P == E) return;
  B = E - P;
  AddImageError("Makernote corruption, compensating offset with: " + IntToStr(B), 1);
  P += B;
}

// Only entries whose 12 bytes lie in the makernote copy are read, so the scan
// adds no error line; counts too large to be a value are left out.
tStoredValues tMakernoteWalk::StoredValues() const {
  tStoredValues values;
  for (int64_t i = 0; i < N; ++i) {
    const int64_t S = EntriesStart() + 12 * i;
    if (S + 12 > MnSize()) break;
    const int64_t count = fInfo.Get32u(S + 4);
    if (count >= 10000000) continue;
    const int64_t size = int64_t{TypeSizes[TypeCodeOf(fInfo.Get16u(S + 2))]} * count;
    const int64_t offset = fInfo.Get32u(S + 8);
    if (size <= 4 || offset == 0) continue;
    values.Lowest = values.Any ? std::min(values.Lowest, offset) : offset;
    values.End = values.Any ? std::max(values.End, offset + size) : offset + size;
    values.Any = true;
  }
  return values;
}

// Where the first out-of-line value of the directory (stored offset aP)
// begins, for the corrections that put it after the entries (aLead: bytes a
// camera's rule adds before it). The entries are followed by the 4-byte
// next-directory field, which some cameras leave out, so the value begins
// right after the entries or 4 bytes on. Zero bytes there do not prove the
// field: they may be the value's own first bytes. So the data decides first:
// when the directory's values end inside the makernote only if they begin
// right after the entries, they begin there. Else 4 zero bytes are taken as
// the empty field and other bytes as the value itself.
int64_t tMakernoteWalk::FirstValuePosition(int64_t aP, int64_t aLead) const {
  const int64_t rightAfter = DirectoryEnd() + aLead;
  const int64_t pastField = rightAfter + 4;
  const tStoredValues values = StoredValues();
  if (values.Any && values.End >= aP) {
    const int64_t tail = values.End - aP;  // from this value's start to the last value's end
    if (rightAfter + tail <= MnSize() && pastField + tail > MnSize()) return rightAfter;
  }
  return ZeroAt(DirectoryEnd()) ? pastField : rightAfter;
}

// Whether the stored offsets, read with the current base, put the first
// out-of-line value right after the entries or after the next-directory field.
bool tMakernoteWalk::OffsetsPointPastDirectory() const {
  const tStoredValues values = StoredValues();
  if (!values.Any) return false;
  const int64_t first = values.Lowest - M + B;
  return first == DirectoryEnd() || first == DirectoryEnd() + 4;
}

// Table C2: corrections after Q is computed, the first make that matches.
void tMakernoteWalk::CorrectOffsetC2(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart,
                                     int64_t S) {
  if (fCam.UpperMakeStarts("JVC")) {
    if (aTag == 0x0002) {
      CompensateTo(M + FirstValuePosition(P, 0), P);
      Q = P - M;
    }
  } else if (SameText(fCam.Make, "EASTMAN KODAK COMPANY")) {
    if (KodakOffsetFromStart()) Q = P - M;
  } else if (fCam.UpperMakeStarts(" LG EL")) {
    CorrectLgOffset(aTag, P, Q, aStart);
  } else if (fCam.UpperMakeStarts("PENTAX ")) {
    CorrectPentaxOffset(aTag, P, Q);
  } else if (fCam.UpperMakeStarts("SANYO ")) {
    CorrectSanyoOffset(aTag, P, Q, aStart);
  } else if (fCam.UpperMakeStarts("TOSHIBA")) {
    CorrectToshibaOffset(aTag, P, Q, S);
  } else if (fCam.UpperMakeStarts("VIVITAR")) {
    const std::string& tm = fCam.TrimModel;
    if (aTag == 0x0200 && (tm == "DVR310" || tm == "ViviCam 3705")) {
      const int64_t first = tm == "DVR310" ? DirectoryEnd() : FirstValuePosition(P, 4);
      CompensateTo(M + first, P);
      Q = P - M + B;
    }
  }
}

// Kodak models whose offsets count from the makernote start, not the base.
bool tMakernoteWalk::KodakOffsetFromStart() const {
  return OneOf(fCam.UpperTrimModel,
               {"KODAK EASYSHARE M420 ZOOM DIGITAL CAMERA", "KODAK EASYSHARE M420 DIGITAL CAMERA",
                "KODAK P712 ZOOM DIGITAL CAMERA", "KODAK P850 ZOOM DIGITAL CAMERA",
                "KODAK P880 ZOOM DIGITAL CAMERA", "KODAK V1233 ZOOM DIGITAL CAMERA",
                "KODAK V1253 ZOOM DIGITAL CAMERA", "KODAK V1273 ZOOM DIGITAL CAMERA",
                "KODAK Z612 ZOOM DIGITAL CAMERA", "KODAK Z712 IS ZOOM DIGITAL CAMERA",
                "KODAK Z812 IS ZOOM DIGITAL CAMERA", "KODAK Z885 ZOOM DIGITAL CAMERA",
                "KODAK EASYSHARE Z980 DIGITAL CAMERA", "KODAK EASYSHARE Z981 DIGITAL CAMERA",
                "KODAK Z1275 ZOOM DIGITAL CAMERA", "KODAK Z1285 ZOOM DIGITAL CAMERA",
                "KODAK EASYSHARE ZD710 ZOOM DIGITAL CAMERA"});
}

void tMakernoteWalk::RecordCompensation(int64_t aB) {
  B = aB;
  AddImageError("Makernote corruption, compensating offset with: " + IntToStr(B), 1);
}

void tMakernoteWalk::CorrectLgOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart) {
  if (fCam.TrimModel != "A310") return;
  if (aTag == 0x0100 && aStart == 1128 &&
      SliceAt(Segment(), P - 4, 4) == std::string("\xFF\xD8\xFF\xDB", 4)) {
    AddImageError("Makernote corruption, adjusting offset with 12 for tag-0x0100", 1);
    P -= 12;
    Q = P - M;
  } else if (aTag == 0x0200 && P == 1414) {
    P += 34;
    Q = P - M + B;
  } else if (aTag == 0x0204 && P == 1472) {
    P -= 12;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectPentaxOffset(int64_t aTag, int64_t& P, int64_t& Q) {
  if (fCam.TrimModel != "PENTAX Optio 550") return;
  if (aTag == 0x0E00) {
    P = M + H + 2 + 12 * (N - 1) + 16;
    Q = P - M + B;
  } else if (aTag == 0x002E) {
    P -= 94;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectToshibaOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t S) {
  if (fCam.TrimModel != "PDR-3310") return;
  if (aTag == 0x0001) {
    Q = P + S;
    P = Q + M - B;
  } else if (aTag == 0x0E00) {
    P = M + P + S;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectSanyoOffset(int64_t aTag, int64_t& P, int64_t& Q, int64_t aStart) {
  const std::string& tm = fCam.TrimModel;
  switch (aTag) {
    case 0x0100: CorrectSanyo0100(P, Q, aStart); break;
    case 0x0104:
      if (tm == "A5") {
        Q += 8;
        P = M + Q - B;
      }
      break;
    case 0x0200: CorrectSanyo0200(P, Q, aStart); break;
    case 0x0204: CorrectSanyo0204(P, Q, aStart); break;
    case 0x0225:
      if (OneOf(tm, {"C5", "S5"}) && aStart == 1824 && P == 1998) {
        P = 2346;
        Q = P - M + B;
      }
      break;
    case 0x0F00: CorrectSanyo0F00(P, Q, aStart); break;
    default: break;
  }
}

void tMakernoteWalk::CorrectSanyo0100(int64_t& P, int64_t& Q, int64_t aStart) {
  const std::string& tm = fCam.TrimModel;
  if (tm == "J2" && aStart != 1128) {
    RecordCompensation(aStart - 1128);
    P = P - 12 + B;
    Q = P - M;
  } else if (tm == "S5" && aStart != 1488) {
    RecordCompensation(aStart - 1488);
    P = P - 12 + B;
    Q = P - M;
  } else if (tm != "SR05") {
    P -= 12;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectSanyo0200(int64_t& P, int64_t& Q, int64_t aStart) {
  const std::string& tm = fCam.TrimModel;
  if (tm == "AZ3" && P == 1414) {
    P += 46;
    Q = P - M + B;
  } else if (tm == "C4" && aStart == 1140) {
    P = P - 12 + B;
    Q = P - M;
  } else if (OneOf(tm, {"J2", "J4", "S1", "S3", "S4"})) {
    if (aStart == 1140) {
      P += 34;
      Q = P - M + B;
    } else {
      RecordCompensation(aStart - 1140);
      P = P + B + 34;
      Q = P - M;
    }
  } else if (tm == "SR813" && aStart == 934) {
    P += 24;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectSanyo0204(int64_t& P, int64_t& Q, int64_t aStart) {
  const std::string& tm = fCam.TrimModel;
  if (OneOf(tm, {"C4", "J2", "J4", "S1", "S3", "S4"})) {
    if (aStart == 1188) {
      P -= 12;
      Q = P - M + B;
    } else {
      RecordCompensation(aStart - 1188);
      P = P - 12 + B;
      Q = P - M;
    }
  } else if (tm == "SR813" && aStart == 982) {
    P += 24;
    Q = P - M + B;
  }
}

void tMakernoteWalk::CorrectSanyo0F00(int64_t& P, int64_t& Q, int64_t aStart) {
  const std::string& tm = fCam.TrimModel;
  if (tm == "A5") {
    Q += 36;
    P = M + Q - B;
  } else if (tm == "C4" && aStart == 1440) {
    P = P - 12 + B;
    Q = P - M;
  } else if (tm == "SR813" && aStart == 994) {
    P += 24;
    Q = P - M + B;
  }
}

// Table D: a value that extends past the makernote copy.
std::string tMakernoteWalk::ReadPastMakernote(int64_t aTag, int64_t& P, int64_t& Q, int64_t Z,
                                              int32_t i) {
  const std::string label = "Makernote field-" + IntToStr(i + 1);
  const std::string& seg = Segment();
  if (fType == "Kodak-8a") {
    Mark(i, Z, Q, '-', label);
    return SliceAt(seg, T() + P, Z);
  }
  if (fType == "Olympus-1") {
    Mark(i, Z, P - M, '-', label);
    return SliceAt(seg, T() + P, Z);
  }
  if (fType == "Olympus-2") {
    Mark(i, Z, P - M, '-', label);
    return P == Q ? SliceAt(seg, T() + P + B, Z) : SliceAt(seg, P, Z);
  }
  if (fType == "Ricoh-3b") {
    Mark(i, Z, P - M, '-', label);
    return SliceAt(seg, T() + P + B, Z);
  }
  // The value lies where it would in a longer makernote: Q keeps its
  // makernote position, so the routines are told the same place (M + Q) that
  // the bytes are read from, as for a value inside the makernote.
  // The notes below tell the developer which road a value past the makernote
  // took; the value itself is read right, so they are no error of the file.
  if (static_cast<int64_t>(seg.size()) > T() + P + B) {
    if (DebugMode) AddImageError("Needed for debugging, solve problem #10014-" + IntToStr(aTag), 1);
    Mark(i, Z, Q, '-', label);
    return SliceAt(seg, T() + M + Q, Z);
  }
  if (DebugMode) AddImageError("Needed for debugging, solve problem #10015-" + IntToStr(aTag), 1);
  return ReadImageFileSlice(fInfo.Owner, int64_t{fInfo.SegmentFilePos} + T() + M + Q, Z);
}

// Table E: preview and thumbnail locations. A value that is not a number
// leaves that one update out.
void tMakernoteWalk::PreviewBookkeeping(tTagEntry& aEntry, int64_t aTag, int64_t V) {
  if (fInfo.Owner == nullptr) return;
  tImgData& owner = *fInfo.Owner;
  int32_t value = 0;
  const bool isNumber = TryStrToInt(Trim(aEntry.Value()), value);
  if (fCam.UpperMakeStarts("MINOLTA") || fCam.UpperMakeStarts("KONICA ") ||
      fCam.UpperMakeStarts("SANYO ")) {
    switch (aTag) {
      case 0x0081:
        owner.SectionThumbPending = 1;
        owner.SectionThumbOffset = aEntry.Start;
        owner.SectionThumbLength = aEntry.Count;
        if (aEntry.sRaw.empty()) {
          aEntry.sRaw = SliceAt(Mn(), V, 4);
          aEntry.SetValue(IntToStr(aEntry.Start));
        }
        break;
      case 0x0088:
        owner.SectionThumbPending = 1;
        if (isNumber) owner.SectionThumbOffset = value;
        break;
      case 0x0089:
        if (isNumber) owner.SectionThumbLength = value;
        break;
      case 0x00FF:
        // The tag keeps where the camera wrote the makernote. A copy that moved
        // the makernote and rewrote its value offsets keeps the tag too; then the
        // offsets already point at the values and need no compensation.
        if (OffsetsPointPastDirectory()) break;
        B = int64_t{aEntry.Start} - (isNumber ? value : 0) - 6;
        AddImageError("Makernote corruption, compensating offset with: " + IntToStr(B), 1);
        break;
      default: break;
    }
    return;
  }
  const std::string upperModel = UpperCase(fCam.Model);
  if (PCopy(upperModel, 1, 11) == "PENTAX *IST" || PCopy(upperModel, 1, 12) == "PENTAX OPTIO" ||
      PCopy(upperModel, 1, 12) == "PENTAX K100D") {
    if (aTag == 0x0003) {
      if (isNumber) owner.SectionThumbLength = value;
    } else if (aTag == 0x0004) {
      if (isNumber) {
        owner.SectionThumbPending = 1;
        owner.SectionThumbOffset = ToInt32(int64_t{value} + fInfo.SegmentFilePos);
      }
    }
  }
}

void tMakernoteWalk::WalkEntry(int32_t i) {
  tEntryStep s;
  s.i = i;
  ReadEntryHeader(s);
  LookUpEntry(s);
  FillEntry(s);
  CheckEntry(s);
  CountValueBytes(s);
  if (s.Z < 5)
    ReadValueInField(s);
  else
    ReadValueAtOffset(s);
  FinishEntry(s);
}

void tMakernoteWalk::ReadEntryHeader(tEntryStep& s) {
  s.S = EntriesStart() + 12 * int64_t{s.i};
  s.V = s.S + 8;
  const int64_t S = s.S;
  s.Tag = Field16(S, S + 12);
  s.Type = Field16(S + 2, S + 14);
  s.Count = MnSize() > S + 16 ? int64_t{fInfo.Get32u(S + 4)} : SegmentNumber(S + 4, 4);
  Mark(s.i, 2, S + 2, '-');
  Mark(s.i, 4, S + 4, '-');
}

void tMakernoteWalk::LookUpEntry(tEntryStep& s) {
  s.ClampedType = TypeCodeOf(static_cast<int32_t>(s.Type));
  const int32_t row = FindTagIndexByType(static_cast<int32_t>(s.Tag), s.ClampedType, fTable);
  s.Found = row >= 0;
  tTagEntry& e = s.E;
  if (!s.Found) {
    e = DefaultTagEntry();
    e.Tag = static_cast<int32_t>(s.Tag);
    e.sName = "Unknown";
    e.sKey = fType + "-" + HexStr(s.Tag, 4);
    Mark(s.i, 2, s.S, '?', HexStr(s.Tag, 4) + " " + e.sKey);
    LogUnknownTagTemplate(static_cast<int32_t>(s.Tag), e.sKey, fType);
  } else {
    e = tTagEntry(fTable.Row(row));
    Mark(s.i, 2, s.S, '-', Format("0x%.4x ", {s.Tag}) + e.sKey);
  }
}

void tMakernoteWalk::FillEntry(tEntryStep& s) {
  tTagEntry& e = s.E;
  e.SectionCode = scMakernote;
  e.sGroup = fGroup;
  e.SubTag = TagNone;
  e.BigEndian = ResolveByteOrder(e.ByteOrderOverride, fInfo.BigEndian != 0) ? 1 : 0;
  e.FieldType = static_cast<uint16_t>(s.Type);
  if (e.TypeCode == 0) e.TypeCode = s.ClampedType;
  e.Count = static_cast<int32_t>(s.Count);
  e.sRawHex.SetBytes(SliceAt(Mn(), s.V, 4));
  e.Start = ToInt32(M + s.V);
  e.ClearDecoded();
}

void tMakernoteWalk::CheckEntry(tEntryStep& s) {
  tTagEntry& e = s.E;
  const std::string tagName = fType + "-" + HexStr(s.Tag, 4);
  if (!s.Found && (s.Type >= 18 || s.Count > 0xFFFFFF || s.Count < 0)) {
    e.ByteSize = 4;
    e.TypeCode = ftUndefined;
    AddImageError("Error: Makernote-tag " + tagName + " : Corrupt makernote tag", 1);
  }
  if (e.ByteSize == 0) {
    if (s.Type >= 18)
      AddImageError("Error: Makernote-tag " + tagName + " has illegal number format, >15", 1);
    if (s.Count <= 0)
      AddImageError("Error: Makernote-tag " + tagName + " number of components <= 0", 1);
    if (e.TypeCode == 0) e.TypeCode = ftUndefined;
  }
}

// The value's byte count: the row's preset size, else the stored type's size
// times the count as the corrections of table B leave it; a count over 4
// with no pointer is taken as a value in the field.
void tMakernoteWalk::CountValueBytes(tEntryStep& s) {
  const int64_t presetSize = s.E.ByteSize;
  int64_t& Z = s.Z;
  if (presetSize != 0) Z = presetSize;
  else if (s.Count < 0 || s.Count >= 10000000) Z = 4;
  else Z = int64_t{TypeSizes[s.ClampedType]} * s.Count;
  Z = CorrectSize(s.Tag, s.Type, Z, s.E, s.V);
  if (presetSize != 0) Z = presetSize;
  else if (PointsAtSubDirectory(s.E, s.Found, s.Type, s.Count)) SizePointedDirectory(s);

  if (Z > 4 && fInfo.Get32u(s.V) == 0) {
    Z = 4;
    if (!(fCam.UpperTrimMake == "CANON" && s.Tag == 0))
      AddImageError("Makernote corruption, (ByteCount>4) and (Pointer=0), Tag= " + IntToStr(s.Tag),
                    1);
  }
}

// An IFD-typed entry holds the offset of a directory (stored as its other
// offsets are), which lies in the makernote after the makernote's own
// directory: its value is that directory, as the value of an entry of type 7
// is, and is read and walked the same way. Its bytes reach to the end of the
// directory's link, at most to the makernote's end (the walk reads what lies
// past it from the segment). An offset of 0 or one that points elsewhere
// keeps the four offset bytes as the value, and nothing is walked.
void tMakernoteWalk::SizePointedDirectory(tEntryStep& s) {
  const int64_t P = Field32(s.V, s.S + 12);
  const int64_t Q = P - M + B;
  const int64_t extent =
      P == 0 || Q < DirectoryEnd() ? 0 : DirectoryExtent(Mn(), Q, fInfo.BigEndian != 0);
  if (extent == 0) {
    s.Unfollowed = true;
    AddImageError("Error: Makernote-tag " + fType + "-" + HexStr(s.Tag, 4) +
                      " : sub-directory offset outside the makernote, not walked",
                  1);
    return;
  }
  s.Z = std::max<int64_t>(6, std::min(extent, MnSize() - Q));
  // Its bytes are a directory, shown as undefined bytes, not as offsets.
  if (s.E.TypeCode == ftIfd) s.E.TypeCode = ftUndefined;
}

void tMakernoteWalk::ReadValueInField(tEntryStep& s) {
  const int64_t V = s.V;
  const int64_t Z = s.Z;
  int64_t& Q = s.Q;
  Q = V;
  Mark(s.i, 4, V, '.');
  if (s.Tag == 7 && Z == 3 &&
      OneOf(fCam.UpperTrimModel, {"PENTAX OPTIO 30", "PENTAX OPTIO 33WR", "PENTAX OPTIO 43WR",
                                  "PENTAX OPTIO 450", "PENTAX OPTIO 550", "PENTAX OPTIO 555"})) {
    Q = V + 1;
  } else if (fCam.TrimModel == "SIGMA SD9" && s.Tag == 3 && (Z == 3 || Z == 4)) {
    Q = int64_t{fInfo.Get32u(V)} - M;
  }
  Mark(s.i, Z, Q, '-');
  s.E.sRaw = MnSize() > s.S + 12 ? SliceAt(Mn(), Q, Z) : SliceAt(Segment(), Q + M + T(), Z);
}

void tMakernoteWalk::ReadValueAtOffset(tEntryStep& s) {
  ResolveValueOffset(s);
  CompensateLeicaOnce(s);
  CompensateInsideDirectory(s);
  ReadOffsetValue(s);
}

// P, the stored offset as tables C1 and C2 correct it, and Q, the value's
// position in the makernote.
void tMakernoteWalk::ResolveValueOffset(tEntryStep& s) {
  const int64_t tag = s.Tag;
  const int64_t S = s.S;
  const int64_t V = s.V;
  int64_t& P = s.P;
  int64_t& Q = s.Q;
  P = Field32(V, S + 12);
  Mark(s.i, 4, V, '-');
  CorrectOffsetC1(tag, P, s.Z, s.E, S);
  Q = P - M + B;
  if (fCam.Make == "CASIO" && (tag == 0x0E00 || tag == 0x0E01) && Q < 0) {
    P = (M + V) + P - T();
    Q = P;
  }
  if (tag == 0x0E00 && P < S) {
    P = S + P;
    Q = P;
  } else {
    CorrectOffsetC2(tag, P, Q, s.E.Start, S);
  }
}

// Once per walk, the first value of a Leica makernote is expected right after
// the directory.
void tMakernoteWalk::CompensateLeicaOnce(tEntryStep& s) {
  if (fOnce) return;
  fOnce = true;
  if (!fCam.UpperMakeStarts("LEICA")) return;
  const bool dmr = OneOf(fCam.TrimModel, {"R8 - Digital Back DMR", "R9 - Digital Back DMR"});
  const int64_t E = FirstValuePosition(s.P, dmr ? 2 : 0);
  if (s.Q != E) {
    B = M + E - s.P;
    s.P += B;
    s.Q = s.P - M;
    AddImageError("Error: Makernote corruption, compensating offset with: " + IntToStr(B), 1);
  }
}

// A value that would lie inside the directory is moved to the first value
// position, for most makes with an error line.
void tMakernoteWalk::CompensateInsideDirectory(tEntryStep& s) {
  if (s.Q >= H + 12 * N) return;
  const int64_t tag = s.Tag;
  const bool olympusKeep = fCam.UpperMakeStarts("OLYMPUS") && (tag == 0x0207 || tag == 0x0209) &&
                           (s.Q < H || fCam.TrimModel == "C150,D390");
  if (olympusKeep) return;
  const int64_t first = FirstValuePosition(s.P, 0);
  if (fCam.Make == "BenQ") {
    if (fCam.Model == "DC C1460") {
      B = M + first - s.P;
      s.P += B;
      s.Q = s.P - M;
    }
  } else {
    B = M + first - s.P;
    if (fCam.UpperMakeStarts("OLYMPUS") && fCam.TrimModel == "u710,S710") B += 12;
    s.P += B;
    s.Q = s.P - M;
    AddImageError("Error: (" + Format("Tag-0x%.4x", {tag}) +
                      ") Makernote corruption, compensating offset with: " + IntToStr(B),
                  1);
  }
}

void tMakernoteWalk::ReadOffsetValue(tEntryStep& s) {
  tTagEntry& e = s.E;
  const int64_t Z = s.Z;
  e.Start = ToInt32(s.P);
  const std::string label = "Makernote field-" + IntToStr(s.i + 1);
  if (s.Q <= 0) {
    e.sRaw = SliceAt(Segment(), T() + s.P + B, Z);
    Mark(s.i, Z, s.Q, '-', label);
  } else if (s.Q + Z <= MnSize()) {
    e.sRaw = SliceAt(Mn(), s.Q, Z);
    Mark(s.i, Z, s.Q, '-', label);
  } else {
    e.sRaw = ReadPastMakernote(s.Tag, s.P, s.Q, Z, s.i);
  }
}

// Formats the value, runs the row's routines, stores and lists the entry and
// appends its report line.
void tMakernoteWalk::FinishEntry(tEntryStep& s) {
  tTagEntry& e = s.E;
  const int64_t tag = s.Tag;
  e.ByteSize = static_cast<int32_t>(e.sRaw.size());
  e.ClearValue();
  e.SetData(FormatTagValue(e));
  std::string valueText = e.Data();
  if (s.Found && e.TransProc != nullptr && Decode) {
    std::string result;
    if (RunValueRoutine(fInfo, e, valueText, s.Q, tag, result)) {
      e.SetDecoded(result);
      valueText = result;
    }
  }
  const bool shown = !SameText(e.sKey, "NOPRINT");
  if (shown) {
    fInfo.AddTag(e);
    ExifViewList.AddTagRecord(2, e);
  }
  bool ranSubRecord = false;
  if (s.Found && e.SubDecodeProc != nullptr && !s.Unfollowed) {
    std::string result;
    if (RunSubRecordRoutine(fInfo, e, fType + Format("-0x%.4x", {tag}), valueText, M + s.Q, B,
                            tag, e.Count, result)) {
      e.SetDecoded(result);
    }
    ranSubRecord = true;
  }
  if (!ranSubRecord && e.sRaw.size() > 4 && e.Value() == e.Decoded()) {
    e.SetValue(BytesToText(valueText, 50) + " [raw: " + BytesToHex(e.sRaw, " ", 16) + "]");
    e.SetDecoded(e.Value());
  }
  PreviewBookkeeping(e, tag, s.V);
  if (shown) AppendTraceLine(fInfo.sMakernoteReport, "\r\n", e);
}

// A Canon makernote ends with a footer: a TIFF byte-order mark, 42 and the
// offset the makernote had when the camera wrote it. A program that moved
// the makernote without rewriting its offsets leaves the footer as it was, so
// the difference to the makernote's offset now is what every stored offset is
// off by.
void tMakernoteWalk::CompensateCanonFooter() {
  if (fType != "Canon" || MnSize() < 8) return;
  const std::string footer = SliceAt(Mn(), MnSize() - 8, 8);
  const bool intel = footer.compare(0, 4, std::string("II*\0", 4)) == 0;
  if (!intel && footer.compare(0, 4, std::string("MM\0*", 4)) != 0) return;
  const int64_t written = BytesToUInt(footer.substr(4), !intel);
  if (written == M) return;
  B += M - written;
  AddImageError("Error: Makernote corruption, compensating offset with: " + IntToStr(B), 1);
}

void tMakernoteWalk::NextDirectory() {
  const int64_t pos = DirectoryEnd();
  const int64_t next = Field32(pos, pos + 4);
  if (next != 0) return;
  Mark(255, 4, pos, '-', "Next IFD");
  tTagEntry e = NoNextIfdEntry(TagNextIfd, TagNone, ToInt32(pos + M), fGroup);
  ListDebugRow(e);
}

void tMakernoteWalk::Run() {
  fInfo.sMakernoteType = fType;
  fInfo.MakernoteHeaderLength = ToInt32(H);
  tSectionScope scope(fInfo, fReq.Data, fInfo.BigEndian);
  if (fType == "Sony-6") fInfo.BigEndian = PCopy(Mn(), 13, 2) == "MM" ? 1 : 0;
  // A Nikon-3 makernote names its byte order in its own TIFF header, which a
  // program that rewrote the EXIF block in the other order leaves as it was.
  if (fType == "Nikon-3") {
    const std::string order = PCopy(Mn(), 11, 2);
    if (order == "MM" || order == "II") fInfo.BigEndian = order == "MM" ? 1 : 0;
  }
  EnsureMakernoteMarker(fInfo, MnSize());
  Mark(255, H, 0, '-', "Makernote");
  ExifViewList.AddSubSect("Makernote: vendor specific", fType);
  fInfo.sMakernoteReport = MakernoteHeaderLine(fType);
  try {
    HeaderRow();
    N = fInfo.Get16u(std::max<int64_t>(H, 0));
    Mark(255, 2 + G, H, '-', "Makernote field count");
    CorrectCount();
    if (N > 255) {
      fInfo.BigEndian = fInfo.BigEndian ? 0 : 1;
      N /= 256;
      AddImageError("Error: Problems with makernote data, changing byte order", 1);
    }
    CompensateCanonFooter();
    DirectoryRow();
    if (MnSize() < N) {
      AddImageError("Error: Not enough datawords in MakerNote", 1);
    } else {
      for (int32_t i = 0; i < N && !WorkBoundReached(); ++i) WalkEntry(i);
    }
    NextDirectory();
  } catch (const std::exception& ex) {
    AddDetectedError(ex);
    try {
      HexDumpToFile("_MakerNote_error.a2", fInfo.Owner ? fInfo.Owner->sFileName : std::string(),
                    Mn());
    } catch (const std::exception&) {
      // A dump that cannot be written leaves the error line as the record.
    }
  }
  if (fInfo.MakernoteMarker) DumpCoverageMap(fInfo, *fInfo.MakernoteMarker, ".rMaker", Mn(), M);
}

}  // namespace

void tImageInfo::ProcessMakernoteDir(const tDecodeRequest& aReq) {
  tRecordWalkScope records;  // its entries that share one record decode it once
  tMakernoteWalk(*this, aReq).Run();
}
