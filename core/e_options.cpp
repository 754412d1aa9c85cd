/*
 * Holds the program-wide option flags and history values, and routes error lines to the image
 * being read. The variables are plain globals that other code reads directly, so a change takes
 * effect at the next read. Resetting restores the start values, after which developer mode has to
 * be detected again.
 */
#include "core/e_options.h"

#include "core/e_files.h"
#include "core/e_image_state.h"

const char* const ke_const_typeVersion = "1.06 2014-04-29  1806";

bool SectionInformation = false;
bool Fulltranslation = true;
bool ShortSummery = true;
bool LongSummery = true;
bool ClearOnLoad = true;
bool FullTrace = true;
bool Decode = true;
bool DebugFullTrace = false;
bool FileOutputRPT = false;
bool FileOutputApp00 = false;
bool FileOutputApp01 = false;
bool FileOutputApp01Maker = false;
bool FileOutputApp01XMP = false;
bool FileOutputApp02ICC = false;
bool FileOutputApp03 = false;
bool FileOutputApp04 = false;
bool FileOutputApp05 = false;
bool FileOutputApp06 = false;
bool FileOutputApp12 = false;
bool FileOutputApp13 = false;
bool FileOutputApp14 = false;
bool FileOutputApp15 = false;
// Read when a coverage map is constructed, so switching it later does not alter maps that already
// exist.
bool DebugMode = false;
bool DumpFilesAllowed = true;

int32_t DebugRmtx = 0;
std::string LastFile(kNotFound);
std::string LastDirName(kNotFound);
std::string LastDownloadDir(kNotFound);
std::string ProgramVersion(kProgramFileVersion);
int32_t RunCounter = 0;
bool DeveloperMode = false;

std::string FallbackErrorText;

// Repeats the initial values given above, so a changed default has to be edited in both places.
// FallbackErrorText is not cleared here.
void ResetOptionsToDefaults() {
  SectionInformation = false;
  Fulltranslation = ShortSummery = LongSummery = ClearOnLoad = FullTrace = Decode = true;
  DebugFullTrace = FileOutputRPT = FileOutputApp00 = FileOutputApp01 = false;
  FileOutputApp01Maker = FileOutputApp01XMP = FileOutputApp02ICC = FileOutputApp03 = false;
  FileOutputApp04 = FileOutputApp05 = FileOutputApp06 = FileOutputApp12 = false;
  FileOutputApp13 = FileOutputApp14 = FileOutputApp15 = DebugMode = false;
  DumpFilesAllowed = true;
  DebugRmtx = 0;
  LastFile = LastDirName = LastDownloadDir = kNotFound;
  ProgramVersion = kProgramFileVersion;
  RunCounter = 0;
  DeveloperMode = false;
}

// Leaves FileOutputRPT and DumpFilesAllowed alone; while the latter is false, coverage maps are
// still not written.
void SetEveryDumpOutput() {
  FileOutputApp00 = FileOutputApp01 = FileOutputApp01Maker = FileOutputApp01XMP = true;
  FileOutputApp02ICC = FileOutputApp03 = FileOutputApp04 = FileOutputApp05 = true;
  FileOutputApp06 = FileOutputApp12 = FileOutputApp13 = FileOutputApp14 = true;
  FileOutputApp15 = true;
}

void DetectDeveloperMode() { DeveloperMode = FolderExists(DeveloperFolder()); }

void AddImageError(std::string_view aText, int32_t aCount) {
  tImageState& image = ImageState();
  // The sink receives the count along with the text, so this path returns before the local
  // counting below.
  if (image.SinkFn != nullptr) {
    image.SinkFn(image.SinkOwner, aText, aCount);
    return;
  }
  // Each fallback line ends in CR LF, and a count of 0 adds text without raising the error count.
  FallbackErrorText.append(aText).append("\r\n");
  image.ErrorCount += aCount;
}
