/*
 * Names the rows of the registered tag tables, either all at once or one by one as rows are asked
 * for. The full fill walks kRegistry in order and writes names into the rows. The on-demand path
 * sorts the tables' address ranges into groups, installs KeyOfRow as the row-key hook, and works
 * out a name from the row's address at its first request. Both build names with DisplayNameOf and
 * let the earliest registered table win a shared row, so they must be changed together. The full
 * fill may follow on-demand naming and replaces it; on-demand naming does nothing after the full
 * fill.
 */
#include "makernotes/e_registry.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/e_format.h"
#include "makers/mAgfa.h"
#include "makers/mBenQ.h"
#include "makers/mCanon.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanon0x0004.h"
#include "makers/mCanon0x000a.h"
#include "makers/mCanon0x000d.h"
#include "makers/mCanon0x000f.h"
#include "makers/mCanon0x0012.h"
#include "makers/mCanon0x4001.h"
#include "makers/mCasio.h"
#include "makers/mDoCoMo.h"
#include "makers/mEpson.h"
#include "makers/mFujiFilm.h"
#include "makers/mHP.h"
#include "makers/mJvc.h"
#include "makers/mKddi.h"
#include "makers/mKodak.h"
#include "makers/mKyocera.h"
#include "makers/mLeica.h"
#include "makers/mMedion.h"
#include "makers/mMinolta.h"
#include "makers/mNikon.h"
#include "makers/mNokia.h"
#include "makers/mOlympus.h"
#include "makers/mPanasonic.h"
#include "makers/mPentax.h"
#include "makers/mPentax0x02xx.h"
#include "makers/mPolaroid.h"
#include "makers/mRicoh.h"
#include "makers/mRim.h"
#include "makers/mSamsung.h"
#include "makers/mSanyo.h"
#include "makers/mSigma.h"
#include "makers/mSony.h"
#include "makers/mSyntek.h"
#include "makers/mToshiba.h"
#include "makers/mUnknown.h"
#include "makers/mVivitar.h"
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
// Each line is {"<registry name>", &<table>, <last index>}; the fill visits the
// tables in list order. No name and no table may appear twice. The last index
// is the one of the complete table: a table that still holds only its opening
// and closing rows is shorter, and the fill stops at the table's own end.
constinit const tRegisteredTable kRegistry[] = {
    // App01_EXIF
    {"Exif", &ExifTable, 284},
    // IPTC
    {"BIM", &TagTable_BIM, 55},
    {"IPTC", &TagTable_IPTC, 73},
    // App00_JFIF
    {"App00-CIF", &TagTable_App00_CIF, 38},
    {"App00-CIF-0x1026", &TagTable_App00_CIF_0x1026, 4},
    {"App00-CIF-0x1803", &TagTable_App00_CIF_0x1803, 3},
    {"App00-CIF-0x180e", &TagTable_App00_CIF_0x180e, 4},
    {"App00-CIF-0x1810", &TagTable_App00_CIF_0x1810, 8},
    {"App00-CIF-0x1812", &TagTable_App00_CIF_0x1812, 11},
    {"App00-CIF-0x1813", &TagTable_App00_CIF_0x1813, 3},
    {"App00-CIF-0x1818", &TagTable_App00_CIF_0x1818, 4},
    {"App00-CIF-0x1819", &TagTable_App00_CIF_0x1819, 17},
    // App03_Kodak
    {"App03", &TagTable_App03, 42},
    {"APP03Spec", &TagTable_APP03Spec, 3},
    {"APP03Border", &TagTable_APP03Border, 6},
    {"App03_0xc69b", &TagTable_App03_0xc69b, 5},
    // App04
    {"App04-Scalado", &TagTable_App04_Scalado, 23},
    {"App04-Scalado-heading", &TagTable_App04_Scalado_heading, 4},
    // mBenQ
    {"BenQ-2", &TagTable_BenQ_2, 59},
    {"BenQ-8", &TagTable_BenQ_8, 14},
    {"BenQ-10", &TagTable_BenQ_10, 12},
    // Gps
    {"GPS", &GpsTable, 33},
    // mAgfa
    {"Agfa-10", &TagTable_Agfa_10, 1},
    // mCanon
    {"Canon-1", &TagTable_Canon_1, 123},
    {"Canon-0x0002", &TagTable_Canon_0x0002, 5},
    {"Canon-0x0003", &TagTable_Canon_0x0003, 5},
    {"Canon-0x0005", &TagTable_Canon_0x0005, 7},
    {"Canon-0x0013", &TagTable_Canon_0x0013, 5},
    {"Canon-0x0016", &TagTable_Canon_0x0016, 3},
    {"Canon-0x001d", &TagTable_Canon_0x001d, 17},
    {"Canon-0x0024", &TagTable_Canon_0x0024, 44},
    {"Canon-0x0025", &TagTable_Canon_0x0025, 15},
    {"Canon-0x0026", &TagTable_Canon_0x0026, 22},
    {"Canon-0x0091", &TagTable_Canon_0x0091, 34},
    {"Canon-0x0092", &TagTable_Canon_0x0092, 27},
    {"Canon-0x0093", &TagTable_Canon_0x0093, 28},
    {"Canon-0x0099", &TagTable_Canon_0x0099, 246},
    {"Canon-0x009a", &TagTable_Canon_0x009a, 6},
    {"Canon-0x00a0", &TagTable_Canon_0x00a0, 15},
    {"Canon-0x00a9", &TagTable_Canon_0x00a9, 12},
    {"Canon-0x00aa", &TagTable_Canon_0x00aa, 7},
    {"Canon-0x00b0", &TagTable_Canon_0x00b0, 7},
    {"Canon-0x00b1", &TagTable_Canon_0x00b1, 13},
    {"Canon-0x00b6", &TagTable_Canon_0x00b6, 11},
    {"Canon-0x00e0", &TagTable_Canon_0x00e0, 18},
    {"Canon-0x4002", &TagTable_Canon_0x4002, 2},
    {"Canon-0x4003", &TagTable_Canon_0x4003, 23},
    {"Canon-0x4004", &TagTable_Canon_0x4004, 2},
    {"Canon-0x4011", &TagTable_Canon_0x4011, 2},
    // mCanon0x0001
    {"Canon-0x0001", &TagTable_Canon_0x0001, 52},
    // mCanon0x0004
    {"Canon-0x0004", &TagTable_Canon_0x0004, 36},
    // mCanon0x000a
    {"Canon-0x000a", &TagTable_Canon_0x000a, 60},
    // mCanon0x000d
    {"Canon-0x000d-1", &TagTable_Canon_0x000d_1, 108},
    {"Canon-0x000d-2", &TagTable_Canon_0x000d_2, 107},
    {"Canon-0x000d-3", &TagTable_Canon_0x000d_3, 168},
    {"Canon-0x000d-4", &TagTable_Canon_0x000d_4, 129},
    {"Canon-0x000d-5", &TagTable_Canon_0x000d_5, 2},
    {"Canon-0x000d-5DmkII", &TagTable_Canon_0x000d_5DmkII, 108},
    {"Canon-0x000d-6", &TagTable_Canon_0x000d_6, 12},
    {"Canon-0x000d-7", &TagTable_Canon_0x000d_7, 5},
    {"Canon-0x000d-8", &TagTable_Canon_0x000d_8, 2},
    {"Canon-0x000d-x", &TagTable_Canon_0x000d_x, 101},
    // mCanon0x000f
    {"Canon-0x000f-1D", &TagTable_Canon_0x000f_1D, 23},
    {"Canon-0x000f-5D", &TagTable_Canon_0x000f_5D, 23},
    {"Canon-0x000f-10D", &TagTable_Canon_0x000f_10D, 18},
    {"Canon-0x000f-20D", &TagTable_Canon_0x000f_20D, 19},
    {"Canon-0x000f-30D", &TagTable_Canon_0x000f_30D, 20},
    {"Canon-0x000f-350D", &TagTable_Canon_0x000f_350D, 10},
    {"Canon-0x000f-400D", &TagTable_Canon_0x000f_400D, 12},
    {"Canon-0x000f-D30", &TagTable_Canon_0x000f_D30, 17},
    {"Canon-0x000f-x", &TagTable_Canon_0x000f_x, 23},
    // mCanon0x0012
    {"Canon-0x0012", &TagTable_Canon_0x0012, 21},
    // mCanon0x4001
    {"Canon-0x4001-1", &TagTable_Canon_0x4001_1, 44},
    {"Canon-0x4001-2", &TagTable_Canon_0x4001_2, 79},
    {"Canon-0x4001-3", &TagTable_Canon_0x4001_3, 63},
    {"Canon-0x4001-4", &TagTable_Canon_0x4001_4, 77},
    {"Canon-0x4001-x", &TagTable_Canon_0x4001_x, 2},
    // mCasio
    {"Casio-1", &TagTable_Casio_1, 36},
    {"Casio-10", &TagTable_Casio_10, 1},
    {"Casio-11", &TagTable_Casio_11, 1},
    // mDoCoMo
    {"DoCoMo-1", &TagTable_DoCoMo_1, 6},
    // mEpson
    {"Epson-1", &TagTable_Epson_1, 21},
    // mFujiFilm
    {"Fujifilm-1", &TagTable_Fujifilm_1, 102},
    // mHP
    {"Hp-2", &TagTable_Hp_2, 8},
    {"Hp-4", &TagTable_Hp_4, 38},
    {"Hp-6", &TagTable_Hp_6, 41},
    {"Hp-7", &TagTable_Hp_7, 6},
    {"Hp-9", &TagTable_Hp_9, 1},
    // mJvc
    {"Jvc-1", &TagTable_Jvc_1, 3},
    {"Jvc-2", &TagTable_Jvc_2, 5},
    // mKddi
    {"Kddi-1", &TagTable_Kddi_1, 31},
    {"Kddi-2", &TagTable_Kddi_2, 45},
    // mKodak
    {"Kodak-1", &TagTable_Kodak_1, 68},
    {"Kodak-2", &TagTable_Kodak_2, 33},
    {"Kodak-3", &TagTable_Kodak_3, 39},
    {"Kodak-4", &TagTable_Kodak_4, 62},
    {"Kodak-5", &TagTable_Kodak_5, 127},
    {"Kodak-6", &TagTable_Kodak_6, 26},
    {"Kodak-7", &TagTable_Kodak_7, 12},
    {"Kodak-8", &TagTable_Kodak_8, 57},
    {"Kodak-8-0xfc00", &TagTable_Kodak_8_0xfc00, 1},
    {"Kodak-9", &TagTable_Kodak_9, 13},
    {"Kodak-12", &TagTable_Kodak_12, 3},
    {"Kodak-13", &TagTable_Kodak_13, 2},
    // mKyocera
    {"Kyocera-1", &TagTable_Kyocera_1, 17},
    // mLeica
    {"Leica-1", &TagTable_Leica_1, 20},
    {"Leica-2", &TagTable_Leica_2, 16},
    // mMedion
    {"Medion-40", &TagTable_Medion_40, 40},
    {"Medion-70", &TagTable_Medion_70, 2},
    // mMinolta
    {"Minolta-8", &TagTable_Minolta_8, 67},
    {"Minolta-0x0001", &TagTable_Minolta_0x0001, 71},
    {"Minolta-0x0004", &TagTable_Minolta_0x0004, 143},
    {"Minolta-0x0114", &TagTable_Minolta_0x0114, 224},
    // mNikon
    {"Nikon-1", &TagTable_Nikon_1, 13},
    {"Nikon-2", &TagTable_Nikon_2, 127},
    {"Nikon-2-0x0011", &TagTable_Nikon_2_0x0011, 11},
    {"Nikon-2-0x001f", &TagTable_Nikon_2_0x001f, 6},
    {"Nikon-2-0x0023", &TagTable_Nikon_2_0x0023, 18},
    {"Nikon-2-0x0024", &TagTable_Nikon_2_0x0024, 4},
    {"Nikon-2-0x0025", &TagTable_Nikon_2_0x0025, 13},
    {"Nikon-2-0x0088", &TagTable_Nikon_2_0x0088, 4},
    {"Nikon-2-0x00b7", &TagTable_Nikon_2_0x00b7, 18},
    {"Nikon-2-0x00b8", &TagTable_Nikon_2_0x00b8, 5},
    {"Nikon-2-0x00b9", &TagTable_Nikon_2_0x00b9, 5},
    {"Nikon-2-0x0e0e", &TagTable_Nikon_2_0x0e0e, 6},
    // mNokia
    {"Nokia-99", &TagTable_Nokia_99, 0},
    // mOlympus
    {"Olympus-1", &TagTable_Olympus_1, 180},
    {"Olympus-1-0x2010", &TagTable_Olympus_1_0x2010, 25},
    {"Olympus-1-0x2020", &TagTable_Olympus_1_0x2020, 60},
    {"Olympus-1-0x2030", &TagTable_Olympus_1_0x2030, 16},
    {"Olympus-1-0x2031", &TagTable_Olympus_1_0x2031, 30},
    {"Olympus-1-0x2040", &TagTable_Olympus_1_0x2040, 256},
    {"Olympus-1-0x2050-2", &TagTable_Olympus_1_0x2050_2, 85},
    {"Olympus-1-0x2100", &TagTable_Olympus_1_0x2100, 48},
    {"Olympus-1-0x2200", &TagTable_Olympus_1_0x2200, 35},
    {"Olympus-1-0x2300", &TagTable_Olympus_1_0x2300, 37},
    {"Olympus-1-0x2400", &TagTable_Olympus_1_0x2400, 6},
    {"Olympus-1-0x2500", &TagTable_Olympus_1_0x2500, 17},
    {"Olympus-1-0x2600", &TagTable_Olympus_1_0x2600, 48},
    {"Olympus-1-0x2700", &TagTable_Olympus_1_0x2700, 8},
    {"Olympus-1-0x2800", &TagTable_Olympus_1_0x2800, 42},
    {"Olympus-1-0x2900", &TagTable_Olympus_1_0x2900, 56},
    {"Olympus-1-0x3000", &TagTable_Olympus_1_0x3000, 47},
    {"Olympus-1-0x5000", &TagTable_Olympus_1_0x5000, 22},
    // mPanasonic
    {"Panasonic-1", &TagTable_Panasonic_1, 193},
    {"Panasonic-1-0x004e", &TagTable_Panasonic_1_0x004e, 7},
    {"Panasonic-1-0x0061", &TagTable_Panasonic_1_0x0061, 11},
    {"Panasonic-2", &TagTable_Panasonic_2, 5},
    // mPentax
    {"Pentax-3", &TagTable_Pentax_3, 412},
    {"Pentax-3-0x0034", &TagTable_Pentax_3_0x0034, 5},
    {"Pentax-3-0x005c", &TagTable_Pentax_3_0x005c, 5},
    {"Pentax-3-0x0060", &TagTable_Pentax_3_0x0060, 3},
    {"Pentax-3-0x0068", &TagTable_Pentax_3_0x0068, 3},
    {"Pentax-3-0x006b", &TagTable_Pentax_3_0x006b, 5},
    {"Pentax-3-0x007d", &TagTable_Pentax_3_0x007d, 3},
    {"Pentax-3-0x03ff-1", &TagTable_Pentax_3_0x03ff_1, 2},
    {"Pentax-3-0x03ff-2", &TagTable_Pentax_3_0x03ff_2, 33},
    {"Pentax-3-0x2089-1", &TagTable_Pentax_3_0x2089_1, 37},
    {"Pentax-3-0x2089-2", &TagTable_Pentax_3_0x2089_2, 15},
    {"Pentax-3-0x2089-3", &TagTable_Pentax_3_0x2089_3, 9},
    {"Pentax-3-0x2089-4", &TagTable_Pentax_3_0x2089_4, 1},
    {"Pentax-4", &TagTable_Pentax_4, 28},
    // mPentax0x02xx
    {"Pentax-3-0x0205", &TagTable_Pentax_3_0x0205, 29},
    {"Pentax-3-0x0205-0x0001", &TagTable_Pentax_3_0x0205_0x0001, 4},
    {"Pentax-3-0x0205-0x0002", &TagTable_Pentax_3_0x0205_0x0002, 2},
    {"Pentax-3-0x0205-0x0003", &TagTable_Pentax_3_0x0205_0x0003, 2},
    {"Pentax-3-0x0205-0x000a", &TagTable_Pentax_3_0x0205_0x000a, 2},
    {"Pentax-3-0x0205-0x0010", &TagTable_Pentax_3_0x0205_0x0010, 2},
    {"Pentax-3-0x0205-0x0011", &TagTable_Pentax_3_0x0205_0x0011, 4},
    {"Pentax-3-0x0206", &TagTable_Pentax_3_0x0206, 19},
    {"Pentax-3-0x0207-d", &TagTable_Pentax_3_0x0207_d, 66},
    {"Pentax-3-0x0207-i1", &TagTable_Pentax_3_0x0207_i1, 4},
    {"Pentax-3-0x0207-i2", &TagTable_Pentax_3_0x0207_i2, 3},
    {"Pentax-3-0x0207-i3", &TagTable_Pentax_3_0x0207_i3, 3},
    {"Pentax-3-0x0207-i4", &TagTable_Pentax_3_0x0207_i4, 3},
    {"Pentax-3-0x0207-0x0000", &TagTable_Pentax_3_0x0207_0x0000, 3},
    {"Pentax-3-0x0208", &TagTable_Pentax_3_0x0208, 29},
    {"Pentax-3-0x0215", &TagTable_Pentax_3_0x0215, 5},
    {"Pentax-3-0x0216", &TagTable_Pentax_3_0x0216, 15},
    {"Pentax-3-0x021f", &TagTable_Pentax_3_0x021f, 10},
    {"Pentax-3-0x0222", &TagTable_Pentax_3_0x0222, 19},
    {"Pentax-3-0x0224", &TagTable_Pentax_3_0x0224, 3},
    {"Pentax-3-0x0226", &TagTable_Pentax_3_0x0226, 12},
    {"Pentax-3-0x0227", &TagTable_Pentax_3_0x0227, 33},
    {"Pentax-3-0x0228", &TagTable_Pentax_3_0x0228, 33},
    {"Pentax-3-0x022a-i", &TagTable_Pentax_3_0x022a_i, 24},
    {"Pentax-3-0x022a-d", &TagTable_Pentax_3_0x022a_d, 10},
    {"Pentax-3-0x022b", &TagTable_Pentax_3_0x022b, 9},
    {"Pentax-3-0x022c", &TagTable_Pentax_3_0x022c, 11},
    {"Pentax-3-0x022d", &TagTable_Pentax_3_0x022d, 13},
    {"Pentax-3-0x0232", &TagTable_Pentax_3_0x0232, 33},
    {"Pentax-3-0x0233", &TagTable_Pentax_3_0x0233, 33},
    {"Pentax-3-0x0239", &TagTable_Pentax_3_0x0239, 4},
    // PrintIM
    {"Pim", &PimTable, 1},
    {"Pim-Info", &PimInfoTable, 39},
    // mPolaroid
    {"Polaroid-1", &TagTable_Polaroid_1, 66},
    {"Polaroid-2", &TagTable_Polaroid_2, 25},
    {"Polaroid-10", &TagTable_Polaroid_10, 2},
    {"Polaroid-11", &TagTable_Polaroid_11, 3},
    {"Polaroid-12", &TagTable_Polaroid_12, 17},
    {"Polaroid-20", &TagTable_Polaroid_20, 1},
    {"Polaroid-21", &TagTable_Polaroid_21, 1},
    {"Polaroid-22", &TagTable_Polaroid_22, 1},
    {"Polaroid-23", &TagTable_Polaroid_23, 1},
    {"Polaroid-24", &TagTable_Polaroid_24, 2},
    {"Polaroid-25", &TagTable_Polaroid_25, 1},
    // mRicoh
    {"Ricoh-3", &TagTable_Ricoh_3, 20},
    {"Ricoh-3-0x1001", &TagTable_Ricoh_3_0x1001, 80},
    {"Ricoh-3-0x2001", &TagTable_Ricoh_3_0x2001, 54},
    // mRim
    {"Rim-1", &TagTable_Rim_1, 1},
    // mSamsung
    {"Samsung-1", &TagTable_Samsung_1, 3},
    {"Samsung-2", &TagTable_Samsung_2, 42},
    {"Samsung-4", &TagTable_Samsung_4, 3},
    {"Samsung-10", &TagTable_Samsung_10, 2},
    {"Samsung-11", &TagTable_Samsung_11, 2},
    {"Samsung-12", &TagTable_Samsung_12, 2},
    {"Samsung-13", &TagTable_Samsung_13, 2},
    {"Samsung-20", &TagTable_Samsung_20, 5},
    {"Samsung-21", &TagTable_Samsung_21, 3},
    {"Samsung-23", &TagTable_Samsung_23, 2},
    {"Samsung-30", &TagTable_Samsung_30, 2},
    {"Samsung-40", &TagTable_Samsung_40, 2},
    {"Samsung-70", &TagTable_Samsung_70, 28},
    {"Samsung-71", &TagTable_Samsung_71, 9},
    {"Samsung-81", &TagTable_Samsung_81, 5},
    {"Samsung-91", &TagTable_Samsung_91, 23},
    {"Samsung-99", &TagTable_Samsung_99, 1},
    // mSanyo
    {"Sanyo-1", &TagTable_Sanyo_1, 45},
    // mSigma
    {"Sigma-1", &TagTable_Sigma_1, 145},
    // mSony
    {"Sony-1", &TagTable_Sony_1, 103},
    {"Sony-6", &TagTable_Sony_6, 6},
    {"Sony-7", &TagTable_Sony_7, 3},
    {"Sony-8", &TagTable_Sony_8, 29},
    {"Sony-9", &TagTable_Sony_9, 3},
    {"Sony-0x0114", &TagTable_Sony_0x0114, 131},
    // mSyntek
    {"Syntek-1", &TagTable_Syntek_1, 22},
    // mToshiba
    {"Toshiba-1", &TagTable_Toshiba_1, 20},
    {"Toshiba-2", &TagTable_Toshiba_2, 7},
    {"Toshiba-3", &TagTable_Toshiba_3, 2},
    {"Toshiba-4", &TagTable_Toshiba_4, 35},
    {"Toshiba-5", &TagTable_Toshiba_5, 16},
    {"Toshiba-6", &TagTable_Toshiba_6, 60},
    {"Toshiba-7", &TagTable_Toshiba_7, 60},
    {"Toshiba-9", &TagTable_Toshiba_9, 60},
    // mVivitar
    {"Vivitar-1", &TagTable_Vivitar_1, 19},
    {"Vivitar-1-0x2025", &TagTable_Vivitar_1_0x2025, 19},
    {"Vivitar-3", &TagTable_Vivitar_3, 20},
    {"Vivitar-6", &TagTable_Vivitar_6, 2},
    {"Vivitar-9", &TagTable_Vivitar_9, 1},
    // mUnknown
    {"Unknown-1", &TagTable_Unknown_1, 0},
};

