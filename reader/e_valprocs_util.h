// Small helpers shared by the value-routine units (not for other callers).
#pragma once
#include <cmath>
#include <cstdint>
#include <string>
#include <string_view>

struct tRoutineContext;

namespace valprocs {

// The byte order of the EXIF data being decoded: the EXIF object's, else the
// image object's (little-endian without either).
bool ExifBigEndian(const tRoutineContext& aCtx);

// Rounds to the nearest integer (halves to even) when the value is finite and
// fits 64 bits with room to spare; false otherwise, so no caller ever rounds
// an infinity or a value from a broken file into undefined territory.
inline bool TryRound(double aValue, int64_t& aResult) {
  if (!std::isfinite(aValue) || std::fabs(aValue) >= 9.0e18) return false;
  aResult = static_cast<int64_t>(std::nearbyint(aValue));
  return true;
}

// The 1-based byte aIndex of aText as 0..255; 0 when the text is shorter.
inline uint32_t ByteAt(std::string_view aText, int64_t aIndex) {
  if (aIndex < 1 || aIndex > static_cast<int64_t>(aText.size())) return 0;
  return static_cast<uint8_t>(aText[static_cast<size_t>(aIndex - 1)]);
}

// Text a routine shows for a number it cannot render.
inline constexpr std::string_view kErronousValue = "# Erronous value";

}  // namespace valprocs
