// The EXIF/TIFF decoding state of one image and its directory walker.
#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/e_result.h"
#include "reader/e_exif_layout.h"

class tImgData;
struct tDecodeRequest;  // makernotes/m_common.h

// One directory to walk (a pointer entry's target, a makernote or IPTC-NAA job).
struct oJob {
  int32_t Tag = 0;
  int32_t DirOffset = 0;
  int32_t BaseOffset = 0;
  int32_t DirLength = 0;
  uint8_t DirKind = 0;
  std::string sDirName;
};

class tImageInfo : public tAppSectionBaseClass {
 public:
  explicit tImageInfo(tImgData* aOwner);
  ~tImageInfo() override;

  // Walks one directory. aLevel 1 is the top-level call, which owns the job
  // lists and runs the queued jobs; aDirStart is TIFF-relative.
  void ProcessExifDir(int32_t aLevel, int64_t aDirStart, const std::string& aName,
                      uint8_t aKind, int64_t aDirLength);
  // Queues a directory unless one at the same offset was already processed or
  // is waiting, and a makernote job unless one is waiting (it decodes the
  // makernote kept when it runs).
  void EnqueueDirectory(int32_t aTag, int64_t aOffset, const std::string& aName,
                        uint8_t aKind, int64_t aLength);
  void ProcessIptcNaa(int64_t aStart, const std::string& aName, int64_t aLength);
  double ValueAsFloat(const std::string& aRaw, uint8_t aTypeCode) const;
  int32_t FindExifTagByName(std::string_view aName) const;
  void AddCalculatedFocalLength35();
  // The makernote directory walkers (makernotes/m_common.h describes the
  // request fields each reads and the position conventions).
  void ProcessMakernoteDir(const tDecodeRequest& aReq);
  std::string ProcessSubIfd(const tDecodeRequest& aReq);
  void Prepare() {}

  // The summaries at the end of the report; empty without a segment record.
  std::string LongSummary() const;
  std::string ShortSummary() const;
  // The first entry named aName (without regard to case) among those the
  // summaries read: every entry but those of an Exif directory other than the
  // last one walked, so that the values of two Exif directories never mix.
  const tTagEntry* SummaryEntry(std::string_view aName) const {
    return fEarlierExifIfds.empty() ? FindEntryByName(aName) : EntryPassingOverEarlier(aName);
  }
  std::string_view SummaryText(std::string_view aName) const {
    const tTagEntry* e = SummaryEntry(aName);
    return e == nullptr ? std::string_view() : std::string_view(e->Data());
  }
  double SummaryFloat(std::string_view aName) const { return FloatOf(SummaryEntry(aName)); }

  // In-place edits of the segment bytes: a new value is written over the old
  // one and never changes a length, so every offset stays valid. They change
  // the segment record (and this object's copy), not the decoded results.
  // Writes aText as the user comment after its 8-byte character-code header,
  // cut to the room the stored value has (its size less the header and the
  // final NUL), and returns the text that was stored. It writes the entry that
  // stands, the one the walk kept (UserCommentPos, UserCommentLength), and no
  // other: with two UserComment entries it never writes the one the report
  // and the prompt do not show. Nothing is written, and nullopt returned, when
  // there is none, when that value has no room for one character or is not
  // its entry's own (CommentRefusal).
  std::optional<std::string> SetUserComment(std::string_view aText);
  // What the user is told when a UserComment entry stands but SetUserComment
  // stores nothing in it: the reason its value may not be written
  // (CommentRefusal), or that it has no room for the text.
  std::string CommentNotSetText() const;
  // Why the UserComment that stands may take no text, as the line the user
  // is told ("Comment not set: ..."); empty when it may.
  std::string CommentRefusal() const;
  static constexpr std::string_view kCommentNoRoomText =
      "Comment not set: the UserComment value has no room for text";

