// Command-line driver. For now it lists the tag tables that exist.
#include <cstdio>

#include "core/e_tags.h"

int main() {
  const tTagTable& t = NoKnownTagsTable;
  std::printf("%s: %d rows\n", t.Name, t.Count());
  return 0;
}
