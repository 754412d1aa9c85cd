#include "reader/e_writer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <utility>
#include <vector>

#include "core/e_civil.h"
#include "core/e_errors.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_jpeg.h"
#include "core/e_stable_sort.h"
#include "core/e_strings.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"
#include "reader/e_user_comment.h"
#include "segments/App00_JFIF.h"
#include "segments/App02_ICC.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"

namespace {
constexpr int64_t kSecondsPerDay = 86400;
constexpr int32_t kExifDateLength = 19;  // "yyyy:mm:dd hh:nn:ss"
constexpr int kSmallCopyQuality = 75;

// A JFIF 1.02 header with 300 dots per inch, for a copy of a file that has
// neither an EXIF nor an APP0 segment.
const std::string_view kDefaultJfif(
    "\xFF\xE0\x00\x10"
    "JFIF\x00\x01\x02\x01\x01\x2C\x01\x2C\x00\x00",
    18);

const int64_t kBaseDay = DaysFromCivil(1899, 12, 30);

bool IsLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

int64_t DaysInMonth(int64_t y, int64_t m) {
  static constexpr int8_t kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return m == 2 && IsLeap(y) ? 29 : kDays[m - 1];
}

// The decimal number of aCount digits at 0-based aAt; false for any non-digit.
bool DigitsAt(std::string_view aText, size_t aAt, size_t aCount, int64_t& aValue) {
  aValue = 0;
  for (size_t i = aAt; i < aAt + aCount; ++i) {
    const char c = aText[i];
    if (c < '0' || c > '9') return false;
    aValue = aValue * 10 + (c - '0');
  }
  return true;
}

uint16_t Read16BE(std::string_view aBytes, size_t aAt) {
  return static_cast<uint16_t>(static_cast<uint8_t>(aBytes[aAt]) << 8 |
                               static_cast<uint8_t>(aBytes[aAt + 1]));
}

// An integer as aSize bytes in the given byte order.
std::string UIntBytes(uint32_t aValue, int aSize, bool aBigEndian) {
  std::string s(static_cast<size_t>(aSize), '\0');
  for (int i = 0; i < aSize; ++i)
    s[static_cast<size_t>(aBigEndian ? aSize - 1 - i : i)] = static_cast<char>((aValue >> (8 * i)) & 0xFF);
  return s;
}

// A segment record as stored: FF, marker, its data from the length bytes on.
// Only a whole, well-formed record is written: one cut short by the end of
// the file would make the copy unreadable.
void PutSegment(std::string& aOut, const rSection* aRecord) {
  if (aRecord == nullptr) return;
  const int32_t m = aRecord->Marker;
  if (!((m >= 0xE0 && m <= 0xEF) || m == 0xFE)) return;
  if (!IsWholeSegment(*aRecord)) return;
  aOut += '\xFF';
  aOut += static_cast<char>(m);
  aOut += aRecord->sData;
}

// An APP1 segment that holds an XMP packet (or an extension of one): its
// identifier is a namespace URI.
bool IsXmpRecord(const rSection& aRecord) {
  return aRecord.Marker == 0xE1 && aRecord.sData.size() >= 6 && aRecord.sData.compare(2, 4, "http") == 0;
}

// An APP2 segment that carries a chunk of an ICC profile: after the length,
// "ICC_PROFILE" and a NUL, then the chunk's number and the profile's count of
// chunks, both from 1.
constexpr std::string_view kIccIdentifier("ICC_PROFILE\0", 12);
constexpr size_t kIccNumberAt = 14, kIccCountAt = 15;

bool IsIccChunk(const rSection& aRecord) {
  return aRecord.Marker == 0xE2 && aRecord.sData.size() >= 2 + kIccIdentifier.size() &&
         aRecord.sData.compare(2, kIccIdentifier.size(), kIccIdentifier) == 0;
}

// The image's ICC profile as the copy can keep it: its chunks in their
// numbered order, or none and why. A profile is kept whole or not at all: a
// part of one is no profile to a reader.
struct tCopyProfile {
  std::vector<const rSection*> Chunks;
  std::string LeftOut;  // why a profile the image has is not kept; empty otherwise
};

// Why the chunks aFound (all the image's, in file order) are no whole profile,
// or empty; sorts them by their number.
std::string WhyNoWholeProfile(const tImgData& aImg, std::vector<const rSection*>& aFound) {
  for (const rSection* chunk : aFound)
    if (chunk->sData.size() <= kIccCountAt) return "a chunk too short to hold its number";
  const auto byteAt = [](const rSection* aChunk, size_t aAt) {
    return static_cast<uint8_t>(aChunk->sData[aAt]);
  };
  const int count = byteAt(aFound.front(), kIccCountAt);
  if (count == 0) return "its first chunk gives a count of 0";
  std::vector<bool> seen(static_cast<size_t>(count) + 1, false);
  for (const rSection* chunk : aFound) {
    const int number = byteAt(chunk, kIccNumberAt);
    if (byteAt(chunk, kIccCountAt) != count || number < 1 || number > count ||
        seen[static_cast<size_t>(number)])
      return "its chunks are not numbered 1 to " + IntToStr(count) + " once each";
    seen[static_cast<size_t>(number)] = true;
  }
  const int read = static_cast<int>(aFound.size());
  if (read < count) {
    const std::string part = "of its " + IntToStr(count) + " chunks only " + IntToStr(read);
    // A walk that stopped before the image data may have left the rest unread.
    if (!aImg.sWalkStopText.empty())
      return part + (read == 1 ? " was" : " were") + " read (" + aImg.sWalkStopText + ")";
    return part + (read == 1 ? " is" : " are") + " before the image data";
  }
  std::sort(aFound.begin(), aFound.end(), [&](const rSection* a, const rSection* b) {
    return byteAt(a, kIccNumberAt) < byteAt(b, kIccNumberAt);
  });
  for (const rSection* chunk : aFound)
    if (!IsWholeSegment(*chunk))
      return "chunk " + IntToStr(byteAt(chunk, kIccNumberAt)) + " is cut short by the end of the file";
  return std::string();
}

// The image's profile is in the chunks before its image data (the first
// scan); the walk's records hold every chunk it read, also past the ten APP2
// segments that get a decoder.
tCopyProfile CopyProfileOf(const tImgData& aImg) {
  std::vector<const rSection*> found;
  for (const rSection* s : aImg.OwnRecords())
    if (IsIccChunk(*s)) found.push_back(s);
  tCopyProfile profile;
  if (found.empty()) return profile;
  profile.LeftOut = WhyNoWholeProfile(aImg, found);
  if (profile.LeftOut.empty()) profile.Chunks = std::move(found);
  return profile;
}

// An APP1 segment that carries a chunk of an extended XMP, the part of a
// packet too large for one segment: after the length, the identifier, the
// 32-character GUID that names the extension, its full length and the
// chunk's offset in it (4 bytes each, big-endian), then the chunk's bytes.
constexpr std::string_view kXmpExtensionIdentifier("http://ns.adobe.com/xmp/extension/\0", 35);
constexpr size_t kGuidAt = 2 + kXmpExtensionIdentifier.size(), kGuidSize = 32;
constexpr size_t kFullLengthAt = kGuidAt + kGuidSize, kChunkOffsetAt = kFullLengthAt + 4;
constexpr size_t kChunkDataAt = kChunkOffsetAt + 4;

bool IsXmpExtensionChunk(const rSection& aRecord) {
  return aRecord.Marker == 0xE1 && aRecord.sData.size() >= kGuidAt &&
         aRecord.sData.compare(2, kXmpExtensionIdentifier.size(), kXmpExtensionIdentifier) == 0;
}

// The four bytes at aAt (inside aBytes), big-endian.
uint32_t Read32BE(std::string_view aBytes, size_t aAt) {
  return static_cast<uint32_t>(BytesToUInt(aBytes.substr(aAt, 4), true));
}

// The image's extended XMP as the copy can keep it: the chunks of every
// extension that the chunks read make whole, in their order in the file, and
// why each other one is left out. A part of an extension is no extension to
// a reader, while the main packet reads on its own and always stays in.
struct tCopyXmpExtensions {
  std::vector<const rSection*> Chunks;
  std::vector<std::string> LeftOut;  // one reason for each extension not kept
  int32_t TooShort = 0;              // chunks too short to say whose they are
};

// Why the chunks aFound (all of one GUID, in file order, each long enough
// for its header) are no whole extension, or empty. They are whole when they
// cover it from 0 to its full length with no gap and no overlap: each chunk
// begins where those before it (by offset) end. A chunk of no bytes, and one
// that repeats another byte for byte, change nothing a reader assembles; any
// other overlap leaves it unclear which bytes are meant.
std::string WhyNoWholeXmpExtension(const tImgData& aImg, const std::vector<const rSection*>& aFound) {
  const std::string guid = aFound.front()->sData.substr(kGuidAt, kGuidSize);
  const int64_t full = Read32BE(aFound.front()->sData, kFullLengthAt);
  const auto offsetOf = [](const rSection* aChunk) {
    return int64_t{Read32BE(aChunk->sData, kChunkOffsetAt)};
  };
  const auto sizeOf = [](const rSection* aChunk) {
    return static_cast<int64_t>(aChunk->sData.size() - kChunkDataAt);
  };
  std::vector<const rSection*> filled;  // the chunks that hold bytes
  for (const rSection* chunk : aFound) {
    if (!IsWholeSegment(*chunk)) return "a chunk of GUID " + guid + " is cut short by the end of the file";
    if (Read32BE(chunk->sData, kFullLengthAt) != full)
      return "the chunks of GUID " + guid + " give different full lengths";
    if (sizeOf(chunk) == 0) continue;
    if (offsetOf(chunk) + sizeOf(chunk) > full)
      return "a chunk of GUID " + guid + " reaches past its full length of " + IntToStr(full) + " bytes";
    filled.push_back(chunk);
  }
  StableSort(filled, [&](const rSection* a, const rSection* b) { return offsetOf(a) < offsetOf(b); });
  int64_t end = 0;      // where the chunks so far end
  int64_t covered = 0;  // how many of the bytes they hold
  bool gap = false;
  const rSection* last = nullptr;
  for (const rSection* chunk : filled) {
    if (offsetOf(chunk) < end) {
      const bool repeatsLast =
          last != nullptr && std::string_view(chunk->sData).substr(kFullLengthAt) ==
                                 std::string_view(last->sData).substr(kFullLengthAt);
      if (repeatsLast) continue;
      return "the chunks of GUID " + guid + " overlap";
    }
    gap = gap || offsetOf(chunk) > end;
    end = offsetOf(chunk) + sizeOf(chunk);
    covered += sizeOf(chunk);
    last = chunk;
  }
  if (!gap && end == full) return std::string();
  const int read = static_cast<int>(aFound.size());
  const std::string part = "of the " + IntToStr(full) + " bytes of GUID " + guid + " only " + IntToStr(covered);
  const std::string chunks = IntToStr(read) + (read == 1 ? " chunk" : " chunks");
  // A walk that stopped before the image data may have left the rest unread.
  if (!aImg.sWalkStopText.empty())
    return part + (covered == 1 ? " was" : " were") + " read, in " + chunks + " (" + aImg.sWalkStopText + ")";
  return part + (covered == 1 ? " is" : " are") + " in its " + chunks + " before the image data";
}

// The extensions are those of the chunks before the image data (the first
// scan): chunks behind it belong to an image stored after it. A chunk too
// short for its header belongs to no extension one can name: it is left out
// on its own, and the extensions beside it are judged without it.
tCopyXmpExtensions CopyXmpExtensionsOf(const tImgData& aImg) {
  std::vector<std::vector<const rSection*>> byGuid;  // in the order of their first chunks
  tCopyXmpExtensions extensions;
  for (const rSection* s : aImg.OwnRecords()) {
    if (!IsXmpExtensionChunk(*s)) continue;
    if (s->sData.size() < kChunkDataAt) {
      ++extensions.TooShort;
      continue;
    }
    const auto sameGuid = [&](const std::vector<const rSection*>& aChunks) {
      return aChunks.front()->sData.compare(kGuidAt, kGuidSize, s->sData, kGuidAt, kGuidSize) == 0;
    };
    const auto group = std::find_if(byGuid.begin(), byGuid.end(), sameGuid);
    if (group == byGuid.end())
      byGuid.push_back({s});
    else
      group->push_back(s);
  }
  for (const std::vector<const rSection*>& chunks : byGuid) {
    std::string why = WhyNoWholeXmpExtension(aImg, chunks);
    if (why.empty())
      extensions.Chunks.insert(extensions.Chunks.end(), chunks.begin(), chunks.end());
    else
      extensions.LeftOut.push_back(std::move(why));
  }
  // The copy writes them in file order, which the groups broke up.
  std::sort(extensions.Chunks.begin(), extensions.Chunks.end());
  return extensions;
}

// Whether the copy writes an XMP segment: every main packet, and the chunks
// of the whole extensions aKept.
bool IsCopiedXmp(const rSection& aRecord, const std::vector<const rSection*>& aKept) {
  if (!IsXmpRecord(aRecord)) return false;
  return !IsXmpExtensionChunk(aRecord) || std::binary_search(aKept.begin(), aKept.end(), &aRecord);
}

// The line of a copy not written; a failure the system gave no code for is
// an input/output error.
std::string CopyNotWritten(const std::string& aFileName, int aCode) {
  return NotWrittenText(aFileName, aCode != 0 ? aCode : EIO);
}
}  // namespace

