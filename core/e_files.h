// Text output files and folder services.
//
// Every output the program writes goes through tOutputFile: the bytes go to a
// file without a name in the target folder (O_TMPFILE), or, where the file
// system cannot have one, to a hidden temporary file ".qltmp-PID-N" there, and
// only a complete file is given its name, so a failure never leaves half a
// file and a killed program leaves no file without a name behind (only the
// hidden file where the file system needs one). Naming never replaces a file:
// an earlier output of the same name is removed first and the naming itself
// refuses to overwrite (RenameNoReplace, or a link); when another run puts its
// file there in between, this one tries again, so the last to finish stays.
#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The folder of the program's settings (the options file, the developer
// folders), ending in "/": $QUARZLENS_HOME when set (tests, portable use),
// else $XDG_CONFIG_HOME/quarzlens (default ~/.config/quarzlens), created with
// each missing level. Never the folder of the executable, which may be
// shared or read-only.
std::string ProgramFolder();
// The same folder's name, without creating anything (the driver's usage).
std::string ProgramFolderName();
// The folder of the trace files, ending in "/": $QUARZLENS_HOME when set, else
// $XDG_STATE_HOME/quarzlens (default ~/.local/state/quarzlens), created with
// each missing level.
std::string StateFolder();
// The folder the file and folder dialogs start in when no folder used before
// is there: $QUARZLENS_HOME when set, else the user's home folder; ends in "/".
std::string StartFolder();
// The folder whose existence turns developer mode on, ending in "/":
// $QUARZLENS_HOME/_Quarzlens when QUARZLENS_HOME is set, else ~/_Quarzlens.
std::string DeveloperFolder();

// The name part of a path (after its last "/").
std::string ExtractFileName(std::string_view aPath);
// The one rule for where an image's stem ends and its extension begins, which
// every output named after an image asks (the report, the dumps, the
// thumbnails, the copy's claim, the numbering, the sort test's names): the
// position in aPath of the last "." of its name part, aPath.size() when the
// name part has none. A name that is only an extension (".jpg") has an empty
// stem, as the reader, the open dialog and the walk take it for a JPEG by
// that extension: its outputs are ".rpt" and ".rApp01" beside it, and a
// second such image of the run numbers its own ("-2.rpt").
size_t FileExtStart(std::string_view aPath);
// The extension of a path's name part from its last "." on ("" when it has
// none): aPath from FileExtStart on.
std::string ExtractFileExt(std::string_view aPath);
// The name part less its extension ("" for ".jpg").
std::string ExtractFileStem(std::string_view aPath);
// The path with the extension of its name part replaced by aExt (appended
// when the name has none): the names of reports and dumps beside an image.
std::string ChangeFileExt(std::string_view aPath, std::string_view aExt);

// Turns a name built from file content (maker, model, a name from a control
// file) into one safe path component: "/", "\", NUL and other control bytes
// become "_", at most 200 bytes are kept, an empty name, "." or ".." becomes
// "Unknown", and the dots a name begins with become "_" (".hidden" gives
// "_hidden"), so that no name made from image data hides its file.
std::string SafePathComponent(std::string_view aName);

// Renames aFrom to aTo unless aTo exists; never replaces a file. Returns 0 or the
// error code (EEXIST when aTo exists).
int RenameNoReplace(const std::string& aFrom, const std::string& aTo);

// One output file written whole or not at all.
class tOutputFile {
 public:
  tOutputFile() = default;
  tOutputFile(const tOutputFile&) = delete;
  tOutputFile& operator=(const tOutputFile&) = delete;
  ~tOutputFile();  // discards a file that was not committed

