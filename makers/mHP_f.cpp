/*
 * Splits the text block of an HP note into consecutive pieces: text lines up to the first NUL, the
 * gap before an embedded JPEG, the JPEG itself and whatever is left. DecodeHPTextMakernote finds
 * the borders and hands each piece to tTextWalk::Add, which names it with the help of
 * FindHPTextTag and records it in the image info, the view list, the marked regions and the trace
 * text. One running counter numbers the pieces. The preview is also stored in the image info as
 * the makernote thumbnail.
 */
#include "makers/mHP_f.h"

#include <algorithm>

#include "core/e_format.h"
#include "core/e_revazezo.h"
#include "core/e_routines.h"
#include "core/e_strings.h"
#include "core/e_tagvalue.h"
#include "makernotes/m_common.h"
#include "makers/mHP.h"
#include "reader/e_imageinfo.h"

namespace {

// Must equal the Tag of the text block row in the Hp-2 table: entries built from the name rows
// carry the end tag until this replaces it.
constexpr uint16_t kTextBlockTag = 0x0040;

// Holds references, so it must not outlive the decoder call that creates it. It is filled by
// position, which makes the member order matter.
struct tTextWalk {
  tImageInfo& Info;
  const tSubRecordCall& Call;
  std::string& Result;

  // Builds the entry of one piece of the block (0-based aFrom, aLength bytes)
  // under aLabel, adds and marks it.
  void Add(const std::string& aLabel, int32_t aCounter, int64_t aFrom, int64_t aLength,
           int64_t aExtraSize = 0) {
    const std::string line = SliceAt(Call.Raw, aFrom, aLength);
    tTagEntry e;
    std::string value = line;
    bool keepSubTag = false;
    const tTagTable& table = TagTable_Hp_2;
    // Text found in the piece itself wins over the label; the label is tried second, and a piece
    // that matches neither is named by its label.
    if (const int32_t row = FindHPTextTag(line); row >= 0) {
      const tTagRow& r = table.Row(row);
      e = tTagEntry(r);
      // The value is the line without the row's name, and without the closing CR LF.
      const size_t at = line.find(r.sName);
      // For example " Serial Number: AB12\r\n" becomes "AB12". A CR LF is cut when it closes the
      // value; pieces without a row name in their text keep theirs.
      value = line.substr(0, at) + line.substr(at + r.sName.size());
      const size_t crlf = value.find("\r\n");
      if (crlf != std::string::npos && crlf + 2 == value.size()) value.resize(crlf);
    } else if (const int32_t byLabel = FindHPTextTag(aLabel); byLabel >= 0) {
      e = tTagEntry(table.Row(byLabel));
      keepSubTag = true;
    } else {
      e = DefaultTagEntry();
      e.sName = aLabel;
      e.sKey = aLabel;
    }
    // From here on the row's own tag, size and types are overwritten, so of a matched row mainly
    // the name and key last.
    e.Tag = kTextBlockTag;
    if (!keepSubTag) e.SubTag = aCounter;
    e.sGroup = MakernoteGroup(Info.sMakernoteType);
    e.SectionCode = scMakernote;
    // Positions are 0-based in the decoder but 1-based in the entry.
    e.Start = ToInt32(aFrom + 1);
    e.ByteSize = ToInt32(static_cast<int64_t>(line.size()) + aExtraSize);
    e.Count = 1;
    e.sRaw = line;
    e.sRawHex.SetBytes(line);
    e.FieldType = ftAscii;
    e.TypeCode = ftAscii;
    e.SetValue(value);
    e.SetData(value);
    e.ClearDecoded();
    Info.AddTag(e);
    ExifViewList.AddTagRecord(2, e);
    // The length is capped at the bytes left in the block: a preview that ends the block has
    // ByteSize one above its length, and the extra byte must not be marked.
    MarkRegion(Info, nullptr, Call.Pos, aCounter - 1,
               std::min<int64_t>(static_cast<int64_t>(line.size()) + aExtraSize,
                                 static_cast<int64_t>(Call.Raw.size()) - aFrom),
               aFrom, '+', e.sKey);
    Result += "\r\n" + FormatTraceLine(e);
  }
};

}  // namespace

// Returns the first row whose name occurs in aText, or -1. Empty names are skipped because an
// empty string is found in every text. LastIndex is itself a valid row, hence the <=.
int32_t FindHPTextTag(std::string_view aText) {
  const tTagTable& table = TagTable_Hp_2;
  for (int32_t i = 0; i <= table.LastIndex; ++i) {
    const std::string_view name = table.Row(i).sName;
    if (!name.empty() && aText.find(name) != std::string_view::npos) return i;
  }
  return -1;
}

// Clears aResult before the null check, so a call without image info yields an empty result and
// records nothing.
void DecodeHPTextMakernote(const tSubRecordCall& aCall, std::string& aResult) {
  aResult.clear();
  if (aCall.Ctx.Info == nullptr) return;
  tImageInfo& info = *aCall.Ctx.Info;
  const std::string& b = aCall.Raw;
  const int64_t n = static_cast<int64_t>(b.size());
  tTextWalk walk{info, aCall, aResult};
  int32_t counter = 0;
  int64_t i = 0;
  // Lines up to the first NUL byte; an LF that ends a line belongs to it.
  while (i < n && b[static_cast<size_t>(i)] != '\0') {
    ++counter;
    const int64_t start = i;
    while (i < n && b[static_cast<size_t>(i)] != '\0' && b[static_cast<size_t>(i)] != '\n') ++i;
    // Taking the LF into the line also guarantees progress: a blank line is a piece of one byte
    // rather than an endless loop.
    if (i < n && b[static_cast<size_t>(i)] == '\n') ++i;
    walk.Add(Format("Line-%3d, pos-%4d", {counter, start + 1}), counter, start, i - start);
  }
  // The gap up to the preview's first bytes.
  ++counter;
  // Looks for a JPEG start marker directly followed by a quantization table marker. Without a
  // match the gap runs to the end of the block and no preview or tail follows.
  const size_t soi = b.find("\xFF\xD8\xFF\xDB", static_cast<size_t>(i));
  const int64_t gapEnd = soi == std::string::npos ? n : static_cast<int64_t>(soi);
  if (gapEnd > i) walk.Add(Format("Line-%d, pos-%d", {counter, i + 1}), counter, i, gapEnd - i);
  i = gapEnd;
  // The preview, up to and including its end-of-image marker.
  ++counter;
  std::string preview;
  if (soi != std::string::npos) {
    // Starts after the four bytes just matched. Without an end marker the preview takes the rest
    // of the block; otherwise the 2 keeps the marker in it.
    const size_t eoi = b.find("\xFF\xD9", soi + 4);
    const int64_t end = eoi == std::string::npos ? n : static_cast<int64_t>(eoi) + 2;
    preview = b.substr(soi, static_cast<size_t>(end) - soi);
    if (!preview.empty())
      walk.Add("PreviewImage", counter, i, static_cast<int64_t>(preview.size()), 1);
    i = end;
  }
  info.MakernoteThumbStart = 0;
  // Read the size before the move below empties preview. With no preview found, these fields are
  // reset to an empty thumbnail.
  info.MakernoteThumbLength = static_cast<int32_t>(preview.size());
  info.sMakernoteThumb = std::move(preview);
  // Whatever follows the preview.
  ++counter;
  // The counter moves on even for absent pieces, so after three text lines the gap is 4, the
  // preview 5 and this tail 6.
  if (i < n) walk.Add(Format("Line-%d, pos-%d", {counter, i + 1}), counter, i, n - i);
}
