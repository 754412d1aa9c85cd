// The one way a walker runs a row's routine. Every walker and decoder calls a
// value routine or a sub-record routine through these runners, so an
// exception inside a routine always ends as one "Error Detected = " line and
// the entry keeps its plain value, whoever called it.
#pragma once
#include <cstdint>
#include <exception>
#include <string>

#include "core/e_tags.h"

// Runs aEntry's value routine on aValue and aRaw (result in aResult). The
// tag is a 16-bit word and the position a 32-bit one: a value outside raises
// ERangeError before the routine runs, outside the per-entry catch.
bool RunValueRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aValue,
                     const std::string& aRaw, int64_t aPos, int64_t aTag, std::string& aResult);
// The same with the entry's own raw bytes.
bool RunValueRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aValue,
                     int64_t aPos, int64_t aTag, std::string& aResult);

// Runs aEntry's sub-record routine on the entry's raw bytes. Tag and count
// are 16-bit words, position and base 32-bit ones: a value outside raises
// ERangeError before the routine runs (outside the per-entry catch, so it
// ends the caller's walk).
bool RunSubRecordRoutine(tRoutineContext& aCtx, const tTagEntry& aEntry, const std::string& aName,
                         const std::string& aValue, int64_t aPos, int64_t aBase, int64_t aTag,
                         int64_t aCount, std::string& aResult);

// "Error Detected = " + message, count 1.
void AddDetectedError(const std::exception& aError);
// Whole 32-bit conversion of a position for entry fields; ERangeError outside.
int32_t ToInt32(int64_t aValue);
