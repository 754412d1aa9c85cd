#include "segments/IPTC_tables.h"

// The rows arrive with the IPTC decoder; until then only the end row.
namespace {
tTagRow gIptcRows[] = {
    {.Tag = TagEndOfTable, .sName = "EndOfTable"},
};
tTagTable gIptcTable = MakeTagTable("IPTC", gIptcRows);
}  // namespace

const tTagTable& IptcDatasetTable() { return gIptcTable; }
