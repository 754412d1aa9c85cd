// The camera database: per maker a fixed list of the cameras whose files the
// system knows, built once on first use, looked up by model and rendered as
// rows of an HTML camera table.
//
// ---------------------------------------------------------------------------
// How a maker unit is written (every cameradb/m<Unit>.cpp follows this)
// ---------------------------------------------------------------------------
// File: one cameradb/<unit>.cpp per maker unit, named exactly as the unit is
// named (mCanonConst.cpp, mAgfa.cpp, mApple.cpp, mOlympus_f.cpp, ...). It holds
// that maker's rows, its Fill<Maker>CameraList and, where the maker has one,
// its Make<Maker>CameraTableHtml. Both routines and the slot are declared
// below, so a maker unit needs no header of its own, except to declare its
// version text when the unit has one: then cameradb/<unit>.h declares
//   extern const char* const k<unit>Version;   // e.g. kmCanonConstVersion
// and the .cpp defines it.
//
// Rows are data. Each list is a `static constexpr` array of tCameraRow (full
// rows) or tCameraShortRow (short rows), one camera per line, in list order.
// The texts are written without their filling blanks (a text whose leading
// or inner blanks matter is written with them); a tCameraColumns or
// tCameraShortColumns value gives the list's column widths, and the add
// routines fill each text with blanks to that width on the way in, so every
// record holds the padded literal the list is defined with. A cell the list
// leaves to us holds what is true: a fact a file or the camera's
// identification shows, or a value a stated rule derives. A value no source
// shows takes the form the list gives for a value not recorded ("?,?Mpix",
// "----:---") within the counts the list pins, else blanks. Above each array one
// short comment names the rule used per column.
//
//   namespace {
//   // model: the key without "Agfa-" ... ; type label: one label per type ...
//   constexpr tCameraColumns kAgfaColumns{.Key{24}, .Make{17}, ..., .Folder{11}};
//   constexpr tCameraRow kAgfaRows[] = {
//       {99, "Agfa-4Ti", "", "", "Agfa-99", "", "", "", "", "", "", "", ""},
//       ...
//   };
//   }  // namespace
//
//   void FillAgfaCameraList() {
//     if (AgfaCameraList) return;                        // built once
//     auto list = NewCameraList("Agfa", kCameraLayoutFull);
//     AddCameraRows(*list, kAgfaRows, kAgfaColumns);     // may throw: slot stays empty
//     AgfaCameraList = std::move(list);                  // stored only when whole
//   }
//   void MakeAgfaCameraTableHtml(uint8_t Filter, std::string& sHtml) {
//     MakeCameraTableHtml(AgfaCameraList, FillAgfaCameraList, Filter, sHtml);
//   }
//
// A list of mixed rows (a short row inside a full list) splits its data into
// consecutive arrays and adds them in order. Each list's integrity test (row
// count, type mix, duplicate keys) goes to tests/test_camera_lists_<x>.cpp.
// ---------------------------------------------------------------------------
#pragma once
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

extern const char* const ke_camera_listVersion;

// Row layouts of a list; 2 renders the short table shape, any other the full.
constexpr int32_t kCameraLayoutShort = 2;
constexpr int32_t kCameraLayoutFull = 4;

// One camera. Key, make and model are stored trimmed, every other text as
// given (filling blanks included).
struct tCameraRecord {
  int32_t TypeNr = 0;          // makernote type number, 0 to 255 (the lists use 0 to 99)
  std::string sCameraKey;      // file-name-safe camera name, also the sort folder name
  std::string sMake;
  std::string sModel;          // the search key of both look-ups
  std::string sExifVersion;
  std::string sByteOrder;
  std::string sMakerSize;
  std::string sHeaderText;
  std::string sHeaderHex;
  std::string sMakernoteType;  // the type label
  std::string sMpix;
  std::string sDate;
  std::string sSortFolder;
};

class tCameraList {
 public:
  int32_t Layout = kCameraLayoutFull;
  std::string sMakerName;

