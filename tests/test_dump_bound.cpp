// The dump files of a file are bounded with its work (core/e_image_state.h):
// a file whose parts point at one another writes the dumps that fit and says
// once how many it did not write, every other file writes all of its dumps,
// and each file starts again from nothing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/e_main.h"
#include "clean_options_fixture.h"
#include "core/e_fileio.h"
#include "core/e_files.h"
#include "core/e_image_state.h"
#include "core/e_marker.h"
#include "core/e_options.h"
#include "core/e_run_files.h"
#include "core/e_trace.h"
#include "fixtures/corpus.h"
#include "fixtures/driver_run.h"
#include "fixtures/makernote_seeds.h"
#include "fixtures/shared_structures.h"
#include "fixtures/temp_dir.h"
#include "fixtures/temp_home.h"
#include "reader/e_imgdata.h"

namespace fs = std::filesystem;

namespace {

// Debug mode with every dump file on, as --debug --dumps --section-info give it.
void WriteEveryDump(TFormMain& aForm) {
  DebugMode = DumpFilesAllowed = SectionInformation = true;
  SetEveryDumpOutput();
  aForm.WritesSectionObjectsDump = true;
}

// The files of aFolder other than aImage: their names, and what they take
// on disk as the bound counts it.
struct tDumpsFound {
  std::vector<std::string> Names;
  int64_t DiskBytes = 0;
};
tDumpsFound DumpsIn(const std::string& aFolder, const std::string& aImage) {
  tDumpsFound d;
  for (const auto& e : fs::directory_iterator(aFolder)) {
    if (e.path() == aImage) continue;
    d.Names.push_back(e.path().filename().string());
    d.DiskBytes += DumpDiskBytes(static_cast<int64_t>(e.file_size()));
  }
  std::sort(d.Names.begin(), d.Names.end());
  return d;
}

int CountOf(const std::string& aText, const std::string& aPart) {
  int n = 0;
  for (size_t p = aText.find(aPart); p != std::string::npos; p = aText.find(aPart, p + 1)) ++n;
  return n;
}

std::vector<std::string> LinesWith(const std::vector<std::string>& aLines, const std::string& aPart) {
  std::vector<std::string> out;
  for (const std::string& l : aLines)
    if (l.find(aPart) != std::string::npos) out.push_back(l);
  return out;
}

// The report without the block that says which dumps were not written.
std::vector<std::string> WithoutDumpBlock(std::vector<std::string> aLines) {
  const auto at = std::find(aLines.begin(), aLines.end(), "-- Dump Files --------------------------");
  if (at != aLines.end() && at != aLines.begin()) aLines.erase(at - 1, std::min(at + 2, aLines.end()));
  return aLines;
}

// A state of its own for the image being read, for the rule itself.
class tActiveState {
 public:
  tActiveState() { ActivateImageState(State); }
  ~tActiveState() { ReleaseImageState(State); }
  tImageState State;
};

// The files whose parts point at one another, and the dump each walked part writes.
struct tHostileFile {
  const char* Name;
  std::function<std::string()> Bytes;
  const char* FileName;
  const char* PartDump;  // the dump extension of the parts
};
const tHostileFile kHostileFiles[] = {
    {"a camera-image-file table shared by every sub-heap", [] { return SharedCiffTableJpeg(); },
     "table.jpg", ".rT-2804"},
    {"an Olympus makernote of overlapping sub-directories",
     [] { return OverlappingOlympusSubDirectoriesTiff(); }, "subdirs.tif", ".rM-0x2010"},
};

const char kNotWritten[] = " dump files not written: ";

}  // namespace

using DumpBound = CleanOptionsTest;

