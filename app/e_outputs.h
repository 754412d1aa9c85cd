// The names of the reports the window writes beside an image (each of the
// image's other outputs is named by tImgData::OutputName).
#pragma once
#include <string>
#include <string_view>

class tImgData;

// The image's path with its extension replaced by aExt; empty without an
// image. That it never names the image itself (an image called "photo.rpt", or
// a link to it) is kept by the run's inputs, which every output file consults
// (core/e_run_files.h): TFormMain::ProcessFile makes the image one of them.
std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt);

// The output of aImage with extension aExt that no other output of the run in
// force may replace: numbered as the image's other outputs are
// (tImgData::OutputName: "x-2.rpt" when a/x.jpg and a/x.nef are read in one
// run), or further when the run has used that name. The name returned counts
// as used. Without a run in force, or when the plain name is one of its
// inputs' names (which no output replaces), it is the plain name. Where its
// target turns out to be a file of the run's, the writer numbers it further.
std::string RunOutputBesideImage(const tImgData& aImage, std::string_view aExt);
