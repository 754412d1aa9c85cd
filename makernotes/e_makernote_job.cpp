#include "reader/e_imageinfo.h"

// Makernote identification and decoding arrive with the makernote framework;
// until then a queued makernote produces no block.
bool RunMakernoteJob(tImageInfo&) { return false; }
