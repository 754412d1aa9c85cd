// Version text of the Motorola camera list unit.
#pragma once

extern const char* const kmMotorolaVersion;
