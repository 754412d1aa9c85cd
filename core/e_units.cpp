/*
 * Keeps a fixed compile-time table of unit names and version texts, and hands it out in two ways.
 * UnitVersions gives callers a view of the table itself, while TraceUnitVersions walks the same
 * table and writes one padded line per row. Both follow the row order, so moving a row moves its
 * trace line.
 */
#include "core/e_units.h"

#include <string>

#include "core/e_options.h"
#include "core/e_trace.h"

namespace {

// Being constexpr, the table needs each version constant's initializer to be visible here, as for
// ke_const_typeVersion.
constexpr tUnitVersion kUnitVersions[] = {
    {"ZqMain", ""},
    {"About", ""},
    {"App00_JFIF", ""},
    {"App01_EXIF", "1.05 2015-05-05  1360"},
    {"App01_XMP", ""},
    {"App02_ICC", ""},
    {"App03_Kodak", ""},
    {"App04", ""},
    {"App05", ""},
    {"App06", ""},
    {"App12", ""},
    {"App14_Adobe", ""},
    {"App15_Graph", ""},
    {"vIZER", ""},
    {"Gps", "1.02 2013-12-08   433"},
    {"IPTC", ""},
    {"e_CalcParser", ""},
    {"e_camera_list", ""},
    {"e_const_type", ke_const_typeVersion},
    {"e_download", ""},
    {"e_file", ""},
    {"e_gui", ""},
    {"e_make_html", ""},
    {"e_Message", ""},
    {"e_options_ini", ""},
    {"e_process", "1.08 2018-03-06  4466"},
    {"e_ShowImageWindow", ""},
    {"e_tools", ""},
    {"e_trace", ""},
    {"e_trans", ""},
    {"m_common", ""},
    {"mAgfa", ""},
    {"mApple", ""},
    {"mBenQ", ""},
    {"mCanon", ""},
    {"mCanonConst", ""},
    {"mCanon0x0001", ""},
    {"mCanon0x0004", ""},
    {"mCanon0x000a", ""},
    {"mCanon0x000d", ""},
    {"mCanon0x000f", ""},
    {"mCanon0x0012", ""},
    {"mCanon0x4001", ""},
    {"mCasio", ""},
    {"mDoCoMo", ""},
    {"mEpson", ""},
    {"mFujiFilm", ""},
    {"mHP", ""},
    {"mHtc", ""},
    {"mJvc", ""},
    {"mKddi", ""},
    {"mKodak", ""},
    {"mKyocera", ""},
    {"mLeica", ""},
    {"mLG", ""},
    {"mMedion", ""},
    {"mMinolta", ""},
    {"mMinoltaFunct", ""},
    {"mMotorola", ""},
    {"mNikon", ""},
    {"mNokia", ""},
    {"mNoritsu", ""},
    {"mOlympus", ""},
    {"mOlympus_f", ""},
    {"mPanasonic", ""},
    {"mPentax", ""},
    {"mPentax0x02xx", ""},
    {"mPentaxConst", ""},
    {"mPhaseOne", ""},
    {"mPolaroid", ""},
    {"mRicoh", ""},
    {"mRim", ""},
    {"mSamsung", ""},
    {"mSanyo", ""},
    {"mSharp", ""},
    {"mSigma", ""},
    {"mSony", ""},
    {"mSyntek", ""},
    {"mToshiba", ""},
    {"mUnknown", ""},
    {"mVivitar", ""},
    {"mVodafone", ""},
    {"PrintIM", ""},
};

}  // namespace

// The span points into static storage, so it stays valid for the whole run and copies nothing.
std::span<const tUnitVersion> UnitVersions() { return kUnitVersions; }

void TraceUnitVersions() {
  if (!DeveloperMode) return;
  for (const tUnitVersion& u : kUnitVersions) {
    std::string line = "===== ";
    line += u.Unit;
    // Pads only, since an unguarded resize would cut longer names: "Gps" grows from 9 to 21
    // characters, while "e_ShowImageWindow" stays at 23 and pushes its version two columns right.
    if (line.size() < 6 + 15) line.resize(6 + 15, ' ');
    line += ' ';
    line += u.Version;
    WriteTrace(line);
  }
}
