// The names of the files the window writes beside an image (report, hex file,
// tag matrix, object dump, comment hex view).
#pragma once
#include <string>
#include <string_view>

// The image's path with its extension replaced by aExt; empty without an
// image. That it never names the image itself (an image called "photo.rpt", or
// a link to it) is kept by the run's inputs, which every output file consults
// (core/e_run_files.h): TFormMain::ProcessFile makes the image one of them.
std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt);

// OutputBesideImage for an output that no other output of the run in force
// may replace: a name the run has already written gets a number ("x-2.rpt"
// when a/x.jpg and a/x.nef are read in one run). The name returned counts as
// used. Without a run in force, or when the plain name is one of its inputs
// (which no output replaces), it is the plain name.
std::string RunOutputBesideImage(const std::string& aImagePath, std::string_view aExt);
