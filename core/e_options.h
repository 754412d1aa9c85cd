// Option flags and program-wide state.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

// Option flags (the names are also the keys of the options file).
extern bool SectionInformation;
extern bool Fulltranslation;
extern bool ShortSummery;
extern bool LongSummery;
extern bool ClearOnLoad;
extern bool FullTrace;
extern bool Decode;
extern bool DebugFullTrace;
extern bool FileOutputRPT;
extern bool FileOutputApp00;
extern bool FileOutputApp01;
extern bool FileOutputApp01Maker;
extern bool FileOutputApp01XMP;
extern bool FileOutputApp02ICC;
extern bool FileOutputApp03;
extern bool FileOutputApp04;
extern bool FileOutputApp05;
extern bool FileOutputApp06;
extern bool FileOutputApp12;
extern bool FileOutputApp13;
extern bool FileOutputApp14;
extern bool FileOutputApp15;
extern bool DebugMode;
// Whether the dump files that debug mode and the file-output options ask for
// (segment and makernote maps, error dumps, the section hex file and the
// section objects dump) are written at all. The window writes them; the
// command-line driver only when its user asks for them, whatever the options
// file says. Not an options-file key.
extern bool DumpFilesAllowed;

// Above 0 the tag grids are also written to the tag-grid export file.
extern int32_t DebugRmtx;
// History texts: the last file opened, the folder of the last file or directory
// dialog, the download folder of the sort test; kNotFound until known.
inline constexpr std::string_view kNotFound = "Not found";
extern std::string LastFile;
extern std::string LastDirName;
extern std::string LastDownloadDir;
// The version this program carries; the file version of the executable.
inline constexpr std::string_view kProgramFileVersion = "2012.06.04.94";
// The program's file version as read at start (also the options-file key of RunCounter).
extern std::string ProgramVersion;
// The number of starts of this program version.
extern int32_t RunCounter;
// Set once at start when the developer folder exists (DetectDeveloperMode).
extern bool DeveloperMode;
void DetectDeveloperMode();

// The separator of translation-list items, the same text as FormulaSeparator
// (the list separators are kept with the value formatting, core/e_format.h).
inline constexpr std::string_view TransItemSeparator = "|";

// Version text of this unit of record types, lookups and program-wide state.
extern const char* const ke_const_typeVersion;

// Puts every flag and value of this unit back to its start value (tests, start-up).
void ResetOptionsToDefaults();
// Turns on the file output of every segment and makernote dump (what the
// driver's --dumps asks for); debug mode is left as it is.
void SetEveryDumpOutput();

// Decoders report error lines of the image being read through its sink
// (core/e_image_state.h): the line goes to the image's error text and its
// error count grows by aCount. With no image alive, lines are kept in
// FallbackErrorText and counted in the spare state.
void AddImageError(std::string_view aText, int32_t aCount = 1);
extern std::string FallbackErrorText;
