// The names of the files the window writes beside an image (report, hex file,
// tag matrix, object dump, comment hex view).
#pragma once
#include <string>
#include <string_view>

// The image's path with its extension replaced by aExt; empty when that names
// the image file itself (an image called "photo.rpt", or a link to it), so that
// no output is ever written over its input.
std::string OutputBesideImage(const std::string& aImagePath, std::string_view aExt);