bool ExifDateToDateTime(std::string_view aText, int64_t& aDateTime) {
  aDateTime = 0;
  if (aText.size() < static_cast<size_t>(kExifDateLength)) return false;
  int64_t y, mo, d, h, mi, s;
  if (!DigitsAt(aText, 0, 4, y) || !DigitsAt(aText, 5, 2, mo) || !DigitsAt(aText, 8, 2, d) ||
      !DigitsAt(aText, 11, 2, h) || !DigitsAt(aText, 14, 2, mi) || !DigitsAt(aText, 17, 2, s))
    return false;
  if (y < 1 || mo < 1 || mo > 12 || d < 1 || d > DaysInMonth(y, mo) || h > 23 || mi > 59 || s > 59)
    return false;
  aDateTime = (DaysFromCivil(y, mo, d) - kBaseDay) * kSecondsPerDay + h * 3600 + mi * 60 + s;
  return true;
}

std::string DateTimeToExifDate(int64_t aDateTime) {
  int64_t days = aDateTime / kSecondsPerDay;
  int64_t secs = aDateTime % kSecondsPerDay;
  if (secs < 0) {
    secs += kSecondsPerDay;
    --days;
  }
  int64_t y, m, d;
  CivilFromDays(days + kBaseDay, y, m, d);
  if (y < 1 || y > 9999) return std::string();
  return Format("%.4d:%.2d:%.2d %.2d:%.2d:%.2d",
                {y, m, d, secs / 3600, secs / 60 % 60, secs % 60});
}