// Set by InitTagTableNames and not reset, so the full fill runs at most once and
// NameTagTablesOnDemand installs no hook after it.
bool gTagTableNamesFilled = false;
// The word-splitting choice of the on-demand path, kept here because NameOfRow needs it long after
// NameTagTablesOnDemand has returned. The full fill passes its own argument along and does not
// read this.
bool gSplitWords = true;

// The registered tables, grouped by the rows they hold: tables whose rows
// overlap share a group, so that a row named on demand gets the name the fill
// of every table would give it, table by table in registry order.
struct tRowGroup {
  // Addresses are kept as integers because tables are separate arrays, and ordering pointers into
  // different arrays with < has no defined result. The range is half-open: a row at End belongs to
  // another group or to none.
  uintptr_t Begin = 0;  // the group's first row and one past its last
  uintptr_t End = 0;
  // NameOfRow takes the first entry that yields a name, so this order decides which table names a
  // shared row. Sixteen bits hold registry indexes up to 65535.
  std::vector<uint16_t> Entries;  // registry indexes, ascending
  // Per row of the group, made when its first row is asked for: the row's
  // display name once it was asked for (nullptr for none), and whether it was.
  std::vector<const char*> Keys;
  // Tells a row that was asked for and has no name from one not asked for yet; Keys holds nullptr
  // in both cases.
  std::vector<bool> Named;
};

