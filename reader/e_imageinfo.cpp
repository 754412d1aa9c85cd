#include "reader/e_imageinfo.h"

#include "core/e_routines.h"

#include <algorithm>
#include <cmath>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_tagvalue.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "core/e_trans.h"
#include "core/e_walked.h"
#include "makernotes/e_registry.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/e_imgdata.h"
#include "reader/e_lookup.h"
#include "reader/e_sensor_size.h"
#include "reader/e_user_comment.h"
#include "segments/IPTC_tables.h"
#include "segments/e_iim_charset.h"

namespace {
// Points aSlot at aValue for the scope's lifetime and then back at what it
// pointed to before, on every exit, exceptions included, so that it never
// outlives aValue (the decoded text an entry's trace line shows).
template <class T>
class tPointerScope {
 public:
  tPointerScope(T*& aSlot, T& aValue) : fSlot(aSlot), fWas(aSlot) { fSlot = &aValue; }
  ~tPointerScope() { fSlot = fWas; }
  tPointerScope(const tPointerScope&) = delete;
  tPointerScope& operator=(const tPointerScope&) = delete;

 private:
  T*& fSlot;
  T* fWas;
};

constexpr int64_t kLinkLimit = 25000000;  // next-IFD and thumbnail offsets above this are ignored
const char* const kExifHeading = "-- EXIF-Data -";

struct tKindInfo {
  std::string Caption;
  TagSectionCode SectionCode;
  const char* Heading;  // nullptr: no heading
  bool ToThumbReport;
};

tKindInfo KindInfo(uint8_t aKind, const std::string& aName) {
  switch (aKind) {
    case dkExifTag: return {"Exif IFD-0", scIfd0, kExifHeading, false};
    case dkExifOffset: return {"Exif IFD-Exif", scExif, kExifHeading, false};
    case dkInterop: return {"Exif IFD-Interop", scInterop, kExifHeading, false};
    case dkSubIFD: return {"Exif Sub-IFD", scExif, kExifHeading, false};
    case dkGpsTag: return {"Exif IFD-GPS", scGps, kExifHeading, false};
    case dkThumbTag: return {"Exif IFD-1", scIfd1, "-- Thumbnail Data -", true};
    case dkApp03tag: case dkApp03Spec: case dkApp03Border:
      return {"APP03", scApp03, "-- APP3 Segment Data -", false};
    default:
      if (SameText(aName, "EXIF")) return {"Exif IFD-0", scIfd0, kExifHeading, false};
      return {"Exif Undefined", scUndefined, nullptr, false};
  }
}

// Restores the byte order of an object on every exit of a directory walk.
struct tByteOrderGuard {
  tAppSectionBaseClass& Obj;
  uint8_t Saved;
  explicit tByteOrderGuard(tAppSectionBaseClass& aObj) : Obj(aObj), Saved(aObj.BigEndian) {}
  ~tByteOrderGuard() { Obj.BigEndian = Saved; }
};
}  // namespace

tImageInfo::tImageInfo(tImgData* aOwner) : Owner(aOwner) { NameTagTablesOnDemand(true); }

tImageInfo::~tImageInfo() = default;

void tImageInfo::SetMake(std::string_view aMake) {
  sMake = std::string(aMake.substr(0, 32));
  SetCurrentCamera(sMake, sModel);
}

void tImageInfo::SetModel(std::string_view aModel) {
  sModel = std::string(aModel.substr(0, 64));
  SetCurrentCamera(sMake, sModel);
}

double tImageInfo::ValueAsFloat(const std::string& aRaw, uint8_t aTypeCode) const {
  const bool be = BigEndian != 0;
  auto ratio = [](double aNum, double aDen) {
    if (aNum < 1 || aDen == 0) return 0.0;
    return aNum / aDen;
  };
  switch (aTypeCode) {
    case ftByte: case ftShort: case ftLong:
      return static_cast<double>(BytesToUInt(aRaw, be));
    case ftSByte: case ftSShort: case ftSLong:
      return static_cast<double>(BytesToInt(aRaw, be));
    case ftRational:
      return ratio(static_cast<double>(BytesToUInt(PCopy(aRaw, 1, 4), be)),
                   static_cast<double>(BytesToUInt(PCopy(aRaw, 5, 4), be)));
    case ftSRational:
      return ratio(static_cast<double>(BytesToInt(PCopy(aRaw, 1, 4), be)),
                   static_cast<double>(BytesToInt(PCopy(aRaw, 5, 4), be)));
    case ftURatio32:
      return ratio(static_cast<double>(BytesToUInt(PCopy(aRaw, 1, 2), be)),
                   static_cast<double>(BytesToUInt(PCopy(aRaw, 3, 2), be)));
    case ftSRatio32:
      return ratio(static_cast<double>(BytesToInt(PCopy(aRaw, 1, 2), be)),
                   static_cast<double>(BytesToInt(PCopy(aRaw, 3, 2), be)));
    case ftSingle: case ftDouble:
      // Stored in the section's byte order like every other number.
      return RawToFloat(aRaw, aTypeCode, be);
    default:
      return 0;
  }
}

int32_t tImageInfo::FindExifTagByName(std::string_view aName) const {
  const tTagTable& t = ExifTable;
  for (int32_t i = 0; i <= 283 && i <= t.LastIndex; ++i)
    if (SameText(t.Rows[i].sName, aName)) return i;
  return -1;
}

