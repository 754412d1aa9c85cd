// The files named as inputs of one run of the program, and what became of the
// run's outputs.
//
// No output of a run (report, thumbnails, dumps, hex file, copy, trace) may
// be written over a file the user named as an input of that run, nor over
// an output the run wrote before it, whatever name reaches that file. The run
// (the command-line driver for all its files, the window for the file it
// reads) owns one tRunFiles and installs it; every output file asks it when it
// is opened (tOutputFile::Open, PlaceOutput), so that no writer needs a check
// of its own. The names are chosen beforehand by their text (tOutputNames);
// the file system has the last word when the file is opened: a target that
// is an input's or an earlier output's file takes the next free number, an
// image's outputs as one set (PlaceOutput). An output named as an input is
// skipped: it is said once on the display and counted, and the writer goes
// on as if it had been written, so that the input is still read and nothing
// else speaks of it.
#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

// aPath made absolute against aWorkingFolder when relative, with repeated
// "/", "." components and a final "/" left out and each ".." taking away the
// component before it ("/.." is "/"). aWorkingFolder is in this form itself;
// when it is empty a relative path stays relative. Only the text is read: no
// file system is asked (tOutputNames::Key asks it for the folders that exist,
// and takes this form only for the part of a folder not made yet).
std::string AbsoluteNormalPath(std::string_view aPath, std::string_view aWorkingFolder);

// The output names one run has used, so that no output of the run replaces
// another of its outputs (thumbnails of two files both named x.jpg, two pages
// whose names come out alike once made safe, a report and the copy the user
// named as it, two names of one folder through a link), and the names of its
// inputs, which no numbered name may be. Every name is compared in the form of
// Key: two names that reach one file are one name, two that reach two files
// are two.
class tOutputNames {
 public:
  // aPath when the run has not used it yet; else the first of "STEM-2.EXT",
  // "STEM-3.EXT" ... it has not used and that is no input of the run (the
  // number goes before the extension of the name part). The name returned
  // counts as used; it keeps the spelling of aPath.
  std::string Claim(const std::string& aPath);

  // Claims aPath, a name the user gave an output (the half-size copy), before
  // the run names any other output: no other output of the run then takes
  // it. aLikeImageOutputs: the name may also be one of the names the outputs
  // beside an image take (the image's path with their extension replacing
  // its own: "a/x.rpt", "a/x.rpas" for a/x.jpg); an image whose path less its
  // extension is that of aPath then numbers its outputs as when an earlier
  // image had it (ClaimImageBase).
  void ClaimGiven(const std::string& aPath, bool aLikeImageOutputs);
  // The name given to ClaimGiven, as given, that took aPath from an output:
  // aPath itself, or a name like an image's outputs with aPath's path less
  // its extension; empty when none did.
  std::string GivenNameTaking(const std::string& aPath) const;

  // Whether an output of the image whose outputs are named now may be
  // written with extension aExt (".rpt", ".rApp02-1") in this run.
  using tImageWrites = bool (*)(std::string_view aExt);

  // The path after which the outputs of image aImagePath are named, each
  // replacing its extension (report, dumps, hex file): aImagePath when no
  // image of the run has had the same path less its extension ("a/x" of
  // a/x.jpg) and no name given like an image's outputs has it; else with the
  // first of "-2", "-3" ... before its extension that none has had
  // ("a/x-2.nef"; "a/-2.tif" for a/.tif after a/.jpg, whose stem is empty:
  // FileExtStart), so that the outputs of two images never meet. A numbered
  // stem that an input of the run has less its extension is passed over too
  // ("a/x-2.rpt" given makes it "a/x-3.nef"): its outputs would be refused
  // as that input. The stem returned counts as had. aWrites: the extensions
  // its outputs may take, whose names the file system is asked about when
  // the first of them is written (tRunFiles::PlaceOutput); null for none
  // but each output's own.
  std::string ClaimImageBase(const std::string& aImagePath, tImageWrites aWrites = nullptr);

  // A name for the output asked for as aPath (already NameNow), whose target
  // turned out, when it was opened, to be a file of the run's: the first
  // numbered name after those the run has given that no output has used, no
  // input has and whose target aTaken does not call the run's. An output of
  // the image whose outputs are named now (ClaimImageBase) moves the image's
  // stem, so that its later outputs follow it as one set (NameNow); any other
  // goes on from the number its own name gave last ("x_thumb1-2.jpg" taken
  // becomes "x_thumb1-3.jpg"). The name returned counts as used.
  std::string Renumber(const std::string& aPath, const std::function<bool(const std::string&)>& aTaken);
  // aPath, an output asked for by the name it had before Renumber moved the
  // stem of its image, under the stem it has now; any other name as it is.
  std::string NameNow(const std::string& aPath) const;
  // Whether aPath, as NameNow gives it, is an output of the image whose
  // outputs are named now; *aFirst then tells whether it is the first of
  // them to be written, before its stem is settled (SettleImageStem).
  bool ImageOutput(std::string_view aPath, bool* aFirst) const;
  // Whether that image's outputs may take extension aExt (ClaimImageBase).
  bool ImageWrites(std::string_view aExt) const;
  // Its first output is placed: the stem stays as it is for the others, so
  // that they all stand under the one stem.
  void SettleImageStem() {
    if (fImage) fImage->Settled = true;
  }
  // The outputs named from now on belong to the next image (the reading of
  // a file begins).
  void NewImage() { fImage.reset(); }