  // The one rule of which value an in-place edit may write: the value of an
  // entry of tag aTag that the walk found at aPos (TIFF-relative, as the
  // entries' Start), in a directory that holds that tag, its bytes wholly
  // inside the EXIF data and over nothing else of the TIFF structure,
  // whether or not the walk decoded it (the TIFF header, a directory's
  // entries or link, another entry's value, up to its first NUL for an ASCII
  // text, image data that an offset entry names). Every edit asks it and
  // writes nothing unless the verdict is kOwn.
  struct tEditableValue {
    enum tVerdict : uint8_t {
      kOwn, kNoEntry, kNotItsDirectory, kOutsideData, kTooSmall, kOverTiffHeader,
      kOverDirectory, kOverOtherValue, kOverThumbnail, kOverStrip, kOverTile, kInTangledStructure
    };
    tVerdict Verdict = kNoEntry;
    int32_t OtherTag = 0;       // the entry whose value it lies over
    uint8_t OtherKind = 0;
    // Why the value may not be written, for a message after aWhat ("the
    // UserComment value"); empty for kOwn.
    std::string Reason(std::string_view aWhat) const;
  };
  // aNeeded: the bytes the edit writes from aPos on, which the value must hold.
  // aMayShare: tags whose entries may hold the very same bytes (null: none).
  tEditableValue JudgeEditableValue(int32_t aTag, int32_t aPos, int64_t aNeeded,
                                    bool (*aMayShare)(int32_t aTag) = nullptr) const;
  // Whether a directory of aKind holds tag aTag, for the tags the edits
  // write: the UserComment and the dates IFD0 and the Exif directory, the
  // image size those and a sub-IFD. Any other tag, any directory of the walk
  // but a makernote's.
  static bool DirectoryHoldsTag(int32_t aTag, uint8_t aKind);

  // Overwrites the value of the entry named aName with aBytes, cut to the
  // value's size less one and padded with NULs; the last byte is always NUL.
  // False, with nothing written, without such an entry, for a value of no
  // bytes, or one that is not the entry's own (JudgeEditableValue).
  bool WriteTagBytes(std::string_view aName, std::string_view aBytes);
  // Moves the stored DateTime, DateTimeOriginal and DateTimeDigitized values.
  // Only 19-byte ASCII values that read as a date, and that are their
  // entries' own, are changed. Returns a line for each date that reads as
  // one but is left as it is by that rule ("the date NAME was left as it
  // is: " and the reason).
  std::vector<std::string> ShiftDates(int32_t aDays, int32_t aHours, int32_t aMinutes, int32_t aSeconds);
  // The date of the 19 characters at TIFF-relative aPos ("yyyy:mm:dd hh:nn:ss")
  // as seconds from the base date; false when they do not read as a date.
  bool ReadDateAt(int64_t aPos, int64_t& aDateTime) const;
  // Writes aDateTime as "yyyy:mm:dd hh:nn:ss" over the 19 characters at aPos.
  bool WriteDateAt(int64_t aPos, int64_t aDateTime);
  // Overwrites the stored image height and width (each in its stored type and
  // byte order, where it is the entry's own); nothing when they are unknown
  // or already equal.
  void PatchDimensions(int32_t aHeight, int32_t aWidth);

  tImgData* Owner;
  std::string sExifVersion;  // up to 6 characters
  std::string sMake;         // up to 32 characters
  std::string sModel;        // up to 64 characters
  uint8_t HasGps = 0;
  std::string sPhotoDate;    // up to 20 characters
  int32_t ImageHeight = 0;
  int32_t ImageWidth = 0;
  int32_t HeightValuePos = 0;
  int32_t WidthValuePos = 0;
  int32_t Flash = 0;
  std::string sMakernoteType;
  std::string sMakernote;
  int32_t MakernoteOffset = 0;
  int32_t MakernoteHeaderLength = 0;
  int32_t SegmentFilePos = 0;
  uint8_t IsTiffFile = 0;
  // The UserComment entry that stands (of IFD0's and the Exif directory's;
  // of two, the later whose value reads):
  // its text, value position, room for text (its size less the 8-byte code
  // and the closing NUL) and byte order, which the comment edit writes in.
  std::string sUserComment;
  // Whether a UserComment entry stands, wherever its value lies (even at 0).
  bool HasUserComment() const { return fUserCommentKept; }
  int32_t UserCommentPos = 0;
  int32_t UserCommentLength = 0;
  uint8_t UserCommentBigEndian = 0;
  int32_t DateTimePos = 0;
  int32_t DateTimeOriginalPos = 0;
  int32_t DateTimeDigitizedPos = 0;
  std::string sThumbnailReport;
  int32_t Ifd1ThumbOffset = 0;
  int32_t Ifd1ThumbLength = 0;
  int32_t Ifd1Compression = 0;
  std::string sMakernoteThumb;
  int32_t MakernoteThumbStart = -1;
  int32_t MakernoteThumbLength = 0;
  int32_t MakernoteThumbOffset = 0;
  std::string sExifReport;
  std::string sMakernoteReport;
  uint8_t MakernoteFound = 0;
  std::unique_ptr<tBufferMarker> MakernoteMarker;
  std::unique_ptr<tBufferMarker> SubDumpMarker;
  std::string sIptcNaaText;

