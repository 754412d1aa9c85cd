// The options file "Quarzlens.ini" in the program folder (core/e_files.h):
// read once at start into the option flags and history texts, written whole
// at the end.
//
// A file that cannot be read in part is never lost: the readable keys are
// taken, the others keep their defaults, one trace line says so, and a copy
// of the file as it was is kept beside it once ("Quarzlens.ini.damaged", or
// with a number when that name is taken by other bytes). The file is written whole through a
// temporary file renamed into place, keys of other versions and of other
// programs kept.
#pragma once
#include <string>
#include <string_view>

inline constexpr std::string_view kOptionsFileName = "Quarzlens.ini";
inline constexpr std::string_view kDamagedOptionsSuffix = ".damaged";

// Version text of the options unit.
extern const char* const ke_options_iniVersion;

// The options file: the program folder + "Quarzlens.ini".
std::string OptionsFilePath();

// What a read of the options file found.
struct tOptionsRead {
  bool Found = false;   // the file exists
  // What tells of a damaged file (the trace has it after "===== "), or empty.
  std::string Problem;
};

// Reads the option flags, DebugRmtx and the history texts from the file;
// what it lacks or cannot read keeps the value it has. Does not count a start.
tOptionsRead ReadOptionsFile(const std::string& aPath);

// The window's start: the program version, developer mode, the file's
// options, the run counter of this version raised by one, and the remembered
// folders repaired when they are gone.
tOptionsRead LoadOptions();

// Writes every option in the file's order, the run counter under the version
// key; keys of other versions and unknown keys stay. False, with the trace
// line "===== Options file not written: " and the file as it was, when the
// folder cannot take it.
bool SaveOptions();