void tImageInfo::EnqueueDirectory(int32_t aTag, int64_t aOffset, const std::string& aName,
                                  uint8_t aKind, int64_t aLength) {
  // A directory already walked or already waiting is not walked again, so
  // pointer loops and repeated pointers cannot multiply the work.
  auto same = [&](const oJob& j) { return j.DirOffset == aOffset; };
  bool seen = false;
  bool makernotePending = false;
  for (auto it = fProcessed.rbegin(); it != fProcessed.rend() && !seen; ++it) seen = same(*it);
  for (const oJob& j : fPending) {
    seen = seen || same(j);
    makernotePending = makernotePending || j.DirKind == dkMakerNoteTag;
  }
  if (seen) {
    if (fShownDecoded != nullptr)
      *fShownDecoded = "Warning : pointer references an already processed directory";
    return;
  }
  // A makernote job decodes the makernote kept when it runs: a second one
  // queued before it would decode that makernote once more.
  if (aKind == dkMakerNoteTag && makernotePending) return;
  if (aOffset < 0 || aOffset > INT32_MAX) return;
  oJob job;
  job.Tag = aTag;
  job.DirOffset = static_cast<int32_t>(aOffset);
  job.DirLength = static_cast<int32_t>(std::clamp<int64_t>(aLength, INT32_MIN, INT32_MAX));
  job.DirKind = aKind;
  job.sDirName = aName;
  fPending.push_back(std::move(job));
}

void tImageInfo::RunJobs() {
  while (!fPending.empty() && !WorkBoundReached()) {
    oJob job = std::move(fPending.front());
    fPending.pop_front();
    fProcessed.push_back(job);
    if (job.DirKind == dkMakerNoteTag) {
      MakernoteFound = RunMakernoteJob(*this) ? 1 : 0;
      fMakernoteIdentified = true;
    } else if (job.DirKind == dkIptcNaa) {
      ProcessIptcNaa(job.DirOffset, job.sDirName, job.DirLength);
    } else {
      ProcessExifDir(2, job.DirOffset, job.sDirName, job.DirKind, job.DirLength);
    }
  }
}

void tImageInfo::ProcessExifDir(int32_t aLevel, int64_t aDirStart, const std::string& aName,
                                uint8_t aKind, int64_t aDirLength) {
  const bool topLevel = aLevel == 1 && !fWalking;
  // The records of the whole walk, its queued directories and makernote
  // included, are decoded once each.
  tRecordWalkScope records;
  if (topLevel) BeginTopLevelWalk(aDirStart, aName, aKind, aDirLength);
  struct tListsGuard {
    tImageInfo& Info;
    bool Own;
    ~tListsGuard() {
      if (Own) {
        Info.fPending.clear();
        Info.fProcessed.clear();
        Info.fWalking = false;
      }
    }
  } listsGuard{*this, topLevel};

  WalkDirectory(aDirStart, aName, aKind, aDirLength);

  if (topLevel) {
    RunJobs();
    // TIFF-based files have no IFD1 to look for, also when a JPEG offset tag is set.
    // IFD1 may lie anywhere in the block, in front of IFD0 too: it is checked
    // against the whole block, as every other directory is.
    if (!IsTiffFile && Ifd1ThumbOffset > 0 && Ifd1ThumbOffset < kLinkLimit &&
        GetBytes(TiffOffset + int64_t{Ifd1ThumbOffset}, 4) != "\xFF\xD8\xFF\xDB") {
      ProcessExifDir(2, Ifd1ThumbOffset, "Thumbnail", dkThumbTag, aDirLength);
    }
  }
}

tDirectoryHead JudgeDirectory(std::string_view aData, int64_t aTiffOffset, int64_t aDirStart,
                              int64_t aDirLength, bool aBigEndian) {
  tDirectoryHead head;
  const int64_t size = static_cast<int64_t>(aData.size());
  const int64_t dirPos = aTiffOffset + aDirStart;
  if (aDirStart < 0 || size < dirPos) return head;
  // A count read from the header's own bytes (its order mark, its 42, its
  // IFD0 offset) is no directory, whatever entries it would seem to give.
  constexpr int64_t kTiffHeaderSize = 8;
  if (aDirStart < kTiffHeaderSize) {
    head.Verdict = tDirectoryHead::kInsideHeader;
    return head;
  }
  head.Verdict = tDirectoryHead::kIllegallySized;
  if (dirPos + 2 > size) return head;
  const auto count = [&](bool aBig) { return int64_t{BytesToUInt(aData.substr(static_cast<size_t>(dirPos), 2), aBig)}; };
  head.Count = count(aBigEndian);
  if (head.Count == 0xD8FF || head.Count == 0xFFD8) {
    head.Verdict = tDirectoryHead::kJpegData;
    return head;
  }
  if (head.Count > 255) {
    head.OrderFlipped = true;
    head.Count = count(!aBigEndian);
  }
  // The entries must fit the length taken as available, counted from the
  // TIFF header's start, and lie inside the data, counted from the directory.
  const int64_t entriesSize = 2 + 12 * head.Count;
  if (aTiffOffset + entriesSize <= aDirLength && dirPos + entriesSize <= size)
    head.Verdict = tDirectoryHead::kWalked;
  return head;
}

std::string DirectoryFault(const tDirectoryHead& aHead, const std::string& aName, int64_t aDirStart) {
  switch (aHead.Verdict) {
    case tDirectoryHead::kPastData: return "Error: Illegally sized directory: DirStart>DataBuff";
    case tDirectoryHead::kInsideHeader:
      return "Error: Illegally placed directory \"" + aName + "\": its offset " + IntToStr(aDirStart) +
             " lies inside the TIFF header";
    case tDirectoryHead::kIllegallySized: return "Error: Illegally sized directory \"" + aName + "\"";
    default: return std::string();
  }
}