  // Sets the make and model (capped at 32 and 64 characters) and makes them the
  // camera the table filters are read against.
  void SetMake(std::string_view aMake);
  void SetModel(std::string_view aModel);

  // TIFF-relative positions of the entry counts of the sub-directory walks
  // running on this object, outermost first: a walk is not started again
  // inside itself, and nesting is capped (ProcessSubIfd).
  std::vector<int64_t> ActiveSubIfdWalks;

 private:
  void ProcessEntry(int32_t aIndex, int64_t aEntryPos, uint8_t aKind, const std::string& aName,
                    const std::string& aCaption, TagSectionCode aSectionCode, int64_t aDirLength);
  // The steps of one entry (ProcessEntry), in their order; inline, as they
  // were one function, and called from there only.
  struct tEntryWalk;
  inline void TakeEntrySlot(tEntryWalk& w);
  inline void NameUnknownEntry(tTagEntry& entry, int32_t aTag);
  inline void ReadEntryHeader(tEntryWalk& w, tTagEntry& entry);
  inline void SizeEntryValue(tEntryWalk& w, tTagEntry& entry);
  inline int64_t PresetEntrySize(const tEntryWalk& w, tTagEntry& entry);
  inline void FixMakernoteSize(tEntryWalk& w) const;
  inline void ReadEntryValue(tEntryWalk& w, tTagEntry& entry);
  inline void RunEntryRoutine(tRoutineContext& aCtx, tTagEntry& entry, int32_t aTag);
  inline std::optional<std::string> RunEntrySubRecord(tRoutineContext& aCtx,
                                                      const tTagEntry& item, int32_t aTag);
  inline void KeepThumbAndComment(const tEntryWalk& w, const tTagEntry& item);
  inline void KeepSpecialTag(const tEntryWalk& w, const tTagEntry& item);
  inline void TraceEntry(uint8_t aKind, const tTagEntry& item, std::optional<std::string>& aShown);
  // The steps of ProcessExifDir.
  void BeginTopLevelWalk(int64_t aDirStart, const std::string& aName, uint8_t aKind,
                         int64_t aDirLength);
  void WalkDirectory(int64_t aDirStart, const std::string& aName, uint8_t aKind,
                     int64_t aDirLength);
  void TraceDirectoryRow(std::string& aReport, const std::string& aName,
                         const std::string& aCaption, TagSectionCode aSectionCode,
                         int64_t aDirStart, int64_t aCount);
  void AddNextDirectoryRow(std::string& aReport, const std::string& aCaption,
                           TagSectionCode aSectionCode, int64_t aLinkPos, tBufferMarker& aMap);
  void RunJobs();
  // A default entry built in the result array's own slot, for an entry that is
  // filled in and stored at once; with a full array (said then) aAside, which
  // the caller still traces.
  tTagEntry& InPlaceOrAside(tTagEntry& aAside);
  // Writes aBytes at TIFF-relative aPos into the section data and the segment
  // record alike; nothing when they do not fit inside both.
  bool PokeBytes(int64_t aPos, std::string_view aBytes);
  // Writes aBytes over the aSize value bytes at TIFF-relative aPos, cut to
  // aSize less one and padded with NULs; false, with nothing written, for a
  // value of no bytes or one that does not lie inside the data.
  bool WriteValueBytes(int64_t aPos, int64_t aSize, std::string_view aBytes);
  // The entry of tag aTag whose value lies at aPos, or none.
  const tTagEntry* EntryAt(int32_t aTag, int64_t aPos) const;
  // Whether aCount bytes at TIFF-relative aPos lie wholly inside the data.
  bool LiesInData(int64_t aPos, int64_t aCount) const;

