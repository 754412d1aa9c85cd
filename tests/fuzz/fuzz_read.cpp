// libFuzzer target: one file image, read as JPEG or as TIFF and turned into
// a report, as the driver would.
#include <cstddef>
#include <cstdlib>
#include <cstdint>
#include <string_view>

#include "app/e_main.h"
#include "core/e_options.h"
#include "reader/e_imgdata.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* aData, size_t aSize) {
  static TFormMain* form = [] {
    // No trace file: a folder that does not exist makes every trace line a no-op.
    setenv("QUARZLENS_HOME", "/nonexistent/quarzlens-fuzz", 1);
    auto* f = new TFormMain();
    ImgData = new tImgData();
    return f;
  }();
  const std::string_view file(reinterpret_cast<const char*>(aData), aSize);
  ImgData->Clear();
  if (aSize >= 2 && (file.substr(0, 2) == "II" || file.substr(0, 2) == "MM"))
    ImgData->ReadTiff(file);
  else
    ImgData->ReadJpegSections(file);
  form->MemoReport.Lines.Clear();
  form->ReportImage(false);  // decodes every stored segment as the report does
  return 0;
}
