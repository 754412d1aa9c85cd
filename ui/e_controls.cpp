#include "ui/e_controls.h"

#include "core/e_fileio.h"

void TStrings::Clear() {
  fLines.clear();
  Rewritten();
}

void TStrings::Add(std::string_view aText) {
  ++fChanges;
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
  // Sized first: a long report is copied once, not again at every doubling.
  size_t size = 0;
  for (const std::string& l : fLines) size += l.size() + 2;
  std::string out;
  out.reserve(size);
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

TStringGrid::TStringGrid() {
  fCells.resize(static_cast<size_t>(fColCount) * static_cast<size_t>(fRowCount));
  ColWidths.assign(static_cast<size_t>(fColCount), DefaultColWidth);
}

void TStringGrid::SetColCount(int32_t aCount) {
  if (aCount < 1) aCount = 1;
  if (aCount == fColCount) return;
  std::vector<std::string> cells(static_cast<size_t>(aCount) * static_cast<size_t>(fRowCount));
  for (int32_t r = 0; r < fRowCount; ++r)
    for (int32_t c = 0; c < aCount && c < fColCount; ++c)
      cells[static_cast<size_t>(r) * aCount + c] =
          std::move(fCells[static_cast<size_t>(r) * fColCount + c]);
  fCells = std::move(cells);
  fColCount = aCount;
  ColWidths.resize(static_cast<size_t>(aCount), DefaultColWidth);
  ++fChanges;
}

void TStringGrid::SetRowCount(int32_t aCount) {
  if (aCount < 1) aCount = 1;
  if (aCount == fRowCount) return;
  fCells.resize(static_cast<size_t>(aCount) * static_cast<size_t>(fColCount));
  fRowCount = aCount;
  ++fChanges;
}

const std::string& TStringGrid::Cell(int32_t aCol, int32_t aRow) const {
  static const std::string kEmpty;
  if (aCol < 0 || aRow < 0 || aCol >= fColCount || aRow >= fRowCount) return kEmpty;
  return fCells[static_cast<size_t>(aRow) * fColCount + aCol];
}

void TStringGrid::SetCell(int32_t aCol, int32_t aRow, std::string_view aText) {
  if (aCol < 0 || aRow < 0 || aCol >= fColCount || aRow >= fRowCount) return;
  std::string& cell = fCells[static_cast<size_t>(aRow) * fColCount + aCol];
  if (cell == aText) return;
  cell = aText;
  ++fChanges;
}
