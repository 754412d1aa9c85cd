// The one way the reading layers reach whoever shows the file being read: the
// window, the command-line driver or a test. They call Display(), which is the
// installed display or, when none is installed, a default that shows nothing
// except problems, which it prints to standard error.
//
// Nothing here waits for the user: a problem is shown and the decode that
// reported it goes on.
#pragma once
#include <cstdint>
#include <string_view>

enum class ProblemKind : uint8_t { Error, Warning };

// One stored segment as the display shows it.
struct tSegmentView {
  int32_t Marker = 0;
  std::string_view Name;         // short marker name ("APP1  ")
  std::string_view Description;  // marker description
  std::string_view Data;         // from the two length bytes on
  int32_t Length = 0;            // stored segment length
  int64_t FilePos = 0;           // file position of the length bytes
};

class tDisplay {
 public:
  virtual ~tDisplay() = default;

  // A new file is about to be read: forget what the last one showed.
  virtual void ResetForFile();
  // Debug mode shows every stored segment: its marker (which tab it belongs
  // to), its name, description, length and position, and its bytes.
  virtual void ShowSegment(const tSegmentView& aSegment);
  // Text of one status panel (0 "Status", 1 the message).
  virtual void ShowStatus(int32_t aPanel, std::string_view aText);
  virtual void SetProgressMax(int32_t aMax);
  virtual void SetProgressPosition(int32_t aPosition);
  virtual void StepProgress();
  // True when the user asked to stop the running work.
  virtual bool CancelRequested();
  // Lets pending user input run (a Stop request among it).
  virtual void ProcessMessages();
  // "Error: text" or "Warning: text" on standard error.
  virtual void ShowProblem(ProblemKind aKind, std::string_view aText);
};

// The display in force: the installed one, else the default.
tDisplay& Display();
// Installs a display (not owned); nullptr returns to the default.
void InstallDisplay(tDisplay* aDisplay);
