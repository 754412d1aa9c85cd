#include "app/e_outputs.h"

#include "core/e_files.h"
#include "reader/e_writer.h"

std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt) {
  if (aImagePath.empty()) return {};
  std::string out = ChangeFileExt(aImagePath, aExt);
  if (IsSameFile(out, aImagePath)) return {};
  return out;
}