std::string SmallCopyName(const std::string& aImagePath) {
  return PCopy(aImagePath, 1, static_cast<int64_t>(aImagePath.size()) - 4) + "_smaller.jpg";
}

bool IsSameFile(const std::string& aPathA, const std::string& aPathB) {
  if (aPathA.empty() || aPathB.empty()) return false;
  if (aPathA == aPathB) return true;
  struct stat a {}, b {};
  return ::stat(aPathA.c_str(), &a) == 0 && ::stat(aPathB.c_str(), &b) == 0 &&
         a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// ---------------------------------------------------------------------------
// Edits of the EXIF segment bytes

bool tImageInfo::PokeBytes(int64_t aPos, std::string_view aBytes) {
  const int64_t at = int64_t{TiffOffset} + aPos;
  const int64_t end = at + static_cast<int64_t>(aBytes.size());
  if (aPos < 0 || aBytes.empty() || end > static_cast<int64_t>(sSectionData.size())) return false;
  if (pSection != nullptr && end > static_cast<int64_t>(pSection->sData.size())) return false;
  sSectionData.replace(static_cast<size_t>(at), aBytes.size(), aBytes);
  if (pSection != nullptr) pSection->sData.replace(static_cast<size_t>(at), aBytes.size(), aBytes);
  return true;
}

const tTagEntry* tImageInfo::EntryAt(int32_t aTag, int64_t aPos) const {
  for (const tTagEntry& e : Tags)
    if (e.Tag == aTag && e.Start == aPos) return &e;
  return nullptr;
}

bool tImageInfo::WriteValueBytes(int64_t aPos, int64_t aSize, std::string_view aBytes) {
  if (aSize <= 0) return false;
  std::string value(static_cast<size_t>(aSize), '\0');
  const size_t kept = std::min(static_cast<size_t>(aSize - 1), aBytes.size());
  value.replace(0, kept, aBytes.substr(0, kept));
  return PokeBytes(aPos, value);
}

bool tImageInfo::WriteTagBytes(std::string_view aName, std::string_view aBytes) {
  const int32_t i = IndexOfName(aName);
  if (i < 0) return false;
  const tTagEntry& entry = Tags[static_cast<size_t>(i)];
  if (JudgeEditableValue(entry.Tag, entry.Start, entry.ByteSize).Verdict != tEditableValue::kOwn)
    return false;
  return WriteValueBytes(entry.Start, entry.ByteSize, aBytes);
}

std::optional<std::string> tImageInfo::SetUserComment(std::string_view aText) {
  // The entry the walk kept is the one the report shows and the prompt
  // counts; a search by name would find the first of two instead. Its value
  // keeps its length and ends with a NUL: what is left of it after the
  // character code takes the text. It is written only where it is the
  // entry's own, its whole size.
  if (!CommentRefusal().empty()) return std::nullopt;
  const int64_t room = UserCommentLength;
  const int64_t size = static_cast<int64_t>(kAsciiCommentCode.size()) + room + 1;
  const bool plainAscii =
      std::all_of(aText.begin(), aText.end(), [](char c) { return static_cast<uint8_t>(c) < 0x80; });
  if (plainAscii) {
    const std::string stored(aText.substr(0, static_cast<size_t>(std::min<int64_t>(room, aText.size()))));
    if (!WriteValueBytes(UserCommentPos, size, std::string(kAsciiCommentCode) + stored))
      return std::nullopt;
    return stored;
  }
  // Any other text as UTF-16 in the file's byte order, the form other
  // readers know: two bytes a character (four beyond U+FFFF), so that about
  // half as many characters fit.
  size_t taken = 0;
  const std::string units =
      UnicodeCommentUnits(aText, UserCommentBigEndian != 0, static_cast<size_t>(room), taken);
  if (units.empty()) return std::nullopt;
  if (!WriteValueBytes(UserCommentPos, size, std::string(kUnicodeCommentCode) + units))
    return std::nullopt;
  return std::string(aText.substr(0, taken));
}

bool tImageInfo::ReadDateAt(int64_t aPos, int64_t& aDateTime) const {
  aDateTime = 0;
  if (aPos < 0) return false;
  return ExifDateToDateTime(GetBytes(int64_t{TiffOffset} + aPos, kExifDateLength), aDateTime);
}

bool tImageInfo::WriteDateAt(int64_t aPos, int64_t aDateTime) {
  const std::string text = DateTimeToExifDate(aDateTime);
  return !text.empty() && PokeBytes(aPos, text);
}

std::vector<std::string> tImageInfo::ShiftDates(int32_t aDays, int32_t aHours, int32_t aMinutes,
                                                int32_t aSeconds) {
  const int64_t shift = int64_t{aDays} * kSecondsPerDay + int64_t{aHours} * 3600 +
                        int64_t{aMinutes} * 60 + aSeconds;
  const struct {
    int32_t Tag;
    int32_t Pos;
  } dates[] = {{0x0132, DateTimePos}, {0x9003, DateTimeOriginalPos}, {0x9004, DateTimeDigitizedPos}};
  // Two dates may share one value, which is then moved once.
  const auto isDate = [](int32_t aTag) { return aTag == 0x0132 || aTag == 0x9003 || aTag == 0x9004; };
  std::vector<std::string> leftAsItIs;
  int32_t shifted[3];
  int n = 0;
  for (const auto& date : dates) {
    if (date.Pos <= 0) continue;
    if (std::find(shifted, shifted + n, date.Pos) != shifted + n) continue;
    // Only a date stored as ASCII text of the full length is written over;
    // other types (Unicode dates among them) keep their bytes.
    const tTagEntry* entry = EntryAt(date.Tag, date.Pos);
    if (entry == nullptr || entry->FieldType != 2 || entry->ByteSize < kExifDateLength) continue;
    int64_t when;
    if (!ReadDateAt(date.Pos, when)) continue;  // a date that does not read stays as it is
    const tEditableValue value = JudgeEditableValue(date.Tag, date.Pos, kExifDateLength, isDate);
    if (value.Verdict != tEditableValue::kOwn) {
      // The user is told, as the copy would otherwise seem to carry it moved.
      leftAsItIs.push_back("the date " + entry->sName + " was left as it is: " + value.Reason("its value"));
      continue;
    }
    if (WriteDateAt(date.Pos, when + shift)) shifted[n++] = date.Pos;
  }
  return leftAsItIs;
}

void tImageInfo::PatchDimensions(int32_t aHeight, int32_t aWidth) {
  if (ImageHeight <= 0 || ImageWidth <= 0) return;
  if (ImageHeight == aHeight && ImageWidth == aWidth) return;
  // The value is written in the entry's own type and byte order, so that it
  // reads back as written; a value its type cannot hold is left alone.
  auto patch = [&](int32_t aPos, int32_t aTagA, int32_t aTagB, int32_t aValue) {
    if (aPos <= 0 || aValue < 0) return;
    const tTagEntry* entry = EntryAt(aTagA, aPos);
    if (entry == nullptr) entry = EntryAt(aTagB, aPos);
    if (entry == nullptr) return;
    const bool big = entry->BigEndian != 0;
    const int64_t width = entry->FieldType == 3 && aValue <= 0xFFFF ? 2 : entry->FieldType == 4 ? 4 : 0;
    if (width == 0 ||
        JudgeEditableValue(entry->Tag, aPos, width).Verdict != tEditableValue::kOwn)
      return;
    PokeBytes(aPos, UIntBytes(static_cast<uint32_t>(aValue), static_cast<int>(width), big));
  };
  patch(HeightValuePos, 0x0101, 0xA003, aHeight);
  patch(WidthValuePos, 0x0100, 0xA002, aWidth);
}

// ---------------------------------------------------------------------------
// The copy

int64_t tImgData::WriteSegments(std::string& aOut) const {
  aOut += "\xFF\xD8";
  const size_t begin = aOut.size();
  // Only the image's own segments go in, those before its image data; the
  // report still lists every segment the walk found.
  const std::vector<const rSection*> own = OwnRecords();
  const auto putKind = [&](int32_t aMarker, bool (*aTakes)(const rSection&)) {
    for (const rSection* s : own)
      if (s->Marker == aMarker && (aTakes == nullptr || aTakes(*s))) PutSegment(aOut, s);
  };
  const rSection* exif =
      ExifObj && ExifObj->pSection != nullptr && ExifObj->pSection->Marker == 0xE1 ? ExifObj->pSection
                                                                                 : nullptr;
  const bool app0 = std::any_of(own.begin(), own.end(), [](const rSection* s) { return s->Marker == 0xE0; });
  if (exif == nullptr && !app0) aOut += kDefaultJfif;
  // The APP0 segments (JFIF, its extension, a camera's heap), the EXIF
  // segment and every XMP packet, in the order the file has them.
  const std::vector<const rSection*> xmpChunks = CopyXmpExtensionsOf(*this).Chunks;
  for (const rSection* s : own)
    if (s->Marker == 0xE0 || s == exif || IsCopiedXmp(*s, xmpChunks)) PutSegment(aOut, s);
  // Then each kind with every segment of it, in file order: where the report
  // shows one segment of a kind, the data may still spread over several (a
  // large Photoshop resource), and one that holds nothing readable costs a
  // reader nothing.
  putKind(0xED, nullptr);
  putKind(0xFE, nullptr);
  // The colour profile whole, then the other APP2 segments (FlashPix and the like).
  for (const rSection* chunk : CopyProfileOf(*this).Chunks) PutSegment(aOut, chunk);
  putKind(0xE2, [](const rSection& aRecord) { return !IsIccChunk(aRecord); });
  for (const int32_t marker : {0xE3, 0xE4, 0xE5, 0xE6, 0xEA}) putKind(marker, nullptr);
  return static_cast<int64_t>(aOut.size() - begin);
}

std::vector<std::string> tImgData::CopyLeftOutLines() const {
  std::vector<std::string> lines;
  const std::string profile = CopyProfileOf(*this).LeftOut;
  if (!profile.empty()) lines.push_back("the colour profile was left out of the copy: " + profile);
  const tCopyXmpExtensions extensions = CopyXmpExtensionsOf(*this);
  if (extensions.TooShort == 1)
    lines.push_back("a chunk of extended XMP too short to hold its GUID, full length and offset was left "
                    "out of the copy");
  else if (extensions.TooShort > 1)
    lines.push_back(IntToStr(extensions.TooShort) + " chunks of extended XMP too short to hold their GUID, full "
                    "length and offset were left out of the copy");
  for (const std::string& why : extensions.LeftOut)
    lines.push_back("the extended XMP was left out of the copy: " + why);
  return lines;
}

std::vector<std::string> tImgData::WriteJpeg(const tJpegImage& aImage, const std::string& aFileName,
                                             bool aUpdateSize) {
  const std::string& stream = aImage.Data;
  if (stream.size() < 4 || Read16BE(stream, 0) != 0xFFD8)
    throw EQlError("No JPEG image to write to " + aFileName);
  if (IsSameFile(aFileName, sFileName))
    throw EQlError("A copy is never written over its image file: " + aFileName);
  if (aUpdateSize && ExifObj) ExifObj->PatchDimensions(aImage.Height, aImage.Width);

  // The whole file is put together in memory first, the encoded image last
  // without the encoder's own start marker and header segments.
  std::string out;
  WriteSegments(out);
  size_t pos = 2;
  for (const uint8_t marker : {0xE0, 0xE1, 0xED, 0xFE}) {
    if (pos + 4 > stream.size() || static_cast<uint8_t>(stream[pos]) != 0xFF ||
        static_cast<uint8_t>(stream[pos + 1]) != marker)
      continue;
    pos = std::min(stream.size(), pos + 2 + Read16BE(stream, pos + 2));
  }
  out.append(stream, pos, std::string::npos);

  tOutputFile file;
  // The name is the user's, claimed before any other output was named: a
  // target that turns out to be a file of the run's is not written.
  file.KeepsItsName();
  if (!file.Open(aFileName))
    throw EQlError(CopyNotWritten(aFileName, file.LastError()));
  try {
    file.Write(out);
  } catch (const EInOutError& e) {
    file.Discard();
    throw EQlError(CopyNotWritten(aFileName, e.Code));
  }
  if (!file.Commit())
    throw EQlError(CopyNotWritten(aFileName, file.LastError()));
  return CopyLeftOutLines();
}

namespace {
// Gives an EXIF object's segment bytes (its own and its record's) back the
// value they had when the scope began.
class tExifBytesKept {
 public:
  explicit tExifBytesKept(tImageInfo* aExif) : fExif(aExif) {
    if (fExif == nullptr) return;
    fInfoBytes = fExif->sSectionData;
    if (fExif->pSection != nullptr) fRecordBytes = fExif->pSection->sData;
  }
  ~tExifBytesKept() {
    if (fExif == nullptr) return;
    fExif->sSectionData = std::move(fInfoBytes);
    if (fExif->pSection != nullptr) fExif->pSection->sData = std::move(fRecordBytes);
  }
  tExifBytesKept(const tExifBytesKept&) = delete;
  tExifBytesKept& operator=(const tExifBytesKept&) = delete;

 private:
  tImageInfo* fExif;
  std::string fInfoBytes;
  std::string fRecordBytes;
};
}  // namespace

std::vector<std::string> WriteSmallCopy(tImgData& aImg, const std::string& aOutName) {
  const std::string& source = aImg.sFileName;
  if (source.empty()) throw EQlError("No image file is loaded");
  if (IsSameFile(aOutName, source))
    throw EQlError("A copy is never written over its image file: " + aOutName);
  tBitmap half;
  {
    std::string file;
    if (!ReadFileBytes(source, file)) throw EQlError("Cannot open file " + source);
    tBitmap full;
    std::string error;
    bool endedEarly = false;
    if (!JpegDecode(file, full, error, 1, &endedEarly))
      throw EQlError("Cannot decode " + source + " as a JPEG image: " + error);
    // The decoder fills what a cut file lacks with grey: such a copy would
    // look like the picture's and is not.
    if (endedEarly)
      throw EQlError("No copy written: the image data of " + source +
                     " ends early (the file is cut short)");
    half = StretchBitmap(full, std::max(1, full.Width / 2), std::max(1, full.Height / 2));
  }
  std::string error;
  std::unique_ptr<tJpegImage> image = JpegImageFromBitmap(half, kSmallCopyQuality, &error);
  if (!image) throw EQlError("Cannot encode the copy: " + error);
  // The dates are moved for this copy only: the loaded data keeps the
  // image's own, so that a second copy, or one after a write that failed, is
  // moved from them once as well.
  const tExifBytesKept kept(aImg.ExifObj.get());
  std::vector<std::string> lines;
  if (aImg.ExifObj) lines = aImg.ExifObj->ShiftDates(-1, 1, 10, 10);
  const std::vector<std::string> leftOut = aImg.WriteJpeg(*image, aOutName, false);
  lines.insert(lines.end(), leftOut.begin(), leftOut.end());
  return lines;
}
