// The EXIF UserComment's stored forms: an 8-byte character code, then the
// text; under the code "UNICODE" the text is two-byte (UTF-16) units.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

inline constexpr std::string_view kAsciiCommentCode{"ASCII\0\0\0", 8};
inline constexpr std::string_view kUnicodeCommentCode{"UNICODE\0", 8};

// Whether the units after the "UNICODE" code are big-endian. They are meant
// to be in the EXIF data's byte order, but some writers keep little-endian in
// big-endian files: the order in which more units are Latin characters (their
// high byte zero) wins, and the EXIF data's order when neither does.
bool UnicodeCommentBigEndian(std::string_view aUnits, bool aExifBigEndian);

// The text of the units as the program carries it (UnicodeCommentBigEndian
// picks the order); a NUL unit stays a NUL byte, a lone last byte goes.
std::string UnicodeCommentText(std::string_view aUnits, bool aExifBigEndian);

// The program's text aText as units in the given byte order, as many whole
// characters as aRoom bytes hold; aTaken is the number of bytes of aText
// they stand for.
std::string UnicodeCommentUnits(std::string_view aText, bool aBigEndian, size_t aRoom,
                                size_t& aTaken);
