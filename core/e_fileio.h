// A whole file read once into memory (one copy; the readers work on views of it).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

// Reads up to aMax bytes of a regular file; false when it cannot be opened.
bool ReadFileBytes(const std::string& aFileName, std::string& aOut,
                   uint64_t aMax = UINT64_MAX);
// Up to aCount bytes from aOffset; false when the file cannot be opened.
bool ReadFileSlice(const std::string& aFileName, int64_t aOffset, int64_t aCount,
                   std::string& aOut);
// Writes aBytes as the whole file aFileName, whole or not at all; false on failure.
bool WriteWholeFile(const std::string& aFileName, std::string_view aBytes);
// The same, giving 0 or the error code of the failure (for FileErrorText).
// *aWrittenAs (when given) is the name the file went under: aFileName, or the
// number the run in force gave it (tOutputFile::Path).
int WriteWholeFileError(const std::string& aFileName, std::string_view aBytes,
                        std::string* aWrittenAs = nullptr);
// Writes the dump file aFileName of the image being read
// (tOutputFile::ChargeAsDump), whole or not at all, with the text aText
// makes: 0, also for a dump dropped at the bound (aText is not asked for one
// dropped from its start), or the error code of the failure.
int WriteDumpFileError(const std::string& aFileName, const std::function<std::string()>& aText);
// Whether a path names an existing regular file.
bool FileExists(const std::string& aFileName);
