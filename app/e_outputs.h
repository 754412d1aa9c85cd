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
