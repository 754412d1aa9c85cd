/*
 * Keeps lists of camera records, looks up a camera's key by its model and turns a list into the
 * rows of an HTML table. Row data goes through the add functions, which pad each text to its
 * column before the list checks the type number and stores the record. The global slots hold one
 * list each and can be filled on demand: making a table calls the given fill function when the
 * slot is empty and then renders what that function stored. Freeing the lists empties the slots
 * again, so the next request for a table fills its slot anew.
 */
#include "cameradb/e_camera_list.h"

#include <iterator>

#include "cameradb/e_camera_html.h"
#include "core/e_errors.h"
#include "core/e_strings.h"

const char* const ke_camera_listVersion = "1.05 2015-05-05   320";

namespace {

// Type numbers are compared as single bytes when the rows are made. Without this check 256 would
// be cast to 0 there and show up under the wrong type.
void CheckTypeNumber(int32_t aTypeNumber, std::string_view aKey) {
  if (aTypeNumber < 0 || aTypeNumber > 255)
    throw ERangeError("Camera type number " + IntToStr(aTypeNumber) + " of \"" +
                      Trim(aKey) + "\" is outside 0 to 255");
}

}  // namespace

// Key, make and model are trimmed because lookups compare or return them; the remaining texts are
// stored with whatever padding they came with.
void tCameraList::AddRecord(int32_t TypeNumber, std::string_view sKey, std::string_view sMake,
                            std::string_view sModel, std::string_view sTypeLabel,
                            std::string_view sExifVersion, std::string_view sByteOrder,
                            std::string_view sMakerSize, std::string_view sHeaderAscii,
                            std::string_view sHeaderHex, std::string_view sMpix,
                            std::string_view sDate, std::string_view sFolder) {
  // Checked before the record is created, so a refused number leaves the list unchanged.
  CheckTypeNumber(TypeNumber, sKey);
  tCameraRecord& r = fRecords.emplace_back();
  r.TypeNr = TypeNumber;
  r.sCameraKey = Trim(sKey);
  r.sMake = Trim(sMake);
  r.sModel = Trim(sModel);
  r.sExifVersion = sExifVersion;
  r.sByteOrder = sByteOrder;
  r.sMakerSize = sMakerSize;
  // Shares its field with the header text of short records, so the HTML code reads one field for
  // both kinds.
  r.sHeaderText = sHeaderAscii;
  r.sHeaderHex = sHeaderHex;
  r.sMakernoteType = sTypeLabel;
  r.sMpix = sMpix;
  r.sDate = sDate;
  r.sSortFolder = sFolder;
}

// Stores a record for the short table. It sets no make, byte order, maker size or header hex, and
// the short row does not use them.
void tCameraList::AddShortRecord(int32_t TypeNumber, std::string_view sKey,
                                 std::string_view sModel, std::string_view sExifVersion,
                                 std::string_view sHeaderText, std::string_view sTypeLabel,
                                 std::string_view sMpix, std::string_view sDate,
                                 std::string_view sFolder) {
  CheckTypeNumber(TypeNumber, sKey);
  tCameraRecord& r = fRecords.emplace_back();
  r.TypeNr = TypeNumber;
  r.sCameraKey = Trim(sKey);
  r.sModel = Trim(sModel);
  r.sExifVersion = sExifVersion;
  r.sHeaderText = sHeaderText;
  r.sMakernoteType = sTypeLabel;
  r.sMpix = sMpix;
  r.sDate = sDate;
  r.sSortFolder = sFolder;
}

// Searches in the order of adding and compares the whole trimmed model, so the first of several
// records with the same model wins.
const tCameraRecord* tCameraList::FindByModel(std::string_view sModel) const {
  const std::string wanted = Trim(sModel);
  // An empty model finds nothing, even when a record was stored without one.
  if (wanted.empty()) return nullptr;
  for (const tCameraRecord& r : fRecords)
    if (r.sModel == wanted) return &r;
  return nullptr;
}

// sModel goes in as the model and comes out as the key. For a model the list does not hold, key
// and folder both become the prefix plus the model: prefix "X_" and model " A1 " give "X_A1"
// twice.
void tCameraList::LookupCameraKey(std::string& sModel, std::string& sFolder,
                                  std::string_view sPrefix) const {
  // Trimmed here as well as in the search, because the branch for an unknown model builds its name
  // from this text.
  sModel = Trim(sModel);
  if (const tCameraRecord* r = FindByModel(sModel)) {
    // The key from the list is used as it stands; the prefix applies only to unknown models.
    sModel = r->sCameraKey;
    sFolder = r->sSortFolder;
  } else {
    sModel = std::string(sPrefix) + sModel;
    sFolder = sModel;
  }
}