// A dump counts its bytes in whole disk blocks, at least one; it fits while the
// work, the dumps written and it stay under the dump bound; from the first
// dump that does not fit, none does, and each counts as an output not written.
TEST_F(DumpBound, ADumpTakesItsBlocksAndTheFirstThatDoesNotFitEndsTheFilesDumps) {
  const struct {
    int64_t Bytes, Disk;
  } sizes[] = {{0, 4096}, {1, 4096}, {4096, 4096}, {4097, 8192}, {-5, 4096}};
  for (const auto& c : sizes) EXPECT_EQ(DumpDiskBytes(c.Bytes), c.Disk) << c.Bytes;

  tRunFiles run;
  const tRunFilesScope inRun(run);
  tActiveState image;
  tImageState& s = image.State;
  s.StartFile();
  s.BoundWork(1000);
  EXPECT_EQ(s.DumpBound, s.WorkBound + kDumpPerFileByte * 1000);
  s.WorkUsed = s.DumpBound - 3 * kDiskBlock;
  EXPECT_TRUE(DumpFits(3 * kDiskBlock));
  EXPECT_FALSE(DumpFits(3 * kDiskBlock + 1));
  EXPECT_TRUE(ChargeDump(kDiskBlock + 1));  // two blocks
  EXPECT_EQ(s.DumpBytes, 2 * kDiskBlock);
  EXPECT_FALSE(ChargeDump(kDiskBlock + 1));
  // One block is left, but no later dump of the file is written.
  EXPECT_FALSE(ChargeDump(1));
  EXPECT_EQ(s.DumpBytes, 2 * kDiskBlock);
  EXPECT_EQ(s.DumpsNotWritten, 2);
  EXPECT_EQ(run.OutputsNotWritten(), 2);
  EXPECT_EQ(DumpsNotWrittenText(s).substr(0, 25), "2 dump files not written:");

  s.StartFile();
  EXPECT_EQ(s.DumpsNotWritten, 0);
  EXPECT_EQ(s.DumpBytes, 0);
  EXPECT_TRUE(DumpFits(int64_t{1} << 40));  // no bound until the next file is read
}

// Every way a dump reaches the disk is charged: one that does not fit leaves no
// file (an earlier file of its name stays as it was), the writer goes on as if
// it was written, and it is counted; with room the same dump is written and
// charged its blocks.
TEST_F(DumpBound, EveryDumpWriterIsChargedAndDropsADumpThatDoesNotFit) {
  const std::string data(1500, 'd');  // dumps of some 10 KB, three blocks
  const struct {
    const char* Name;
    std::function<void(const std::string& aPath)> Write;
  } writers[] = {
      {"coverage map dump",
       [&](const std::string& aPath) {
         tBufferMarker map(static_cast<int32_t>(data.size()), "map");
         EXPECT_TRUE(map.DumpToFile(aPath, data, 0, 0));
       }},
      {"error dump", [&](const std::string& aPath) { HexDumpToFile(aPath, "x.jpg", data); }},
      {"dump text", [&](const std::string& aPath) {
         EXPECT_EQ(WriteDumpFileError(aPath, [] { return std::string(9000, 't'); }), 0);
       }},
      {"dump written line by line past the bound", [&](const std::string& aPath) {
         tOutputFile out;
         out.ChargeAsDump();
         ASSERT_TRUE(out.Open(aPath));
         for (int i = 0; i < 300; ++i) out.WriteLn(std::string(30, 'l'));
         EXPECT_TRUE(out.Commit());
       }},
  };
  DumpFilesAllowed = true;
  for (const auto& w : writers) {
    SCOPED_TRACE(w.Name);
    const tTempDir dir;
    const std::string path = dir / "x.dump";
    tActiveState image;
    tImageState& s = image.State;
    s.BoundWork(0);
    s.WorkUsed = s.DumpBound - 2 * kDiskBlock;  // room for two blocks
    dir.Write("x.dump", "earlier");
    w.Write(path);
    EXPECT_EQ(tTempDir::ReadFile(path), "earlier");
    EXPECT_EQ(s.DumpsNotWritten, 1);
    EXPECT_EQ(s.DumpBytes, 0);
    EXPECT_EQ(DumpsIn(dir.Path(), path).Names, std::vector<std::string>{});

    s.StartFile();
    s.BoundWork(0);
    w.Write(path);
    ASSERT_GT(fs::file_size(path), 2u * kDiskBlock);
    EXPECT_EQ(s.DumpBytes, DumpDiskBytes(static_cast<int64_t>(fs::file_size(path))));
    EXPECT_EQ(s.DumpsNotWritten, 0);
  }
}

