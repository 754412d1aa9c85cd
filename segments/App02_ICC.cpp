#include "segments/App02_ICC.h"

#include <algorithm>
#include <map>
#include <utility>

#include "core/e_errors.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_options.h"
#include "core/e_routines.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "core/e_walked.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_lookup.h"
#include "segments/App02_ICC_tables.h"
#include "segments/e_segment.h"

const char* const kApp02_ICCVersion = "1.02 2013-06-19   484";

namespace {
constexpr const char* kGroup = "APP02-ICC";
const tSegmentKind kIccKind{kGroup, scApp02, "IptcObj"};
constexpr int64_t kProfileStart = 16;  // profile offset p is segment offset p + 16
constexpr int64_t kDirectoryStart = 144;
constexpr int32_t kMaxDirEntries = 1000;
constexpr size_t kMaxDirText = 32000;

std::string DeviceClassText(const std::string& aSignature) {
  if (aSignature == "scnr") return "Input Device Profile";
  if (aSignature == "mntr") return "Display Device Profile";
  if (aSignature == "prtr") return "Output Device Profile";
  return std::string();
}

// The line of a tag whose element (of type aType) tag aFirst has shown
// already. Tone curves are shared as a rule (most sRGB profiles give the three
// colours one curve), which the format allows: such a tag says so plainly.
// Any other shared element is rare enough to be worth a warning.
std::string SharedElementText(std::string_view aType, std::string_view aFirst) {
  const std::string first = BytesToText(aFirst, 4);
  if (aType == "curv" || aType == "para") return "the same curve as " + first;
  return ReferencedAgainText("element") + " (" + first + ")";
}

// An entry's report line appended to the directory text, after CR LF unless
// it is the first. The report keeps only the text's first kMaxDirText
// characters, so lines past them are not built.
void AppendDirLine(std::string& aDirText, const tTagEntry& aEntry) {
  using namespace std::string_view_literals;
  if (aDirText.size() > kMaxDirText) return;
  AppendTraceLine(aDirText, aDirText.empty() ? ""sv : "\r\n"sv, aEntry);
}

int32_t ToPos32(int64_t aPos) { return static_cast<int32_t>(std::clamp<int64_t>(aPos, INT32_MIN, INT32_MAX)); }
}  // namespace

std::string tApp02obj::DecodeSegment() {
  sReport.clear();
  if (pSection == nullptr) return sReport;
  tSegmentDecode seg(*this, Owner, kIccKind, pSection->sData);
  try {
    const int64_t length = Get16u(0);
    seg.Mark(255, 12, 0, "App02 length");
    seg.Add(seg.Entry("Length", GetBytes(0, 2), 0, IntToStr(length), IntToStr(length) + " bytes"));
    const tSegmentIdentifier id = ReadSegmentIdentifier(seg.Data());
    if (id.Text == "ICC_PROFILE") {
      seg.Mark(255, 12, 2, "ICC_Profile");
      const int32_t chunk = Get8u(id.Next);
      const int32_t chunks = Get8u(id.Next + 1);
      const std::string label = Format("ICC_PROFILE %d.%d", {chunk, chunks});
      tTagEntry type = seg.Entry("Type", label, 2, label);
      type.ByteSize = 14;
      seg.Add(std::move(type));
      // A profile split into chunks has its header only at the start of the
      // first chunk; the bytes at the same place of later chunks are element data.
      if (chunk == 1) DecodeProfileHeader(seg);
    } else if (id.Text == "FPXR") {
      seg.Report = BytesToHex(GetBytes(id.Next, 100), " ", 16);
    } else {
      seg.Report = "Unknown stuff found";
    }
  } catch (const std::exception& ex) {
    seg.Error(std::string("Error Detected = ") + ex.what());
  }
  const int32_t number = Owner != nullptr ? SlotNumber(Owner->App02obj, this) : 0;
  seg.Dump(FileOutputApp02ICC, ".rApp02-" + IntToStr(number), pSection->FilePos,
           static_cast<int32_t>(-kProfileStart));
  sReport = seg.Report;
  return sReport;
}

