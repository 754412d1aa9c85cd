#include "reader/e_imgdata.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/e_bytereader.h"
#include "core/e_display.h"
#include "core/e_errors.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_image_state.h"
#include "core/e_tagvalue.h"
#include "core/e_options.h"
#include "core/e_revazezo.h"
#include "core/e_run_files.h"
#include "core/e_strings.h"
#include "core/e_trace.h"
#include "core/e_fileio.h"
#include "reader/e_imageinfo.h"
#include "reader/e_markers.h"
#include "segments/App00_JFIF.h"
#include "segments/App01_XMP.h"
#include "segments/App02_ICC.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"
#include "segments/App12.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/IPTC.h"

tImgData* ImgData = nullptr;

namespace {
// The Reva Zezo list and whatever shows the file start empty for each file.
void ResetResultDisplay() {
  ExifViewList.Clear();
  Display().ResetForFile();
}

void ImgDataErrorSink(void* aOwner, std::string_view aText, int32_t aCount) {
  static_cast<tImgData*>(aOwner)->AddError(aText, aCount);
}

// Where the TIFF header begins in an APP1 EXIF segment: after the two
// length bytes, "Exif" and two NUL bytes.
constexpr int32_t kExifTiffOffset = 8;

// The marks of an APP1 EXIF segment's header; the byte order and the fields
// read in it only when the order mark is one.
void MarkExifHeader(tBufferMarker& aMap, const std::string& aData) {
  aMap.DoneExpl(255, 2, 0, "Length", '-');
  aMap.DoneExpl(255, 4, 2, "Exif", '-');
  aMap.DoneExpl(255, 1, 6, "NULL", '-');
  aMap.DoneExpl(255, 1, 7, "padding", '-');
  const std::string order = PCopy(aData, 9, 2);
  if (order != "II" && order != "MM") return;
  aMap.DoneExpl(255, 2, 8, "Intel/Motorola", '-');
  aMap.DoneExpl(255, 2, 10, "42", '-');
  aMap.DoneExpl(255, 4, 12, "0th IFD offset = 8", '-');
}

// The first segment of a kind takes the kind's slot; each later one gets a
// decoder of its own, numbered from 2, so that none hides another. A repeated
// segment is no fault of the file.
template <class T>
void CreateFirstOrLater(tImgData& aImg, std::unique_ptr<T>& aFirst,
                        std::vector<std::unique_ptr<T>>& aLater, rSection& aRecord) {
  std::unique_ptr<T>& slot = aFirst ? aLater.emplace_back() : aFirst;
  slot = std::make_unique<T>(&aImg);
  slot->pSection = &aRecord;
  slot->KindNumber = static_cast<int32_t>(aLater.size()) + 1;
}

template <class T, size_t N>
void CreateRepeated(tImgData& aImg, std::array<std::unique_ptr<T>, N>& aSlots, int32_t& aCount,
                    rSection& aRecord) {
  if (aCount >= tImgData::kMaxRepeated) return;  // further segments keep only their record
  ++aCount;
  aSlots[static_cast<size_t>(aCount)] = std::make_unique<T>(&aImg);
  aSlots[static_cast<size_t>(aCount)]->pSection = &aRecord;
}
}  // namespace

tImgData::tImgData() {
  State.SinkOwner = this;
  State.SinkFn = ImgDataErrorSink;
  ActivateImageState(State);
  Clear();
}

tImgData::~tImgData() {
  Clear();
  ReleaseImageState(State);
}

void tImgData::Clear() {
  App00obj.reset();
  ExifObj.reset();
  App01_XMP_obj.reset();
  for (auto& p : App02obj) p.reset();
  App03obj.reset();
  for (auto& p : App04obj) p.reset();
  App04Current = nullptr;
  for (auto& p : App05obj) p.reset();
  for (auto& p : App06obj) p.reset();
  IPTCobj.reset();
  App12obj.reset();
  App14obj.reset();
  App15obj.reset();
  ExifOthers.clear();
  App00Later.clear();
  App01_XMP_Later.clear();
  App03Later.clear();
  IPTCLater.clear();
  App12Later.clear();
  App14Later.clear();
  PassedOverLines.clear();
  App02Count = App04Count = App05Count = App06Count = 0;
  SectionCount = 0;
  SegmentsLeftUnread = 0;
  sWalkStopText.clear();
  for (rSection& s : Sections) s = rSection();
  ComSection = XmpSection = App13Section = App10Section = nullptr;
  DqtSection = DriSection = Sof0Section = SofnSection = SosSection = nullptr;
  sFileName.clear();
  fOutputBase.clear();
  fPartDumps.clear();
  fPartDumpNext.clear();
  sRequestedName.clear();
  ImageRead = false;
  sNotReadReason.clear();
  FileDate = 0;
  FileSize = 0;
  sCiffMake.clear();
  sCiffModel.clear();
  sErrorText = "<none>";
  ReadOk = false;
  BigEndian = 0;
  IsTiffFile = 0;
  SectionThumbPending = 0;
  sSectionThumb.clear();
  SectionThumbOffset = SectionThumbLength = 0;
  sPreviewThumbLabel.clear();
  ExifThumbImage.reset();
  PreviewThumbImage.reset();
  sSectionData.clear();
  SectionMarker.reset();
  ClearTags();
  State.StartFile();
}

