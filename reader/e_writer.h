// Image edits and the small-copy writer: the EXIF date helpers, and the
// half-size copy of a JPEG that keeps the stored metadata segments.
//
// A date-time here is a whole number of seconds from the base date
// 1899-12-30 00:00:00, so a shift is exact and never drifts by a rounding.
#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class tImgData;

// "yyyy:mm:dd hh:nn:ss" (year from characters 1-4, month 6-7, day 9-10, hour
// 12-13, minute 15-16, second 18-19, digits only) as a date-time; false when
// the text is shorter or is not a real date and time.
bool ExifDateToDateTime(std::string_view aText, int64_t& aDateTime);
// aDateTime as "yyyy:mm:dd hh:nn:ss"; empty when its year is outside 1..9999.
std::string DateTimeToExifDate(int64_t aDateTime);

// The name the Write Small command proposes: the image path less its last
// four characters, followed by "_smaller.jpg".
std::string SmallCopyName(const std::string& aImagePath);
// Whether two paths name the same file (the same path, or the same file
// reached through another name).
bool IsSameFile(const std::string& aPathA, const std::string& aPathB);

// Write Small: decodes the image file again, draws it at half its width and
// height (integer halves, at least one pixel), encodes that at quality 75,
// moves the stored EXIF dates one day back and 1 h 10 min 10 s forward, and
// writes the copy with the stored metadata segments to aOutName. Raises
// EQlError (with the reason) when the file cannot be decoded or written, and
// when its image data ends before the picture does (a file cut short), then
// writing nothing; the image file itself is never written. Returns what the
// user is to be told of the copy: each date left as it is
// (tImageInfo::ShiftDates), then what it left out (tImgData::CopyLeftOutLines).
std::vector<std::string> WriteSmallCopy(tImgData& aImg, const std::string& aOutName);
