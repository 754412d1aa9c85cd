// The one image file being examined: its segment records, file facts, error
// text and one decoder object per metadata segment kind.
#pragma once
#include <array>
#include <cstdint>
#include <ctime>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/e_image_state.h"
#include "core/e_jpeg.h"
#include "core/e_result.h"

struct stat;
class tByteReader;
class tImageInfo;
class tApp00obj;
class tApp01_XMP_obj;
class tApp02obj;
class tApp03obj;
class tApp04obj;
class tApp05obj;
class tApp06obj;
class tIPTCdata;
class tApp12obj;
class tApp14obj;
class tApp15_Graph_obj;

// One JPEG segment as read.
struct rSection {
  std::string sData;         // from the two length bytes on; empty without a length
  std::string sDescription;  // marker description
  std::string sName;         // short marker name, six characters ("SOI   ")
  int32_t Marker = 0;
  int32_t Length = 0;        // stored segment length
  int32_t FilePos = 0;       // position of the length bytes (SOI: 2; no length: the FF)
};

// Whether a record holds its whole segment as its length says: not one cut
// short by the end of the file.
bool IsWholeSegment(const rSection& aRecord);

class tImgData : public tAppSectionBaseClass {
 public:
  static constexpr int kMaxSections = 20;
  static constexpr int kMaxRepeated = 10;  // APP2, APP4 to APP6 objects

  tImgData();
  ~tImgData() override;

  // Forgets the file: segments, objects, error text and the image state.
  void Clear();
  // A non-empty aMsg replaces "<none>" or is appended after CR LF; the error
  // count (State.ErrorCount) grows by aCount.
  void AddError(std::string_view aMsg, int32_t aCount);

  bool ReadImageFile(const std::string& aFileName);
  // The name, date and size of a file already looked at.
  void TakeFileInfo(const std::string& aFileName, const struct stat& aStat);
  bool ReadJpegFile(const std::string& aFileName);
  // The same for a file opened already.
  bool ReadJpegFrom(tByteReader& aBytes);
  // The segment walker, over the bytes of a file as it asks for them, or
  // over a whole file held in memory.
  bool ReadJpegSections(tByteReader& aBytes);
  bool ReadJpegSections(std::string_view aFile);
  // Ends a walk that stops before the scan for aReason: counts the segments
  // from aFrom up to the scan and, when there are any, makes the stop's line
  // (sWalkStopText) and adds it as an error.
  void StopWalkEarly(tByteReader& aBytes, int64_t aFrom, const std::string& aReason);
  // Without both image sizes from the EXIF data, the image's frame (its first
  // SOFn segment) gives them.
  void TakeFrameSize();
  // Up to aCount bytes of the file from aOffset; empty for aCount <= 0 or past the end.
  std::string ReadFileRange(const std::string& aFileName, int64_t aOffset, int64_t aCount);
  bool ReadTiffFile(const std::string& aFileName);
  bool ReadTiff(std::string_view aFile);
  // Checks the APP1 header and walks the EXIF directories of the section data.
  void ReadExifInfo(rSection& aRecord);

  bool HasMetadata() const;
  bool HasExif() const { return ExifObj != nullptr; }
  bool HasIptc() const { return App13Section != nullptr; }
  bool HasApp03() const { return App03obj != nullptr; }
  bool HasIfd1Thumbnail() const;
  bool HasMakernoteThumbnail() const;

  // Thumbnails and previews as new images, or none: 1 the IFD1 thumbnail, 2 a
  // second JPEG hidden in the IFD1 range, 3 the makernote preview.
  std::unique_ptr<tJpegImage> ThumbnailImage(int32_t aWhich);
  // The makernote preview that lies in the file outside the EXIF segment.
  std::unique_ptr<tJpegImage> ExtractSectionThumb();

  // The stored metadata segments as they are now (edits included), each as FF,
  // marker and data, after an FF D8; returns the bytes appended after FF D8.
  // An ICC profile goes in with all its chunks, in their order, or not at all;
  // so does each extended XMP (the chunks of one GUID), in file order.
  int64_t WriteSegments(std::string& aOut) const;
  // The lines that say why the copy leaves out the image's colour profile
  // (its chunks read are fewer than its count, misnumbered or cut short) and
  // each of its extended XMPs (its chunks read do not cover its full length
  // exactly, or one is cut short); none when it leaves out neither.
  std::vector<std::string> CopyLeftOutLines() const;
  // Writes aImage with the stored metadata segments to aFileName, whole or not
  // at all; never over the file that was read. Raises EQlError on failure;
  // returns CopyLeftOutLines.
  std::vector<std::string> WriteJpeg(const tJpegImage& aImage, const std::string& aFileName, bool aUpdateSize);