// Empty until NameTagTablesOnDemand fills it, which is also how that function knows it has already
// run. GroupAt keeps a pointer to an element, so the vector must not grow, shrink or be reordered
// once lookups have begun.
std::vector<tRowGroup>& RowGroups() {
  static std::vector<tRowGroup> groups;
  return groups;
}

// Turns each table into an address span, sorts the spans by start and merges overlapping ones in a
// single pass. With made-up addresses, spans [100,200), [150,300) and [300,400) become two groups,
// [100,300) and [300,400).
std::vector<tRowGroup> GroupRegisteredRows() {
  struct tSpan {
    uintptr_t Begin, End;
    uint16_t Entry;
  };
  std::vector<tSpan> spans;
  for (size_t i = 0; i < std::size(kRegistry); ++i) {
    const tTagTable& table = *kRegistry[i].Table;
    // A table with no rows covers no addresses, so it can neither own a row nor join a group.
    if (table.Rows == nullptr || table.LastIndex < 0) continue;
    const auto begin = reinterpret_cast<uintptr_t>(table.Rows);
    // The end comes from the table's own last index, not from the registry's, which may be larger
    // than the array in memory. Adding one makes it exclusive: a last index of 0 is one row.
    const auto end = reinterpret_cast<uintptr_t>(table.Rows + table.LastIndex + 1);
    spans.push_back({begin, end, static_cast<uint16_t>(i)});
  }
  // The merge below compares a span with the last group only, which is enough only when the spans
  // arrive by ascending start.
  std::sort(spans.begin(), spans.end(),
            [](const tSpan& a, const tSpan& b) { return a.Begin < b.Begin; });
  std::vector<tRowGroup> groups;
  for (const tSpan& span : spans) {
    // A span that starts exactly at the last group's End opens a new group: the two arrays merely
    // touch in memory and share no row.
    if (groups.empty() || span.Begin >= groups.back().End) groups.push_back({span.Begin, span.End, {}});
    tRowGroup& group = groups.back();
    // A later span can lie wholly inside the group, so End may only grow: after [100,400), the
    // span [150,200) must leave it at 400.
    group.End = std::max(group.End, span.End);
    group.Entries.push_back(span.Entry);
  }
  // The merge added the entries in address order. Sorting them back into registry order is what
  // lets NameOfRow pick the same table as the full fill.
  for (tRowGroup& group : groups) std::sort(group.Entries.begin(), group.Entries.end());
  return groups;
}