class DumpBoundFiles : public CleanOptionsTest {
 protected:
  void SetUp() override {
    CleanOptionsTest::SetUp();
    WriteEveryDump(form);
  }
  void TearDown() override {
    delete ImgData;
    ImgData = nullptr;
    CleanOptionsTest::TearDown();
  }
  // Reads aBytes as aName in aDir; the report lines.
  std::vector<std::string> Read(const tTempDir& aDir, const std::string& aName,
                                const std::string& aBytes, bool aDisplay = false) {
    form.MemoReport.Lines.Clear();
    form.ProcessFile(aDir.Write(aName, aBytes), aDisplay);
    return form.MemoReport.Lines.Lines();
  }
  TFormMain form;
};

// A file whose parts point at one another writes its dumps up to the bound and
// no further: what they take on disk is what was charged, within the bound,
// and one error line says how many were not written. The walk and the report
// are those of the file read without dumps. The next file starts fresh and
// writes every dump, and the first one read again writes what it wrote before.
TEST_F(DumpBoundFiles, SharedPartsWriteTheirDumpsUpToTheBoundAndSaySoOnce) {
  for (const tHostileFile& h : kHostileFiles) {
    SCOPED_TRACE(h.Name);
    const std::string bytes = h.Bytes();
    const tTempDir dir;
    const std::vector<std::string> report = Read(dir, h.FileName, bytes);
    const tImageState state = ImgData->State;
    const tDumpsFound dumps = DumpsIn(dir.Path(), dir / h.FileName);

    ASSERT_GT(state.DumpsNotWritten, 0);
    EXPECT_EQ(dumps.DiskBytes, state.DumpBytes);
    EXPECT_LE(state.DumpBytes, state.DumpBound);
    EXPECT_LE(static_cast<int64_t>(dumps.Names.size()), state.DumpBound / kDiskBlock);
    EXPECT_GT(std::count_if(dumps.Names.begin(), dumps.Names.end(),
                            [&](const std::string& n) { return n.find(h.PartDump) != n.npos; }),
              100);
    const std::string line = "Error: " + DumpsNotWrittenText(state);
    EXPECT_EQ(line.substr(0, line.find(':', 7) + 2),
              "Error: " + std::to_string(state.DumpsNotWritten) + kNotWritten);
    EXPECT_EQ(LinesWith(report, kNotWritten), std::vector<std::string>{line});
    EXPECT_EQ(CountOf(ImgData->sErrorText, kNotWritten), 1);

    // Without dumps the walk and the report are the same.
    DumpFilesAllowed = false;
    EXPECT_EQ(Read(dir, h.FileName, bytes), WithoutDumpBlock(report));
    DumpFilesAllowed = true;

    // The next file writes all of its dumps.
    const std::string small = OverlappingOlympusSubDirectoriesTiff(3);
    const std::vector<std::string> next = Read(dir, "small.tif", small);
    EXPECT_EQ(ImgData->State.DumpsNotWritten, 0);
    EXPECT_EQ(LinesWith(next, kNotWritten), std::vector<std::string>{});
    for (const char* ext : {".rApp01", ".rMaker", ".rM-0x4000", ".rM-0x2010", ".rM-0x2010-2",
                            ".rM-0x2010-3", ".rHex", ".rpas"})
      EXPECT_TRUE(fs::exists(dir / (std::string("small") + ext))) << ext;

    // Read again, the file writes the same dumps.
    const tTempDir againDir;
    Read(againDir, h.FileName, bytes);
    EXPECT_EQ(DumpsIn(againDir.Path(), againDir / h.FileName).Names, dumps.Names);
    EXPECT_EQ(ImgData->State.DumpsNotWritten, state.DumpsNotWritten);
  }
}

