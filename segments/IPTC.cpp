/*
 * Reads the Photoshop resources of an APP13 segment and the IPTC datasets inside them, and edits a
 * list of such datasets by name. DecodeSegment walks from one "8BIM" resource to the next with
 * tResourceWalk, reporting each and opening the IPTC one into its datasets. On the way it notes
 * where the thumbnail lies, which ExtractThumbnail needs later. ParseIptc is the second way in: it
 * skips the resources, goes straight to the first dataset and fills Tags through the same
 * ReadDataset. The value methods then work on Tags, with TagTable_IPTC supplying the known names.
 */
#include "segments/IPTC.h"

#include <algorithm>
#include <utility>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/e_registry.h"
#include "reader/e_imgdata.h"
#include "reader/e_markers.h"
#include "segments/IPTC_tables.h"
#include "segments/e_iim_charset.h"
#include "segments/e_segment.h"

const char* const kIPTCVersion = "1.02 2018-03-02  1182";

namespace {
const tSegmentKind kIptcKind{"APP13-IPTC", scApp13, "IptcObj"};
constexpr int32_t kNoIndex = 255;
constexpr int32_t kIptcNaaResource = 0x0404;
constexpr int32_t kUrlResource = 0x040B;
constexpr int32_t kThumbnailResource = 0x040C;
// The thumbnail resource's JPEG stream follows a header of this size.
constexpr int32_t kThumbnailHeader = 28;
constexpr char kIimMarker = 0x1C;

// The records a block holds: the envelope (1), which writers that declare a
// character set put first, the application record (2) and the post-object
// data (8).
bool IsIimRecord(int32_t aRecord) { return aRecord == 1 || aRecord == 2 || aRecord == 8; }

// Both bytes are tested, the marker and a known record number, because a 0x1C alone can occur in
// other data.
bool StartsDataset(std::string_view aBytes, size_t aPos) {
  return aPos + 1 < aBytes.size() && aBytes[aPos] == kIimMarker && IsIimRecord(aBytes[aPos + 1]);
}

// The value of the IIM block's own row: what it holds, not its bytes as numbers.
std::string IimBlockText(int64_t aSize) {
  return Format("IPTC-NAA block, %d bytes", {aSize});
}

// The first dataset row of aRecord and aDataset, or -1.
int32_t FindDatasetRow(uint16_t aRecord, int32_t aDataset) {
  const tTagTable& t = TagTable_IPTC;
  for (int32_t i = 0; i < t.LastIndex; ++i)
    if (t.Rows[i].IptcRecord == aRecord && t.Rows[i].Tag == aDataset) return i;
  return -1;
}

// Whether a resource block ("8BIM") begins at aPos of the segment.
bool IsResourceAt(std::string_view aData, int64_t aPos) {
  return aPos >= 0 && aPos + 4 <= static_cast<int64_t>(aData.size()) &&
         aData.substr(static_cast<size_t>(aPos), 4) == "8BIM";
}

// Whether the header and the data of the resource at aPos lie inside the
// segment: the ID, the name (its length byte and the name take an even
// number of bytes) and a data size whose top bit is clear.
bool ResourceFits(std::string_view aData, int64_t aPos) {
  // With an empty name at aPos 0, the name length is at 6, a padding byte at 7, the data size at 8
  // to 11 and the data from 12. A name of 3 characters needs no padding, as 1 + 3 is even, and the
  // size then starts at 10.
  const int64_t size = static_cast<int64_t>(aData.size());
  if (aPos < 0 || aPos + 7 > size) return false;
  const int64_t nameLength = static_cast<uint8_t>(aData[static_cast<size_t>(aPos + 6)]);
  const int64_t sizePos = aPos + 7 + nameLength + (nameLength % 2 == 0 ? 1 : 0);
  if (sizePos + 4 > size) return false;
  const uint32_t dataSize = static_cast<uint32_t>(BytesToUInt(aData.substr(static_cast<size_t>(sizePos), 4), true));
  // A size with its top bit set would be negative in the signed read that Resource makes, so it is
  // refused here. The sum is made in 64 bits and cannot overflow.
  return dataSize <= 0x7FFFFFFF && sizePos + 4 + int64_t{dataSize} <= size;
}

// Reads the resource blocks of one segment; one object per DecodeSegment call.
class tResourceWalk {
 public:
  tResourceWalk(tIPTCdata& aIptc, tSegmentDecode& aSeg) : fIptc(aIptc), fSeg(aSeg) {}

