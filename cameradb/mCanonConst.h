// The Canon camera list unit; its fill and table routines are declared with
// every maker's in cameradb/e_camera_list.h.
#pragma once

extern const char* const kmCanonConstVersion;
