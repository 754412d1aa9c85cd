// The sizes a camera sensor can have. A size computed from a focal plane
// (its resolution and the image size, or a maker's own record of it) that
// lies outside them comes from data that cannot belong together, and is
// withheld rather than shown.
#pragma once

// No camera sensor has a diagonal outside these.
inline constexpr double kMinSensorDiagonalMm = 1.0;
inline constexpr double kMaxSensorDiagonalMm = 100.0;

inline bool IsPossibleSensorDiagonal(double aDiagonalMm) {
  return aDiagonalMm >= kMinSensorDiagonalMm && aDiagonalMm <= kMaxSensorDiagonalMm;
}