  // The facts kept from single entries. One kept from an entry whose value
  // reads is never replaced by a later entry of its tag whose value does not
  // (a duplicate pointing outside the data hides nothing); of two that read,
  // the later stands.
  enum tKeptFact : uint8_t {
    kfMake, kfModel, kfMakernote, kfDateTime, kfDateOriginal, kfDateDigitized,
    kfExifVersion, kfUserComment, kfThumbnail
  };
  // Whether the entry may set aFact; notes that the fact now holds a value
  // that reads when aReads.
  bool Keeps(tKeptFact aFact, bool aReads);
  // Whether a make or model entry of a directory of aKind names the camera:
  // IFD0's does, by which the makernote is identified; one elsewhere only
  // while the camera is unnamed (aCurrent empty) and the makernote not yet
  // identified. A walk of an APP3 segment names its own.
  bool NamesCamera(uint8_t aKind, const std::string& aCurrent) const;
  // The facts of the summaries that an Exif directory gives; taken before
  // the first one, so that a later Exif directory starts from them again.
  // The photo date is held in place (it has at most 20 characters): most
  // files have one Exif directory, and keeping these must cost them nothing.
  struct tExifIfdFacts {
    std::array<char, 20> PhotoDate{};
    uint8_t PhotoDateLength = 0;
    int32_t Flash = 0;
    int32_t Width = 0, Height = 0, WidthPos = 0, HeightPos = 0;
  };
  void BeginExifIfd();
  // SummaryEntry once a later Exif directory has stood in for an earlier one.
  const tTagEntry* EntryPassingOverEarlier(std::string_view aName) const;

  // What the walk found where, which the edits ask. The structure's own
  // record is made when an edit first asks (EditLayout): a file that is only
  // read never pays for it.
  mutable tExifLayout fLayout;
  const tExifLayout& EditLayout() const;

  // Job lists of the running top-level walk.
  std::deque<oJob> fPending;
  std::vector<oJob> fProcessed;
  bool fWalking = false;
  uint16_t fReadFacts = 0;  // bit per tKeptFact: kept from a value that reads
  bool fUserCommentKept = false;
  bool fMakernoteIdentified = false;
  // The result indices [first, end) of the last Exif directory walked with
  // entries, which the summaries read, and of those walked before it, in walk
  // order, which they pass over.
  std::pair<int32_t, int32_t> fSummaryExifIfd{-1, -1};
  std::vector<std::pair<int32_t, int32_t>> fEarlierExifIfds;
  tExifIfdFacts fBeforeExifIfd;
  // While an EXIF entry's pointer is queued: the decoded text its trace line shows.
  std::optional<std::string>* fShownDecoded = nullptr;
};

// What the directory walk makes of the directory whose entry count lies at
// TIFF-relative aDirStart of aData (a TIFF header at aTiffOffset, aDirLength
// bytes taken as available, read in the byte order aBigEndian): the one rule
// of what it walks, which a check before the walk calls too, so that the two
// cannot disagree.
struct tDirectoryHead {
  enum tVerdict : uint8_t {
    kWalked,         // its entries lie inside the data
    kPastData,       // it begins past the data
    kInsideHeader,   // it begins inside the TIFF header's eight bytes
    kJpegData,       // a JPEG start marker stands in place of the count
    kIllegallySized  // its entries pass the data's end (or its count does)
  };
  tVerdict Verdict = kPastData;
  int64_t Count = 0;          // the entry count as the walk reads it
  bool OrderFlipped = false;  // the count read too large and was read in the other order
};
tDirectoryHead JudgeDirectory(std::string_view aData, int64_t aTiffOffset, int64_t aDirStart,
                              int64_t aDirLength, bool aBigEndian);
// The error line of a directory named aName the walk refuses; empty for one
// it walks or passes over without a word (JPEG data).
std::string DirectoryFault(const tDirectoryHead& aHead, const std::string& aName, int64_t aDirStart);

// The makernote job of a walk: identifies and decodes the makernote of aInfo
// and returns whether a makernote type was found.
bool RunMakernoteJob(tImageInfo& aInfo);