namespace {
// Whether this run may write an output beside the image with extension
// aExt: the report when reports are saved, and in debug mode with dump files
// allowed every dump, whose extensions all begin with ".r" (".rApp02-1",
// ".rpas", ".rM-0x0011" ...) but the older makers' records' (".Sub-...").
bool WritesBesideImage(std::string_view aExt) {
  if (aExt == ".rpt") return FileOutputRPT;
  return DebugMode && DumpFilesAllowed && (aExt.starts_with(".r") || aExt.starts_with(".Sub-"));
}
}  // namespace

std::string tImgData::OutputName(std::string_view aExt) const {
  if (sFileName.empty()) return std::string();
  if (fOutputBase.empty()) fOutputBase = ImageOutputBase(sFileName, WritesBesideImage);
  return OutputNameNow(ChangeFileExt(fOutputBase, aExt));
}

bool tImgData::OutputsNumbered() const {
  return !fOutputBase.empty() && OutputName("") != ChangeFileExt(sFileName, "");
}

std::string tImgData::PartDumpExtension(std::string_view aExt) const {
  std::string extension(aExt);
  // Each name goes on from the number it gave last, so that many parts of
  // one name cost one step each; a number taken by another name meanwhile
  // (a part itself named "x-2") is passed over.
  int64_t& next = fPartDumpNext.try_emplace(extension, 2).first->second;
  while (!fPartDumps.insert(extension).second)
    extension = std::string(aExt) + "-" + IntToStr(next++);
  return extension;
}

void tImgData::AddError(std::string_view aMsg, int32_t aCount) {
  if (!aMsg.empty()) {
    if (sErrorText == "<none>") sErrorText = std::string(aMsg);
    else sErrorText.append("\r\n").append(aMsg);
  }
  State.ErrorCount += aCount;
}

void tImgData::TakeFileInfo(const std::string& aFileName, const struct stat& aStat) {
  sFileName = aFileName;
  FileDate = aStat.st_mtime;
  FileSize = aStat.st_size;
}

namespace {
// Why a path names no file that can be read as an image, for the user; empty
// for a regular file.
std::string NotARegularFile(const std::string& aFileName) {
  struct stat st {};
  if (::stat(aFileName.c_str(), &st) != 0) return std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!S_ISREG(st.st_mode)) return "Not a regular file";
  return std::string();
}

bool IsTiffName(const std::string& aFileName) {
  const std::string ext = LowerCase(ExtractFileExt(aFileName));
  return ext == ".tif" || ext == ".tiff" || ext == ".nef" || ext == ".orf";
}

bool BeginsWithBytes(tByteReader& aBytes, std::string_view aHead) {
  if (aBytes.Size() < static_cast<int64_t>(aHead.size())) return false;
  for (size_t i = 0; i < aHead.size(); ++i)
    if (aBytes.At(static_cast<int64_t>(i)) != static_cast<uint8_t>(aHead[i])) return false;
  return true;
}

// Which reader takes the file: the one its extension names, unless the
// bytes say it is of the other kind (copies of a JPEG named ".nef", a TIFF
// named ".jpg"). The TIFF reader by name also takes the variants of its
// header that raw formats write ("IIRO"), so only a JPEG's start overrides it.
bool ReadsAsTiff(const std::string& aFileName, tByteReader& aBytes) {
  using namespace std::string_view_literals;
  if (BeginsWithBytes(aBytes, "\xFF\xD8"sv)) return false;
  if (IsTiffName(aFileName)) return true;
  return BeginsWithBytes(aBytes, "II*\0"sv) || BeginsWithBytes(aBytes, "MM\0*"sv);
}
}  // namespace