  // Decodes the resource whose "8BIM" is at aPos; false ends the walk.
  bool Resource(int32_t aIndex, int64_t& aPos);

 private:
  void Datasets(int64_t aFrom, int64_t aEnd);

  tIPTCdata& fIptc;
  tSegmentDecode& fSeg;
};

// aPos moves to the next resource on success and stays unchanged on failure. The header marks are
// set before the size check, so a resource that is cut off still shows where it began.
bool tResourceWalk::Resource(int32_t aIndex, int64_t& aPos) {
  const int64_t start = aPos;
  fSeg.Mark(aIndex, 4, start, "Bim-marker");
  fSeg.Mark(aIndex, 1, start + 4, " Code ");
  fSeg.Mark(aIndex, 1, start + 5, "Tag ");
  fSeg.Mark(aIndex, 2, start + 6, "Tag-Length ");
  const int32_t id = fIptc.Get16u(start + 4);
  const int64_t nameLength = fIptc.Get8u(start + 6);

  const int32_t row = FindTagIndex(id, TagTable_BIM, "", "");
  tTagEntry e;
  if (row >= 0) {
    e = tTagEntry(TagTable_BIM.Row(row));
  } else {
    e = DefaultTagEntry();
    e.Tag = id;
    // This name is also a signal: the default case below tests it to choose the kind of row.
    e.sName = e.sKey = "???";
  }
  e.SetData(fIptc.GetBytes(start + 7, nameLength));
  e.SubTag = TagNone;
  // Length byte and name together take an even number of bytes.
  int64_t pos = start + 7 + nameLength + (nameLength % 2 == 0 ? 1 : 0);

  fSeg.Mark(kNoIndex, 4, pos, "Bim-Length ");
  const int64_t size = fIptc.Get32s(pos);
  const int64_t dataPos = pos + 4;
  // Everything after this point relies on size being neither negative nor larger than the segment.
  if (!ResourceFits(fIptc.sSectionData, start)) {
    fSeg.Error(Format("Error: APP13 resource %s data size %d outside the segment",
                      {HexStr(id, 4), size}));
    return false;
  }
  const int64_t dataEnd = dataPos + size;
  e.sRaw = fIptc.GetBytes(dataPos, size);
  e.Start = static_cast<int32_t>(dataPos);
  e.sRawHex.SetBytes(e.sRaw);
  e.ByteSize = static_cast<int32_t>(size);
  e.SectionCode = scApp13;
  e.sGroup = kIptcKind.Group;
  e.FieldType = ftByte;
  if (e.TypeCode == 0) e.TypeCode = ftShort;
  e.BigEndian = 1;
  e.SetDecoded(FormatTagValue(e));

  switch (id) {
    case kIptcNaaResource: {
      // Worked out now, because the entry and its raw bytes are moved away before the datasets are
      // read.
      const bool datasets = StartsDataset(e.sRaw, 0);
      e.SetValue(IimBlockText(size));
      e.SetDecoded(e.Value());
      fSeg.Add(std::move(e));
      if (datasets) Datasets(dataPos, dataEnd);
      break;
    }
    case kUrlResource:
      e.SetValue(e.sRaw);
      e.SetDecoded(FormatTagValue(e));
      fSeg.Add(std::move(e));
      break;
    case kThumbnailResource:
      fSeg.Add(std::move(e));
      fIptc.ThumbOffset = static_cast<int32_t>(dataPos + kThumbnailHeader);
      // A resource shorter than its header gives a negative length, for example 20 - 28 = -8,
      // which ExtractThumbnail takes as no thumbnail.
      fIptc.ThumbLength = static_cast<int32_t>(size - kThumbnailHeader);
      fSeg.Mark(kNoIndex, size, dataPos, "Data");
      break;
    default: {
      // Read from the entry before the move in the next line empties it.
      const int32_t rowKind = e.sName == "???" ? 5 : 2;
      fSeg.Add(std::move(e), rowKind);
      fSeg.Mark(kNoIndex, size, dataPos, "Data");
      break;
    }
  }
  // The next resource follows the data, whatever the datasets in it covered.
  pos = dataEnd;
  // Resource data is padded to an even size: after 5 bytes the next "8BIM" is looked for 6 bytes
  // on.
  if (size % 2 == 1) {
    fSeg.Mark(kNoIndex, 1, pos, "Filler");
    ++pos;
  }
  aPos = pos;
  return true;
}

void tResourceWalk::Datasets(int64_t aFrom, int64_t aEnd) {
  int64_t p = aFrom;
  // One per block, since what it takes from one dataset has to be there for those that follow.
  tIimCharset charset;
  for (int32_t d = 0; p < aEnd; ++d) {
    // Writers pad the block (with zeros, mostly): a byte that is not the
    // marker ends the datasets, and the rest of the resource is left unread.
    if (fIptc.Get8u(p) != static_cast<uint8_t>(kIimMarker)) break;
    // A dataset is the marker, a record byte, a dataset byte and two length bytes, then the data.
    // With p = 100 and a length of 5, the length is at 103, the data at 105 and the next dataset
    // at 110.
    const int64_t lengthPos = p + 3;
    if (lengthPos + 2 > aEnd) {
      fSeg.Error("Error: APP13 dataset header cut off by the end of its resource");
      break;
    }
    const int64_t storedLength = fIptc.Get16u(lengthPos);
    // Tested before reading, but acted on at the end of the loop: a dataset that is too long is
    // still listed with the bytes there are, and then ends the walk.
    const bool fits = lengthPos + 2 + storedLength <= aEnd;
    fSeg.Mark(d, 1, p, "0x0404 SubTag ");
    fSeg.Mark(d, 2, p + 1, "");
    ++p;  // the 0x1C marker
    tTagEntry ds = fIptc.ReadDataset(p, aEnd);
    fSeg.Mark(d, 2, lengthPos, ds.sName);
    fSeg.Mark(d, ds.ByteSize, lengthPos + 2, "");
    ds.sGroup = kIptcKind.Group;
    ds.SectionCode = scApp13;
    // The tag becomes that of the resource holding the dataset; record and dataset number stay
    // readable in SubTag.
    ds.Tag = kIptcNaaResource;
    ds.SetValue(ds.Data());
    ds.BigEndian = 1;
    ds.SetDecoded(FormatTagValue(ds));
    charset.Take(ds.IptcRecord, ds.SubTag & 0xFF, ds);
    // Moved into the results; a full array leaves it here, and it is still listed.
    const tTagEntry* kept = &ds;
    if (ds.IptcRecord != 0) kept = &fSeg.Keep(std::move(ds), 3);
    else if (fIptc.AddTag(std::move(ds))) kept = &fIptc.Tags.back();
    fSeg.AddEntryLine(*kept);
    if (!fits) {
      fSeg.Error(Format("Error: APP13 dataset %d:%d length %d passes the end of its resource",
                        {kept->IptcRecord, kept->SubTag & 0xFF, storedLength}));
      break;
    }
  }
}

// Marks the structure of the thumbnail's JPEG stream s, found at segment
// position aBase.
void MarkJpegStructure(tAppSectionBaseClass& aObj, std::string_view s, int64_t aBase) {
  auto markMarker = [&](size_t aAt, int32_t aMarker) {
    MarkSection(aObj, kNoIndex, 2, aBase + static_cast<int64_t>(aAt),
                JpegMarkerDescription(aMarker), '+');
  };
  const size_t dqt = s.find("\xFF\xDB");
  if (dqt != std::string_view::npos) {
    const int64_t q = aBase + static_cast<int64_t>(dqt);
    markMarker(dqt, 0xDB);
    MarkSection(aObj, kNoIndex, 2, q + 2, "DQT length", '-');
    // A DQT length of 00 C5 is 197, which is 2 + 3 * 65: three tables of one Pq/Tq byte and 64
    // values. Any other length is marked as two tables.
    const bool threeTables = s.substr(dqt + 2, 2) == std::string_view("\x00\xC5", 2);
    for (int64_t t = 0; t < (threeTables ? 3 : 2); ++t) {
      MarkSection(aObj, kNoIndex, 1, q + 4 + 65 * t, "Pq, Tq", '+');
      MarkSection(aObj, kNoIndex, 64, q + 5 + 65 * t, "64 Bytes of data", '+');
    }
  }
  for (const int32_t marker : {0xC0, 0xC4}) {
    const size_t at = s.find(std::string{'\xFF', static_cast<char>(marker)});
    if (at == std::string_view::npos) continue;
    markMarker(at, marker);
    MarkSection(aObj, kNoIndex, 2, aBase + static_cast<int64_t>(at) + 2, "Length", '-');
  }
  const size_t sos = s.find("\xFF\xDA");
  if (sos != std::string_view::npos) markMarker(sos, 0xDA);
}

// Wiping the first byte of the pair makes the next search find the pair that follows. The length
// stays the same, so offsets into the bytes remain right.
void ClearFirst(std::string& aBytes, std::string_view aPair) {
  const size_t at = aBytes.find(aPair);
  if (at != std::string::npos) aBytes[at] = '\0';
}
}  // namespace