  // Records an input of the run, which no numbered name may then be.
  void NoteInput(const std::string& aPath);
  // Whether aPath is, in the form of Key, the name of an input.
  bool NamesInput(const std::string& aPath) const;

  // aPath in the one form in which the run compares the names of its inputs
  // and outputs: the folder it is in as the file system resolves it (its real
  // path: every link followed, a ".." after a link going up from where the
  // link leads), then "/" and its last component as given. A folder that does
  // not exist yet is taken by its nearest existing parent and the rest of its
  // text, "." and ".." applied as text (AbsoluteNormalPath). So "a/x.rpt",
  // "./a/x.rpt", its absolute path, the same through a working folder reached
  // by a link and "L/x.rpt" with L a link to a are one name, while
  // "L3/../x.jpg" with L3 a link to a/sub is a/x.jpg, not ./x.jpg. Each
  // distinct folder text is resolved once in the object's life (a relative
  // one against the working folder, which the program never changes for
  // longer than a call that restores it), so the bookkeeping stays linear.
  std::string Key(std::string_view aPath) const;

 private:
  bool Used(const std::string& aPath) const;
  bool InputStem(const std::string& aStemKey) const;
  // The key of aPath less the extension of its name part (FileExtStart).
  std::string StemKey(std::string_view aPath) const;
  // Whether an image stem (its key) was had by an image, or by a name given.
  bool HadImageStem(const std::string& aStemKey) const;
  // Whether aPath is named after the stem the image named now takes now, in
  // the form of Key.
  bool OfImageNow(std::string_view aPath) const;
  // The real path of a folder named aFolderText ("" the working folder), or
  // of its nearest existing parent with the rest of the text: once each.
  const std::string& Folder(std::string_view aFolderText) const;

  std::unordered_set<std::string> fUsed;
  std::unordered_set<std::string> fImageStems;
  std::unordered_set<std::string> fInputs;
  // The inputs less their extension, made when a numbered image stem first
  // needs them: a run that numbers nothing never splits its inputs' names.
  mutable std::unordered_set<std::string> fInputStems;
  mutable bool fInputStemsMade = false;
  std::unordered_map<std::string, std::string> fGiven;       // as given, by name
  std::unordered_map<std::string, std::string> fGivenStems;  // as given, by stem
  // The number each name, and each image stem, tries next (NumberedStem).
  std::unordered_map<std::string, uint64_t> fNextNumber;
  std::unordered_map<std::string, uint64_t> fNextStemNumber;
  // The name each numbered name was numbered after, by the numbered name's
  // key: a number refused when its file is written goes on from there.
  std::unordered_map<std::string, std::string> fNumberedFrom;
  // The image whose outputs are named now: its path less the extension, its
  // extension, the stem ClaimImageBase gave its outputs and the one they
  // take now (the same unless Renumber moved it), the extensions they may
  // take, and whether the first of them was placed.
  struct tImage {
    std::string PlainStem, Ext, Given, Now;
    tImageWrites Writes = nullptr;
    bool Settled = false;
  };
  std::optional<tImage> fImage;
  mutable std::unordered_map<std::string, std::string> fFolders;  // Folder, by its text
};

class tRunFiles {
 public:
  // Records aPath and, when it names an existing file, that file's identity.
  void AddInput(const std::string& aPath);
  // The same for a caller that has just asked stat() about aPath: aStat is
  // what it gave, nullptr when aPath named no file. It saves asking again.
  void AddInput(const std::string& aPath, const struct stat* aStat);
  // Whether writing aPath would replace an input: the same name in the form
  // of tOutputNames::Key, the one rule for the names of inputs and outputs
  // ("./a.jpg", the absolute path or one through a linked folder for
  // "a.jpg"), or the same file by another name of its own (a link to it,
  // another hard link), known by its device and inode.
  bool IsInput(const std::string& aPath) const;
  // The same for a path whose file the caller knows already (aKnown: what a
  // stat of aPath gives now), which spares the look-up.
  bool IsInput(const std::string& aPath, const struct stat& aKnown) const;

