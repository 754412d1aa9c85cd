#include "app/e_outputs.h"

#include "core/e_files.h"
#include "core/e_run_files.h"
#include "reader/e_imgdata.h"

std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt) {
  if (aImagePath.empty()) return {};
  return ChangeFileExt(aImagePath, aExt);
}

std::string RunOutputBesideImage(const tImgData& aImage, std::string_view aExt) {
  const std::string plain = OutputBesideImage(aImage.sFileName, aExt);
  tRunFiles* run = CurrentRunFiles();
  // An input's name is refused by the writer as it stands: a number would
  // write beside the input what the run was never asked for. Another name of
  // an input's file is the writer's to number (tRunFiles::PlaceOutput).
  if (plain.empty() || run == nullptr || run->OutputNames().NamesInput(plain)) return plain;
  return run->OutputNames().Claim(aImage.OutputName(aExt));
}