// The top-level walk owns the job lists; its own directory counts as processed.
void tImageInfo::BeginTopLevelWalk(int64_t aDirStart, const std::string& aName, uint8_t aKind,
                                   int64_t aDirLength) {
  fWalking = true;
  fProcessed.clear();
  fPending.clear();
  fReadFacts = 0;
  fMakernoteIdentified = false;
  fSummaryExifIfd = {-1, -1};
  fEarlierExifIfds.clear();
  oJob first;
  first.DirOffset = static_cast<int32_t>(std::clamp<int64_t>(aDirStart, 0, INT32_MAX));
  first.DirLength = static_cast<int32_t>(std::clamp<int64_t>(aDirLength, INT32_MIN, INT32_MAX));
  first.DirKind = aKind;
  first.sDirName = aName;
  fProcessed.push_back(first);
}

// One directory: its entry count (flipping the byte order when it reads too
// large), its checks, its entries and its next-directory link.
void tImageInfo::WalkDirectory(int64_t aDirStart, const std::string& aName, uint8_t aKind,
                               int64_t aDirLength) {
  tByteOrderGuard orderGuard(*this);
  const tKindInfo kind = KindInfo(aKind, aName);
  std::string& report = kind.ToThumbReport ? sThumbnailReport : sExifReport;
  if (kind.Heading != nullptr && report.empty()) report = PadRight(kind.Heading, 40, '-');

  const int64_t dirPos = TiffOffset + aDirStart;
  const tDirectoryHead head = JudgeDirectory(sSectionData, TiffOffset, aDirStart, aDirLength, BigEndian != 0);
  if (head.Verdict == tDirectoryHead::kPastData || head.Verdict == tDirectoryHead::kInsideHeader) {
    AddImageError(DirectoryFault(head, aName, aDirStart), 1);
    return;
  }
  if (head.Verdict == tDirectoryHead::kJpegData) return;
  tBufferMarker& map = EnsureSectionMarker("ExifObj");
  if (head.OrderFlipped) BigEndian = BigEndian ? 0 : 1;
  const int64_t n = Get16u(dirPos);  // a count cut by the data's end is said by the reader
  map.DoneExpl(255, 2, static_cast<int32_t>(dirPos), aName + " field count", '-');
  if (FullTrace) TraceDirectoryRow(report, aName, kind.Caption, kind.SectionCode, aDirStart, n);
  if (head.Verdict == tDirectoryHead::kIllegallySized) {
    AddImageError(DirectoryFault(head, aName, aDirStart), 1);
    return;
  }

  const int64_t linkPos = aDirStart + 2 + 12 * n;  // TIFF-relative
  if (aKind == dkExifTag && Ifd1ThumbOffset == 0 && !IsTiffFile) {
    const int64_t v = Get32u(TiffOffset + linkPos);
    Ifd1ThumbOffset = static_cast<int32_t>(v);
    Ifd1ThumbLength = static_cast<int32_t>(
        std::clamp<int64_t>(aDirLength - TiffOffset - v, INT32_MIN, INT32_MAX));
    map.DoneExpl(255, 4, static_cast<int32_t>(TiffOffset + linkPos),
                 v < 1 ? "adress=0" : "Thumb start adress", '-');
  }

  ExifViewList.AddSubSect(aName, " ");
  const bool exifIfd = aKind == dkExifOffset && n > 0;
  if (exifIfd) BeginExifIfd();
  for (int32_t i = 0; i < n && !WorkBoundReached(); ++i)
    ProcessEntry(i, aDirStart + 2 + 12 * int64_t{i}, aKind, aName, kind.Caption,
                 kind.SectionCode, aDirLength);
  if (exifIfd) fSummaryExifIfd.second = Count();
  AddNextDirectoryRow(report, kind.Caption, kind.SectionCode, linkPos, map);
}

// The directory's own row, with the FullTrace option.
void tImageInfo::TraceDirectoryRow(std::string& aReport, const std::string& aName,
                                   const std::string& aCaption, TagSectionCode aSectionCode,
                                   int64_t aDirStart, int64_t aCount) {
  tTagEntry aside;
  tTagEntry& dir = InPlaceOrAside(aside);
  dir.Tag = TagDirectory;
  dir.sName = dir.sKey = aName;
  dir.Start = static_cast<int32_t>(aDirStart);
  dir.sRaw = GetBytes(TiffOffset + aDirStart, 2);
  dir.ByteSize = 2;
  dir.SetValue(IntToStr(aCount));
  dir.SetDecoded(Format("Directory %d entries", {aCount}));
  dir.Count = 1;
  dir.FieldType = 3;
  dir.TypeCode = ftShort;
  dir.sGroup = aCaption;
  dir.SectionCode = aSectionCode;
  AppendTraceLine(aReport, "\r\n", dir);
}

// The next-directory link at TIFF-relative aLinkPos, when it lies in the data.
void tImageInfo::AddNextDirectoryRow(std::string& aReport, const std::string& aCaption,
                                     TagSectionCode aSectionCode, int64_t aLinkPos,
                                     tBufferMarker& aMap) {
  if (TiffOffset + aLinkPos + 4 > static_cast<int64_t>(sSectionData.size())) return;
  const int64_t v = Get32u(TiffOffset + aLinkPos);
  // A link past the limit is marked but neither stored nor traced.
  const bool listed = v < kLinkLimit;
  tTagEntry aside;
  tTagEntry& next = listed ? InPlaceOrAside(aside) : (aside = DefaultTagEntry());
  next.Tag = TagNextIfd;
  next.sName = next.sKey = "Next IFD";
  next.Start = static_cast<int32_t>(aLinkPos);
  next.sRaw = GetBytes(TiffOffset + aLinkPos, 4);
  next.ByteSize = 4;
  next.Count = 1;
  next.FieldType = 4;
  next.TypeCode = ftLong;
  next.sGroup = aCaption;
  next.SectionCode = aSectionCode;
  if (v == 0) {
    next.SetValue("0");
    next.SetDecoded("no next");
    next.SetData("00 00 00 00");
  } else {
    next.SetValue(IntToStr(v));
  }
  aMap.DoneExpl(255, 4, static_cast<int32_t>(TiffOffset + aLinkPos), "Next IFD, 0 = no next",
                '-');
  if (listed) AppendTraceLine(aReport, "\r\n", next);
}