// The display name the fill gives a row that stores none; "" for none.
std::string DisplayNameOf(bool bSplitWords, std::string_view aRegistryName, const tTagRow& aRow) {
  // The comparison with "Unknown" is made on the finished text, after any splitting. The
  // replacement name depends on the table as well as the tag, so a shared "Unknown" row is named
  // after whichever table reaches it first.
  std::string key = bSplitWords ? SplitCamelCase(aRow.sName) : std::string(aRow.sName);
  if (key == "Unknown") key = std::string(aRegistryName) + "-" + HexStr(aRow.Tag, 4);
  return key;
}

// A null pointer and an empty string both count as having no name. The full fill relies on this
// for shared rows: once one table has named a row, later tables find a key there and leave it
// alone.
bool HasOwnKey(const tTagRow& aRow) { return aRow.sKey != nullptr && *aRow.sKey != '\0'; }

// The display name FillTagDisplayNames gives row aIndex of aGroup (aRow):
// the first that a table holding the row gives it, in registry order;
// nullptr for none.
const char* NameOfRow(const tRowGroup& aGroup, size_t aIndex, const tTagRow& aRow) {
  // The full fill skips rows with a stored name as well, so there is no made-up name to report for
  // them.
  if (HasOwnKey(aRow)) return nullptr;
  // Replays the full fill for a single row: the tables are tried in registry order, and an empty
  // name moves on to the next table just as the fill leaves the slot open for it.
  for (const uint16_t i : aGroup.Entries) {
    const tRegisteredTable& entry = kRegistry[i];
    const tTagTable& table = *entry.Table;
    // The table's starting position within the group, counted in rows. The subtraction cannot
    // wrap, because the group's Begin is the lowest start among its tables.
    const size_t first = (reinterpret_cast<uintptr_t>(table.Rows) - aGroup.Begin) / sizeof(tTagRow);
    const int32_t last = std::min(entry.LastIndex, table.LastIndex);
    // The order of these tests matters. A negative last must be caught before the cast turns it
    // into a huge unsigned number, and aIndex < first must be ruled out before the unsigned
    // subtraction. With first 5 and last 3, the table covers group rows 5 to 8.
    if (last < 0 || aIndex < first || aIndex - first > static_cast<size_t>(last)) continue;
    const std::string name = DisplayNameOf(gSplitWords, entry.Name, aRow);
    // KeyOfRow keeps the returned pointer after the local string is gone, so the text has to be
    // interned rather than taken from name.
    if (!name.empty()) return InternRowKey(name);
  }
  return nullptr;
}