  // Append a record. A type number outside 0 to 255 is refused with
  // ERangeError: the tables take it as a byte, and a wrapped number would put
  // the camera on another type's page.
  void AddRecord(int32_t TypeNumber, std::string_view sKey, std::string_view sMake,
                 std::string_view sModel, std::string_view sTypeLabel,
                 std::string_view sExifVersion, std::string_view sByteOrder,
                 std::string_view sMakerSize, std::string_view sHeaderAscii,
                 std::string_view sHeaderHex, std::string_view sMpix, std::string_view sDate,
                 std::string_view sFolder);
  // A short record leaves make, byte order, maker size and header hex empty.
  void AddShortRecord(int32_t TypeNumber, std::string_view sKey, std::string_view sModel,
                      std::string_view sExifVersion, std::string_view sHeaderText,
                      std::string_view sTypeLabel, std::string_view sMpix,
                      std::string_view sDate, std::string_view sFolder);

  // The first record whose model equals the trimmed model (byte for byte,
  // case-sensitive), or nullptr. A blank model finds nothing: a camera that
  // names no model is not any listed camera.
  const tCameraRecord* FindByModel(std::string_view sModel) const;
  // Found: sModel becomes the record's key and sFolder its sort folder as
  // stored. Not found: both become sPrefix followed by the trimmed model.
  void LookupCameraKey(std::string& sModel, std::string& sFolder, std::string_view sPrefix) const;
  // Replaces sHtml by the header row and one row per record that Filter
  // selects (255 selects all), in the shape the layout names.
  void MakeHtmlRows(uint8_t Filter, std::string& sHtml) const;

  int32_t Count() const { return static_cast<int32_t>(fRecords.size()); }
  const std::vector<tCameraRecord>& Records() const { return fRecords; }

 private:
  std::vector<tCameraRecord> fRecords;
};

// ---- Row data of the maker units -------------------------------------------

// A full row as literal texts, in the argument order of AddRecord.
struct tCameraRow {
  int32_t TypeNr;
  std::string_view sKey, sMake, sModel, sTypeLabel, sExifVersion, sByteOrder, sMakerSize,
      sHeaderAscii, sHeaderHex, sMpix, sDate, sFolder;
};
// A short row as literal texts, in the argument order of AddShortRecord.
struct tCameraShortRow {
  int32_t TypeNr;
  std::string_view sKey, sModel, sExifVersion, sHeaderText, sTypeLabel, sMpix, sDate, sFolder;
};

// A column's literal: Lead blanks, the text, then blanks up to Width. A text
// longer than its room stands longer; nothing is cut.
struct tCameraColumn {
  uint16_t Width = 0;
  uint16_t Lead = 0;
};
struct tCameraColumns {
  tCameraColumn Key, Make, Model, TypeLabel, ExifVersion, ByteOrder, MakerSize, HeaderText,
      HeaderHex, Mpix, Date, Folder;
};
struct tCameraShortColumns {
  tCameraColumn Key, Model, ExifVersion, HeaderText, TypeLabel, Mpix, Date, Folder;
};

std::unique_ptr<tCameraList> NewCameraList(std::string_view aMakerName, int32_t aLayout);
void AddCameraRows(tCameraList& aList, std::span<const tCameraRow> aRows,
                   const tCameraColumns& aColumns);
void AddCameraShortRows(tCameraList& aList, std::span<const tCameraShortRow> aRows,
                        const tCameraShortColumns& aColumns);
// The table routine of every maker: fills the slot when empty, then renders.
void MakeCameraTableHtml(const std::unique_ptr<tCameraList>& aSlot, void (*aFill)(),
                         uint8_t Filter, std::string& sHtml);

