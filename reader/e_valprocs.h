// The value routines that tag-table rows name in their TransProc slot, and the
// helpers they share with maker routines.
//
// Every value routine has the tTransProc shape (core/e_tags.h): it reads the
// formatted value (aValue) and/or the stored bytes (aRaw) and writes its text to
// aResult; an empty aResult leaves the plain value on show. Walkers call value
// routines only when the Decode option is on. The note after each name says
// which inputs the routine reads.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "core/e_tags.h"

// Formulas written into the row: expression, "|", output rule.
QL_VALUE_ROUTINE(TranslateFormula);      // value
QL_VALUE_ROUTINE(TranslateQuotientRule); // value
QL_VALUE_ROUTINE(TranslateConditional);  // value

// Exposure, aperture and camera settings.
QL_VALUE_ROUTINE(TranslateApexAperture);      // value
QL_VALUE_ROUTINE(TranslateExpoTimeFraction);  // value
QL_VALUE_ROUTINE(TranslateFlash);             // value
QL_VALUE_ROUTINE(TranslateSubjectDistance);   // value, raw
QL_VALUE_ROUTINE(TranslateEvSteps);           // value, in 1/32 EV
QL_VALUE_ROUTINE(TranslateLensFocalRange);    // value
QL_VALUE_ROUTINE(TranslateIsoCode);           // value
QL_VALUE_ROUTINE(TranslateStopCodeA);         // value
QL_VALUE_ROUTINE(TranslateStopCodeB);         // value
QL_VALUE_ROUTINE(TranslateStopCodeC);         // value
QL_VALUE_ROUTINE(TranslateFixed8);            // value
QL_VALUE_ROUTINE(TranslateThousandths);       // value
QL_VALUE_ROUTINE(TranslateFileNumber);        // value
QL_VALUE_ROUTINE(TranslateBitFlags);          // raw
QL_VALUE_ROUTINE(TranslateBitString);         // value, raw, type code
QL_VALUE_ROUTINE(TranslateBitList);           // value, raw, type code
QL_VALUE_ROUTINE(TranslateBinaryData);        // value, tag

// Dates and times.
QL_VALUE_ROUTINE(TranslateTimeHms);      // value
QL_VALUE_ROUTINE(TranslateGpsDegrees);   // value
QL_VALUE_ROUTINE(TranslateDateCode);     // value, raw
QL_VALUE_ROUTINE(TranslateTimeCode);     // value, raw
QL_VALUE_ROUTINE(TranslateHexDate);      // raw
QL_VALUE_ROUTINE(TranslateHexTime);      // raw
QL_VALUE_ROUTINE(TranslateDateText18);   // raw
QL_VALUE_ROUTINE(TranslateDateTime);     // raw
QL_VALUE_ROUTINE(TranslateUnixTime);     // raw
QL_VALUE_ROUTINE(TranslateElapsedTime);  // value

// Texts, small EXIF enumerations and versions.
QL_VALUE_ROUTINE(TranslateUserComment);       // value, raw
QL_VALUE_ROUTINE(TranslateUnicodeBytes);      // value
QL_VALUE_ROUTINE(TranslateZeroTerminated);    // raw
QL_VALUE_ROUTINE(TranslateTextParts);         // raw
QL_VALUE_ROUTINE(TranslatePrintable50);       // value
QL_VALUE_ROUTINE(TranslateComponentsConfig);  // raw
QL_VALUE_ROUTINE(TranslateYCbCrSubSampling);  // value, raw
QL_VALUE_ROUTINE(TranslateVersionRev);        // value
QL_VALUE_ROUTINE(TranslateVersionDots);       // value, raw
QL_VALUE_ROUTINE(TranslateVersionDigits);     // raw
QL_VALUE_ROUTINE(TranslateVersionHex);        // raw

// Elements of ICC profile tags.
QL_VALUE_ROUTINE(TranslateIccText);    // raw, pos, tag
QL_VALUE_ROUTINE(TranslateIccCurve);   // raw, pos, tag
QL_VALUE_ROUTINE(TranslateIccXyz);     // raw, pos, tag
QL_VALUE_ROUTINE(TranslateIccString);  // raw, pos, tag

#undef QL_VALUE_ROUTINE

// A fraction "n/d" or a mixed number "w*n/d" as a number; 0 for anything else
// (no "/", no number, a zero denominator). Never throws.
double ParseMixedFraction(std::string_view aText);
// Seconds as "1/250 sec", "2.0 sec" or "15 sec" (nearest value shown); "n/a"
// where the number of seconds or its reciprocal passes 32 bits.
std::string FormatExposureSeconds(double aSeconds);
// Seconds rounded to the nominal shutter steps ("1/250 sec", "0.40 sec",
// "  20 sec"); "n/a" for 0, negatives, NaN, more than 1000 seconds and
// reciprocals beyond 32 bits.
std::string FormatExposureRounded(double aSeconds);
// The exposure-time text of a value aValue that reads as aSeconds, with the
// plausibility checks (error lines for values below 1e-10 or above 65535).
std::string TranslateExpoTimeChecked(std::string_view aValue, double aSeconds);
// Seconds since 1970-01-01 00:00:00 (before it when negative) as
// "yyyy-mm-dd hh:nn:ss".
std::string SecondsSince1970Text(int64_t aSeconds);
