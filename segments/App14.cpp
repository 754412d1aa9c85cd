/*
 * Decodes an APP14 segment according to its identifier, after adding the entries for length and
 * identifier that all forms share. "Adobe" gives four binary fields, "UNICODE" a plain text that
 * replaces the report so far, and anything else a single entry. The dump and the copy into sReport
 * come last for all three.
 */
#include "segments/App14.h"

#include <utility>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"
#include "reader/e_imgdata.h"
#include "segments/e_segment.h"

const char* const kApp14_AdobeVersion = "1.02 2018-03-02   191";

namespace {
const tSegmentKind kApp14Kind{"APP14-Adobe", scApp14, "App14_AdobeObj"};
constexpr int32_t kNoIndex = 255;

// The characters from aFrom to aLength (exclusive) without their NULs.
std::string TextWithoutNuls(const std::string& aData, int64_t aFrom, int64_t aLength) {
  // aLength must not exceed the size of aData, as the bytes are indexed without a check. When
  // aFrom is not below aLength the result is empty.
  std::string out;
  for (int64_t p = aFrom; p < aLength; ++p)
    if (aData[static_cast<size_t>(p)] != '\0') out += aData[static_cast<size_t>(p)];
  return out;
}
}  // namespace

std::string tApp14obj::DecodeSegment() {
  tSegmentDecode seg(*this, Owner, kApp14Kind, pSection != nullptr ? pSection->sData : "");
  const int64_t length = StoredSegmentLength(seg.Data());
  seg.AddLengthField(length, 0);
  const tSegmentIdentifier id = seg.AddIdentifier();
  const int64_t p = id.Next;
  // Other identifiers leave the section record's description as it was.
  if ((id.Text == "Adobe" || id.Text == "UNICODE") && pSection != nullptr)
    pSection->sDescription = id.Text;
  if (id.Text == "Adobe") {
    struct tField {
      const char* Name;
      int64_t Offset;  // from the byte after the identifier's NUL
      int64_t Size;
    };
    // The fields lie one behind the other: offsets 0, 1, 3 and 5 with sizes 1, 2, 2 and 1 cover
    // six bytes. A size of 1 is shown in decimal, a size of 2 as four hex digits.
    static constexpr tField kFields[] = {
        {"Version", 0, 1}, {"Flags (0)", 1, 2}, {"Flags (1)", 3, 2}, {"Tranform", 5, 1}};
    for (const tField& f : kFields) {
      const int64_t at = p + f.Offset;
      const int64_t n = f.Size == 1 ? Get8u(at) : Get16u(at);
      const std::string value = f.Size == 1 ? IntToStr(n) : Format("0x%.4x", {n});
      seg.Mark(kNoIndex, f.Size, at, f.Name);
      seg.Add(seg.Entry(f.Name, GetBytes(at, f.Size), at, value));
    }
  } else if (id.Text == "UNICODE") {
    // The text alone is the report; the Length and Identifier entries stay.
    seg.Report = id.Text + " " + TextWithoutNuls(seg.Data(), p, length);
  } else {
    const std::string text = id.Text + TextWithoutNuls(seg.Data(), p, length);
    tTagEntry e = seg.Entry("Unknown", text, p, text);
    e.ByteSize = 1;
    seg.Add(std::move(e));
  }
  seg.Dump(FileOutputApp14, ".rApp14", pSection != nullptr ? pSection->FilePos : 0, 0);
  sReport = seg.Report;
  return sReport;
}
