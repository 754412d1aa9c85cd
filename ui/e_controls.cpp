#include "ui/e_controls.h"

#include "core/e_fileio.h"
#include "core/e_strings.h"

namespace {
// A cleared list keeps its buffers for the next text, unless they grew this
// large: one huge text does not hold its memory for the rest of the run.
constexpr size_t kKeptCapacity = size_t{1} << 20;
}  // namespace

void TStrings::Clear() {
  if (fText.capacity() > kKeptCapacity) {
    std::string().swap(fText);
    std::vector<size_t>().swap(fStarts);
  } else {
    fText.clear();
    fStarts.clear();
  }
  fIndexedTo = 0;
  Rewritten();
}

void TStrings::Add(std::string_view aText) {
  ++fChanges;
  // The text goes in as it stands: its CR LF are already the line ends the
  // buffer holds.
  fText.append(aText);
  fText.append("\r\n");
}

void TStrings::IndexNewLines() const {
  // Every line ends in CR LF, so from the start of a line the next CR LF ends it.
  const std::string_view text(fText);
  for (size_t p = fIndexedTo; p < text.size();) {
    fStarts.push_back(p);
    const size_t end = text.find("\r\n", p);
    p = end == std::string_view::npos ? text.size() : end + 2;
  }
  fIndexedTo = text.size();
}

void TStrings::Set(int32_t i, std::string_view aText) {
  if (i < 0 || i >= Count()) return;
  const size_t index = static_cast<size_t>(i);
  const size_t start = fStarts[index];
  const size_t length = (*this)[i].size();
  const size_t newLength = aText.size();
  fText.replace(start, length, aText);
  for (size_t k = index + 1; k < fStarts.size(); ++k) fStarts[k] = fStarts[k] - length + newLength;
  fIndexedTo = fText.size();  // a CR LF in aText starts no line of its own
  Rewritten();
}

std::vector<std::string> TStrings::Lines() const {
  std::vector<std::string> lines;
  lines.reserve(static_cast<size_t>(Count()));
  for (int32_t i = 0; i < Count(); ++i) lines.emplace_back((*this)[i]);
  return lines;
}

void TStrings::SetText(std::string_view aText) {
  // A text taken from this list itself is copied before the list is cleared.
  std::string own;
  if (ViewsInto(aText, fText)) {
    own.assign(aText);
    aText = own;
  }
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
  return WriteWholeFile(aFileName, fText);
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