// The group that holds the row at address aAt, or nullptr. Entries come in
// runs from one table, so the group found last is asked first.
tRowGroup* GroupAt(uintptr_t aAt) {
  // Kept between calls and null until the first hit. A failed lookup leaves it alone, so one row
  // from outside the registry does not cost the next run its shortcut.
  static tRowGroup* last = nullptr;
  if (last != nullptr && aAt >= last->Begin && aAt < last->End) return last;
  std::vector<tRowGroup>& groups = RowGroups();
  // Finds the first group that starts after aAt, so the only group that can hold the address is
  // the one before it. For groups starting at 100 and 300, address 250 finds the second and the
  // first is checked.
  auto it = std::upper_bound(groups.begin(), groups.end(), aAt,
                             [](uintptr_t a, const tRowGroup& g) { return a < g.Begin; });
  // The test against begin() comes first because there is no element before it; it also covers an
  // empty list. The second test rejects addresses in the gap between two groups.
  if (it == groups.begin() || aAt >= (it - 1)->End) return nullptr;
  last = &*(it - 1);
  return last;
}

// The row-key hook: the name kept for the row, given when it is first asked for.
const char* KeyOfRow(const tTagRow& aRow) {
  // The row is recognised by where it lies in memory, not by its contents, so a copy of a row held
  // outside the registered tables gets no name here.
  const auto at = reinterpret_cast<uintptr_t>(&aRow);
  tRowGroup* group = GroupAt(at);
  if (group == nullptr) return nullptr;
  // A group spans at least one row, so empty Keys can only mean that its lists have not been made.
  // Waiting until now spares the memory for groups whose rows are never asked for.
  if (group->Keys.empty()) {
    // Tables that overlap share whole rows of one array, so the byte distance divides evenly by
    // the row size, here and for the index below.
    const size_t rows = (group->End - group->Begin) / sizeof(tTagRow);
    group->Keys.assign(rows, nullptr);
    group->Named.assign(rows, false);
  }
  const size_t index = (at - group->Begin) / sizeof(tTagRow);
  // The answer is worked out once and then kept, a nullptr answer included. A later change to the
  // row's stored key or to gSplitWords does not alter it.
  if (!group->Named[index]) {
    group->Keys[index] = NameOfRow(*group, index, aRow);
    group->Named[index] = true;
  }
  return group->Keys[index];
}
}  // namespace

