// Routines of the Panasonic tables: the production number and the age.
#include <algorithm>

#include "core/e_format.h"
#include "core/e_strings.h"
#include "makernotes/m_common.h"
#include "makers/mPanasonic.h"
#include "reader/e_imageinfo.h"

void TranslatePanasonicProductionNumber(tRoutineContext&, const std::string&,
                                        const std::string& aRaw, int32_t, uint16_t, uint8_t,
                                        std::string& aResult) {
  const size_t end = aRaw.find_last_not_of('\0');
  const std::string text = end == std::string::npos ? std::string() : aRaw.substr(0, end + 1);
  if (text.empty()) return void(aResult = "n/a");
  const std::string_view head = std::string_view(text).substr(0, 13);
  const bool readable = aRaw.size() > 10 && std::all_of(head.begin(), head.end(), [](char c) {
                          const auto b = static_cast<uint8_t>(c);
                          return b >= 0x20 && b <= 0x7F;
                        });
  if (!readable) return void(aResult = "0x" + BytesToHex(aRaw, "", 16));
  // Every piece is a clamped copy: a short number gives shorter pieces.
  auto part = [&](int64_t aFrom, int64_t aCount) { return PCopy(text, aFrom, aCount); };
  if (text[0] == 'S' && text.size() > 1 && text[1] >= 'A' && text[1] <= 'Z') {
    aResult = "(" + part(1, 3) + ") " + part(4, 2) + " " + PCopyFrom(text, 6);
    return;
  }
  const std::string year = part(4, 2);
  aResult = "(" + part(1, 3) + (year < "70" ? ") 20" : ") 19") + year + ":" + part(6, 2) + ":" +
            part(8, 2) + " no. " + part(10, 4);
}

void TranslatePanasonicAge(tRoutineContext&, const std::string&, const std::string& aRaw, int32_t,
                           uint16_t, uint8_t, std::string& aResult) {
  // Some cameras put two zero bytes in front of the text and lose its last
  // character: the text is what follows them, up to the next zero byte.
  const size_t from = std::min(aRaw.find_first_not_of('\0'), aRaw.size());
  const std::string_view rest = std::string_view(aRaw).substr(from);
  const std::string_view text = rest.substr(0, rest.find('\0'));
  aResult = text.starts_with("9999:99:99") ? std::string("Not set") : std::string(text);
}