std::string App13SegmentFault(std::string_view aData) {
  const tSegmentIdentifier id = ReadSegmentIdentifier(aData);
  // This test has to come first, as ResourceFits does not look for the "8BIM" itself. Later
  // resources are not examined; DecodeSegment reports on those.
  if (!IsResourceAt(aData, id.Next))
    return "no Photoshop resource follows its identifier \"" + id.Text + "\"";
  if (!ResourceFits(aData, id.Next)) return "its first resource passes the segment's end";
  return std::string();
}

tIPTCdata::tIPTCdata(tImgData* aOwner) : Owner(aOwner) { NameTagTablesOnDemand(true); }

std::string tIPTCdata::DecodeSegment() {
  return DecodeSegment(pSection != nullptr ? pSection->sData : std::string());
}

std::string tIPTCdata::DecodeSegment(const std::string& aSegment) {
  tSegmentDecode seg(*this, Owner, kIptcKind, aSegment);
  seg.AddLengthField(Get16u(0), 0);
  int64_t pos = seg.AddIdentifier().Next;
  tResourceWalk walk(*this, seg);
  // Every resource takes at least 12 bytes, so the walk ends.
  for (int32_t r = 0; IsResourceAt(sSectionData, pos); ++r)
    if (!walk.Resource(r, pos)) break;
  return seg.Report;
}

