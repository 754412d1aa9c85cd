// The frame shared by the two decoders that take a whole makernote as one
// block (the unknown-makernote dump and the JVC text decoder).
#pragma once
#include <functional>
#include <string>

#include "makernotes/m_common.h"

// Sets the type name and report header, swaps the block in, creates the
// makernote map and the block's own map ("Sub-Dump-" + the parent tag), marks
// the header, adds the Reva Zezo sub-section row, runs aBody (which marks in
// the given map and appends its lines to the out text), reports an exception
// as one "Error Detected = " line with the error dump file, writes the
// ".rMaker" dump in debug mode, restores the bytes, appends the out text to
// the makernote report and returns it.
std::string RunMakernoteBlock(tImageInfo& aInfo, const tDecodeRequest& aReq,
                              const std::function<void(tBufferMarker& aMap, std::string& aOut)>& aBody);