// The span views the static array directly, so it stays valid for the whole run. The list itself
// is constant, but the tables it points to can be written through Table.
std::span<const tRegisteredTable> RegisteredTables() { return kRegistry; }

// Searches from the front and returns the first match, which is unambiguous only as long as no
// registry name appears twice.
const tTagTable* FindRegisteredTable(std::string_view aName) {
  for (const tRegisteredTable& entry : kRegistry)
    if (aName == entry.Name) return entry.Table;
  return nullptr;
}

// The two extra tables are compared by hand because they are not in kRegistry. For that reason
// neither the full fill nor the on-demand groups take them in.
const tTagTable* FindMakernoteTable(std::string_view aName) {
  if (const tTagTable* table = FindRegisteredTable(aName)) return table;
  if (aName == "NoKnownTagsTable") return &NoKnownTagsTable;
  if (aName == "Ricoh-10") return &TagTable_Ricoh_10;
  return nullptr;
}

// The table is passed as const, yet its rows are written: the constness covers the table's own
// fields, not the array Rows points to. A second call on the same table leaves the names from the
// first in place.
void FillTagDisplayNames(bool bSplitWords, std::string_view aRegistryName,
                         const tTagTable& aTable, int32_t aLastIndex) {
  if (aTable.Rows == nullptr) return;
  // For example, a registry index of 412 with a table whose own last index is 1 stops after row 1.
  // A last index of -1 gives no pass through the loop.
  const int32_t last = std::min(aLastIndex, aTable.LastIndex);
  for (int32_t i = 0; i <= last; ++i) {
    tTagRow& row = aTable.Rows[i];
    if (HasOwnKey(row)) continue;
    const std::string key = DisplayNameOf(bSplitWords, aRegistryName, row);
    // An empty name is not stored, so the row still counts as unnamed and a later table that
    // shares it can try. NameOfRow follows the same rule.
    if (!key.empty()) SetRowKey(row, key);
  }
}

void InitTagTableNames(bool bSplitWords) {
  if (gTagTableNamesFilled) return;
  gTagTableNamesFilled = true;
  // From here on the names live in the rows, so the lookup by address is switched off before the
  // fill starts. The fill reads the stored keys directly, so names given on demand earlier do not
  // make it skip a row.
  SetRowKeyHook(nullptr);
  for (const tRegisteredTable& entry : kRegistry)
    FillTagDisplayNames(bSplitWords, entry.Name, *entry.Table, entry.LastIndex);
}

void NameTagTablesOnDemand(bool bSplitWords) {
  // Either naming path having run ends the call here, so the split choice of the first call that
  // takes effect stays in force.
  if (gTagTableNamesFilled || !RowGroups().empty()) return;
  gSplitWords = bSplitWords;
  // The groups and the split choice must both be in place before the hook is set, because KeyOfRow
  // reads them at its first call.
  RowGroups() = GroupRegisteredRows();
  SetRowKeyHook(KeyOfRow);
}