tTagEntry& tImageInfo::InPlaceOrAside(tTagEntry& aAside) {
  if (tTagEntry* slot = NewTag()) return *slot;
  aAside = DefaultTagEntry();
  return aAside;
}

// What the steps of one directory entry share: where it lies, what directory
// it belongs to, and what the earlier steps worked out.
struct tImageInfo::tEntryWalk {
  tBufferMarker& Map;
  int32_t Index;
  int64_t EntryPos;  // TIFF-relative
  int64_t E;         // position in the section data
  uint8_t Kind;
  const std::string& Name;
  const std::string& Caption;
  TagSectionCode SectionCode;
  int64_t DirLength;
  int32_t Tag = 0;
  int64_t Count = 0;
  int64_t Size = 0;
  int64_t ValuePos = 0;     // TIFF-relative
  bool ValueReads = false;  // the whole value lies inside the data
  tTagEntry* Slot = nullptr;
  tTagEntry Aside;
};

void tImageInfo::ProcessEntry(int32_t aIndex, int64_t aEntryPos, uint8_t aKind,
                              const std::string& aName, const std::string& aCaption,
                              TagSectionCode aSectionCode, int64_t aDirLength) {
  tEntryWalk w{*SectionMarker, aIndex,       aEntryPos, TiffOffset + aEntryPos, aKind,
               aName,          aCaption,     aSectionCode, aDirLength};
  w.Tag = Get16u(w.E);
  TakeEntrySlot(w);
  // Takes the slot back when the entry is not finished (NOPRINT, an exception).
  struct tSlotGuard {
    tResultTagArray* Owner;
    ~tSlotGuard() {
      if (Owner != nullptr) Owner->DropLastTag();
    }
  } slotGuard{w.Slot != nullptr ? this : nullptr};
  tTagEntry& entry = w.Slot != nullptr ? *w.Slot : w.Aside;
  NameUnknownEntry(entry, w.Tag);
  ReadEntryHeader(w, entry);
  SizeEntryValue(w, entry);
  ReadEntryValue(w, entry);
  fLayout.AddValue({w.EntryPos, w.ValuePos, w.Size, w.Tag, w.Kind, entry.FieldType});
  tRoutineContext ctx{Owner, this, this};
  RunEntryRoutine(ctx, entry, w.Tag);

  if (SameText(entry.sKey, "NOPRINT")) return;
  // The entry is final here: the rest reads the stored one (which later entries
  // never move). A full array leaves it aside.
  slotGuard.Owner = nullptr;
  const tTagEntry& item =
      w.Slot != nullptr ? *w.Slot : AddTag(std::move(w.Aside)) ? Tags.back() : w.Aside;
  ExifViewList.AddTagRecord(2, item);

  std::optional<std::string> shown = RunEntrySubRecord(ctx, item, w.Tag);
  const tPointerScope<std::optional<std::string>> current(fShownDecoded, shown);
  if (item.SubDirKind != 0)
    EnqueueDirectory(w.Tag, Get32u(TiffOffset + int64_t{item.Start}), item.sKey,
                     item.SubDirKind, w.DirLength);
  KeepThumbAndComment(w, item);
  KeepSpecialTag(w, item);
  TraceEntry(w.Kind, item, shown);
}

void tImageInfo::TakeEntrySlot(tEntryWalk& w) {
  // The entry is built in the result array's own slot (a move of a whole entry
  // costs more than its filling), unless a value routine will run on it: a
  // routine may add entries of its own, which come before this one, so such an
  // entry is built aside and moved in after it, as is one that meets a full
  // array (which says so only then).
  w.Slot = Count() < kCapacity
               ? NewTagFrom([&] { return LookupExifTag(w.Tag, w.Kind); })
               : nullptr;
  if (w.Slot == nullptr) {
    w.Aside = LookupExifTag(w.Tag, w.Kind);
  } else if (w.Slot->TransProc != nullptr && Decode) {
    w.Aside = std::move(*w.Slot);
    DropLastTag();
    w.Slot = nullptr;
  }
}

void tImageInfo::NameUnknownEntry(tTagEntry& entry, int32_t aTag) {
  if (!entry.sName.empty() && entry.sName != "Unknown") return;
  WriteTrace(Format("ProcessExifDir Tag: 0x%4x unknown, %s ",
                    {int64_t{aTag}, Owner != nullptr ? Owner->sFileName : std::string()}));
  entry.sName = "Unknown";
  if (entry.sKey.empty()) {
    entry.sKey = "Exif-" + HexStr(aTag, 4);
    LogUnknownTagTemplate(aTag, entry.sKey, "Exif");
  }
}

void tImageInfo::ReadEntryHeader(tEntryWalk& w, tTagEntry& entry) {
  w.Map.DoneExpl(w.Index, 2, static_cast<int32_t>(w.E), entry.sKey, '-');
  w.Map.DoneExpl(w.Index, 6, static_cast<int32_t>(w.E + 2), "", '-');

  entry.SectionCode = w.SectionCode;
  entry.sGroup = w.Caption;
  entry.SubTag = -1;
  entry.BigEndian = BigEndian;
  entry.FieldType = Get16u(w.E + 2);
  if (entry.TypeCode == ftUnknown) entry.TypeCode = TypeCodeOf(entry.FieldType);
  w.Count = Get32u(w.E + 4);
  entry.Count = static_cast<int32_t>(w.Count);
}