void tApp02obj::DecodeProfileHeader(tSegmentDecode& aSeg) {
  // One header field: its mark (map label where it differs), entry and report line.
  // Header fields start from the default entry: no ICC row bears their names.
  auto field = [&](std::string_view aLabel, std::string_view aMapLabel, int64_t aProfileOffset,
                   int64_t aSize, std::string aValue, std::string aDecoded) {
    const int64_t at = kProfileStart + aProfileOffset;
    aSeg.Mark(255, aSize, at, aMapLabel.empty() ? aLabel : aMapLabel);
    tTagEntry e = aSeg.Entry(aLabel, GetBytes(at, aSize), at, std::move(aValue), std::move(aDecoded));
    e.ByteSize = static_cast<int32_t>(aSize);
    aSeg.Add(std::move(e));
  };
  auto chars = [&](int64_t aProfileOffset) { return GetBytes(kProfileStart + aProfileOffset, 4); };
  auto bytes = [&](int64_t aProfileOffset, int64_t aSize) {
    return GetBytes(kProfileStart + aProfileOffset, aSize);
  };
  auto s32 = [&](int64_t aProfileOffset) { return int64_t{Get32s(kProfileStart + aProfileOffset)}; };
  // Flags, attributes, intent and the XYZ words are bit patterns: unsigned.
  auto u32 = [&](int64_t aProfileOffset) {
    return static_cast<int64_t>(BytesToCardinal(bytes(aProfileOffset, 4), true));
  };
  auto u16 = [&](int64_t aProfileOffset) { return int64_t{Get16u(kProfileStart + aProfileOffset)}; };

  field("Length", "", 0, 4, IntToStr(s32(0)), "");
  field("CMM Type Signature", "CMM Type signature", 4, 4, chars(4), "");
  // The second byte holds the minor and the bug-fix version, a digit each.
  const int64_t minor = Get8u(kProfileStart + 9);
  field("Profile Version Number", "Profile version number", 8, 4,
        Format("%d.%d.%d", {Get8u(kProfileStart + 8), minor >> 4, minor & 0xF}), "");
  const std::string deviceClass = chars(12);
  field("Device class", "", 12, 4, deviceClass, DeviceClassText(deviceClass));
  field("Color Space", "", 16, 4, chars(16), "");
  field("Profile Color Space", "", 20, 4, chars(20), "");
  field("Profile Creation DateTime", "", 24, 12, bytes(24, 12),
        Format("%.4d-%.2d-%.2d %.2d:%.2d:%.2d",
               {u16(24), u16(26), u16(28), u16(30), u16(32), u16(34)}));
  field("File Signature", "File signature", 36, 4, chars(36), "");
  field("Primairy Platform Signature", "Primairy Platform signature", 40, 4, chars(40), "");
  if (static_cast<int64_t>(sSectionData.size()) <= kDirectoryStart) return;

  field("Flags", "", 44, 4, bytes(44, 4), Format("0x%.8x", {u32(44)}));
  field("Device Manufacturer", "", 48, 4, chars(48), "");
  field("Device Model", "", 52, 4, bytes(52, 4), Format("%d.%d", {u16(52), u16(54)}));
  field("Attributes", "", 56, 8, bytes(56, 8), Format("0x%.8x%.8x", {u32(56), u32(60)}));
  field("Rendering Intent", "", 64, 4, bytes(64, 4), Format("0x%.8x", {u32(64)}));
  field("XYZ Values", "", 68, 12, bytes(68, 12),
        Format("0x%.8x-%.8x-%.8x", {u32(68), u32(72), u32(76)}));
  field("Profile Creator Signature", "", 80, 4, chars(80), "");
  field("Profile ID", "", 84, 16, bytes(84, 16), BytesToHex(bytes(84, 16), " ", 16));
  field("Reserved For Expansion", "", 100, 28, bytes(100, 28), BytesToHex(bytes(100, 28), " ", 28));

  std::string dirText;
  // The directory text gathered so far joins the report also when an entry fails.
  struct tJoin {
    std::string& Report;
    std::string& Text;
    ~tJoin() { Report += "\r\n" + BytesToText(Text, kMaxDirText); }
  } join{aSeg.Report, dirText};
  DecodeTagDirectory(aSeg, dirText);
}

