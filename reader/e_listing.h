// The object listing of a result array, written to a section-objects dump.
#pragma once
#include <cstdint>

class tResultTagArray;
class tZqs_File_Obj;

// In debug mode, writes aArray's entries grouped by section code, in the
// layout of aMode (1: fixed columns, 2: HTML table rows); the camera column is
// the make and model of the image being read. Other modes write nothing.
void WriteTagTable(const tResultTagArray& aArray, tZqs_File_Obj& aFile, uint8_t aMode);
