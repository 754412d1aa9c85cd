// Our own small control layer: plain models of the window controls the
// application code drives. No toolkit here; the Qt front end draws these and
// tests read them directly.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A list of text lines (memo, rich edit). Text with CR LF becomes several lines.
class TStrings {
 public:
  void Clear() { fLines.clear(); }
  void Add(std::string_view aText);
  int32_t Count() const { return static_cast<int32_t>(fLines.size()); }
  const std::string& operator[](int32_t i) const { return fLines[static_cast<size_t>(i)]; }
  const std::vector<std::string>& Lines() const { return fLines; }
  // All lines, each closed by CR LF.
  std::string Text() const;
  void SetText(std::string_view aText);
  // Loads the file's bytes as lines; a missing file leaves the list empty.
  void LoadFromFile(const std::string& aFileName);
  // Writes the lines with CR LF ends, whole or not at all; false on failure.
  bool SaveToFile(const std::string& aFileName) const;

 private:
  std::vector<std::string> fLines;
};

struct TControl {
  bool Visible = true;
  bool Enabled = true;
  std::string Hint;
};

struct TMemo : TControl {
  TStrings Lines;
  int32_t TopLine = 0;  // first visible line
};
using TRichEdit = TMemo;

struct TTabSheet : TControl {
  std::string Caption;
};

struct TButton : TControl {
  std::string Caption;
};

// A picture held as JPEG bytes with its pixel size; empty when there is none.
struct TPicture {
  std::string Jpeg;
  int32_t Width = 0;
  int32_t Height = 0;
  bool Empty() const { return Jpeg.empty(); }
  void Clear() { *this = TPicture(); }
};

struct TImage : TControl {
  TPicture Picture;
};

struct TEdit : TControl {
  std::string Text;
};