std::string tIPTCdata::ExtractThumbnail(int32_t aWhich) {
  try {
    if (ThumbOffset < 0 || ThumbLength < 0) return std::string();
    // Asks for up to 100 bytes beyond the stored length, so an end marker slightly behind it is
    // still found.
    std::string bytes = GetBytes(ThumbOffset, int64_t{ThumbLength} + 100);
    // Hides the first start and end markers, so the search below finds the second stream. Only one
    // pair is wiped, so any value above 1 has the same effect.
    if (aWhich > 1) {
      ClearFirst(bytes, "\xFF\xD8");
      ClearFirst(bytes, "\xFF\xD9");
    }
    const size_t soi = bytes.find("\xFF\xD8");
    if (soi == std::string::npos) return std::string();
    const int64_t base = int64_t{ThumbOffset} + static_cast<int64_t>(soi);
    MarkSection(*this, kNoIndex, 2, base, JpegMarkerDescription(0xD8), '+');
    const std::string_view stream = std::string_view(bytes).substr(soi);
    MarkJpegStructure(*this, stream, base);
    const size_t eoi = stream.find("\xFF\xD9");
    // A stream without an end marker counts as none, though the marks set so far remain.
    if (eoi == std::string_view::npos) return std::string();
    MarkSection(*this, kNoIndex, 2, base + static_cast<int64_t>(eoi), JpegMarkerDescription(0xD9),
                '+');
    return std::string(stream.substr(0, eoi + 2));
  } catch (const std::exception&) {
    return std::string();
  }
}