bool tImgData::ReadImageFile(const std::string& aFileName) {
  WriteTrace("----- Start  " + aFileName);
  if (tRunFiles* run = CurrentRunFiles()) run->SetCurrentImage(aFileName);
  ActivateImageState(State);
  Clear();
  sRequestedName = aFileName;
  // One look at the file tells whether it is there and gives its date and
  // size: its open, which a JPEG read then goes on with; a look at the path
  // for a file that cannot be opened.
  tByteReader jpeg;
  const bool opened = jpeg.Open(aFileName);
  const bool tiff = opened ? ReadsAsTiff(aFileName, jpeg) : IsTiffName(aFileName);
  struct stat st {};
  if (opened) {
    st = jpeg.FileInfo();
  } else if (::stat(aFileName.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    const std::string tail = aFileName + " (" + BytesToHex(aFileName, "-", 128) + ")";
    AddError("File does not exist: " + tail, 1);
    WriteTrace("#### File does not exist: " + tail);
    sNotReadReason = NotARegularFile(aFileName);
    if (sNotReadReason.empty()) sNotReadReason = std::strerror(ENOENT);
    return false;
  }
  TakeFileInfo(aFileName, st);
  sErrorText = "<none>";
  bool ok = false;
  try {
    ok = tiff ? ReadTiffFile(aFileName) : opened ? ReadJpegFrom(jpeg) : ReadJpegFile(aFileName);
    if (!ok) {
      AddError("Not an EXIF file", 1);
      if (!ImageRead && sNotReadReason.empty()) sNotReadReason = "Not a JPEG or TIFF image";
      return false;
    }
  } catch (const std::exception&) {
    AddError("Illegal Exif construction", 1);
    ok = false;
  }
  if (!ImageRead && sNotReadReason.empty()) sNotReadReason = "Not a JPEG or TIFF image";
  WriteTrace(FinishLine());
  ReadOk = ok;
  return ok;
}

bool tImgData::ReadJpegFile(const std::string& aFileName) {
  IsTiffFile = 0;
  tByteReader bytes;
  if (!bytes.Open(aFileName)) {
    sNotReadReason = std::strerror(bytes.LastError());
    return false;
  }
  return ReadJpegFrom(bytes);
}

bool tImgData::ReadJpegFrom(tByteReader& aBytes) {
  IsTiffFile = 0;
  try {
    return ReadJpegSections(aBytes);
  } catch (const std::exception&) {
    return false;
  }
}

std::string tImgData::ReadFileRange(const std::string& aFileName, int64_t aOffset,
                                    int64_t aCount) {
  IsTiffFile = 0;
  std::string out;
  if (aCount <= 0) return out;
  if (!ReadFileSlice(aFileName, aOffset, aCount, out))
    throw EQlError("Cannot open file " + aFileName);
  return out;
}

bool tImgData::HasMetadata() const {
  return ExifObj != nullptr || ComSection != nullptr || App12obj != nullptr ||
         App13Section != nullptr;
}

bool tImgData::HasIfd1Thumbnail() const {
  return ExifObj && ExifObj->Ifd1ThumbOffset >= 0 && ExifObj->Ifd1ThumbLength > 100;
}

bool tImgData::HasMakernoteThumbnail() const {
  return ExifObj && ExifObj->MakernoteThumbStart >= 0 && ExifObj->MakernoteThumbLength > 100 &&
         !ExifObj->sMakernoteThumb.empty();
}

namespace {
struct tSegmentHead {
  int32_t Marker = 0;
  int32_t Length = 0;  // the stored length; 0 for a marker without one
  int64_t DataPos = 0;  // where the bytes after the length bytes begin
};

bool HasLength(int32_t aMarker) {
  return (aMarker >= 0xC0 && aMarker <= 0xCF) || (aMarker >= 0xDA && aMarker <= 0xFE);
}

// Finds the next segment from aPos on: the next FF, then fill bytes skipped;
// the byte after them is the marker. A marker that is no segment (a stuffed
// 0x00 after FF, for one) is passed over. aPos ends after the marker and its
// length bytes. False when the data ends first (inside the scan, or with no
// room for the length bytes).
bool NextSegmentHead(tByteReader& aBytes, int64_t& aPos, tSegmentHead& aHead) {
  const int64_t size = aBytes.Size();
  for (;;) {
    if (aPos < size) aPos = aBytes.Find(aPos, 0xFF);
    while (aPos < size && aBytes.At(aPos) == 0xFF) ++aPos;
    if (aPos >= size) return false;
    aHead.Marker = aBytes.At(aPos++);
    aHead.Length = 0;
    aHead.DataPos = aPos;
    if (HasLength(aHead.Marker)) {
      if (aPos + 2 > size) return false;
      aHead.Length = aBytes.At(aPos) * 256 + aBytes.At(aPos + 1);
      aPos += 2;
      aHead.DataPos = aPos;
      return true;
    }
    if (aHead.Marker >= 0xD0 && aHead.Marker <= 0xD9) return true;
  }
}

// Hands aVisit the head of each segment from aPos on, up to and including the
// start of the scan (or the end of the data), until aVisit returns false: the
// segments the walk reads as those before the image data. An end marker
// before the scan ends nothing: the walk reads past it.
template <class tVisit>
void VisitSegmentsToScan(tByteReader& aBytes, int64_t aPos, tVisit&& aVisit) {
  tSegmentHead head;
  while (NextSegmentHead(aBytes, aPos, head)) {
    if (!aVisit(head)) return;
    if (head.Marker == 0xDA) return;
    if (head.Length >= 3) aPos += head.Length - 2;
  }
}

// The segments from aPos up to and including the start of the scan: what a
// walk that stopped early left unread.
int64_t CountSegmentsToScan(tByteReader& aBytes, int64_t aPos) {
  int64_t count = 0;
  VisitSegmentsToScan(aBytes, aPos, [&](const tSegmentHead&) {
    ++count;
    return true;
  });
  return count;
}

// Why an APP1 EXIF segment (aData from its length bytes on) cannot be
// decoded, as its walk would find it; empty when it can: a TIFF header with
// a byte-order mark, and an IFD0 that the walk's own rule (JudgeDirectory)
// accepts, with at least one entry. Offset 0 stands for 8, as the walk
// takes it, and the walk's length is the stored one less six.
std::string ExifSegmentFault(std::string_view aData) {
  const int64_t size = static_cast<int64_t>(aData.size());
  if (size < kExifTiffOffset + 8) return "Invalid Exif alignment marker";
  const std::string_view order = aData.substr(kExifTiffOffset, 2);
  if (order != "II" && order != "MM") return "Invalid Exif alignment marker";
  const bool big = order == "MM";
  const int64_t stored =
      static_cast<uint32_t>(BytesToUInt(aData.substr(kExifTiffOffset + 4, 4), big));
  const int64_t ifd0 = stored == 0 ? 8 : stored;
  const int64_t dirLength = int64_t{BytesToUInt(aData.substr(0, 2), true)} - 6;
  const tDirectoryHead head = JudgeDirectory(aData, kExifTiffOffset, ifd0, dirLength, big);
  if (head.Verdict == tDirectoryHead::kJpegData) return "Error: Exif IFD0 holds no entries";
  if (head.Verdict != tDirectoryHead::kWalked)
    return DirectoryFault(head, stored == 0 ? "Exif IFD-0" : "Exif", ifd0);
  if (head.Count == 0) return "Error: Exif IFD0 holds no entries";
  return std::string();
}

// Whether an EXIF segment that decodes lies from aPos on before the image
// data, among the segments that a walk holding aRecords records reads still.
bool DecodableExifAhead(tByteReader& aBytes, int64_t aPos, int32_t aRecords) {
  bool found = false;
  VisitSegmentsToScan(aBytes, aPos, [&](const tSegmentHead& aHead) {
    if (++aRecords > tImgData::kMaxSections) return false;
    if (aHead.Marker != 0xE1 || aHead.Length < 8) return true;
    std::string data{static_cast<char>(aHead.Length >> 8), static_cast<char>(aHead.Length & 0xFF)};
    aBytes.AppendTo(data, aHead.DataPos, aHead.Length - 2);  // cut at the file's end
    found = data.compare(2, 4, "Exif") == 0 && ExifSegmentFault(data).empty();
    return !found;
  });
  return found;
}

bool IsAppOrComment(int32_t aMarker) { return (aMarker >= 0xE0 && aMarker <= 0xEF) || aMarker == 0xFE; }

// Whether an APP or COM segment lies from aPos on before the image data.
bool AppOrCommentAhead(tByteReader& aBytes, int64_t aPos) {
  bool found = false;
  VisitSegmentsToScan(aBytes, aPos, [&](const tSegmentHead& aHead) {
    found = IsAppOrComment(aHead.Marker);
    return !found;
  });
  return found;
}

// Whether a segment holds metadata the report shows: every APP segment but
// the JFIF header that nearly every JPEG file begins with, and every comment.
bool HoldsMetadata(const rSection& aRecord) {
  if (aRecord.Marker == 0xE0) return PCopy(aRecord.sData, 3, 4) != "JFIF";
  return IsAppOrComment(aRecord.Marker);
}

// Whether one of the records 2 to aLast holds metadata.
bool MetadataSegmentRead(const tImgData& aImg, int32_t aLast) {
  for (int32_t i = 2; i <= aLast; ++i)
    if (HoldsMetadata(aImg.Sections[static_cast<size_t>(i)])) return true;
  return false;
}
}  // namespace

bool tImgData::ReadJpegSections(std::string_view aFile) {
  tByteReader bytes(aFile);
  return ReadJpegSections(bytes);
}

namespace {
// The line of a walk that stopped for aReason with aLeft segments unread.
std::string LeftUnreadText(const std::string& aReason, int64_t aLeft) {
  return aReason + ": " + IntToStr(aLeft) + (aLeft == 1 ? " segment" : " segments") +
         " before the image data left unread";
}
}  // namespace

void tImgData::StopWalkEarly(tByteReader& aBytes, int64_t aFrom, const std::string& aReason) {
  // Past the scan's start only the image data and its end are left.
  if (SosSection == nullptr) SegmentsLeftUnread = CountSegmentsToScan(aBytes, aFrom);
  if (SegmentsLeftUnread > 0) {
    sWalkStopText = LeftUnreadText(aReason, SegmentsLeftUnread);
    AddError(sWalkStopText, 1);
  }
}

bool tImgData::ReadJpegSections(tByteReader& aBytes) {
  ActivateImageState(State);
  ResetResultDisplay();
  const int64_t size = aBytes.Size();
  // The walk holds the segments it reads and skips the image data: the
  // bound grows with each segment held, whatever the file's size.
  State.BoundWork(0);
  if (size < 2 || aBytes.At(0) != 0xFF || aBytes.At(1) != 0xD8) return false;
  ImageRead = true;

  rSection& soi = Sections[1];
  soi = rSection();
  soi.Marker = 0xD8;
  soi.sName = TagNameOf(0xD8, JpegMarkerTable);
  soi.sDescription = JpegMarkerDescription(0xD8);
  soi.FilePos = 2;
  SectionCount = 1;

  int64_t pos = 2;
  bool limitReached = false;
  for (;;) {
    if (SectionCount >= kMaxSections) {
      limitReached = true;
      break;
    }
    Display().ProcessMessages();
    tSegmentHead head;
    const int64_t searchFrom = pos;
    if (!NextSegmentHead(aBytes, pos, head)) break;
    const int32_t marker = head.Marker;
    const int32_t length = head.Length;
    Display().StepProgress();
    ++SectionCount;
    rSection& rec = Sections[static_cast<size_t>(SectionCount)];
    rec = rSection();
    rec.Marker = marker;
    rec.Length = length;
    rec.sName = TagNameOf(marker, JpegMarkerTable);
    rec.sDescription = JpegMarkerDescription(marker);
    rec.FilePos = static_cast<int32_t>(pos - 2);
    if (length >= 3) {
      const int64_t want = length - 2;
      const int64_t got = std::max<int64_t>(0, std::min(want, size - pos));
      rec.sData.reserve(static_cast<size_t>(got) + 2);
      rec.sData.push_back(static_cast<char>(length >> 8));
      rec.sData.push_back(static_cast<char>(length & 0xFF));
      aBytes.AppendTo(rec.sData, pos, got);
      pos += got;
    } else {
      rec.sData.assign(static_cast<size_t>(length), '\0');
    }
    State.HoldBytes(static_cast<int64_t>(rec.sData.size()));
    // A record behind the image data gets no decoder, so its row is the walk's.
    const bool addsOwnRow = ((marker >= 0xE0 && marker <= 0xE3) || (marker >= 0xED && marker <= 0xEF)) &&
                            BeforeImageData(rec);
    if (!addsOwnRow) ExifViewList.AddSection(rec.sName, rec.sDescription);
    // A file of tables and image data only is not read past its seventh
    // record; one that holds metadata, or has an APP or COM segment still to
    // come before its image data, is read on. (Segments found behind the
    // image data read it on too, so that the section list shows them, though
    // they are not the image's.)
    if (SectionCount == 7 && !MetadataSegmentRead(*this, SectionCount - 1) &&
        !AppOrCommentAhead(aBytes, searchFrom)) {
      // The seventh record is not handed on: unless the image data begins with
      // it, it is left unread with the segments up to the scan.
      const std::string reason = "No Metadata found in first 7 sections";
      if (marker != 0xDA && marker != 0xD9) StopWalkEarly(aBytes, searchFrom, reason);
      if (sWalkStopText.empty()) AddError(reason, 1);
      break;
    }
    DispatchSection(rec, aBytes, pos);
    if (marker == 0xDA) {
      // Skip most of the entropy-coded data: at most two thirds of the rest are
      // scanned, and in large files all but the last 100,000 bytes are skipped.
      const int64_t skip = std::max((size - pos) / 3, size - 100000 - pos);
      if (skip > 0) pos += skip;
    }
  }
  // The records are full before the scan: say how much of the file's
  // metadata the report leaves out.
  if (limitReached)
    StopWalkEarly(aBytes, pos, "Segment limit of " + IntToStr(kMaxSections) + " reached");
  TakeReadableSegments();
  TakeFrameSize();

  if (SectionThumbPending) {
    const int64_t off = SectionThumbOffset;
    const int64_t len = int64_t{SectionThumbLength} + 16;
    if (off >= 0 && off < size && len > 0) sSectionThumb = aBytes.Read(off, std::min(len, size - off));
  }
  return HasMetadata();
}

namespace {
// A start-of-frame segment of any coding (not DHT, JPG or DAC, which share the range).
bool IsFrameHeader(int32_t aMarker) {
  return aMarker >= 0xC0 && aMarker <= 0xCF && aMarker != 0xC4 && aMarker != 0xC8 &&
         aMarker != 0xCC;
}
}  // namespace

void tImgData::TakeFrameSize() {
  if (!ExifObj || (ExifObj->ImageWidth > 0 && ExifObj->ImageHeight > 0)) return;
  // The image's frame is its first before its image data; one behind it
  // belongs to an image stored after it (such as a preview after its end).
  for (const rSection* own : OwnRecords()) {
    const rSection& rec = *own;
    if (!IsFrameHeader(rec.Marker)) continue;
    // Length (2), precision (1), height (2), width (2), all big-endian.
    if (rec.sData.size() < 7) return;
    const auto word = [&](size_t aAt) {
      return static_cast<uint8_t>(rec.sData[aAt]) * 256 + static_cast<uint8_t>(rec.sData[aAt + 1]);
    };
    const int32_t height = word(3);
    const int32_t width = word(5);
    if (width > 0 && height > 0) {
      ExifObj->ImageWidth = width;
      ExifObj->ImageHeight = height;
    }
    return;
  }
}

void tImgData::DispatchSection(rSection& aRecord, tByteReader& aBytes, int64_t aNext) {
  // From the image data on, the walk finds what is not the image's: bytes of
  // its image data that read as a marker, or the segments of an image stored
  // behind it. Such a record is listed and handed to nothing, so that no
  // block, tab, dump, thumbnail or choice of the segment of a kind sees it.
  // The scan that begins the image data is the image's all the same.
  if (!BeforeImageData(aRecord)) {
    if (SosSection != nullptr) return;
    SosSection = &aRecord;
    if (DebugMode) ShowRecord(aRecord);
    return;
  }
  const int32_t m = aRecord.Marker;
  bool exif = false;
  switch (m) {
    case 0xE0: CreateFirstOrLater(*this, App00obj, App00Later, aRecord); break;
    case 0xE1: {
      const std::string id = PCopy(aRecord.sData, 3, 4);
      exif = id == "Exif";
      if (exif) {
        DispatchExifSegment(aRecord, aBytes, aNext);
      } else if (id == "http") {
        aRecord.sDescription = "HTTP - XMP packet";
        if (XmpSection == nullptr) XmpSection = &aRecord;
        CreateFirstOrLater(*this, App01_XMP_obj, App01_XMP_Later, aRecord);
      }
      break;
    }
    case 0xE2: CreateRepeated(*this, App02obj, App02Count, aRecord); break;
    case 0xE3: CreateFirstOrLater(*this, App03obj, App03Later, aRecord); break;
    case 0xE4:
      CreateRepeated(*this, App04obj, App04Count, aRecord);
      break;
    case 0xE5: CreateRepeated(*this, App05obj, App05Count, aRecord); break;
    case 0xE6: CreateRepeated(*this, App06obj, App06Count, aRecord); break;
    case 0xEA: App10Section = &aRecord; break;
    case 0xEC: CreateFirstOrLater(*this, App12obj, App12Later, aRecord); break;
    case 0xED:
      if (App13Section == nullptr) App13Section = &aRecord;
      CreateFirstOrLater(*this, IPTCobj, IPTCLater, aRecord);
      break;
    case 0xEE: CreateFirstOrLater(*this, App14obj, App14Later, aRecord); break;
    case 0xEF:
      if (!App15obj) App15obj = std::make_unique<tApp15_Graph_obj>(this);
      App15obj->AddItem(&aRecord, aRecord.sDescription);
      break;
    case 0xFE: ComSection = &aRecord; break;
    case 0xC0: Sof0Section = &aRecord; break;
    case 0xDB: DqtSection = &aRecord; break;
    case 0xDD: DriSection = &aRecord; break;
    case 0xD9: break;
    default:
      if (m >= 0xC1 && m <= 0xCF) {
        SofnSection = &aRecord;
      } else if (m >= 0xC0 && m <= 0xFE) {
        WriteTrace("<<<   ReadJpegSections.marker= not processed: " + aRecord.sName + " = " +
                   aRecord.sDescription + " (" + IntToStr(SectionCount) + ")");
      }
      break;
  }
  // Of the EXIF segments the tab shows the one whose values the image has.
  const bool otherExif = exif && ExifObj && ExifObj->pSection != &aRecord;
  if (DebugMode && !otherExif) ShowRecord(aRecord);
}

void tImgData::ShowRecord(const rSection& aRecord) const {
  Display().ShowSegment({.Marker = aRecord.Marker,
                         .Name = aRecord.sName,
                         .Description = aRecord.sDescription,
                         .Data = aRecord.sData,
                         .Length = aRecord.Length,
                         .FilePos = aRecord.FilePos});
}

void tImgData::DispatchExifSegment(rSection& aRecord, tByteReader& aBytes, int64_t aNext) {
  ExifViewList.AddSection(aRecord.sName, aRecord.sDescription);
  if (ExifObj || !ExifOthers.empty()) AddError("2 App01 EXIF sections found", 1);
  if (!ExifObj) {
    // The image's EXIF data are those of its first segment that decodes, as
    // other readers take them. One that does not is decoded only when none
    // after it does: its error is said, and none of its values mixes with
    // those of the one decoded.
    const std::string fault = ExifSegmentFault(aRecord.sData);
    if (fault.empty() || !DecodableExifAhead(aBytes, aNext, SectionCount)) {
      ExifObj = std::make_unique<tImageInfo>(this);
      ExifObj->pSection = &aRecord;
      sSectionData = aRecord.sData;
      ReadExifInfo(aRecord);
      return;
    }
    AddError(fault, 1);
  }
  // Any other segment is listed and dumped but never walked, so that none of
  // its values, links or offsets mixes with the decoded one's, nor do the
  // edits and the copy, which work on the decoded one's bytes.
  tAppSectionBaseClass& other = *ExifOthers.emplace_back(std::make_unique<tAppSectionBaseClass>());
  other.pSection = &aRecord;
  other.KindNumber = static_cast<int32_t>(ExifOthers.size()) + 1;
  other.TiffOffset = kExifTiffOffset;
  other.sSectionData = aRecord.sData;
  MarkExifHeader(other.EnsureSectionMarker("ExifObj"), aRecord.sData);
}

void tImgData::ReadExifInfo(rSection& aRecord) {
  if (!ExifObj) ExifObj = std::make_unique<tImageInfo>(this);
  tImageInfo& info = *ExifObj;
  const std::string& d = aRecord.sData;
  if (PCopy(d, 3, 4) != "Exif") {
    AddError("Incorrect Exif header", 1);
    return;
  }
  const std::string order = PCopy(d, 9, 2);
  if (order != "II" && order != "MM") {
    AddError("Invalid Exif alignment marker", 1);
    return;
  }
  BigEndian = order == "MM" ? 1 : 0;
  info.sSectionData = d;
  info.BigEndian = BigEndian;
  MarkExifHeader(info.EnsureSectionMarker("ExifObj"), d);
  info.TiffOffset = kExifTiffOffset;
  info.sExifReport.clear();
  info.SegmentFilePos = aRecord.FilePos;
  const int64_t o = info.Get32u(info.TiffOffset + 4);
  const int64_t dirLength = int64_t{aRecord.Length} - 6;
  if (o != 0) info.ProcessExifDir(1, o, "Exif", dkExifTag, dirLength);
  else info.ProcessExifDir(1, 8, "Exif IFD-0", dkExifTag, dirLength);
  info.AddCalculatedFocalLength35();
}

namespace {
// What is read and walked of a TIFF-based file: its head.
constexpr size_t kTiffHeadSize = 256000;
}  // namespace

bool tImgData::ReadTiffFile(const std::string& aFileName) {
  IsTiffFile = 1;
  std::string head;
  const bool opened = ReadFileBytes(aFileName, head, kTiffHeadSize);
  if (!opened) {
    sNotReadReason = std::strerror(errno);
    IsTiffFile = 0;
    throw EQlError("Cannot open file " + aFileName);
  }
  bool ok = false;
  try {
    ok = ReadTiff(head);
  } catch (const std::exception&) {
    ok = false;
  }
  IsTiffFile = 0;
  return ok;
}

bool tImgData::ReadTiff(std::string_view aFile) {
  ActivateImageState(State);
  ResetResultDisplay();
  // Only the head is walked, from a file or from memory alike: the bound
  // follows it, whatever the file's size.
  const size_t n = std::min<size_t>(aFile.size(), kTiffHeadSize);
  State.BoundWork(static_cast<int64_t>(n));
  if (aFile.size() < 2) return false;
  const std::string_view order = aFile.substr(0, 2);
  if (order != "II" && order != "MM") return false;
  ImageRead = true;
  rSection& rec = Sections[1];
  rec = rSection();
  rec.sData = std::string(aFile.substr(0, n));
  SectionCount = 1;
  ExifObj = std::make_unique<tImageInfo>(this);
  tImageInfo& info = *ExifObj;
  info.IsTiffFile = 1;
  info.sExifReport.clear();
  info.pSection = &rec;
  info.SegmentFilePos = 0;
  info.sSectionData = rec.sData;
  sSectionData = rec.sData;
  info.BigEndian = order == "MM" ? 1 : 0;
  // The report's byte-order line and the value routines that read the image's
  // own order must see the file's order, as they do for a JPEG's EXIF header.
  BigEndian = info.BigEndian;
  info.TiffOffset = 0;
  info.EnsureSectionMarker("ExifObj");
  // IFD0 is where the header's offset field points; many writers put it after
  // the image data, and a walk from byte 8 would read pixels as entries.
  const int64_t ifd0 = aFile.size() >= 8 ? int64_t{info.Get32u(4)} : 8;
  if (ifd0 < 8 || ifd0 + 2 > static_cast<int64_t>(n)) {
    AddError("Error: IFD0 offset " + IntToStr(ifd0) + " lies outside the " +
                 IntToStr(static_cast<int64_t>(n)) + " bytes read",
             1);
    return true;
  }
  info.ProcessExifDir(1, ifd0, "Read Tiff", dkExifTag, static_cast<int64_t>(n));
  info.AddCalculatedFocalLength35();
  return true;
}

namespace {
// How many bytes of a COM or APP10 segment's data hold it: the stored
// length, or the data's when that is shorter.
int64_t StoredSpan(const std::string& aData) {
  if (aData.size() < 2) return 0;
  const int64_t stored = static_cast<uint8_t>(aData[0]) * 256 + static_cast<uint8_t>(aData[1]);
  return std::min<int64_t>(stored, static_cast<int64_t>(aData.size()));
}

// A COM segment's text: its characters up to the first NUL, LF as CR LF, CR dropped.
std::string CommentBody(const std::string& aData) {
  std::string out;
  const int64_t n = StoredSpan(aData);
  for (int64_t i = 2; i < n; ++i) {
    const char c = aData[static_cast<size_t>(i)];
    if (c == '\0') break;
    if (c == '\r') continue;
    if (c == '\n') out += "\r\n";
    else out += c;
  }
  return out;
}

// An APP10 segment's identifier (up to its first NUL) and the characters
// after it that are not NUL.
struct tApp10Parts {
  std::string Identifier;
  std::string Text;
};

tApp10Parts App10PartsOf(const std::string& aData) {
  tApp10Parts parts;
  const int64_t n = StoredSpan(aData);
  int64_t i = 2;
  for (; i < n && aData[static_cast<size_t>(i)] != '\0'; ++i) parts.Identifier += aData[static_cast<size_t>(i)];
  for (; i < n; ++i)
    if (aData[static_cast<size_t>(i)] != '\0') parts.Text += aData[static_cast<size_t>(i)];
  return parts;
}

constexpr std::string_view kUnicodeIdentifier = "UNICODE";
}  // namespace

std::string tImgData::CommentText() const {
  return "  Comment =" + (ComSection != nullptr ? CommentBody(ComSection->sData) : std::string());
}

std::string tImgData::App10UnicodeText() const {
  if (App10Section == nullptr) return std::string();
  const tApp10Parts parts = App10PartsOf(App10Section->sData);
  return parts.Identifier + (parts.Identifier == kUnicodeIdentifier ? " " : "") + parts.Text;
}

bool IsWholeSegment(const rSection& aRecord) {
  const std::string& d = aRecord.sData;
  return d.size() >= 2 && d.size() == static_cast<size_t>(aRecord.Length) &&
         static_cast<uint8_t>(d[0]) * 256 + static_cast<uint8_t>(d[1]) == aRecord.Length;
}

std::string tImgData::UnreadableReason(const rSection& aRecord) {
  if (!IsWholeSegment(aRecord)) return "it is cut short by the end of the file";
  switch (aRecord.Marker) {
    case 0xE3: return App03SegmentFault(aRecord.sData);
    case 0xED: return App13SegmentFault(aRecord.sData);
    case 0xFE: return CommentBody(aRecord.sData).empty() ? "it holds no text" : std::string();
    case 0xEA: {
      const tApp10Parts parts = App10PartsOf(aRecord.sData);
      if (parts.Identifier != kUnicodeIdentifier)
        return "its identifier \"" + parts.Identifier + "\" is not " + std::string(kUnicodeIdentifier);
      return parts.Text.empty() ? "it holds no text" : std::string();
    }
    default: return std::string();
  }
}

int32_t tImgData::OwnRecordCount() const {
  const int32_t stored = std::min<int32_t>(SectionCount, kMaxSections);
  int32_t own = 0;
  while (own < stored && Sections[static_cast<size_t>(own) + 1].Marker != 0xDA) ++own;
  return own;
}

std::vector<const rSection*> tImgData::OwnRecords() const {
  std::vector<const rSection*> own;
  const int32_t count = OwnRecordCount();
  for (int32_t i = 1; i <= count; ++i) own.push_back(&Sections[static_cast<size_t>(i)]);
  return own;
}

bool tImgData::BeforeImageData(const rSection& aRecord) const {
  const int32_t count = OwnRecordCount();
  for (int32_t i = 1; i <= count; ++i)
    if (&Sections[static_cast<size_t>(i)] == &aRecord) return true;
  return false;
}

namespace {
// The line of a segment the image passes over for one of its kind behind
// (or before) it that reads.
std::string PassedOverLine(const rSection& aRecord, const std::string& aReason) {
  return "Error: " + Trim(aRecord.sName) + " segment at offset " + IntToStr(int64_t{aRecord.FilePos}) +
         " passed over: " + aReason;
}

// Of aFirst and aLater (one kind's decoders, in file order, each of a
// segment before the image data) the first whose segment reads takes the
// first slot; the others follow in file order, numbered from 2. Those passed
// over are said.
template <class T>
void TakeFirstReadable(tImgData& aImg, std::unique_ptr<T>& aFirst, std::vector<std::unique_ptr<T>>& aLater) {
  if (!aFirst) return;
  std::vector<std::unique_ptr<T>*> all{&aFirst};
  for (std::unique_ptr<T>& later : aLater) all.push_back(&later);
  std::vector<std::string> passedOver;  // the lines of those before the one taken
  size_t chosen = 0;
  for (; chosen < all.size(); ++chosen) {
    const rSection* rec = (*all[chosen])->pSection;
    if (rec == nullptr) return;
    const std::string why = tImgData::UnreadableReason(*rec);
    if (why.empty()) break;
    passedOver.push_back(PassedOverLine(*rec, why));
  }
  if (chosen == 0 || chosen == all.size()) return;
  aImg.PassedOverLines.insert(aImg.PassedOverLines.end(), passedOver.begin(), passedOver.end());
  std::unique_ptr<T> taken = std::move(*all[chosen]);
  for (size_t i = chosen; i > 0; --i) *all[i] = std::move(*all[i - 1]);
  *all[0] = std::move(taken);
  for (size_t i = 0; i < all.size(); ++i) (*all[i])->KindNumber = static_cast<int32_t>(i) + 1;
}

// Of the records of aImg before its image data of aTaken's kind, the last
// that reads becomes aTaken; those behind it are said as passed over.
// Without one that reads, aTaken stays.
void TakeLastReadable(tImgData& aImg, rSection*& aTaken) {
  if (aTaken == nullptr) return;
  std::vector<std::string> passedOver;  // the lines of those behind it, last first
  for (int32_t i = aImg.OwnRecordCount(); i >= 1; --i) {
    rSection& rec = aImg.Sections[static_cast<size_t>(i)];
    if (rec.Marker != aTaken->Marker) continue;
    const std::string why = tImgData::UnreadableReason(rec);
    if (why.empty()) {
      aImg.PassedOverLines.insert(aImg.PassedOverLines.end(), passedOver.rbegin(), passedOver.rend());
      aTaken = &rec;
      return;
    }
    passedOver.push_back(PassedOverLine(rec, why));
  }
}
}  // namespace

void tImgData::TakeReadableSegments() {
  TakeFirstReadable(*this, App03obj, App03Later);
  TakeFirstReadable(*this, IPTCobj, IPTCLater);
  if (IPTCobj) App13Section = IPTCobj->pSection;
  TakeLastReadable(*this, ComSection);
  TakeLastReadable(*this, App10Section);
  // The segment tabs showed the last segment of each kind the walk read; they
  // show the one taken instead.
  if (!DebugMode) return;
  for (const rSection* taken : {App03obj ? App03obj->pSection : nullptr, App13Section, ComSection, App10Section}) {
    if (taken == nullptr) continue;
    const rSection* shown = nullptr;
    for (const rSection* own : OwnRecords())
      if (own->Marker == taken->Marker) shown = own;
    if (shown != taken) ShowRecord(*taken);
  }
}

std::string tImgData::FinishLine() const {
  const std::string name = ExtractFileName(sFileName);
  if (ExifObj) {
    const tImageInfo& x = *ExifObj;
    std::string version = x.sExifVersion;
    if (version.size() < 4) version.resize(4, ' ');
    for (size_t i = 0; i < 4; ++i)
      if (static_cast<unsigned char>(version[i]) < 10) version[i] = static_cast<char>('0' + version[i]);
    const std::string& mn = x.sMakernote;
    // About 300 characters, written in place column by column.
    std::string line;
    line.reserve(320);
    line = "----- Finish ";
    AppendFormat(line, "%-30s ", {PCopy(name, 1, 30)});
    AppendFormat(line, "%-32s", {Trim(x.sMake)});
    AppendFormat(line, "%-60s", {Trim(x.sModel)});
    AppendFormat(line, "%-12s", {x.sMakernoteType});
    AppendFormat(line, "%-8s", {version});
    line += x.BigEndian ? "MM " : "II ";
    AppendFormat(line, "%7.d", {static_cast<int64_t>(mn.size())});
    line += ' ';
    AppendFormat(line, "%-21s", {BytesToTextLine(PCopy(mn, 1, 24), 20) + " "});
    AppendFormat(line, "%-63s", {BytesToHex(mn, " ", 20)});
    AppendFormat(line, "%4.1fMpix ", {double(x.ImageWidth) * double(x.ImageHeight) / 1000000.0});
    AppendFormat(line, "%-12s", {PCopy(x.sPhotoDate, 1, 11)});
    AppendFormat(line, "%-21s", {BytesToHex(PCopy(mn, int64_t{x.MakernoteHeaderLength} + 1, 25), " ", 20)});
    return line;
  }
  if (App12obj) {
    return "----- Finish " + Format("%-30s ", {PCopy(name, 1, 30)}) +
           Format("%-32s", {Trim(App12obj->sMake)}) + Format("%-60s", {Trim(App12obj->sModel)});
  }
  return "----- Finish " + Format("%-30s ", {PCopy(name, 1, 20)}) + Format("%-32s", {std::string("???")}) +
         Format("%-60s", {std::string("???")});
}
