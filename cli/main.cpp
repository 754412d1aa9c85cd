// The command-line driver: prints the report of each file to standard output.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "cameradb/e_camera_list.h"
#include "core/e_encoding.h"
#include "core/e_options.h"
#include "reader/e_imgdata.h"

namespace {
const char* const kUsage =
    "Usage: quarzlens [options] [FILE...]\n"
    "Prints the metadata report of each file; with no FILE, of the built-in sample.\n"
    "  --rpt            save each report beside its image (extension .rpt)\n"
    "  --no-decode      show stored values without translating them\n"
    "  --no-fulltrace   leave out the directory entries and the section list\n"
    "  --section-info   list the file's segments\n"
    "  --debug          debug mode (needed for the dump files)\n"
    "  --dumps          with --debug: write every segment dump file beside the image\n"
    "  --raw            write the report bytes unconverted (Windows-1252)\n"
    "  --help           this text\n"
    "Exit status: 0 every file was read, 1 a file was missing or not an image, 2 usage.\n";

void SetAllDumps() {
  FileOutputApp00 = FileOutputApp01 = FileOutputApp01Maker = FileOutputApp01XMP = true;
  FileOutputApp02ICC = FileOutputApp03 = FileOutputApp04 = FileOutputApp05 = true;
  FileOutputApp06 = FileOutputApp12 = FileOutputApp13 = FileOutputApp14 = true;
  FileOutputApp15 = true;
}
}  // namespace

int main(int argc, char** argv) {
  bool raw = false;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--rpt") FileOutputRPT = true;
    else if (a == "--no-decode") Decode = false;
    else if (a == "--no-fulltrace") FullTrace = false;
    else if (a == "--section-info") SectionInformation = true;
    else if (a == "--debug") DebugMode = true;
    else if (a == "--dumps") SetAllDumps();
    else if (a == "--raw") raw = true;
    else if (a == "--help") {
      std::fputs(kUsage, stdout);
      return 0;
    } else if (a == "--") {
      for (++i; i < argc; ++i) files.emplace_back(argv[i]);
    } else if (a.size() > 1 && a[0] == '-') {
      std::fprintf(stderr, "quarzlens: unknown option %s\n%s", a.c_str(), kUsage);
      return 2;
    } else {
      files.push_back(a);
    }
  }
  if (files.empty()) files.emplace_back(QL_SAMPLE_IMAGE);

  TFormMain form;
  int status = 0;
  for (const std::string& f : files) {
    form.ProcessFile(f, false);
    if (!ImgData->ReadOk) status = 1;
    const std::string text = form.MemoReport.Lines.Text();
    const std::string out = raw ? text : Cp1252ToUtf8(text);
    std::fwrite(out.data(), 1, out.size(), stdout);
  }
  delete ImgData;
  ImgData = nullptr;
  FreeCameraLists();
  return status;
}
