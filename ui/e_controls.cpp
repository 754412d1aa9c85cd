#include "ui/e_controls.h"

#include "core/e_fileio.h"

void TStrings::Add(std::string_view aText) {
  size_t i = 0;
  while (true) {
    const size_t j = aText.find("\r\n", i);
    if (j == std::string_view::npos) {
      fLines.emplace_back(aText.substr(i));
      return;
    }
    fLines.emplace_back(aText.substr(i, j - i));
    i = j + 2;
  }
}

std::string TStrings::Text() const {
  std::string out;
  for (const std::string& l : fLines) out.append(l).append("\r\n");
  return out;
}

void TStrings::SetText(std::string_view aText) {
  Clear();
  if (aText.empty()) return;
  if (aText.size() >= 2 && aText.substr(aText.size() - 2) == "\r\n") aText.remove_suffix(2);
  Add(aText);
}

void TStrings::LoadFromFile(const std::string& aFileName) {
  Clear();
  std::string bytes;
  if (!ReadFileBytes(aFileName, bytes)) return;
  SetText(bytes);
}

bool TStrings::SaveToFile(const std::string& aFileName) const {
  return WriteWholeFile(aFileName, Text());
}