// The value's size: a row's preset size, the fixes by tag, the stored type's
// size times the count, then the makernote length fixes of some models.
void tImageInfo::SizeEntryValue(tEntryWalk& w, tTagEntry& entry) {
  w.Size = PresetEntrySize(w, entry);
  // The value field, read in place (as GetBytes reads it, shorter near the end).
  const std::string_view data(sSectionData);
  entry.sRawHex.SetBytes(data.substr(std::min(static_cast<size_t>(w.E + 8), data.size()), 4));
  if (w.Size == 0) w.Size = int64_t{TypeSizes[ClampFieldType(entry.FieldType)]} * w.Count;
  FixMakernoteSize(w);
}

int64_t tImageInfo::PresetEntrySize(const tEntryWalk& w, tTagEntry& entry) {
  const int32_t tag = w.Tag;
  int64_t size = entry.ByteSize;  // a row's preset size counts as set
  if (tag != 0) {
    if (tag == 0x010E && w.Count == 0) size = 32;
    if (tag == 0x010F && entry.FieldType == 32) {
      entry.FieldType = 2;
      entry.TypeCode = ftAscii;
    }
    if (tag == 0x8298 && w.Count == 0 && StartsWith(sModel, "DC210 Zoom (")) size = 128;
  } else if ((entry.TypeCode == 0 || entry.TypeCode == 18) && w.Count == 0) {
    entry.sKey = "NoPrint";
    size = 4;
    AddImageError("Error: Exif tag-0x0000 corrupt, skipped", 1);
  }
  if (size == 0) {
    if (entry.FieldType > 17) {
      size = 4;
      AddImageError("Error: Tag-" + w.Caption + "-" + HexStr(tag, 4) +
                        " has illegal number format, >17", 1);
    } else if (w.Count < 1) {
      size = 4;
      AddImageError("Error: Tag-" + w.Caption + "-" + HexStr(tag, 4) +
                        " number of components = 0", 1);
    }
  }
  return size;
}

void tImageInfo::FixMakernoteSize(tEntryWalk& w) const {
  int64_t& size = w.Size;
  if (w.Tag == 0x927C) {
    if ((size == 1 && StartsWith(sModel, "HP PhotoSmart C")) ||
        (size == 5 && (StartsWith(sModel, "HP Photosmart M") || StartsWith(sModel, "HP PhotoSmart R"))))
      size = 1000;
    else if (size == 4 && StartsWith(sModel, "SGH-T749"))
      size = 200;
    else if (size == 1 && StartsWith(sModel, "SPH-V7800"))
      size = 500;
  } else if (w.Tag == 0x92D6 && size == 0 && StartsWith(sModel, "HP PhotoSmart C812 ")) {
    size = 1000;
  }
}

// The value's position (in the entry, or where its offset points), its bytes
// and its formatted text.
void tImageInfo::ReadEntryValue(tEntryWalk& w, tTagEntry& entry) {
  tBufferMarker& map = w.Map;
  const int64_t size = w.Size;
  int64_t valuePos;  // TIFF-relative
  if (size < 5) {
    valuePos = w.EntryPos + 8;
    map.DoneExpl(w.Index, 4, static_cast<int32_t>(w.E + 8), "", '.');
    map.DoneExpl(w.Index, static_cast<int32_t>(size), static_cast<int32_t>(w.E + 8), "", '-');
  } else {
    valuePos = Get32u(w.E + 8);
    if (w.Tag == 0x927C && valuePos == 536 && UpperCase(Trim(sModel)) == "MD511Z3") valuePos = 916;
    map.DoneExpl(w.Index, 4, static_cast<int32_t>(w.E + 8), "", '-');
    // The label is built only for a map that keeps it.
    if (map.Recording() && TiffOffset + valuePos <= INT32_MAX)
      map.DoneExpl(w.Index, static_cast<int32_t>(std::min<int64_t>(size, INT32_MAX)),
                   static_cast<int32_t>(TiffOffset + valuePos),
                   w.Name + " field-" + IntToStr(w.Index + 1), '-');
  }
  w.ValuePos = valuePos;
  entry.Start = static_cast<int32_t>(valuePos);
  entry.sRaw = GetBytes(TiffOffset + valuePos, size);
  // The value reads when the read got all its bytes: it lies inside the data.
  w.ValueReads = static_cast<int64_t>(entry.sRaw.size()) == size;
  entry.ByteSize = static_cast<int32_t>(entry.sRaw.size());
  entry.ClearValue();
  entry.SetData(FormatTagValue(entry));
}

void tImageInfo::RunEntryRoutine(tRoutineContext& aCtx, tTagEntry& entry, int32_t aTag) {
  if (entry.TransProc != nullptr && Decode) {
    if (entry.ByteSize > 0) {
      std::string result;
      if (RunValueRoutine(aCtx, entry, entry.Data(), entry.Start, static_cast<uint16_t>(aTag),
                          result))
        entry.SetDecoded(result);
    } else {
      entry.SetDecoded("-");
    }
    entry.SetData(entry.Decoded());
  } else {
    // A routine's formatted text is only its input (a formula such as
    // "exp(-5/1*ln(2)) |expotimeround |"): with the routine not run, the
    // entry's data is its stored value, as its report line shows it.
    entry.SetData(BytesToText(entry.TransProc != nullptr ? entry.Value() : entry.Data(), 60));
    if (TrimView(entry.Decoded()).empty()) entry.SetDecoded(entry.Data());
  }
}

// What the trace line shows in place of the decoded text: the sub-record's
// text, or (set while the pointer is queued) a warning about a repeated
// pointer; the stored entry keeps its own.
std::optional<std::string> tImageInfo::RunEntrySubRecord(tRoutineContext& aCtx,
                                                         const tTagEntry& item, int32_t aTag) {
  std::optional<std::string> shown;
  if (item.SubDecodeProc != nullptr) {
    std::string result;
    if (RunSubRecordRoutine(aCtx, item, Format("0x%.4x", {int64_t{aTag}}), item.Data(),
                            item.Start, 0, static_cast<uint16_t>(aTag),
                            static_cast<uint16_t>(item.Count), result))
      shown = std::move(result);
  }
  return shown;
}