  // The texts of the COM and APP10 segments the image takes (ComSection,
  // App10Section).
  std::string CommentText() const;
  std::string App10UnicodeText() const;
  // Why a segment of a kind of which the image takes one (APP3, APP13, COM,
  // APP10) holds nothing readable, by the rule its decoder reads it with;
  // empty when it holds something.
  static std::string UnreadableReason(const rSection& aRecord);
  // How many records, from Sections[1] on, are the image's own: those before
  // its image data (the first scan). Behind it stand the segments of an
  // image stored after it, or bytes of the image data that read as a marker:
  // the walk lists them and hands them to no decoder, section reference or
  // tab, so that nothing but the section list and the hex file shows them.
  int32_t OwnRecordCount() const;
  // Those records, in file order.
  std::vector<const rSection*> OwnRecords() const;
  // Whether the record is one of them.
  bool BeforeImageData(const rSection& aRecord) const;

  // The output beside the image with extension aExt (".rpt", ".rApp01"): the
  // image's path with its extension replaced. The first output of the file
  // fixes the name they all take (ImageOutputBase): an image whose path less
  // its extension an earlier image of the run in force had gives its outputs
  // a number ("a/x-2.rpt", "a/x-2.rMaker" for a/x.nef after a/x.jpg), so that
  // no set of outputs mixes two images; when the writing of the first finds
  // a name of the set (its own, or one this run may write beside the image)
  // to be a file of the run's, the whole set takes the next number
  // (OutputNameNow). Empty without a file.
  std::string OutputName(std::string_view aExt) const;
  // The extension of a dump of a part of the file (a heap, a directory, a
  // makernote record or sub-directory) named aExt: aExt the first time the
  // file dumps a part so named, then aExt + "-2", "-3" ... (as the later
  // segments of one kind number theirs), so that two parts of one name (two
  // sub-heaps of one tag, one sub-directory walked at two counts, the same
  // record of a second segment) each keep their dump. The extension given
  // counts as taken until the next file.
  std::string PartDumpExtension(std::string_view aExt) const;
  // Whether OutputName numbers the outputs (known once one was named).
  bool OutputsNumbered() const;

  // The trace line written when a file was read.
  std::string FinishLine() const;

  std::string sCiffMake;   // up to 32 characters
  std::string sCiffModel;  // up to 56 characters
  std::array<rSection, kMaxSections + 1> Sections;  // 1-based use: Sections[1..20]
  uint8_t IsTiffFile = 0;
  int32_t SectionCount = 0;
  // Segments before the scan that a walk stopped early (at its record limit,
  // or finding no metadata) left out, and the line that says why.
  int64_t SegmentsLeftUnread = 0;
  std::string sWalkStopText;
  // The segment of each kind the image takes, all of its own records;
  // SosSection is its first scan, where its image data begins.
  rSection* ComSection = nullptr;
  rSection* XmpSection = nullptr;
  rSection* App13Section = nullptr;
  rSection* App10Section = nullptr;
  rSection* DqtSection = nullptr;
  rSection* DriSection = nullptr;
  rSection* Sof0Section = nullptr;
  rSection* SofnSection = nullptr;
  rSection* SosSection = nullptr;
  std::string sFileName;
  std::time_t FileDate = 0;
  int64_t FileSize = 0;
  std::string sErrorText = "<none>";
  // What this image's decoders share: its error count and error sink, the
  // camera of its row lookups, its record counters, its calculator. Reset
  // with each file; active from the start of each file read (and from the
  // image's making) until another image starts a file or this one dies.
  tImageState State;
  bool ReadOk = false;  // the last ReadImageFile succeeded (found metadata)
  // The path as given to ReadImageFile, also when it names no file to read.
  std::string sRequestedName;
  // The file was read as a JPEG or TIFF image, whatever metadata it holds.
  bool ImageRead = false;
  // Why the last file was not read as an image, for the user ("No such file
  // or directory", "Is a directory", "Not a JPEG or TIFF image", ...); empty
  // when it was.
  std::string sNotReadReason;