void tApp02obj::DecodeTagDirectory(tSegmentDecode& aSeg, std::string& aDirText) {
  const int32_t stored = Get32s(kDirectoryStart);
  int32_t count = stored;
  if (count > kMaxDirEntries || count < 0) {
    aSeg.Error(Format("Too High Dir Entries in App02 ICC: %d", {count}));
    count = 1;
  }
  aSeg.Mark(255, 4, kDirectoryStart, "Number Directory Entries");
  {
    tTagEntry e = aSeg.Entry("Number Directory Entries", GetBytes(kDirectoryStart, 4),
                             kDirectoryStart, IntToStr(stored),
                             "Directory " + IntToStr(count) + " entries");
    e.Tag = TagDirectory;
    AppendDirLine(aDirText, aSeg.Keep(std::move(e)));
  }

  tRoutineContext ctx{Owner, Owner != nullptr ? Owner->ExifObj.get() : nullptr, this};
  // The elements met so far, by position and size, with the tag that showed each.
  std::map<std::pair<int64_t, int64_t>, std::string> shown;
  for (int32_t i = 0; i < count && !WorkBoundReached(); ++i) {
    const int64_t at = kDirectoryStart + 4 + 12 * int64_t{i};
    const std::string signature = GetBytes(at, 4);
    const int64_t offset = Get32s(at + 4);  // profile offset
    const int64_t size = Get32s(at + 8);
    aSeg.Mark(i, 4, at, "TagName ");
    aSeg.Mark(i, 4, at + 4, "Pointer ");
    aSeg.Mark(i, 4, at + 8, "Length ");
    const int64_t dataPos = offset + kProfileStart;
    const bool inside = offset >= 0 && size >= 0;

    tTagEntry e = LookupTagByNameInKind(signature, dkIccTag);
    e.Tag = TagEndOfTable;
    e.SubTag = TagNone;
    e.sName = e.sKey = signature;
    e.sGroup = kGroup;
    e.SectionCode = scApp02;
    e.ByteSize = static_cast<int32_t>(size);
    e.Start = static_cast<int32_t>(offset);
    e.FieldType = ftAscii;
    e.TypeCode = ftAscii;
    // Tags may share one element (the three tone curves of an sRGB profile
    // often do): the first of them holds and explains its bytes, a later one
    // says which tag shows them.
    if (inside) {
      const auto [first, isNew] = shown.try_emplace({dataPos, size}, signature);
      if (!isNew) {
        // The element's own first bytes, not those after a short one.
        e.sRawHex.SetBytes(GetBytes(dataPos, std::min<int64_t>(size, tRawHex::kShownBytes + 1)),
                           true);
        e.SetValue(SharedElementText(GetBytes(dataPos, 4), first->second));
        e.SetDecoded(e.Value());
        AppendDirLine(aDirText, aSeg.Keep(std::move(e)));
        continue;
      }
    }
    if (inside) aSeg.Mark(i, size, dataPos, Format("Tag-%d ", {i + 1}));
    std::string element = inside ? GetBytes(dataPos, size) : std::string();
    e.sRawHex.SetBytes(element, true);
    e.sRaw = element;
    e.SetValue(std::move(element));
    if (e.TransProc != nullptr) {
      // The element routines explain the element itself, so they run whatever
      // the Decode option says.
      std::string result;
      if (RunValueRoutine(ctx, e, signature, e.sRaw, ToPos32(dataPos), static_cast<uint16_t>(i),
                          result))
        e.SetDecoded(std::move(result));
    } else {
      e.SetDecoded(e.sRawHex.Text());
    }
    AppendDirLine(aDirText, aSeg.Keep(std::move(e)));
  }
}
