/*
 * Pairs unit names with version texts in one static table and, in developer mode, writes it to the
 * trace as aligned lines. UnitVersions gives callers a view of the same table that
 * TraceUnitVersions walks, so both see the same entries in the same order. A text is fetched
 * through its entry's pointer only when Text() is called.
 */
#include "app/e_units.h"

#include "app/e_main.h"
#include "app/e_options_ini.h"
#include "app/e_small_windows.h"

#include <string>

#include "cameradb/e_camera_list.h"
#include "cameradb/mCanonConst.h"
#include "cameradb/mMotorola.h"
#include "cameradb/mVodafone.h"
#include "core/e_options.h"
#include "core/e_trace.h"
#include "core/e_trans.h"
#include "devtools/e_download.h"
#include "devtools/e_html_frame.h"
#include "segments/App01_XMP.h"
#include "segments/App02_ICC.h"
#include "segments/App04.h"
#include "segments/App12.h"
#include "segments/App14.h"
#include "segments/App15.h"
#include "segments/IPTC.h"
#include "ui/e_application.h"

namespace {

// Version texts of units that do not define a constant of their own.
const char* const kApp01_EXIFText = "1.05 2015-05-05  1360";
// A named pointer is needed even for a text used only here, since an entry stores the address of a
// pointer and not the text.
const char* const kGpsText = "1.02 2013-12-08   433";
const char* const ke_processText = "1.08 2018-03-06  4466";

// Entries hold addresses because the table is constexpr: the address of a constant defined in
// another source file is a constant expression, while its value is not. A nullptr keeps a unit
// listed without a version.
constexpr tUnitVersion kUnitVersions[] = {
    {"ZqMain", &kZqMainVersion},
    {"About", &kAboutVersion},
    {"App00_JFIF", nullptr},
    {"App01_EXIF", &kApp01_EXIFText},
    {"App01_XMP", &kApp01_XMPVersion},
    {"App02_ICC", &kApp02_ICCVersion},
    {"App03_Kodak", nullptr},
    {"App04", &kApp04Version},
    {"App05", &kApp05Version},
    {"App06", &kApp06Version},
    {"App12", &kApp12Version},
    {"App14_Adobe", &kApp14_AdobeVersion},
    {"App15_Graph", &kApp15_GraphVersion},
    {"vIZER", nullptr},
    {"Gps", &kGpsText},
    {"IPTC", &kIPTCVersion},
    {"e_CalcParser", nullptr},
    {"e_camera_list", &ke_camera_listVersion},
    {"e_const_type", &ke_const_typeVersion},
    {"e_download", &ke_downloadVersion},
    {"e_file", nullptr},
    {"e_gui", &ke_guiVersion},
    {"e_make_html", &ke_make_htmlVersion},
    {"e_Message", &ke_MessageVersion},
    {"e_options_ini", &ke_options_iniVersion},
    {"e_process", &ke_processText},
    {"e_ShowImageWindow", &ke_ShowImageWindowVersion},
    {"e_tools", nullptr},
    {"e_trace", nullptr},
    {"e_trans", &ke_transVersion},
    {"m_common", nullptr},
    {"mAgfa", nullptr},
    {"mApple", nullptr},
    {"mBenQ", nullptr},
    {"mCanon", nullptr},
    {"mCanonConst", &kmCanonConstVersion},
    {"mCanon0x0001", nullptr},
    {"mCanon0x0004", nullptr},
    {"mCanon0x000a", nullptr},
    {"mCanon0x000d", nullptr},
    {"mCanon0x000f", nullptr},
    {"mCanon0x0012", nullptr},
    {"mCanon0x4001", nullptr},
    {"mCasio", nullptr},
    {"mDoCoMo", nullptr},
    {"mEpson", nullptr},
    {"mFujiFilm", nullptr},
    {"mHP", nullptr},
    {"mHtc", nullptr},
    {"mJvc", nullptr},
    {"mKddi", nullptr},
    {"mKodak", nullptr},
    {"mKyocera", nullptr},
    {"mLeica", nullptr},
    {"mLG", nullptr},
    {"mMedion", nullptr},
    {"mMinolta", nullptr},
    {"mMinoltaFunct", nullptr},
    {"mMotorola", &kmMotorolaVersion},
    {"mNikon", nullptr},
    {"mNokia", nullptr},
    {"mNoritsu", nullptr},
    {"mOlympus", nullptr},
    {"mOlympus_f", nullptr},
    {"mPanasonic", nullptr},
    {"mPentax", nullptr},
    {"mPentax0x02xx", nullptr},
    {"mPentaxConst", nullptr},
    {"mPhaseOne", nullptr},
    {"mPolaroid", nullptr},
    {"mRicoh", nullptr},
    {"mRim", nullptr},
    {"mSamsung", nullptr},
    {"mSanyo", nullptr},
    {"mSharp", nullptr},
    {"mSigma", nullptr},
    {"mSony", nullptr},
    {"mSyntek", nullptr},
    {"mToshiba", nullptr},
    {"mUnknown", nullptr},
    {"mVivitar", nullptr},
    {"mVodafone", &kmVodafoneVersion},
    {"PrintIM", nullptr},
};

}  // namespace

// The view stays valid for the whole run because the table has static storage, and its length
// follows the table when entries are added.
std::span<const tUnitVersion> UnitVersions() { return kUnitVersions; }

void TraceUnitVersions() {
  // Outside developer mode no line is built at all.
  if (!DeveloperMode) return;
  for (const tUnitVersion& u : kUnitVersions) {
    std::string line = "===== ";
    line += u.Unit;
    // The 6 is the length of the "===== " prefix. "Gps" makes 9 characters and is filled to 21;
    // "e_ShowImageWindow" makes 23 and stays whole, its version starting two columns further
    // right. Without the test, resize would cut such a name to 15 characters.
    if (line.size() < 6 + 15) line.resize(6 + 15, ' ');
    // Added after the filling, so that even a name of 15 or more characters stays apart from its
    // version.
    line += ' ';
    // Text() turns a missing version into an empty string; appending a null pointer here would be
    // undefined behaviour.
    line += u.Text();
    WriteTrace(line);
  }
}