// Expects aPos on the record byte, behind the marker, and leaves it behind the data. It moves on
// by the stored length even when fewer bytes were read, so aPos can end up beyond aLimit.
tTagEntry tIPTCdata::ReadDataset(int64_t& aPos, int64_t aLimit) const {
  const uint8_t record = Get8u(aPos);
  const uint8_t dataset = Get8u(aPos + 1);
  const int64_t length = Get16u(aPos + 2);
  aPos += 4;
  // The data is read up to aLimit at most, never from whatever follows it.
  const int64_t room = aPos >= 0 && aLimit > aPos ? aLimit - aPos : 0;
  const std::string raw = GetBytes(aPos, std::min(room, length));
  const int32_t row = IsIimRecord(record) ? FindDatasetRow(record, dataset) : -1;
  tTagEntry e;
  if (row >= 0) {
    // A dataset of type ftShort is kept as decimal text, so the bytes 00 02 become "2"; the other
    // types keep their raw bytes.
    e = tTagEntry(TagTable_IPTC.Row(row));
    // A number is read from the dataset's own bytes only.
    e.SetData(e.TypeCode == ftShort ? IntToStr(BytesToUInt(PCopy(raw, 1, 2), true)) : raw);
  } else {
    e = DefaultTagEntry();
    e.IptcRecord = record;
    e.Tag = dataset;
    e.sName = e.sKey = "???";
    e.SetData(raw);
  }
  // Both numbers in one: record 2, dataset 120 gives 2 * 256 + 120 = 632, and the low byte gives
  // the dataset back.
  e.SubTag = record * 256 + dataset;
  e.ByteSize = static_cast<int32_t>(raw.size());
  e.sRaw = raw;
  e.Start = static_cast<int32_t>(aPos);
  aPos += length;
  return e;
}

void tIPTCdata::SetCount(int32_t aCount) {
  // This can shorten the list but not lengthen it; a negative or larger count is ignored.
  if (aCount >= 0 && aCount < Count()) Tags.resize(static_cast<size_t>(aCount));
}

tTagEntry tIPTCdata::GetEntry(int32_t aIndex) const {
  if (aIndex < 0 || aIndex >= Count()) return DefaultTagEntry();
  return Tags[static_cast<size_t>(aIndex)];
}

int32_t tIPTCdata::AddEntry(const tTagEntry& aEntry) {
  if (aEntry.Tag != 0) AddTag(aEntry);
  return Count() - 1;
}

int32_t tIPTCdata::FindDefinitionIndex(std::string_view aName) const {
  const tTagTable& t = TagTable_IPTC;
  for (int32_t i = 0; i < t.LastIndex; ++i)
    if (SameText(t.Rows[i].sName, aName)) return i;
  return -1;
}