// ---- The 36 list slots, empty until their maker's fill runs -----------------
extern std::unique_ptr<tCameraList> AgfaCameraList;
extern std::unique_ptr<tCameraList> AppleCameraList;
extern std::unique_ptr<tCameraList> BenQCameraList;
extern std::unique_ptr<tCameraList> CanonCameraList;
extern std::unique_ptr<tCameraList> CasioCameraList;
extern std::unique_ptr<tCameraList> DoCoMoCameraList;
extern std::unique_ptr<tCameraList> EpsonCameraList;
extern std::unique_ptr<tCameraList> FujiFilmCameraList;
extern std::unique_ptr<tCameraList> HPCameraList;
extern std::unique_ptr<tCameraList> HtcCameraList;
extern std::unique_ptr<tCameraList> JvcCameraList;
extern std::unique_ptr<tCameraList> KddiCameraList;
extern std::unique_ptr<tCameraList> KodakCameraList;
extern std::unique_ptr<tCameraList> KyoceraCameraList;
extern std::unique_ptr<tCameraList> LeicaCameraList;
extern std::unique_ptr<tCameraList> LGCameraList;
extern std::unique_ptr<tCameraList> MedionCameraList;
extern std::unique_ptr<tCameraList> MinoltaCameraList;
extern std::unique_ptr<tCameraList> MotorolaCameraList;
extern std::unique_ptr<tCameraList> NikonCameraList;
extern std::unique_ptr<tCameraList> NokiaCameraList;
extern std::unique_ptr<tCameraList> NoritsuCameraList;
extern std::unique_ptr<tCameraList> OlympusCameraList;
extern std::unique_ptr<tCameraList> PanasonicCameraList;
extern std::unique_ptr<tCameraList> PentaxCameraList;
extern std::unique_ptr<tCameraList> PhaseOneCameraList;
extern std::unique_ptr<tCameraList> PolaroidCameraList;
extern std::unique_ptr<tCameraList> RimCameraList;
extern std::unique_ptr<tCameraList> RicohCameraList;
extern std::unique_ptr<tCameraList> SamsungCameraList;
extern std::unique_ptr<tCameraList> SharpCameraList;
extern std::unique_ptr<tCameraList> SigmaCameraList;
extern std::unique_ptr<tCameraList> SyntekCameraList;
extern std::unique_ptr<tCameraList> SonyCameraList;
extern std::unique_ptr<tCameraList> VivitarCameraList;
extern std::unique_ptr<tCameraList> VodafoneCameraList;

// Releases every list and empties its slot, so a later fill builds anew.
void FreeCameraLists();

// ---- Fill and table routines of the maker units ----------------------------
// Fill<Maker>CameraList builds the maker's list when its slot is empty;
// Make<Maker>CameraTableHtml fills when needed and renders the table rows.
void FillAgfaCameraList();      // mAgfa
void FillAppleCameraList();     // mApple
void FillBenQCameraList();
void FillCanonCameraList();     // mCanonConst
void FillCasioCameraList();
void FillDoCoMoCameraList();
void FillEpsonCameraList();
void FillFujiFilmCameraList();
void FillHPCameraList();
void FillHtcCameraList();
void FillJvcCameraList();
void FillKddiCameraList();
void FillKodakCameraList();
void FillKyoceraCameraList();
void FillLeicaCameraList();
void FillLGCameraList();
void FillMedionCameraList();
void FillMinoltaCameraList();
void FillMotorolaCameraList();  // mMotorola: no table routine
void FillNikonCameraList();
void FillNokiaCameraList();
void FillNoritsuCameraList();
void FillOlympusCameraList();   // mOlympus_f
void FillPanasonicCameraList();
void FillPentaxCameraList();
void FillPhaseOneCameraList();
void FillPolaroidCameraList();  // mPolaroid
void FillRimCameraList();
void FillRicohCameraList();
void FillSamsungCameraList();   // mSamsung
void AddSamsungCameraRecordsPart1();  // mSamsung: the first 381 rows, into the slot's list
void FillSharpCameraList();
void FillSigmaCameraList();
void FillSyntekCameraList();
void FillSonyCameraList();
void FillVivitarCameraList();   // mVivitar
void FillVodafoneCameraList();  // mVodafone: no table routine

void MakeAgfaCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeAppleCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeBenQCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeCanonCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeCasioCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeDoCoMoCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeEpsonCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeFujiFilmCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeHPCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeHtcCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeJvcCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeKddiCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeKodakCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeKyoceraCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeLeicaCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeLGCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeMedionCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeMinoltaCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeNikonCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeNokiaCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeNoritsuCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeOlympusCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakePanasonicCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakePentaxCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakePhaseOneCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakePolaroidCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeRimCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeRicohCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeSamsungCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeSharpCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeSigmaCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeSyntekCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeSonyCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeVivitarCameraTableHtml(uint8_t Filter, std::string& sHtml);
// Sanyo and Toshiba have a table and no list: their rows go straight to HTML.
void MakeSanyoCameraTableHtml(uint8_t Filter, std::string& sHtml);
void MakeToshibaCameraTableHtml(uint8_t Filter, std::string& sHtml);
