// Version text of the Vodafone camera list unit.
#pragma once

extern const char* const kmVodafoneVersion;
