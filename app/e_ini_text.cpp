/*
 * Reads INI bytes into ordered sections of lines, looks values up or changes them, and writes the
 * result back as text. Parse makes one pass, with a pointer to the section that the next keys and
 * comments join; the lookups, Set and Text then work on the same Sections list. Section and Find
 * return pointers into that list, so a later Set that adds a line or section can leave them
 * dangling.
 */
#include "app/e_ini_text.h"

#include "core/e_strings.h"

namespace {
std::string_view TrimBlanks(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
  return s;
}

}  // namespace

// Bytes from 0x80 up pass, so UTF-8 text is accepted; the cast keeps them from comparing as
// negative where char is signed.
bool IsIniLineText(std::string_view aLine) {
  for (char c : aLine) {
    const auto b = static_cast<unsigned char>(c);
    if ((b < 0x20 && c != '\t') || b == 0x7F) return false;
  }
  return true;
}

tIniText tIniText::Parse(std::string_view aBytes) {
  tIniText ini;
  tSection* current = nullptr;
  int32_t lineNo = 0;
  auto unreadable = [&] {
    ++ini.UnreadableLines;
    if (ini.FirstUnreadableLine == 0) ini.FirstUnreadableLine = lineNo;
  };
  size_t pos = 0;
  while (pos < aBytes.size()) {
    size_t end = aBytes.find('\n', pos);
    if (end == std::string_view::npos) end = aBytes.size();
    std::string_view raw = aBytes.substr(pos, end - pos);
    // Without a final line feed, end is the size and pos becomes size + 1, which ends the loop.
    pos = end + 1;
    ++lineNo;
    // The CR of a CR LF end must go before the check, which would refuse it as a control byte.
    if (!raw.empty() && raw.back() == '\r') raw.remove_suffix(1);
    if (!IsIniLineText(raw)) {
      unreadable();
      continue;
    }
    const std::string_view line = TrimBlanks(raw);
    if (line.empty()) continue;
    if (line.front() == ';' || line.front() == '#') {
      // Comments before the first section stay at the head of the file.
      if (current == nullptr) {
        // The unnamed section is made once, at the front. Since current is null here, shifting the
        // vector leaves no stale pointer.
        if (ini.Sections.empty() || !ini.Sections.front().Name.empty())
          ini.Sections.insert(ini.Sections.begin(), tSection{});
        ini.Sections.front().Lines.push_back({"", std::string(line), lineNo});
      } else {
        current->Lines.push_back({"", std::string(line), lineNo});
      }
      continue;
    }
    if (line.front() == '[') {
      // The test for "]" guards the length: for a lone "[" size - 2 would wrap around.
      const std::string_view name = line.back() == ']' ? TrimBlanks(line.substr(1, line.size() - 2))
                                                       : std::string_view();
      if (line.back() != ']' || name.empty()) {
        // A cut header: its keys must not join the section before.
        unreadable();
        current = nullptr;
        continue;
      }
      current = nullptr;
      for (tSection& s : ini.Sections)
        if (!s.Name.empty() && SameText(s.Name, name)) current = &s;
      if (current == nullptr) {
        ini.Sections.push_back(tSection{std::string(name), {}});
        current = &ini.Sections.back();
      }
      continue;
    }
    const size_t eq = line.find('=');
    const std::string_view key = eq == std::string_view::npos ? std::string_view() : TrimBlanks(line.substr(0, eq));
    // A line without "=" has an empty key too, so eq + 1 below always starts from a real position.
    // "a=b=c" gives key "a" and value "b=c".
    if (current == nullptr || key.empty()) {
      unreadable();
      continue;
    }
    bool seen = false;
    for (const tLine& l : current->Lines) seen = seen || (!l.Key.empty() && SameText(l.Key, key));
    if (!seen) current->Lines.push_back({std::string(key), std::string(TrimBlanks(line.substr(eq + 1))), lineNo});
  }
  return ini;
}

// The unnamed section is passed over, so an empty name finds nothing.
const tIniText::tSection* tIniText::Section(std::string_view aName) const {
  for (const tSection& s : Sections)
    if (!s.Name.empty() && SameText(s.Name, aName)) return &s;
  return nullptr;
}

const std::string* tIniText::Find(std::string_view aSection, std::string_view aKey) const {
  const tSection* s = Section(aSection);
  if (s == nullptr) return nullptr;
  for (const tLine& l : s->Lines)
    if (!l.Key.empty() && SameText(l.Key, aKey)) return &l.Value;
  return nullptr;
}

void tIniText::Set(std::string_view aSection, std::string_view aKey, std::string_view aValue) {
  tSection* section = nullptr;
  for (tSection& s : Sections)
    if (!s.Name.empty() && SameText(s.Name, aSection)) section = &s;
  if (section == nullptr) {
    Sections.push_back(tSection{std::string(aSection), {}});
    section = &Sections.back();
  }
  for (tLine& l : section->Lines) {
    if (!l.Key.empty() && SameText(l.Key, aKey)) {
      l.Value = aValue;
      return;
    }
  }
  section->Lines.push_back({std::string(aKey), std::string(aValue)});
}

std::string tIniText::Text() const {
  std::string out;
  for (const tSection& s : Sections) {
    // A head comment ";x" and section A with k=1 give ";x", an empty line, "[A]" and "k=1".
    if (!out.empty()) out += "\r\n";
    if (!s.Name.empty()) out.append("[").append(s.Name).append("]\r\n");
    for (const tLine& l : s.Lines) {
      if (l.Key.empty()) out.append(l.Value);
      else out.append(l.Key).append("=").append(l.Value);
      out += "\r\n";
    }
  }
  return out;
}