bool tImageInfo::LiesInData(int64_t aPos, int64_t aCount) const {
  return aPos >= 0 && aCount >= 0 &&
         TiffOffset + aPos + aCount <= static_cast<int64_t>(sSectionData.size());
}

bool tImageInfo::Keeps(tKeptFact aFact, bool aReads) {
  const auto bit = static_cast<uint16_t>(1u << aFact);
  if (!aReads) return (fReadFacts & bit) == 0;
  fReadFacts |= bit;
  return true;
}

bool tImageInfo::NamesCamera(uint8_t aKind, const std::string& aCurrent) const {
  if (aKind == dkExifTag || aKind == dkApp03tag || aKind == dkApp03Spec || aKind == dkApp03Border)
    return true;
  return aCurrent.empty() && !fMakernoteIdentified;
}

void tImageInfo::BeginExifIfd() {
  tExifIfdFacts& before = fBeforeExifIfd;
  if (fSummaryExifIfd.first < 0) {
    before.PhotoDateLength = static_cast<uint8_t>(sPhotoDate.copy(before.PhotoDate.data(), 20));
    before.Flash = Flash;
    before.Width = ImageWidth;
    before.Height = ImageHeight;
    before.WidthPos = WidthValuePos;
    before.HeightPos = HeightValuePos;
  } else {
    // A later Exif directory stands in for the earlier: what that one gave
    // the summaries is taken back, so that nothing of it mixes with this one's.
    fEarlierExifIfds.push_back(fSummaryExifIfd);
    sPhotoDate.assign(before.PhotoDate.data(), before.PhotoDateLength);
    Flash = before.Flash;
    ImageWidth = before.Width;
    ImageHeight = before.Height;
    WidthValuePos = before.WidthPos;
    HeightValuePos = before.HeightPos;
  }
  // Open until the directory's walk ends (an exception ends the whole walk,
  // and this one is then the last).
  fSummaryExifIfd = {Count(), INT32_MAX};
}

const tTagEntry* tImageInfo::EntryPassingOverEarlier(std::string_view aName) const {
  // The earlier directories' ranges are in walk order, so one pass over the
  // entries steps through them.
  auto range = fEarlierExifIfds.begin();
  const auto end = fEarlierExifIfds.end();
  int32_t i = 0;
  for (const tTagEntry& e : Tags) {
    while (range != end && i >= range->second) ++range;
    const bool passedOver = range != end && i >= range->first;
    if (!passedOver && SameText(e.sName, aName)) return &e;
    ++i;
  }
  return nullptr;
}

void tImageInfo::KeepThumbAndComment(const tEntryWalk& w, const tTagEntry& item) {
  // Only the thumbnail directory's own start entry names the thumbnail's
  // data. The same tag in another directory (an editor's "other image" in the
  // Exif directory, a raw file's preview) is shown as it stands: it neither
  // moves the thumbnail directory, which IFD0's link names, nor its data.
  // Its value is an offset: it reads when the thumbnail starts inside the data.
  if (w.Tag == 0x0201 && w.Kind == dkThumbTag) {
    const int64_t start = BytesToUInt(item.sRaw, item.BigEndian) & 0x7FFFFFFF;
    if (Keeps(kfThumbnail, w.ValueReads && LiesInData(start, 1))) {
      Ifd1ThumbOffset = static_cast<int32_t>(start);
      // IFD1's thumbnail is searched from its own offset to the end of the
      // data, wherever it lies: in front of IFD1 or of IFD0 as well as after them.
      Ifd1ThumbLength = static_cast<int32_t>(std::clamp<int64_t>(
          static_cast<int64_t>(sSectionData.size()) - TiffOffset - Ifd1ThumbOffset, 0, INT32_MAX));
    }
  }
  // A UserComment tag in a directory that holds none (GPS, Interop, IFD1)
  // is shown as it stands but is not the image's comment.
  if (w.Tag == 0x9286 && DirectoryHoldsTag(w.Tag, w.Kind) && Keeps(kfUserComment, w.ValueReads)) {
    sUserComment = PCopy(item.sRaw, 9, w.Size - 9);
    if (item.sRaw.starts_with(kUnicodeCommentCode))
      sUserComment = UnicodeCommentText(sUserComment, item.BigEndian != 0);
    UserCommentPos = item.Start;
    UserCommentLength = static_cast<int32_t>(std::max<int64_t>(0, std::min<int64_t>(w.Size, item.ByteSize) - 9));
    UserCommentBigEndian = item.BigEndian;
    fUserCommentKept = true;
  }
}