  // Starts the file aPath (any file opened before is discarded). Fails, with the
  // error code in LastError(), when the folder cannot take a new file or aPath is
  // a folder or a read-only file. The run in force (core/e_run_files.h,
  // tRunFiles::PlaceOutput) decides the name: a path whose target is an
  // input's or an earlier output's file of the run takes a number (Path); one
  // that names an input is skipped: the display is told once, and the file
  // takes the writes and commits without touching the disk.
  bool Open(const std::string& aPath);
  // The name the file is written under: the one given to Open, or the
  // number the run gave it there.
  const std::string& Path() const { return fPath; }
  // Makes the file (from its next Open on) keep the name the user gave it
  // (the half-size copy): where the run would number it, it is skipped.
  void KeepsItsName() { fKeepsName = true; }
  bool IsOpen() const { return fFd >= 0 || fSkipped; }
  // Whether this output is skipped: it would replace an input, or it is a
  // dump dropped at the bound.
  bool Skipped() const { return fSkipped; }
  // Makes the file (from its next Open on) a dump file of the image being
  // read: what it takes on disk is charged to the image's dump bound
  // (ChargeDump, core/e_image_state.h). A dump that does not fit, from its
  // start or once it grows past the bound, is dropped: nothing of it stays
  // on disk, it takes the further writes and its commit succeeds as a
  // skipped output's does, and the image counts it as a dump not written.
  void ChargeAsDump() { fDump = true; }
  // Appends bytes; an I/O error throws EInOutError and the file can then only be
  // discarded.
  void Write(std::string_view aText);
  // aText and CR LF.
  void WriteLn(std::string_view aText);
  // Puts the complete file in place of an earlier file of that name. False, with
  // nothing left behind, when any write, the close or the rename failed. Every
  // failure, from Open on, counts once as an output of the run not written.
  bool Commit();
  // Drops the file; an earlier file of that name stays as it was.
  void Discard();
  int LastError() const { return fError; }

 private:
  void Flush();
  // Records a failure (fError holds its code) and counts it for the run once.
  void Fail();
  // Drops a dump at the bound: what was written goes, the rest is skipped.
  void Drop();
  int fFd = -1;
  int fError = 0;
  bool fFailed = false;
  bool fCounted = false;
  bool fSkipped = false;
  bool fDump = false;
  bool fKeepsName = false;
  bool fDropped = false;
  int64_t fBytes = 0;  // written so far (of a dump)
  std::string fPath;
  std::string fTempPath;
  std::string fBuffer;
};

// A named text output file that knows its folder.
class tZqs_File_Obj {
 public:
  // Keeps the name and folder parts of aFileName; an empty folder part becomes the
  // program folder. The file is neither created nor opened.
  explicit tZqs_File_Obj(std::string_view aFileName);
  // Opens the file for writing (an earlier file of the name is replaced when the
  // file is closed). On failure and unless aSilent, shows "Unable to open (write): ".
  bool OpenWrite(bool aSilent);
  // Closes the file when it is open, putting it in place; errors are ignored.
  void CloseFile();
  // Runs aWrite, which writes the open file, and puts the file in place. A
  // failed write (a full disk) ends the writing: the file is not written, its
  // temporary file is removed, and one line names it (as aShownName) and why.
  // False then.
  bool WriteWhole(std::string_view aShownName, const std::function<void()>& aWrite);

  tOutputFile OutFile;
  std::string sFileName;
  std::string sFolder;  // ends in "/" once set
  bool IsOpen = false;
};

// The names in a folder in byte order, without "." and "..", so that walks
// repeat. A folder that cannot be read gives none, and *aError (when given)
// the error code of why; 0 otherwise.
std::vector<std::string> SortedFolderNames(const std::string& aFolder, int* aError = nullptr);

// Whether aDir is an existing directory; a link to one counts (a folder the
// user names may be a link). A folder the program writes into is made sure
// of with MakeRealFolder instead.
bool FolderExists(std::string_view aDir);
// Makes sure aDir is a folder of its own, so that what is written into it
// stays where it is named: 0 when it is a folder and no link to one, or was
// made now (then *aMade is set); else the error code: ELOOP when aDir is a
// symbolic link (never followed), ENOTDIR when it is another kind of file, or
// why it could not be made (one level: its parent must exist). Says nothing.
int MakeRealFolder(const std::string& aDir, bool* aMade = nullptr);
// The reason an error code of the file services gives, for messages:
// the system's text, except "a symbolic link, not followed" for ELOOP.
std::string FileErrorText(int aCode);
// The one line for an output that could not be written: "Not written: " with
// the path and the reason.
std::string NotWrittenText(std::string_view aPath, int aCode);
// aPath when it is an existing folder, else its nearest existing ancestor (the
// root "/" is not tried unless it is aPath), else aDefault.
std::string FindExistingFolder(std::string_view aPath, std::string_view aDefault);
// 0 when aDir is a folder, or was made with every missing folder above it;
// else the error code of the first folder that could not be made (ENOTDIR
// where a file holds its name). Says nothing.
int MakeFolderPath(std::string_view aDir);
// 0 when aDir could be made the current directory, else the error code. The
// current directory is never changed.
int TestChangeDir(std::string_view aDir);