void tIPTCdata::ParseIptc(const std::string& aText) {
  Clear();
  SetData(aText);
  BigEndian = 1;
  const int64_t id = PPos("Photoshop 3.0", aText);
  // PPos counts from 1, so the name found at position 1 gives p = 13, just behind its 13
  // characters. Without the name the search starts at the first byte.
  size_t p = id > 0 ? static_cast<size_t>(id - 1 + 13) : 0;
  while (p < aText.size() && !StartsDataset(aText, p)) ++p;
  if (p >= aText.size()) return;
  int64_t pos = static_cast<int64_t>(p);
  const int64_t end = static_cast<int64_t>(aText.size()) - 2;
  tIimCharset charset;
  while (pos < end) {
    ++pos;  // the 0x1C marker
    tTagEntry e = ReadDataset(pos);
    charset.Take(e.IptcRecord, e.SubTag & 0xFF, e);
    // Repeated datasets are joined into one entry by AppendValue, where AddEntry would give each
    // its own.
    if (IsRepeatableDataset(e.IptcRecord, e.Tag)) AppendValue(e.sName, e.Data());
    else AddEntry(e);
  }
}

int32_t tIPTCdata::FindEntryIndex(std::string_view aName) const { return IndexOfName(aName); }

void tIPTCdata::DeleteEntry(std::string_view aName) {
  const int32_t i = FindEntryIndex(aName);
  if (i < 0) return;
  Tags.erase(Tags.begin() + i);
  // Index must match an entry's place in Tags, so the entries behind the gap are numbered again.
  for (size_t k = static_cast<size_t>(i); k < Tags.size(); ++k)
    Tags[k].Index = static_cast<uint16_t>(k);
}

int32_t tIPTCdata::SetValue(std::string_view aName, std::string_view aValue) {
  const int32_t i = FindEntryIndex(aName);
  if (i >= 0) {
    // An empty value leaves an existing entry as it is; DeleteEntry is the way to remove one. For
    // a new entry, further down, an empty value is stored.
    if (!aValue.empty()) Tags[static_cast<size_t>(i)].SetData(std::string(aValue));
    return i;
  }
  const int32_t def = FindDefinitionIndex(aName);
  if (def < 0) return -1;
  tTagEntry e(TagTable_IPTC.Row(def));
  e.SetData(std::string(aValue));
  return AddEntry(e);
}

int32_t tIPTCdata::AppendValue(std::string_view aName, std::string_view aValue) {
  const int32_t i = FindEntryIndex(aName);
  if (i < 0) return SetValue(aName, aValue);
  // The values are joined by commas: "a" followed by "b" gives "a,b". The first value goes through
  // SetValue, which also rejects unknown names with -1.
  if (!aValue.empty()) Tags[static_cast<size_t>(i)].EditData().append(",").append(aValue);
  return i;
}

int32_t tIPTCdata::AddValue(std::string_view aName, std::string_view aValue) {
  const int32_t def = FindDefinitionIndex(aName);
  if (def < 0) return -1;
  const tTagRow& row = TagTable_IPTC.Row(def);
  // Repeatable datasets collect their values; the others keep the latest.
  if (IsRepeatableDataset(row.IptcRecord, row.Tag)) return AppendValue(aName, aValue);
  return SetValue(aName, aValue);
}

std::string tIPTCdata::GetValue(std::string_view aName, std::string_view aDefault) const {
  const int32_t i = FindEntryIndex(aName);
  return i < 0 ? std::string(aDefault) : Tags[static_cast<size_t>(i)].Data();
}

bool tIPTCdata::ReadFromFile(const std::string& aFileName) {
  // The owner does the reading, and its own IPTC object is refused here as the target.
  if (Owner == nullptr || Owner->IPTCobj.get() == this) return false;
  Clear();
  Owner->ReadImageFile(aFileName);
  // Without an APP13 section the list stays empty from the Clear above, and earlier values are
  // gone.
  if (Owner->App13Section != nullptr) ParseIptc(Owner->App13Section->sData);
  return HasData();
}