// The facts the rest of the system reads from certain tags: image size, make
// and model, dates, flash, and the makernote and IPTC-NAA jobs.
void tImageInfo::KeepSpecialTag(const tEntryWalk& w, const tTagEntry& item) {
  const int32_t tag = w.Tag;
  auto rounded = [&](const tTagEntry& aEntry) {
    const double v = ValueAsFloat(aEntry.sRaw, aEntry.TypeCode);
    return std::isfinite(v) && std::fabs(v) < 2e9 ? static_cast<int32_t>(std::nearbyint(v)) : 0;
  };
  // IFD1's sizes are the thumbnail's, never the image's.
  const bool imageSize = w.Kind != dkThumbTag;
  const bool photoDate = DirectoryHoldsTag(tag, w.Kind);
  switch (tag) {
    case 0x0100: case 0xA002:
      if (imageSize && ImageWidth == 0) {
        WidthValuePos = static_cast<int32_t>(w.EntryPos + 8);
        ImageWidth = rounded(item);
      }
      break;
    case 0x0101: case 0xA003:
      if (imageSize && ImageHeight == 0) {
        HeightValuePos = static_cast<int32_t>(w.EntryPos + 8);
        ImageHeight = rounded(item);
      }
      break;
    case 0x0103:
      if (w.Kind == dkInterop || w.Kind == dkThumbTag) Ifd1Compression = rounded(item);
      break;
    case 0x010F:
      if (NamesCamera(w.Kind, sMake) && Keeps(kfMake, w.ValueReads)) SetMake(item.Data());
      break;
    case 0x0110:
      if (NamesCamera(w.Kind, sModel) && Keeps(kfModel, w.ValueReads)) SetModel(Trim(item.Data()));
      break;
    case 0x0120:
      if (!Keeps(kfMakernote, w.ValueReads)) break;
      sMakernote = item.sRaw;
      MakernoteOffset = item.Start;
      EnqueueDirectory(tag, item.Start, item.sName, dkMakerNoteTag, w.DirLength);
      break;
    case 0x0132:
      // IFD1's DateTime dates the thumbnail; the photo's dates are IFD0's and
      // the Exif directory's, walked before it.
      if (!photoDate || !Keeps(kfDateTime, w.ValueReads)) break;
      DateTimePos = item.Start;
      if (DateTimeOriginalPos == 0) sPhotoDate = PCopy(item.Data(), 1, 20);
      break;
    case 0x83BB:
      // The block is the value's bytes, count times the type's size (writers
      // often type it LONG), as far as the data holds them.
      EnqueueDirectory(tag, item.Start, item.sName, dkIptcNaa, item.ByteSize);
      break;
    case 0x8825: HasGps = 1; break;
    case 0x9000:
      if (Keeps(kfExifVersion, w.ValueReads)) sExifVersion = PCopy(item.sRaw, 1, 6);
      break;
    case 0x9003:
      if (!photoDate || !Keeps(kfDateOriginal, w.ValueReads)) break;
      DateTimeOriginalPos = item.Start;
      sPhotoDate = PCopy(item.Data(), 1, 20);
      break;
    case 0x9004:
      if (!photoDate || !Keeps(kfDateDigitized, w.ValueReads)) break;
      DateTimeDigitizedPos = item.Start;
      if (sPhotoDate.empty()) sPhotoDate = PCopy(item.Data(), 1, 20);
      break;
    case 0x9209: Flash = rounded(item); break;
    case 0x927C: case 0x92D6:
      if (!(item.Count == 0 || (item.Count > 4 && item.sRawHex.Text() == "00000000")) &&
          Keeps(kfMakernote, w.ValueReads)) {
        sMakernote = item.sRaw;
        MakernoteOffset = item.Start;
        EnqueueDirectory(tag, item.Start, item.sName, dkMakerNoteTag, w.DirLength);
      }
      break;
    default: break;
  }
}

void tImageInfo::TraceEntry(uint8_t aKind, const tTagEntry& item,
                            std::optional<std::string>& aShown) {
  std::string& report = aKind == dkThumbTag ? sThumbnailReport : sExifReport;
  if (aShown) {
    tTagEntry traced = item;
    traced.SetDecoded(std::move(*aShown));
    AppendTraceLine(report, "\r\n", traced);
  } else {
    AppendTraceLine(report, "\r\n", item);
  }
}

void tImageInfo::ProcessIptcNaa(int64_t aStart, const std::string& aName, int64_t aLength) {
  (void)aName;
  ExifViewList.AddSubSect("IptcNaa", " ");
  // IIM lengths and numbers are big-endian whatever the TIFF's byte order.
  struct tOrderScope {
    uint8_t& Order;
    const uint8_t Was;
    ~tOrderScope() { Order = Was; }
  } order{BigEndian, BigEndian};
  BigEndian = 1;
  tBufferMarker& map = EnsureSectionMarker("ExifObj");
  const tTagTable& table = IptcDatasetTable();
  const int64_t size = static_cast<int64_t>(sSectionData.size());
  const int64_t end = std::min(TiffOffset + aStart + aLength - 2, size);
  int64_t p = TiffOffset + aStart;
  int32_t k = 0;
  tIimCharset charset;
  while (p >= 0 && p < end) {
    const uint8_t r = p + 1 < size ? static_cast<uint8_t>(sSectionData[p + 1]) : 0;
    if (static_cast<uint8_t>(sSectionData[p]) != 0x1C || !(r == 1 || r == 2 || r == 8)) {
      ++p;
      continue;
    }
    const uint8_t d = Get8u(p + 2);
    const int64_t len = Get16u(p + 3);
    tTagEntry entry;
    int32_t row = -1;
    for (int32_t i = 0; i <= table.LastIndex; ++i)
      if (table.Rows[i].Tag == d && table.Rows[i].IptcRecord == r) { row = i; break; }
    if (row >= 0) {
      entry = tTagEntry(table.Rows[row]);
    } else {
      entry = DefaultTagEntry();
      entry.IptcRecord = r;
      entry.sName = entry.sKey = "???";
    }
    entry.Tag = r;
    entry.SubTag = d;
    entry.Start = static_cast<int32_t>(p - TiffOffset);
    entry.Count = entry.ByteSize = static_cast<int32_t>(len);
    entry.sRaw = GetBytes(p + 5, len);
    if (row >= 0 && entry.TypeCode == 3) entry.SetData(IntToStr(Get16u(p + 5)));
    else if (row < 0 || entry.sName != "SKIP") entry.SetData(entry.sRaw);
    entry.SectionCode = scIptcNaa;
    entry.sGroup = "Exif Iptc/Naa";
    entry.SetValue(entry.sRaw);
    entry.BigEndian = 1;
    if (entry.TransProc != nullptr && Decode) {
      tRoutineContext ctx{Owner, this, this};
      std::string result;
      if (RunValueRoutine(ctx, entry, entry.sRaw, int64_t{entry.Start} + 5,
                          static_cast<uint16_t>(entry.Tag), result))
        entry.SetValue(result);
    }
    map.DoneExpl(k, 3, static_cast<int32_t>(p), "IPTC/NAA " + entry.sKey, '-');
    map.DoneExpl(k, 2, static_cast<int32_t>(p + 3), "", '-');
    map.DoneExpl(k, 2, static_cast<int32_t>(p + 5), "", '-');
    entry.SetDecoded(FormatTagValue(entry));
    charset.Take(r, d, entry);
    AddTag(entry);
    ExifViewList.AddTagRecord(2, entry);
    if (!sIptcNaaText.empty()) sIptcNaaText += "\r\n";
    sIptcNaaText += FormatTraceLine(entry);
    p += 5 + len;
    ++k;
  }
}

