// The text of an INI file as read: sections in file order, each with its
// lines in order. Keys of no interest to the reader (those of other program
// versions, a user's own) and comment lines are kept as they stand, so a file
// written back from this text loses nothing that could be read. A line that
// cannot be read (control bytes, no "=", no closing "]", a key before any
// section) is counted and left out.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tIniText {
 public:
  struct tLine {
    std::string Key;    // empty for a comment line
    std::string Value;  // the value, or the whole comment line
    int32_t LineNo = 0;  // 1-based line of the file read, 0 for a line set later
  };
  struct tSection {
    std::string Name;
    std::vector<tLine> Lines;
  };

  // Reads the bytes of a file. Names are matched without regard to case, as
  // the platform's INI files are; blanks around keys and values go. A section
  // named twice is one section, and the first line of a key wins.
  static tIniText Parse(std::string_view aBytes);

  // The value of a key, or nullptr.
  const std::string* Find(std::string_view aSection, std::string_view aKey) const;
  // Sets a key's value: in place when the key exists, else at the end of its
  // section (added at the end of the file when missing).
  void Set(std::string_view aSection, std::string_view aKey, std::string_view aValue);
  const tSection* Section(std::string_view aName) const;

  // The file: each section's "[Name]" line, then its lines, CR LF line ends,
  // sections parted by an empty line.
  std::string Text() const;

  std::vector<tSection> Sections;
  // Lines that could not be read, and the first of them (1-based), or 0.
  int32_t UnreadableLines = 0;
  int32_t FirstUnreadableLine = 0;
};

// Text in an INI line holds no control bytes but the tab: a NUL or other
// binary byte means the line was not written as text (and a value with a
// line break cannot be written as one line).
bool IsIniLineText(std::string_view aLine);
