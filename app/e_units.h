// Registry of the source units' version texts (version, date, source line
// count), traced at start in developer mode. The list is static data in the
// order the trace shows it. A unit's line points at its version constant,
// declared in the unit's header as `extern const char* const k<unit>Version;`;
// a unit without one shows an empty text.
#pragma once
#include <span>

struct tUnitVersion {
  const char* Unit;
  const char* const* Version;  // nullptr: no version text
  const char* Text() const { return Version != nullptr ? *Version : ""; }
};

std::span<const tUnitVersion> UnitVersions();
// One trace line "===== " + unit name filled to 15 characters + " " + version
// per registered unit, in registry order. Only in developer mode.
void TraceUnitVersions();
