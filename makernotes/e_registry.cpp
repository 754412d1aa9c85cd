#include "makernotes/e_registry.h"

#include <algorithm>
#include <string>

#include "core/e_format.h"
#include "reader/App01_EXIF_tables.h"
#include "reader/Gps.h"
#include "segments/App00_JFIF.h"
#include "segments/App03_Kodak.h"
#include "segments/App04.h"
#include "segments/IPTC_tables.h"
#include "segments/PrintIM.h"

namespace {
// One line per table, grouped by the unit that holds it, in this unit order:
// App01_EXIF, IPTC, App00_JFIF, App03_Kodak, App04, mBenQ, Gps, mAgfa, mCanon,
// mCanon0x0001, mCanon0x0004, mCanon0x000a, mCanon0x000d, mCanon0x000f,
// mCanon0x0012, mCanon0x4001, mCasio, mDoCoMo, mEpson, mFujiFilm, mHP, mJvc,
// mKddi, mKodak, mKyocera, mLeica, mMedion, mMinolta, mNikon, mNokia, mOlympus,
// mPanasonic, mPentax, mPentax0x02xx, PrintIM, mPolaroid, mRicoh, mRim,
// mSamsung, mSanyo, mSigma, mSony, mSyntek, mToshiba, mVivitar, mUnknown.
// A unit that adds its tables inserts its lines at its place in that order,
// each as {"<registry name>", &<table>, <last index>}; the fill visits the
// tables in list order. No name and no table may appear twice.
constinit const tRegisteredTable kRegistry[] = {
    {"Exif", &ExifTable, 284},
    {"BIM", &TagTable_BIM, 55},
    {"IPTC", &TagTable_IPTC, 73},
    {"App00-CIF", &TagTable_App00_CIF, 38},
    {"App00-CIF-0x1026", &TagTable_App00_CIF_0x1026, 4},
    {"App00-CIF-0x1803", &TagTable_App00_CIF_0x1803, 3},
    {"App00-CIF-0x180e", &TagTable_App00_CIF_0x180e, 4},
    {"App00-CIF-0x1810", &TagTable_App00_CIF_0x1810, 8},
    {"App00-CIF-0x1812", &TagTable_App00_CIF_0x1812, 11},
    {"App00-CIF-0x1813", &TagTable_App00_CIF_0x1813, 3},
    {"App00-CIF-0x1818", &TagTable_App00_CIF_0x1818, 4},
    {"App00-CIF-0x1819", &TagTable_App00_CIF_0x1819, 17},
    {"App03", &TagTable_App03, 42},
    {"APP03Spec", &TagTable_APP03Spec, 3},
    {"APP03Border", &TagTable_APP03Border, 6},
    {"App03_0xc69b", &TagTable_App03_0xc69b, 5},
    {"App04-Scalado", &TagTable_App04_Scalado, 23},
    {"App04-Scalado-heading", &TagTable_App04_Scalado_heading, 4},
    {"GPS", &GpsTable, 33},
    {"Pim", &PimTable, 1},
    {"Pim-Info", &PimInfoTable, 39},
};

bool gTagTableNamesFilled = false;
}  // namespace

std::span<const tRegisteredTable> RegisteredTables() { return kRegistry; }

const tTagTable* FindRegisteredTable(std::string_view aName) {
  for (const tRegisteredTable& entry : kRegistry)
    if (aName == entry.Name) return entry.Table;
  return nullptr;
}

void FillTagDisplayNames(bool bSplitWords, std::string_view aRegistryName,
                         const tTagTable& aTable, int32_t aLastIndex) {
  if (aTable.Rows == nullptr) return;
  const int32_t last = std::min(aLastIndex, aTable.LastIndex);
  for (int32_t i = 0; i <= last; ++i) {
    tTagRow& row = aTable.Rows[i];
    if (row.sKey != nullptr && *row.sKey != '\0') continue;
    std::string key = bSplitWords ? SplitCamelCase(row.sName) : std::string(row.sName);
    if (key == "Unknown") key = std::string(aRegistryName) + "-" + HexStr(row.Tag, 4);
    if (!key.empty()) SetRowKey(row, key);
  }
}

void InitTagTableNames(bool bSplitWords) {
  if (gTagTableNamesFilled) return;
  gTagTableNamesFilled = true;
  for (const tRegisteredTable& entry : kRegistry)
    FillTagDisplayNames(bSplitWords, entry.Name, *entry.Table, entry.LastIndex);
}
