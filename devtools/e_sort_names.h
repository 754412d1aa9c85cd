// The names of the download sort test: a camera's make and model become a
// display maker, a camera key (where the camera database knows the camera)
// and the name of the folder that receives its files; and the two text
// routines that build the new file names.
#pragma once
#include <string>
#include <string_view>

// The three texts the normalisation reads and writes; they keep their values
// between files and runs.
extern std::string SortMaker;   // display maker
extern std::string SortModel;   // model as found, then the camera key or prefixed model
extern std::string SortFolder;  // folder below the download folder

// SortMaker := aMaker, or aModel when aMaker is empty; SortModel := aModel.
void SetMakerModel(std::string_view sMaker, std::string_view sModel);
// As SetMakerModel, and SortFolder := sFolder, or sModel when sFolder is blank.
void SetMakerModelFolder(std::string_view sMaker, std::string_view sModel,
                         std::string_view sFolder);
// Recognises SortMaker (or, failing that, SortModel in six camera lists);
// true when it did. The camera lists it asks are built on first use.
bool NormaliseMakerModel();

// The text made safe as part of a file name: every character outside
// letters, digits and "." becomes "-" (control bytes included), no "..", no
// "--", no leading "-" or ".", no trailing "-", "." or "_".
std::string SanitizeFileName(std::string_view sName);
// SanitizeFileName, except that a name whose stem (FileExtStart) holds no
// ASCII letter or digit keeps its extension: ".jpg" (all extension, what is
// left of a name that held nothing but the camera), "..jpg", "_.jpg" and
// "\xC3\xA9.jpg" all give ".jpg", where SanitizeFileName would drop the dot.
std::string SanitizedKeepingExtension(std::string_view sName);
// sName (sanitised, keeping its extension) without the sanitised model and
// then maker, found in any letter case, and without one leading "-" after that.
std::string RemoveMakerModelFromName(std::string_view sName, std::string_view sMaker,
                                     std::string_view sModel);
