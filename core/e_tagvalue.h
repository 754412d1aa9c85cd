// Turning a decoded tag's raw bytes into its value texts and its report line.
//
// Every decoder ends a tag the same way: it fills a tTagEntry with the row's
// settings and the raw bytes, calls FormatTagValue, runs the row's value
// routine when the Decode option is on, and asks FormatTraceLine for the
// report line.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_tags.h"

// Formats aEntry.sRaw by its TypeCode (set from FieldType when 0), applies the
// row's value lists and sFormat, and sets Value and Decoded. Returns the
// value text that the caller keeps as Data and hands to the value routine:
// one of the entry's own texts, valid until the entry's texts next change.
// Raises EConvertError when a "%h0" format meets a value that is no whole
// number or when sFormat does not fit its argument.
const std::string& FormatTagValue(tTagEntry& aEntry);

// The whole raw value as one number (0 for texts and for anything that cannot
// be read, division by zero and non-finite values included).
double RawToFloat(std::string_view aRaw, uint8_t aTypeCode, bool aBigEndian);

// The "R|old|new" format: every old text replaced by the new one.
std::string ApplyReplaceRule(std::string_view aRule, std::string_view aText);

// True when aText, the entry's value or its explanation, is text (codes 2 and
// 17 without a control byte but tab and the line ends): the report shows it
// whole and with all its letters. Number lists and byte dumps, also those held
// as text, are cut and shown in the narrower byte set.
bool ShowsAsText(const tTagEntry& aEntry, std::string_view aText);

// One report line of a tag (long form with the DebugFullTrace option); runs
// CheckValueRange on the entry.
std::string FormatTraceLine(const tTagEntry& aEntry);
// aLead (a line break, or nothing) and the entry's report line appended to
// aOut, without a temporary line; when the range check raises, aOut is unchanged.
void AppendTraceLine(std::string& aOut, std::string_view aLead, const tTagEntry& aEntry);

// Adds an error line when Value lies outside sRange ("-32768,-200->999").
// Raises EConvertError when Value or a bound is not a decimal or "0x" number.
void CheckValueRange(const tTagEntry& aEntry);