namespace {
// The diagonal of the 36 x 24 mm frame the 35 mm focal length is given for.
constexpr double kFullFrameDiagonalMm = 43.26661531;

// The two stored halves of a rational entry; false when it is none.
bool StoredRational(const tTagEntry* aEntry, double& aNumerator, double& aDenominator) {
  if (aEntry == nullptr || aEntry->sRaw.size() < 8) return false;
  if (aEntry->FieldType != ftRational && aEntry->FieldType != ftSRational) return false;
  const std::string_view raw = aEntry->sRaw;
  const bool bigEndian = aEntry->BigEndian != 0;
  aNumerator = RawToFloat(raw.substr(0, 4), ftLong, bigEndian);
  aDenominator = RawToFloat(raw.substr(4, 4), ftLong, bigEndian);
  return true;
}

// Canon cameras store each focal plane resolution as (image width x 1000) /
// (sensor width in thousandths of the unit) of the image they recorded, so
// the numerators give that image's size whatever a later copy's size is.
bool CanonRecordedSize(const tImageInfo& aInfo, double& aWidth, double& aHeight) {
  if (!SameText(std::string_view(aInfo.sMake).substr(0, 5), "Canon")) return false;
  double xNum = 0, xDen = 0, yNum = 0, yDen = 0;
  if (!StoredRational(aInfo.SummaryEntry("FocalPlaneXResolution"), xNum, xDen) ||
      !StoredRational(aInfo.SummaryEntry("FocalPlaneYResolution"), yNum, yDen))
    return false;
  const auto thousands = [](double aNum, double aDen) {
    return aNum > 0 && aDen > 0 && std::fmod(aNum, 1000) == 0;
  };
  if (!thousands(xNum, xDen) || !thousands(yNum, yDen)) return false;
  aWidth = xNum / 1000;
  aHeight = yNum / 1000;
  return true;
}

// The pixel size the focal plane resolution belongs to: that of the image the
// sensor recorded, which a resized copy's own size is not. The recorded size
// where the camera's data tell it (Canon's resolutions, else the related image
// size the camera notes), else the image's own size.
void FocalPlaneImageSize(const tImageInfo& aInfo, double& aWidth, double& aHeight) {
  if (CanonRecordedSize(aInfo, aWidth, aHeight)) return;
  const double relatedWidth = aInfo.SummaryFloat("RelatedImageWidth");
  const double relatedHeight = aInfo.SummaryFloat("RelatedImageHeight");
  if (relatedWidth > 0 && relatedHeight > 0) {
    aWidth = relatedWidth;
    aHeight = relatedHeight;
    return;
  }
  aWidth = aInfo.ImageWidth;
  aHeight = aInfo.ImageHeight;
}
}  // namespace

void tImageInfo::AddCalculatedFocalLength35() {
  // Read as the summaries read the values, which show the result.
  if (SummaryEntry("FocalLengthIn35mmFilm") != nullptr) return;
  try {
    int32_t unit = Round32(SummaryFloat("FocalPlaneResolutionUnit"));
    if (unit <= 0) unit = Round32(SummaryFloat("ResolutionUnit"));
    const double factor = unit == 2 ? 25.4 : unit == 3 ? 10.0 : 0.0;
    const double f = SummaryFloat("FocalLength");
    if (factor == 0 || f == 0) return;
    const double xRes = SummaryFloat("FocalPlaneXResolution");
    const double yRes = SummaryFloat("FocalPlaneYResolution");
    double width = 0, height = 0;
    FocalPlaneImageSize(*this, width, height);
    const double w = Round32(xRes) > 0 ? factor * width / xRes : 0;
    const double h = Round32(yRes) > 0 ? factor * height / yRes : 0;
    if (!(w * h > 0)) return;
    const double diagonal = std::sqrt(w * w + h * h);
    // An image size and a focal plane resolution that give no possible
    // sensor cannot belong together.
    if (!IsPossibleSensorDiagonal(diagonal)) return;
    const double crop = kFullFrameDiagonalMm / diagonal;
    const int32_t row = FindExifTagByName("FocalLengthIn35mmFilm");
    tTagEntry entry = row >= 0 ? tTagEntry(ExifTable.Row(row)) : DefaultTagEntry();
    entry.SetValue(Format("%5.2f", {f * crop}));
    entry.SubTag = -1;
    entry.SetDecoded(entry.Value() + " mm");
    entry.ClearData();
    entry.sFormat = "%s mm";
    entry.FieldType = 10;
    entry.TypeCode = ftSRational;
    entry.SectionCode = scComputed;
    entry.sGroup = "Exif Calculated";
    if (!AddTag(entry)) return;
    ExifViewList.AddTagRecord(2, entry);
    AppendTraceLine(sExifReport, "\r\n", entry);
  } catch (const std::exception& ex) {
    // An out-of-range value in the inputs leaves the results as they are.
    AddImageError(std::string("Error Detected = ") + ex.what(), 1);
  }
}
