#include "core/e_trans.h"

#include <cstdint>

#include "core/e_format.h"
#include "core/e_options.h"
#include "core/e_strings.h"

const char* const ke_transVersion = "1.05 2015-05-05  1778";

namespace {
// A table's note of what a camera was seen to store ("Always 0x0000", also
// written " ? Sometimes 0x0001" or "??? Always") or of the items a value is
// to be worked out from ("Calculate 0x0001-0x0025/0x0001-0x0024") is for the
// developer and names no value; outside debug mode it shows as nothing.
bool IsDebugNote(std::string_view aText) {
  const size_t at = aText.find_first_not_of(" ?");
  if (at == std::string_view::npos) return false;
  const std::string_view rest = aText.substr(at);
  return rest.starts_with("Always") || rest.starts_with("Sometimes") ||
         rest.starts_with("Calculate ");
}

// One translation: the list and the display name its error lines carry.
class tListLookup {
 public:
  tListLookup(std::string_view aName, std::string_view aList) : fName(aName), fList(aList) {}

  std::string LookupCode(std::string_view aCode) const;
  std::string DecodeBits(int32_t aValue) const;
  std::string DecodeMasks(int32_t aValue) const;

 private:
  std::string_view fName;
  std::string_view fList;
};

std::string tListLookup::LookupCode(std::string_view aCode) const {
  const std::string_view sep = fList.find('|') != std::string_view::npos ? FormulaSeparator
                                                                         : CommaSeparator;
  // The item is found as sep + code + ":" in the list with a separator added
  // at both ends; the list is searched in place instead of copied so.
  const std::string_view code = TrimView(aCode);
  size_t begin = std::string_view::npos;  // the item's text starts here
  if (fList.size() > code.size() && fList.starts_with(code) && fList[code.size()] == ':') {
    begin = code.size() + 1;
  } else {
    std::string key;
    key.reserve(sep.size() + code.size() + 1);
    key.append(sep).append(code).append(":");
    const size_t at = fList.find(key);
    if (at != std::string_view::npos) begin = at + key.size();
  }
  if (begin == std::string_view::npos) {
    AddImageError("Error: " + std::string(fName) + ": Unknown (" + std::string(aCode) + ")", 1);
    return Format("%5s", {aCode}) + " ???";
  }
  size_t end = fList.find(sep, begin);  // the last item ends with the list
  if (end == std::string_view::npos) end = fList.size();
  std::string text(fList.substr(begin, end - begin));
  if (!DebugMode && IsDebugNote(text)) text.clear();
  return text;
}

// aCount characters from the 0-based aPos, clamped to the text.
std::string_view Piece(std::string_view aText, size_t aPos, size_t aCount) {
  return aPos < aText.size() ? aText.substr(aPos, aCount) : std::string_view();
}

// Drops the leading ", " of a joined text and reduces runs of blanks to one.
std::string TidyJoined(std::string aText) {
  if (StartsWith(aText, ", ")) aText.erase(0, 2);
  return CollapseBlanks(aText);
}

std::string tListLookup::DecodeBits(int32_t aValue) const {
  std::string r;
  if (aValue == 0) {
    if (fList.find("b-:") != std::string_view::npos) r = LookupCode("b-");
  } else if (aValue > 0) {
    // Each set bit goes in front, so the highest bit is listed first.
    for (int bit = 0; bit < 31; ++bit)
      if (aValue & (int32_t{1} << bit)) {
        std::string front(", ");
        front.append(LookupCode(std::string("b").append(IntToStr(bit)))).append(r);
        r.swap(front);
      }
  }
  return TidyJoined(std::move(r));
}

std::string tListLookup::DecodeMasks(int32_t aValue) const {
  std::string r;
  std::string_view rest = fList;
  while (StartsWith(rest, "m")) {
    size_t close = rest.find('|');
    const bool closed = close != std::string_view::npos;
    if (!closed) close = rest.size();  // an unclosed last item runs to the end
    const std::string_view item = rest.substr(0, close);
    const int32_t mask = HexToInt(Piece(item, 1, 4));
    int32_t wanted = mask;
    std::string_view text = Piece(item, 6, std::string_view::npos);
    if (Piece(item, 5, 3) == ":0x") {
      wanted = HexToInt(Piece(item, 8, 4));
      text = Piece(item, 13, std::string_view::npos);
    }
    if ((aValue & mask) == wanted) r.append(", ").append(text);
    if (!closed) break;
    rest.remove_prefix(close + 1);
  }
  if (r.empty()) return DecodeBits(aValue);
  return TidyJoined(std::move(r));
}

// An unsigned long from 2^31 up reads as its 32-bit pattern, as hex keys write it.
int32_t WholeNumberOr0(std::string_view aValue) {
  int32_t v = 0;
  return TryValueTextToInt(aValue, v) ? v : 0;
}
}  // namespace

std::string TranslateValue(std::string_view aName, std::string_view aList,
                           std::string_view aValue) {
  const tListLookup lookup(aName, aList);
  if (StartsWith(aList, "0x")) return lookup.LookupCode(HexStr(WholeNumberOr0(aValue), 4));
  if (StartsWith(aList, "m")) return lookup.DecodeMasks(WholeNumberOr0(aValue));
  if (StartsWith(aList, "b")) return lookup.DecodeBits(WholeNumberOr0(aValue));
  return lookup.LookupCode(Trim(aValue));
}