  std::unique_ptr<tApp00obj> App00obj;
  std::unique_ptr<tImageInfo> ExifObj;
  std::unique_ptr<tApp01_XMP_obj> App01_XMP_obj;
  int32_t App02Count = 0;
  std::array<std::unique_ptr<tApp02obj>, kMaxRepeated + 1> App02obj;  // 1-based
  std::unique_ptr<tApp03obj> App03obj;
  int32_t App04Count = 0;
  std::array<std::unique_ptr<tApp04obj>, kMaxRepeated + 1> App04obj;
  tApp04obj* App04Current = nullptr;
  int32_t App05Count = 0;
  std::array<std::unique_ptr<tApp05obj>, kMaxRepeated + 1> App05obj;
  int32_t App06Count = 0;
  std::array<std::unique_ptr<tApp06obj>, kMaxRepeated + 1> App06obj;
  std::unique_ptr<tIPTCdata> IPTCobj;
  std::unique_ptr<tApp12obj> App12obj;
  std::unique_ptr<tApp14obj> App14obj;
  std::unique_ptr<tApp15_Graph_obj> App15obj;
  // The EXIF segments before the image data other than the one ExifObj
  // decodes (those before it that do not decode, and those after it), in
  // file order (numbered 2 on):
  // each listed, and dumped with the marks of its header, but not walked;
  // nothing of theirs reaches the image's values, edits or copy.
  std::vector<std::unique_ptr<tAppSectionBaseClass>> ExifOthers;
  // The segments of the kinds above that have one object, after the first of
  // their kind: each with a decoder of its own, in file order (numbered 2 on).
  std::vector<std::unique_ptr<tApp00obj>> App00Later;
  std::vector<std::unique_ptr<tApp01_XMP_obj>> App01_XMP_Later;
  std::vector<std::unique_ptr<tApp03obj>> App03Later;
  std::vector<std::unique_ptr<tIPTCdata>> IPTCLater;
  std::vector<std::unique_ptr<tApp12obj>> App12Later;
  std::vector<std::unique_ptr<tApp14obj>> App14Later;
  // One line for each APP3, APP13, COM or APP10 segment that the image passed
  // over for another of its kind that reads (TakeReadableSegments), in file
  // order of their kinds; the report says them with the segments' errors.
  std::vector<std::string> PassedOverLines;

  // A makernote preview outside the EXIF segment, read at the end of the walk.
  uint8_t SectionThumbPending = 0;
  std::string sSectionThumb;
  int32_t SectionThumbOffset = 0;
  int32_t SectionThumbLength = 0;
  std::string sPreviewThumbLabel;
  // Thumbnails 1 and 2 as the report assembly keeps them. A segment decoder
  // that finds a preview puts it in PreviewThumbImage (when still empty) and
  // names it in sPreviewThumbLabel.
  std::unique_ptr<tJpegImage> ExifThumbImage;
  std::unique_ptr<tJpegImage> PreviewThumbImage;

 private:
  // Hands a record on by its marker; aNext is where the walk goes on in aBytes.
  void DispatchSection(rSection& aRecord, tByteReader& aBytes, int64_t aNext);
  // Of the APP3 and APP13 segments before the image data the first that holds
  // something readable, of the COM and APP10 segments the last, is the
  // image's (the first slot, the section reference); each passed over gets a
  // line in PassedOverLines. Without one that reads, the choice stays as the
  // walk made it; without one before the image data, the image has none.
  void TakeReadableSegments();
  void ShowRecord(const rSection& aRecord) const;
  // The first EXIF segment before the image data that decodes is decoded, or
  // the first of them when none does; any other before the image data is
  // kept in ExifOthers.
  void DispatchExifSegment(rSection& aRecord, tByteReader& aBytes, int64_t aNext);

  mutable std::string fOutputBase;  // fixed by the first OutputName of the file
  mutable std::set<std::string> fPartDumps;  // the extensions PartDumpExtension gave
  mutable std::map<std::string, int64_t> fPartDumpNext;  // each name's next number
};

// The single image object of the program.
extern tImgData* ImgData;
