#include "app/e_outputs.h"

#include "core/e_files.h"

std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt) {
  if (aImagePath.empty()) return {};
  return ChangeFileExt(aImagePath, aExt);
}
