// The trace file and the diagnostics around it: the trace of one run, kept
// in the state folder (core/e_files.h), the error dump files of failed decoders, the fixed-width
// line prefixes of the dump and hex views, the status line, the program's
// version text and a millisecond time stamp.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

inline constexpr std::string_view kTraceFileName = "_Quarzlens.rpt";
inline constexpr std::string_view kPreviousTraceFileName = "_Quarzlens.rpt2";

// Appends aLine and CR LF to the trace file in the state folder. The folder
// is looked up once per run and the file stays open for appending; each line
// is handed to the file in one write, so every line is in the file when the
// call returns, also when the program is killed after it. A trace file
// removed or renamed during the run is made again by the next line. A trace
// that cannot be written is skipped: it never fails the caller, and the first
// failure is said on standard error. A run that names a trace file as an
// input keeps no trace (core/e_run_files.h).
void WriteTrace(std::string_view aLine);
// Keeps the previous run's trace as "_Quarzlens.rpt2"; once, at program start.
// It starts a new run of the trace: the file held open is closed and the
// state folder looked up again. A failed rename is shown in an error box and
// the run goes on; a run that names a trace file as an input says so and
// leaves both files alone.
void RotateTraceFile();

// Writes aData as an error dump: the line "=====> " + aImageFileName, then one
// line of 100 characters per 16 bytes. A bare aFileName ("_MakerNote_error.a2")
// names the dump of its kind beside the image, after it, as every dump is
// named (ErrorDumpPath); a path is taken as it stands. The file is written
// whole like every output; when it cannot be, the error box
// "Unable to open (Append) : " with the path and why is shown and nothing is
// written (the run counts an output not written); a write that fails later (a
// full disk) leaves no file either and is said as "Not written: " with the
// path and why. It is a dump of the image being read, charged to its dump
// bound (tOutputFile::ChargeAsDump). Nothing is done while dump files are not
// allowed (DumpFilesAllowed), nor for a bare name without an image.
void HexDumpToFile(std::string_view aFileName, std::string_view aImageFileName,
                   std::string_view aData);
// Where HexDumpToFile puts the dump: a path as it stands; a bare name beside
// the image, its extension replaced by the name ("a/x.jpg" and
// "_MakerNote_error.a2" give "a/x_MakerNote_error.a2"), with a number added
// when the run in force has written that name already (a second image x.nef
// beside x.jpg); "" for a bare name without an image.
std::string ErrorDumpPath(std::string_view aFileName, std::string_view aImageFileName);

// Line prefixes; the callers write the rest of the line over the blanks.
// Segment dump: 105 characters; aFileOffset in hex (columns 1-5), aRelOffset in
// decimal (7-12) and hex (13-18), both left blank when aRelOffset is negative.
std::string FormatMarkerDumpPrefix(int64_t aFileOffset, int64_t aRelOffset);
// Hex view: 104 characters; aOffset in hex (columns 1-8, the high half only from
// 65536 on), aSecondOffset, when not negative, in decimal (10-14) and hex (16-20).
std::string FormatHexViewPrefix(int64_t aOffset, int64_t aSecondOffset);
// Error dump: 106 characters; aOffset in decimal (columns 1-5) and hex (7-11).
std::string FormatHexDumpPrefix(int64_t aOffset);

// The "major.minor.release.build" version of an executable; an empty name means
// this program. Files without version information give the empty text.
std::string GetFileVersionText(std::string_view aFileName);
// Milliseconds of a steady clock, for elapsed-time messages.
int64_t GetTickStamp();
