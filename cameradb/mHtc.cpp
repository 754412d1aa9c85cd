// Camera list of the maker unit mHtc: HTC phones; none records a makernote, the list names them and
// their folders.
#include "cameradb/e_camera_list.h"

namespace {

// Make: "HTC" in every row but HTC-8900's own. Type label, header text and
// header hex: blank throughout (no HTC row records a makernote). Sort folder:
// "Genoeg-HTC" or blanks in every row. Model: as the phone writes it, mostly
// "HTC" and its name ("HTC Touch Diamond P3700"), operator and Japanese
// models bare ("T-Mobile G1", "X01HT"); a second row of one phone carries its
// other spelling ("HTC_P3470"). The sample cells only where recorded, else
// left empty. Maker size and megapixels
// stand right-aligned with one blank behind.
constexpr tCameraColumns kHtcColumns{
    .Key{26}, .Make{9}, .Model{26}, .TypeLabel{9}, .ExifVersion{9}, .ByteOrder{5},
    .MakerSize{6}, .HeaderText{9}, .HeaderHex{21}, .Mpix{10}, .Date{8}, .Folder{10}};

// clang-format off
constexpr tCameraRow kHtcRows[] = {
    {0, "HTC-8900", "HTC-8900", "HTC-8900", "", "0220", "II MM", "    0", "", "", "  3,1Mpix", "2007:oct", ""},
    {0, "HTC-A510a", "HTC", "HTC A510a", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-A510c", "HTC", "HTC A510c", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Amaze-4G", "HTC", "HTC Amaze 4G", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Android-Dev-Phone-1", "HTC", "Android Dev Phone 1", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Apache", "HTC", "HTC Apache", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Aria", "HTC", "HTC Aria", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Aria-A6380", "HTC", "HTC Aria A6380", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Artemis", "HTC", "HTC Artemis", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Athena", "HTC", "HTC Athena", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Bravo", "HTC", "HTC Bravo", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Breeze", "HTC", "HTC Breeze", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-ChaCha-A810e", "HTC", "HTC ChaCha A810e", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire", "HTC", "HTC Desire", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-C", "HTC", "HTC Desire C", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-CDMA", "HTC", "HTC Desire CDMA", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-HD", "HTC", "HTC Desire HD", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-HD-A9191", "HTC", "HTC Desire HD A9191", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-S", "HTC", "HTC Desire S", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-V", "HTC", "HTC Desire V", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Desire-X", "HTC", "HTC Desire X", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-DIAM500", "HTC", "HTC DIAM500", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Docomo-HT-03A", "HTC", "Docomo HT-03A", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Elf100", "HTC", "HTC Elf100", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-EVO-3D-X515m", "HTC", "HTC EVO 3D X515m", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-EVOV4G", "HTC", "HTC EVOV4G", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Excalibur", "HTC", "HTC Excalibur", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Explorer-A310e", "HTC", "HTC Explorer A310e", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Glacier", "HTC", "HTC Glacier", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-HD2", "HTC", "HTC HD2", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-HD2-T8585", "HTC", "HTC HD2 T8585", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-HD-mini-T5555", "HTC", "HTC HD mini T5555", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Hermes", "HTC", "HTC Hermes", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Hero", "HTC", "HTC Hero", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-HERO200", "HTC", "HTC HERO200", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-HT-03A", "HTC", "HT-03A", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Incredible-S", "HTC", "HTC Incredible S", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-J-Z321e", "HTC", "HTC J Z321e", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Kaiser", "HTC", "HTC Kaiser", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Legend", "HTC", "HTC Legend", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-LIBR100", "HTC", "HTC LIBR100", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Liberty", "HTC", "HTC Liberty", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Magic", "HTC", "HTC Magic", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Max-4G", "HTC", "HTC Max 4G", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-MDA-Touch", "HTC", "MDA Touch", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-MDA-Touch-Plus", "HTC", "MDA Touch Plus", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-MDA-Vario-III", "HTC", "MDA Vario III", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Mozart", "HTC", "HTC Mozart", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One", "HTC", "HTC One", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-ONE", "HTC", "HTCONE", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-S", "HTC", "HTC One S", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-V", "HTC", "HTC One V", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-X", "HTC", "HTC One X", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-X", "HTC", "HTC One X", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-X", "HTC", "HTC One X+", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-One-XL", "HTC", "HTC One XL", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Oxygen", "HTC", "HTC Oxygen", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3050", "HTC", "HTC P3050", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3300", "HTC", "HTC P3300", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3300", "HTC", "HTC_P3300", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3400", "HTC", "hTC-P3400", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3400", "HTC", "HTC-P3400", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3400", "HTC", "HTC_P3400", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-P3400i", "HTC", "HTC P3400i", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3450", "HTC", "HTC P3450", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3451", "HTC", "HTC P3451", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3470", "HTC", "HTC P3470", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3470", "HTC", "HTC_P3470", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3600", "HTC", "HTC-P3600", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3600", "HTC", "HTC_P3600", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3600i", "HTC", "HTC P3600i", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3650", "HTC", "HTC P3650", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3700", "HTC", "HTC P3700", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P3702", "HTC", "HTC P3702", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-P4350", "HTC", "HTC P4350", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P4350", "HTC", "HTC_P4350", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P4550", "HTC", "HTC P4550", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-P4600", "HTC", "HTC P4600", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Panda", "HTC", "HTC Panda", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-PH39100", "HTC", "HTC PH39100", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Polaris", "HTC", "HTC Polaris", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-PN071", "HTC", "HTC PN071", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-RAPH800", "HTC", "HTC RAPH800", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S11HT", "HTC", "S11HT", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-S21HT", "HTC", "S21HT", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S620", "HTC", "HTC S620", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S621", "HTC", "HTC S621", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-S640", "HTC", "HTC S640", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S710", "HTC", "HTC S710", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S710", "HTC", "HTC_S710", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S710E", "HTC", "HTC S710E", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-S730", "HTC", "HTC S730", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-S740", "HTC", "HTC S740", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Sapphire", "HTC", "HTC Sapphire", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Sensation-Z710e", "HTC", "HTC Sensation Z710e", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Smart", "HTC", "HTC Smart", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Snap-S521", "HTC", "HTC Snap S521", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-SPV-E650", "HTC", "SPV E650", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-ST6356", "HTC", "HTC ST6356", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-STAR-100", "HTC", "HTC STAR 100", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Status", "HTC", "HTC Status", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-T-Mobile-G1", "HTC", "T-Mobile G1", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Tattoo", "HTC", "HTC Tattoo", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-TITA100", "HTC", "HTC TITA100", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch-Cruise-T4242", "HTC", "HTC Touch Cruise T4242", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch-Diamond-P3700", "HTC", "HTC Touch Diamond P3700", "", "0220", "II MM", "    0", "", "", "  3,1Mpix", "2008:jun", "Genoeg-HTC"},
    {0, "HTC-Touch-Diamond2-T5353", "HTC", "HTC Touch Diamond2 T5353", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Touch-Dual", "HTC", "HTC Touch Dual", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch-HD-T8282", "HTC", "HTC Touch HD T8282", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Touch-HD-T8282", "HTC", "HTC_Touch_HD_T8282", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Touch-Pro-T7272", "HTC", "HTC Touch Pro T7272", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Touch-Pro-T7272", "HTC", "HTC_Touch_Pro_T7272", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Touch-Pro2-T7373", "HTC", "HTC Touch Pro2 T7373", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch-Viva-T2223", "HTC", "HTC Touch Viva T2223", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch2-T3333", "HTC", "HTC Touch2 T3333", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Touch-3G-T3232", "HTC", "HTC Touch 3G T3232", "", "????", "?", "", "", "", "", "???\?-???", ""},
    {0, "HTC-Trinity", "HTC", "HTC_Trinity", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Trinity", "HTC", "Trinity", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-TyTN", "HTC", "HTC TyTN", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-TyTN-II", "HTC", "HTC_TyTN_II", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Universal", "HTC", "HTC Universal", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-VOGU100", "HTC", "HTC VOGU100", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-Vision", "HTC", "HTC Vision", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-VLE_U", "HTC", "VLE_U", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Volans", "HTC", "HTC Volans", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Wildfire", "HTC", "HTC Wildfire", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Wildfire-S-A510e", "HTC", "HTC Wildfire S A510e", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X01HT", "HTC", "X01HT", "", "", "", "", "", "", "", "", "Genoeg-HTC"},
    {0, "HTC-X02HT", "HTC", "X02HT", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X03HT", "HTC", "X03HT", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X04HT", "HTC", "X04HT", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X05HT", "HTC", "X05HT", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X1i", "HTC", "X1i", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X515E", "HTC", "HTC X515E", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-X7500", "HTC", "HTC X7500", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Xda-Orbit", "HTC", "Xda Orbit", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Xda-orbit-2", "HTC", "Xda orbit 2", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Xda-Stellar", "HTC", "Xda Stellar", "", "", "", "", "", "", "", "", ""},
    {0, "HTC-Xda-trion", "HTC", "Xda trion", "", "", "", "", "", "", "", "", ""},
};
// clang-format on

}  // namespace

// Takes HtcCameraList from empty to complete in one call. The steps depend on each other: the list
// must exist before rows can go in, and it must hold its rows before it is stored, because the
// test at the top takes a stored list for a finished one. If the list were stored first and adding
// rows then threw, the next call would return at once and the list would stay incomplete. Nothing
// is returned, so callers look at HtcCameraList itself. Having no parameters, the function can be
// handed to MakeCameraTableHtml as it stands.
void FillHtcCameraList() {
  // The test asks only whether a list is stored, not whether it has rows. That is enough because
  // kHtcRows is constexpr: its content cannot change while the program runs, so a second build
  // would give the same rows. If HtcCameraList is ever emptied, the next call builds it again. The
  // test and the store at the end are separate steps with no lock between them here, so callers
  // have to keep two first calls from overlapping; otherwise both could find no list, and the
  // later store would replace the earlier one.
  if (HtcCameraList) return;  // built once
  // The full layout belongs with tCameraRow, which has twelve texts after the type number; layout,
  // row type and add routine must be changed together. The cells are positional and all of them
  // are texts, so the compiler will not notice two swapped ones. The order also differs from the
  // short rows: here the type label stands before the EXIF version, there it follows the header
  // text. The name given here is for the list as a whole, while each row still spells out its own
  // make, which is "HTC-8900" for the first row.
  auto list = NewCameraList("HTC", kCameraLayoutFull);
  // The whole array is passed without a count, so a new phone needs only its row. Keys are not
  // unique: HTC-P3400 has three rows, with the models hTC-P3400, HTC-P3400 and HTC_P3400, so code
  // that must tell these apart has to compare the model too. HTC-One and HTC-ONE differ in case
  // alone. The rows are not in strict character order either, as HTC-Hermes stands before
  // HTC-Hero, so a binary search over them could miss entries. The longest key,
  // HTC-Touch-Diamond2-T5353, takes 24 of the 26 characters of the Key width.
  AddCameraRows(*list, kHtcRows, kHtcColumns);
  // This line is reached only when both steps above have succeeded, and from here on the test at
  // the top ends every further call for as long as the list stays stored. std::move lets the store
  // take over the finished list instead of asking for a copy. The local must be treated as given
  // up afterwards, so any added row or setting belongs above this line, not below it.
  HtcCameraList = std::move(list);
}

// Adds nothing to the shared table routine except the choice of list and fill function, so a
// change to the markup belongs in MakeCameraTableHtml and then reaches the other makers too.
// Filter goes on unchanged. As a uint8_t it holds 0 to 255, and a larger integer from a caller is
// reduced modulo 256 on the way in: 256 arrives as 0. sHtml refers to the caller's own string, and
// whether its earlier text is kept is settled in the shared routine, not here.
void MakeHtcCameraTableHtml(uint8_t Filter, std::string& sHtml) {
  // The list and the fill function must belong to the same maker: with another maker's fill
  // function, HtcCameraList would not be the list that gets built. Code that reads these cells
  // meets texts with a format of their own. The megapixel cell "  3,1Mpix" has a decimal comma and
  // its unit, and its 9 characters leave one blank in a width of 10. The date "2007:oct" has a
  // colon where the Epson and JVC rows have a hyphen. A number or date comparison across makers
  // therefore has to convert the texts first.
  MakeCameraTableHtml(HtcCameraList, FillHtcCameraList, Filter, sHtml);
}
