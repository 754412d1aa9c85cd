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

// Puts every flag and value of this unit back to its start value (tests, start-up).
void ResetOptionsToDefaults();

// Number of errors of the file being read.
extern int32_t ErrorCount;

// Decoders report error lines of the image being read through one sink. The
// image object installs itself; without one, lines are kept in FallbackErrorText.
using tErrorSinkFn = void (*)(void* aOwner, std::string_view aText, int32_t aCount);
void SetErrorSink(void* aOwner, tErrorSinkFn aFn);
// Adds an error line to the image's error text and raises ErrorCount by aCount.
void AddImageError(std::string_view aText, int32_t aCount = 1);
extern std::string FallbackErrorText;
