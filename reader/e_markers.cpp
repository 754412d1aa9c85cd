/*
 * Holds the JPEG markers as rows of a tag table and turns a marker code into its description. Rows
 * are keyed by the marker's second byte alone, so the bytes FF DB are looked up as 0xDB. The
 * description search takes its bound from the table and its rows from the array, so the two must
 * go on describing the same data.
 */
#include "reader/e_markers.h"

// The rows are set at compile time, so code that runs during static initialisation can already
// read them. A new row goes in by marker order ahead of the closing one, and the count of 41
// changes here and in the header together. Short names are filled with blanks to six characters.
// 0xC8 and the restart markers 0xD0 to 0xD7 have no row.
constinit tTagRow JpegMarkerRows[41] = {
    {.Tag = 0xC0, .sName = "SOF0  ", .sKey = "Baseline"},
    {.Tag = 0xC1, .sName = "SOF1  ", .sKey = "Extended sequential"},
    {.Tag = 0xC2, .sName = "SOF2  ", .sKey = "Progressive"},
    {.Tag = 0xC3, .sName = "SOF3  ", .sKey = "Lossless"},
    {.Tag = 0xC4, .sName = "DHT   ", .sKey = "Define Huffman table"},
    {.Tag = 0xC5, .sName = "SOF5  ", .sKey = "Differential sequential"},
    {.Tag = 0xC6, .sName = "SOF6  ", .sKey = "Differential progressive"},
    {.Tag = 0xC7, .sName = "SOF7  ", .sKey = "Differential lossless"},
    {.Tag = 0xC9, .sName = "SOF9  ", .sKey = "Extended sequential, arithmetic coding"},
    {.Tag = 0xCA, .sName = "SOF10 ", .sKey = "Progressive, arithmetic coding"},
    {.Tag = 0xCB, .sName = "SOF11 ", .sKey = "Lossless, arithmetic coding"},
    {.Tag = 0xCC, .sName = "DAC   ", .sKey = "Define arithmetic coding conditioning"},
    {.Tag = 0xCD, .sName = "SOF13 ", .sKey = "Differential sequential, arithmetic coding"},
    {.Tag = 0xCE, .sName = "SOF14 ", .sKey = "Differential progressive, arithmetic coding"},
    {.Tag = 0xCF, .sName = "SOF15 ", .sKey = "Differential lossless, arithmetic coding"},
    {.Tag = 0xD8, .sName = "SOI   ", .sKey = "Start of Image"},
    {.Tag = 0xD9, .sName = "EOI   ", .sKey = "End of Image"},
    {.Tag = 0xDA, .sName = "SOS   ", .sKey = "Start of Scan"},
    {.Tag = 0xDB, .sName = "DQT   ", .sKey = "Define quantization table"},
    {.Tag = 0xDC, .sName = "DNL   ", .sKey = "Define number of lines"},
    {.Tag = 0xDD, .sName = "DRI   ", .sKey = "Restart interoperability definition"},
    {.Tag = 0xDE, .sName = "DHP   ", .sKey = "Define hierarchical progression"},
    {.Tag = 0xDF, .sName = "EXP   ", .sKey = "Expand reference component"},
    {.Tag = 0xE0, .sName = "APP0  ", .sKey = "JPG marker"},
    {.Tag = 0xE1, .sName = "APP1  ", .sKey = "EXIF Data"},
    {.Tag = 0xE2, .sName = "APP2  ", .sKey = "EXIF Extended Data"},
    {.Tag = 0xE3, .sName = "APP3  ", .sKey = "Kodak meta IDF"},
    {.Tag = 0xE4, .sName = "APP4  ", .sKey = "Unknown"},
    {.Tag = 0xE5, .sName = "APP5  ", .sKey = "Unknown"},
    {.Tag = 0xE6, .sName = "APP6  ", .sKey = "Unknown"},
    {.Tag = 0xE7, .sName = "APP7  ", .sKey = "Unknown"},
    {.Tag = 0xE8, .sName = "APP8  ", .sKey = "Unknown"},
    {.Tag = 0xE9, .sName = "APP9  ", .sKey = "Unknown"},
    {.Tag = 0xEA, .sName = "APP10 ", .sKey = "Unicode Comment"},
    {.Tag = 0xEB, .sName = "APP11 ", .sKey = "Unknown"},
    {.Tag = 0xEC, .sName = "APP12 ", .sKey = "Miscellaneous Apllication Data"},
    {.Tag = 0xED, .sName = "APP13 ", .sKey = "IPTC data"},
    {.Tag = 0xEE, .sName = "APP14 ", .sKey = "Adobe Photoshop data"},
    {.Tag = 0xEF, .sName = "APP15 ", .sKey = "Graphic Converter"},
    {.Tag = 0xFE, .sName = "COM   ", .sKey = "Comment"},
    {.Tag = TagEndOfTable, .sName = "???   ", .sKey = "Unknown"},
};

constinit tTagTable JpegMarkerTable = MakeTagTable("JpegMarkers", JpegMarkerRows);

// LastIndex is inclusive, so the closing row is compared too. 0xDB gives "Define quantization
// table", while 0xD0 matches no row and falls through to the last line.
std::string JpegMarkerDescription(int32_t aMarker) {
  for (int32_t i = 0; i <= JpegMarkerTable.LastIndex; ++i)
    if (JpegMarkerRows[i].Tag == aMarker) return JpegMarkerRows[i].sKey;
  // The same text stands in listed rows such as APP4, so this result does not tell a caller that
  // the marker is missing from the table.
  return "Unknown";
}