// Puts one header row before the rows that Filter selects, in the order the records were added.
void tCameraList::MakeHtmlRows(uint8_t Filter, std::string& sHtml) const {
  // Every layout value other than the short one gives the full table.
  const bool isShort = Layout == kCameraLayoutShort;
  // The row buffer is reused for all records. That works because the row builders replace its
  // content, leaving it empty for a record the filter skips.
  std::string html, row;
  if (isShort)
    MakeHtmlCameraHeaderRowShort(kAllCameraTypes, kAllCameraTypes, html);
  else
    MakeHtmlCameraHeaderRowFull(kAllCameraTypes, kAllCameraTypes, html);
  for (const tCameraRecord& r : fRecords) {
    // Records hold 0 to 255 only (the add routines refuse the rest).
    const auto type = static_cast<uint8_t>(r.TypeNr);
    if (isShort)
      MakeHtmlCameraRowShort(Filter, type, r.sCameraKey, r.sModel, r.sExifVersion,
                             r.sHeaderText, r.sMakernoteType, r.sMpix, r.sDate, row);
    else
      MakeHtmlCameraRowFull(Filter, type, r.sCameraKey, r.sMake, r.sModel, r.sMakernoteType,
                            r.sExifVersion, r.sByteOrder, r.sMakerSize, r.sHeaderText,
                            r.sHeaderHex, r.sMpix, r.sDate, row);
    html += row;
  }
  // The caller's text is replaced only here, once the whole table is built.
  sHtml.swap(html);
}

// ---- Row data -----------------------------------------------------------------

namespace {

// Rebuilds a fixed-width text from a short literal. Lead counts within Width: "AB" with a lead of
// 1 and a width of 5 becomes one space, "AB" and two spaces. A text already longer than the width
// is kept whole.
std::string Literal(std::string_view aText, const tCameraColumn& aColumn) {
  std::string s(aColumn.Lead, ' ');
  s.append(aText);
  if (s.size() < aColumn.Width) s.append(aColumn.Width - s.size(), ' ');
  return s;
}

}  // namespace

// The new list is handed to the caller and put in no slot; a fill function has to store it in one
// itself.
std::unique_ptr<tCameraList> NewCameraList(std::string_view aMakerName, int32_t aLayout) {
  auto list = std::make_unique<tCameraList>();
  list->sMakerName = aMakerName;
  list->Layout = aLayout;
  return list;
}

// Adds the rows in table order. A row with a type number out of range throws, and the rows before
// it stay in the list.
void AddCameraRows(tCameraList& aList, std::span<const tCameraRow> aRows,
                   const tCameraColumns& c) {
  for (const tCameraRow& r : aRows)
    aList.AddRecord(r.TypeNr, Literal(r.sKey, c.Key), Literal(r.sMake, c.Make),
                    Literal(r.sModel, c.Model), Literal(r.sTypeLabel, c.TypeLabel),
                    Literal(r.sExifVersion, c.ExifVersion), Literal(r.sByteOrder, c.ByteOrder),
                    Literal(r.sMakerSize, c.MakerSize), Literal(r.sHeaderAscii, c.HeaderText),
                    Literal(r.sHeaderHex, c.HeaderHex), Literal(r.sMpix, c.Mpix),
                    Literal(r.sDate, c.Date), Literal(r.sFolder, c.Folder));
}

// The short order has Exif version and header text before the type label, unlike the full rows, so
// the arguments cannot be copied from one function to the other.
void AddCameraShortRows(tCameraList& aList, std::span<const tCameraShortRow> aRows,
                        const tCameraShortColumns& c) {
  for (const tCameraShortRow& r : aRows)
    aList.AddShortRecord(r.TypeNr, Literal(r.sKey, c.Key), Literal(r.sModel, c.Model),
                         Literal(r.sExifVersion, c.ExifVersion),
                         Literal(r.sHeaderText, c.HeaderText),
                         Literal(r.sTypeLabel, c.TypeLabel), Literal(r.sMpix, c.Mpix),
                         Literal(r.sDate, c.Date), Literal(r.sFolder, c.Folder));
}