  // Where an output asked for as aPath is written, decided when it is
  // opened: skipped when aPath is an input's name (the same name in the form
  // of tOutputNames::Key), else the name it takes now (NameNow) unless the
  // file system shows that name's target to be an input's file or an
  // output's that the run wrote before (a link to it, another hard link, a
  // folder reached another way, a link the run's own folders made live):
  // then the next free number (tOutputNames::Renumber). An image's outputs
  // stand under one stem: the first one written settles it, asking also
  // about each other name in its folder that the image's outputs may take
  // under that stem, so that a set with one such name taken moves as a whole
  // before any of it is written; a later one whose target has become a file
  // of the run's since (a link to another output of the image) is skipped.
  // One stat of the target, more only for a target so taken and for those
  // names. aKeepsName: the output has the name the user gave it (the
  // half-size copy) and takes no number, nor the stem an image's outputs
  // moved to; such a target skips it instead. A skipped output is said once
  // (Text) and counted.
  struct tOutputPlace {
    std::string Path;      // the name to write
    bool Skipped = false;  // nothing is written
    std::string Text;      // the line for a skipped output; empty when said before
    bool Exists = false;   // Path names a file now; Target is what stat gave
    struct stat Target {};
  };
  tOutputPlace PlaceOutput(const std::string& aPath, bool aKeepsName);
  // Records the file an output of the run was written to (its st_dev and
  // st_ino), which no later output of the run is then written over.
  void NoteOutputWritten(const struct stat& aWritten);

  // A number that no other set of inputs has had in this process: it changes
  // with every input added, so a caller may keep an answer of IsInput for as
  // long as the run in force has the same serial.
  uint64_t Serial() const { return fSerial; }

  // The image whose outputs are written now (the file being read, until the
  // next), named with each output skipped; empty for the run's other outputs.
  void SetCurrentImage(const std::string& aPath) {
    fCurrentImage = aPath;
    fOutputNames.NewImage();
  }
  // The line for an output skipped as an input (aEarlierOutput: as an
  // output of the run written before it), naming the image it belongs to;
  // empty when that line was said already (an output refused twice for one
  // image is said once).
  std::string SkippedOutputText(const std::string& aPath, bool aEarlierOutput = false);

  // An output that could not be written, or was skipped as an input.
  void NoteOutputNotWritten() { ++fOutputsNotWritten; }
  int32_t OutputsNotWritten() const { return fOutputsNotWritten; }

  // The names the run's outputs took (tOutputNames::Claim) and its inputs'.
  tOutputNames& OutputNames() { return fOutputNames; }
  const tOutputNames& OutputNames() const { return fOutputNames; }

 private:
  // Whether aTarget, what stat gave for a name, is a file of the run's: an
  // input's (*aInput set) or an output's written before.
  bool RunsFile(const struct stat& aTarget, bool* aInput = nullptr) const;
  // Whether a name other than aName under its stem (aName less its last
  // aExtLength bytes) that the outputs of the image named now may take has
  // a file of the run's as its target. The names are those in its folder
  // when an output was first placed there (FolderNames): one made since is
  // an output of the run under a stem an image had, or the writer finds it.
  bool OtherImageNameTaken(const std::string& aName, size_t aExtLength);
  // The names in folder aFolder (its real path), sorted: read once.
  const std::vector<std::string>& FolderNames(const std::string& aFolder);

  std::set<std::pair<dev_t, ino_t>> fIdentities;  // st_dev and st_ino
  std::set<std::pair<dev_t, ino_t>> fWritten;     // of the outputs written
  int32_t fOutputsNotWritten = 0;
  tOutputNames fOutputNames;
  std::string fCurrentImage;
  std::set<std::string> fSkippedSaid;
  std::unordered_map<std::string, std::vector<std::string>> fFolderNames;
  uint64_t fSerial = NextSerial();

  static uint64_t NextSerial();
};

// The run in force, or nullptr outside a run.
tRunFiles* CurrentRunFiles();
// tOutputNames::ClaimImageBase of the run in force; aImagePath itself outside
// a run.
std::string ImageOutputBase(const std::string& aImagePath, tOutputNames::tImageWrites aWrites);
// tOutputNames::NameNow of the run in force: the name an output of the image
// being read, asked for as aPath, is written under; aPath outside a run.
std::string OutputNameNow(const std::string& aPath);
// Installs aRun (not owned); nullptr ends the run.
void InstallRunFiles(tRunFiles* aRun);

// Makes aRun the run in force for the lifetime of the object unless another
// run is in force already (a driver's run holds every input of the window's).
class tRunFilesScope {
 public:
  explicit tRunFilesScope(tRunFiles& aRun);
  ~tRunFilesScope();
  tRunFilesScope(const tRunFilesScope&) = delete;
  tRunFilesScope& operator=(const tRunFilesScope&) = delete;

 private:
  bool fInstalled = false;
};
