// Registry of the source units' version texts (version, date, source line
// count), traced at start in developer mode. The list is static data in the
// order the trace shows it; a unit's line names its k<unit>Version constant,
// and a unit not built yet shows an empty text.
#pragma once
#include <span>

struct tUnitVersion {
  const char* Unit;
  const char* Version;
};

std::span<const tUnitVersion> UnitVersions();
// One trace line "===== " + unit name filled to 15 characters + " " + version
// per registered unit, in registry order. Only in developer mode.
void TraceUnitVersions();