// The window's dump views show only what the read wrote: once its dumps stop,
// a dump an earlier read left under the name is not shown as this one's.
TEST_F(DumpBoundFiles, AViewOfADumpNotWrittenStaysEmpty) {
  const tTempDir dir;
  dir.Write("table.rApp01", "an earlier read's dump");
  Read(dir, "table.jpg", SharedCiffTableJpeg(), true);
  ASSERT_GT(ImgData->State.DumpsNotWritten, 0);
  EXPECT_EQ(form.RichEditApp01EXIFdebugAll.Lines.Text(), "");
  EXPECT_EQ(tTempDir::ReadFile(dir / "table.rApp01"), "an earlier read's dump");
}

// A small file of every makernote family writes every dump it makes.
TEST_F(DumpBoundFiles, SmallFilesOfEveryMakernoteFamilyWriteAllTheirDumps) {
  const tTempDir dir;
  const auto seeds = MakernoteSeeds();
  for (size_t i = 0; i < seeds.size(); ++i) {
    const std::string name = MakernoteSeedFileName(i);
    SCOPED_TRACE(name);
    const std::vector<std::string> report = Read(dir, name, MakernoteSeedJpeg(seeds[i]));
    EXPECT_EQ(ImgData->State.DumpsNotWritten, 0);
    EXPECT_EQ(LinesWith(report, kNotWritten), std::vector<std::string>{});
    EXPECT_TRUE(fs::exists(dir / ChangeFileExt(name, ".rApp01")));
  }
}

// The camera files write every dump, the TIFF head whose EXIF dump gives each
// byte past its coverage map a line of its own (some 80 bytes of dump for
// each byte read) among them.
TEST_F(DumpBoundFiles, CorpusFilesWriteAllTheirDumps) {
  QL_SKIP_WITHOUT_CORPUS("tiff/BSG1.tiff");
  const tTempDir dir;
  int files = 0;
  for (const char* folder : {"camera", "tiff"}) {
    for (const auto& e : fs::directory_iterator(qlcorpus::Path(folder))) {
      SCOPED_TRACE(e.path().string());
      const std::string name = e.path().filename().string();
      Read(dir, name, tTempDir::ReadFile(e.path().string()));
      EXPECT_EQ(ImgData->State.DumpsNotWritten, 0);
      ++files;
    }
  }
  EXPECT_GE(files, 90);
  EXPECT_GT(fs::file_size(dir / "BSG1.rApp01"), 80u * 256000);
}

// The driver says how many dumps of a file were not written, in one line with
// the file's name, and fails the run as for any output not written; the next
// file of the run writes all of its dumps.
TEST(DriverDumpBound, DumpsNotWrittenAreOneLineAndFailTheRun) {
  const tTempHome home;
  home.Dir.Write("table.jpg", SharedCiffTableJpeg());
  home.Dir.Write("small.tif", OverlappingOlympusSubDirectoriesTiff(3));
  const tDriverRun run =
      RunDriver({"--no-options", "--debug", "--dumps", "table.jpg", "small.tif"}, home.Dir.Path());
  EXPECT_EQ(run.Status, 1);
  const size_t at = run.Err.find(kNotWritten);
  ASSERT_NE(at, std::string::npos) << run.Err;
  const std::string prefix = "quarzlens: table.jpg: ";
  ASSERT_EQ(run.Err.rfind(prefix, at), 0u) << run.Err;
  const std::string count = run.Err.substr(prefix.size(), at - prefix.size());
  EXPECT_GT(std::stoi(count), 1000);
  EXPECT_EQ(CountOf(run.Err, "\n"), 1) << run.Err;
  EXPECT_EQ(CountOf(run.Out, "Error: " + count + kNotWritten), 1);
  EXPECT_EQ(CountOf(run.Out, kNotWritten), 1);
  for (const char* name : {"small.rMaker", "small.rM-0x2010-3", "small.rpas"})
    EXPECT_TRUE(fs::exists(home.Dir / name)) << name;
}