// aFill takes no arguments and returns nothing, so it must store its list in the very slot passed
// as aSlot. That parameter is a reference, so the second test sees what the fill stored.
void MakeCameraTableHtml(const std::unique_ptr<tCameraList>& aSlot, void (*aFill)(),
                         uint8_t Filter, std::string& sHtml) {
  if (!aSlot) aFill();
  if (!aSlot) {  // a fill that stored nothing leaves the table empty, never a crash
    sHtml.clear();
    return;
  }
  aSlot->MakeHtmlRows(Filter, sHtml);
}

// ---- Slots ----------------------------------------------------------------------

std::unique_ptr<tCameraList> AgfaCameraList;
std::unique_ptr<tCameraList> AppleCameraList;
std::unique_ptr<tCameraList> BenQCameraList;
std::unique_ptr<tCameraList> CanonCameraList;
std::unique_ptr<tCameraList> CasioCameraList;
std::unique_ptr<tCameraList> DoCoMoCameraList;
std::unique_ptr<tCameraList> EpsonCameraList;
std::unique_ptr<tCameraList> FujiFilmCameraList;
std::unique_ptr<tCameraList> HPCameraList;
std::unique_ptr<tCameraList> HtcCameraList;
std::unique_ptr<tCameraList> JvcCameraList;
std::unique_ptr<tCameraList> KddiCameraList;
std::unique_ptr<tCameraList> KodakCameraList;
std::unique_ptr<tCameraList> KyoceraCameraList;
std::unique_ptr<tCameraList> LeicaCameraList;
std::unique_ptr<tCameraList> LGCameraList;
std::unique_ptr<tCameraList> MedionCameraList;
std::unique_ptr<tCameraList> MinoltaCameraList;
std::unique_ptr<tCameraList> MotorolaCameraList;
std::unique_ptr<tCameraList> NikonCameraList;
std::unique_ptr<tCameraList> NokiaCameraList;
std::unique_ptr<tCameraList> NoritsuCameraList;
std::unique_ptr<tCameraList> OlympusCameraList;
std::unique_ptr<tCameraList> PanasonicCameraList;
std::unique_ptr<tCameraList> PentaxCameraList;
std::unique_ptr<tCameraList> PhaseOneCameraList;
std::unique_ptr<tCameraList> PolaroidCameraList;
std::unique_ptr<tCameraList> RimCameraList;
std::unique_ptr<tCameraList> RicohCameraList;
std::unique_ptr<tCameraList> SamsungCameraList;
std::unique_ptr<tCameraList> SharpCameraList;
std::unique_ptr<tCameraList> SigmaCameraList;
std::unique_ptr<tCameraList> SyntekCameraList;
std::unique_ptr<tCameraList> SonyCameraList;
std::unique_ptr<tCameraList> VivitarCameraList;
std::unique_ptr<tCameraList> VodafoneCameraList;

// Destroys the list in each slot and leaves the slot null, so pointers to records found earlier
// must not be used afterwards. An empty slot is no problem, and calling this twice does nothing
// more.
void FreeCameraLists() {
  // Release order of the slot table.
  std::unique_ptr<tCameraList>* const slots[] = {
      &AgfaCameraList,     &AppleCameraList,     &BenQCameraList,   &CanonCameraList,
      &CasioCameraList,    &DoCoMoCameraList,    &EpsonCameraList,  &FujiFilmCameraList,
      &HPCameraList,       &HtcCameraList,       &JvcCameraList,    &KddiCameraList,
      &KodakCameraList,    &KyoceraCameraList,   &LeicaCameraList,  &LGCameraList,
      &MedionCameraList,   &MinoltaCameraList,   &MotorolaCameraList, &NikonCameraList,
      &NokiaCameraList,    &NoritsuCameraList,   &OlympusCameraList, &PanasonicCameraList,
      &PentaxCameraList,   &PhaseOneCameraList,  &PolaroidCameraList, &RimCameraList,
      &RicohCameraList,    &SamsungCameraList,   &SharpCameraList,  &SigmaCameraList,
      &SyntekCameraList,   &SonyCameraList,      &VivitarCameraList, &VodafoneCameraList,
  };
  // A new slot must be added to the table above and to this count; changing the table alone stops
  // the build.
  static_assert(std::size(slots) == 36);
  // The table holds the addresses of the slots, so the reset reaches the globals themselves.
  for (std::unique_ptr<tCameraList>* slot : slots) slot->reset();
}
