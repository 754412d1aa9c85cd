/*
 * Holds the fixed list of tag-table pages and hands it out with its missing texts filled in. Each
 * entry joins a maker and type to the tag table it documents; type pages also point to a maker
 * record with the procedures for description and camera rows, and sub-table pages point to the
 * parent table. On its first call HtmlPageList copies the list, makes the texts an entry leaves
 * empty and keeps them, so later calls return the same span. SubPageTag reads the tag number out
 * of a sub-page's type text, which is how a parent row finds its page.
 */
#include "devtools/e_page_list.h"

#include <deque>
#include <vector>

#include "devtools/e_page_texts.h"

#include "cameradb/e_camera_list.h"
#include "makers/mAgfa.h"
#include "makers/mBenQ.h"
#include "makers/mCanon.h"
#include "makers/mCanon0x0001.h"
#include "makers/mCanon0x0004.h"
#include "makers/mCanon0x000a.h"
#include "makers/mCanon0x000d.h"
#include "makers/mCanon0x000f.h"
#include "makers/mCanon0x0012.h"
#include "makers/mCanon0x4001.h"
#include "makers/mCasio.h"
#include "makers/mDoCoMo.h"
#include "makers/mEpson.h"
#include "makers/mFujiFilm.h"
#include "makers/mHP.h"
#include "makers/mJvc.h"
#include "makers/mKddi.h"
#include "makers/mKodak.h"
#include "makers/mKyocera.h"
#include "makers/mLeica.h"
#include "makers/mMedion.h"
#include "makers/mMinolta.h"
#include "makers/mNikon.h"
#include "makers/mNokia.h"
#include "makers/mOlympus.h"
#include "makers/mPanasonic.h"
#include "makers/mPentax.h"
#include "makers/mPentax0x02xx.h"
#include "makers/mPolaroid.h"
#include "makers/mRicoh.h"
#include "makers/mRim.h"
#include "makers/mSamsung.h"
#include "makers/mSanyo.h"
#include "makers/mSigma.h"
#include "makers/mSony.h"
#include "makers/mSyntek.h"
#include "makers/mToshiba.h"
#include "makers/mUnknown.h"
#include "makers/mVivitar.h"
#include "reader/Gps.h"
#include "segments/PrintIM.h"

namespace {

// These records hold the name, the type description procedure and the camera table procedure, in
// that order. Both procedures are called with a type number and a string, so keep the order when
// adding one. Agfa shows how a page's table is chosen apart from the maker: types 1 to 3 document
// the Olympus table, type 4 a BenQ table, type 5 an HP table, and type 10 its own.
constexpr tMakerDoc kDocAgfa{"Agfa", MakeAgfaMakernoteTypeHtml, MakeAgfaCameraTableHtml};
// Used by the single page for type 0, which has no known tags and documents the end-row table. The
// description and the camera rows are then what tells this page from others on that table.
constexpr tMakerDoc kDocApple{"Apple", MakeAppleMakernoteTypeHtml, MakeAppleCameraTableHtml};
// BenQ serves numbers with gaps: after 8 comes 10, and after 13 come 20, 30 and 99. Types 2, 8 and
// 10 have tables of their own, 11 and 12 take the Olympus table and 13 the Pentax type 3 table.
// The remaining types document the end-row table. TypeNr selects the text, so it has to match the
// number in the entry's Type.
constexpr tMakerDoc kDocBenQ{"BenQ", MakeBenQMakernoteTypeHtml, MakeBenQCameraTableHtml};
// Reached from the pages for types 0 and 1. The many Canon tag pages are sub-tables without a Doc,
// so they show neither a type description nor camera rows; they hang on TagTable_Canon_1 through
// Parent instead.
constexpr tMakerDoc kDocCanon{"Canon", MakeCanonMakernoteTypeHtml, MakeCanonCameraTableHtml};
// Types 1, 10 and 11 have tables of their own and type 2 documents the Pentax type 3 table. The
// Casio type 10 table is used once more, by Medion type 20, so a change to its rows shows on both
// makers' pages.
constexpr tMakerDoc kDocCasio{"Casio", MakeCasioMakernoteTypeHtml, MakeCasioCameraTableHtml};
// Type 1 is the one DoCoMo page with a table of known tags. Types 0, 10, 20 and 99 share the
// end-row table and differ by what these two procedures return for their numbers.
constexpr tMakerDoc kDocDoCoMo{"DoCoMo", MakeDoCoMoMakernoteTypeHtml, MakeDoCoMoCameraTableHtml};
// Serves types 0 and 1. Type 1 documents TagTable_Epson_1 and not the Olympus table, although the
// shared Olympus wording further down names Epson among its users.
constexpr tMakerDoc kDocEpson{"Epson", MakeEpsonMakernoteTypeHtml, MakeEpsonCameraTableHtml};
// The name is spelled "Fujifilm", as in the list entries, while the procedures are spelled
// FujiFilm. The type 1 table behind these pages is also documented by Leica type 4 and Sharp type
// 10, so its rows have to make sense under three makers.
constexpr tMakerDoc kDocFujiFilm{"Fujifilm", MakeFujiFilmMakernoteTypeHtml,
                                 MakeFujiFilmCameraTableHtml};
// Type 1 documents the Vivitar type 1 table and type 3 the Kodak type 2 table; 2, 4, 6, 7 and 9
// have HP tables. The entries run 81, 82, 83, 89, 9, 10, 99, and since the list order is the
// writing order, that is also the order in which the files are made.
constexpr tMakerDoc kDocHP{"HP", MakeHPMakernoteTypeHtml, MakeHPCameraTableHtml};
// One page, type 0, on the end-row table. The list spells the maker "Htc" while the identifier
// page shows "HTC"; the two texts are used apart, one for page names and one for anchors, so they
// need not agree.
constexpr tMakerDoc kDocHtc{"Htc", MakeHtcMakernoteTypeHtml, MakeHtcCameraTableHtml};
// Types 1 and 2 each document a table of their own and type 0 the end-row table. Adding a type
// takes a new entry with its TypeNr, as the record itself holds no list of types.
constexpr tMakerDoc kDocJvc{"Jvc", MakeJvcMakernoteTypeHtml, MakeJvcCameraTableHtml};
// Types 1 and 2 have their own tables, while 0 and 3 document the end-row table. The number alone
// does not tell whether a type has known tags; the Table of the entry decides it.
constexpr tMakerDoc kDocKddi{"Kddi", MakeKddiMakernoteTypeHtml, MakeKddiCameraTableHtml};
// Types 1 to 9, 12 and 13 have Kodak tables, and type 11 documents the Pentax type 3 table. Type 8
// has a sub-table page as well, whose Maker is "Kodak-8" and whose Type is the bare "0xfc00"
// without the usual "tag" in front; SubPageTag still reads it, as it looks for "0x" and not for a
// prefix.
constexpr tMakerDoc kDocKodak{"Kodak", MakeKodakMakernoteTypeHtml, MakeKodakCameraTableHtml};
// Type 1 has a table of its own; 0, 2 and 3 document the end-row table. With one record for the
// four pages, a change in either procedure reaches all of them at once.
constexpr tMakerDoc kDocKyocera{"Kyocera", MakeKyoceraMakernoteTypeHtml,
                                MakeKyoceraCameraTableHtml};
// Types 1 and 2 have Leica tables, type 3 documents the Panasonic type 1 table and type 4 the
// Fujifilm type 1 table. Because sub-pages are tied to a parent table and not to a maker, the
// Panasonic-1 sub-pages are registered under the very table that Leica type 3 shows.
constexpr tMakerDoc kDocLeica{"Leica", MakeLeicaMakernoteTypeHtml, MakeLeicaCameraTableHtml};
// Type 1 documents the Olympus table without naming the shared texts, so its wording is made when
// the list is filled. Types 0, 10, 20, 30 and 99 document the end-row table.
constexpr tMakerDoc kDocLG{"LG", MakeLGMakernoteTypeHtml, MakeLGCameraTableHtml};
// Mostly a user of other makers' tables: type 2 and 10 take BenQ tables, 3 an HP one, 20 a Casio
// one, 24 a Polaroid one and 50 the Olympus one. Types 40 and 70 have Medion tables. Check these
// pages whenever one of the borrowed tables changes.
constexpr tMakerDoc kDocMedion{"Medion", MakeMedionMakernoteTypeHtml, MakeMedionCameraTableHtml};
// Types 7 and 8 both document TagTable_Minolta_8. The three Minolta tag pages name that table as
// Parent, so they are registered once and apply to whichever page shows the table, not to type 8
// alone.
constexpr tMakerDoc kDocMinolta{"Minolta", MakeMinoltaMakernoteTypeHtml,
                                MakeMinoltaCameraTableHtml};
// Types 2 and 3 share TagTable_Nikon_2, while type 1 has a table of its own. The sub-pages carry
// the maker text "Nikon-2", which names the table they belong to; their Parent is that same table,
// so they belong to type 3 as well.
constexpr tMakerDoc kDocNikon{"Nikon", MakeNikonMakernoteTypeHtml, MakeNikonCameraTableHtml};
// Type 0 documents NoKnownTagsTable where comparable pages take TagTable_Unknown_1, and type 99
// has a table with its own name. So 99 does not mean a type without known tags for every maker.
constexpr tMakerDoc kDocNokia{"Nokia", MakeNokiaMakernoteTypeHtml, MakeNokiaCameraTableHtml};
// Serves one page, type 0. This maker also has camera rows on the camera information page, but no
// row in the catalogue behind the identifier page, so this entry is where its type description
// gets written.
constexpr tMakerDoc kDocNoritsu{"Noritsu", MakeNoritsuMakernoteTypeHtml,
                                MakeNoritsuCameraTableHtml};
// Types 1 and 2 share TagTable_Olympus_1, the table that pages of several other makers document
// too. The Olympus tag pages name it as Parent, so they are registered for each of those pages at
// once. The page for tag 0x4000 exists but documents the end-row table.
constexpr tMakerDoc kDocOlympus{"Olympus", MakeOlympusMakernoteTypeHtml,
                                MakeOlympusCameraTableHtml};
// Types 3 and 10 document the Samsung type 2 table, 1 and 2 have their own, and 0 and 99 the
// end-row table. The two sub-pages belong to the type 1 table and carry "Panasonic-1" as their
// maker text.
constexpr tMakerDoc kDocPanasonic{"Panasonic", MakePanasonicMakernoteTypeHtml,
                                  MakePanasonicCameraTableHtml};
// Types 3 and 10 share the Pentax type 3 table, the parent of most Pentax-3 sub-pages. Types 1, 2,
// 20, 21 and 22 document tables of other makers, and type 4 has its own. The pages for 0x022a and
// its data point to each other with file names written out in SeeAlsoPage, so a change to the
// Maker or Type of one has to be followed in the other.
constexpr tMakerDoc kDocPentax{"Pentax", MakePentaxMakernoteTypeHtml, MakePentaxCameraTableHtml};
// One page, type 0, on the end-row table. No intro or found-values text is fixed for it, so both
// are asked for when the list is filled.
constexpr tMakerDoc kDocPhaseOne{"PhaseOne", MakePhaseOneMakernoteTypeHtml,
                                 MakePhaseOneCameraTableHtml};
// Type 3 documents the Vivitar type 3 table; 0, 30 and 99 the end-row table; the others have
// Polaroid tables. Of these, the type 22 table is shown again by Pentax type 22 and Ricoh type 12
// with one shared wording, and the type 24 table by Medion type 24.
constexpr tMakerDoc kDocPolaroid{"Polaroid", MakePolaroidMakernoteTypeHtml,
                                 MakePolaroidCameraTableHtml};
// Type 3 and 10 have Ricoh tables, type 1 documents the Olympus table and type 12 the Polaroid
// type 22 table. The sub-pages 0x1001 and 0x2001 belong to the type 3 table. They come after type
// 99 in the list; their place affects the writing order, not the links, which are collected before
// any page is written.
constexpr tMakerDoc kDocRicoh{"Ricoh", MakeRicohMakernoteTypeHtml, MakeRicohCameraTableHtml};
// Type 1 has a table of its own, while 0 and 99 document the end-row table. Both numbers are
// passed to these procedures all the same, so they have to produce a text for each.
constexpr tMakerDoc kDocRim{"Rim", MakeRimMakernoteTypeHtml, MakeRimCameraTableHtml};
// The longest run of types here. Some share a table within the maker: 2 and 6 take the type 2
// table, 21 and 22 the type 21 table. Others borrow: 3 from Pentax, 5 from Vivitar and 80 from
// Sony. Type 99 has its own table, and 0 and 98 document the end-row table.
constexpr tMakerDoc kDocSamsung{"Samsung", MakeSamsungMakernoteTypeHtml,
                                MakeSamsungCameraTableHtml};
// Type 1 documents a Sanyo table and type 0 the end-row table. Neither entry fixes a text, so the
// wording of both pages comes from the filling step.
constexpr tMakerDoc kDocSanyo{"Sanyo", MakeSanyoMakernoteTypeHtml, MakeSanyoCameraTableHtml};
// Types 0 to 3 document the end-row table, and type 10 is the one Sharp page with known tags,
// taken from the Fujifilm type 1 table. There is no Sharp table to edit: a change for type 10 is a
// change to the Fujifilm page too.
constexpr tMakerDoc kDocSharp{"Sharp", MakeSharpMakernoteTypeHtml, MakeSharpCameraTableHtml};
// Types 1, 2 and 3 all document TagTable_Sigma_1, so their tag rows are the same and the
// description and camera rows carry the difference. There is no type 0 entry.
constexpr tMakerDoc kDocSigma{"Sigma", MakeSigmaMakernoteTypeHtml, MakeSigmaCameraTableHtml};
// Types 2 and 3 document the Olympus table; 1 and 6 to 9 have Sony tables. The type 8 table is
// also shown by Samsung type 80. The two Sony tag pages belong to the type 1 table, and the one
// for 0xb028 documents the end-row table.
constexpr tMakerDoc kDocSony{"Sony", MakeSonyMakernoteTypeHtml, MakeSonyCameraTableHtml};
// One page, type 1, with a table of its own. The numbering starts at 1 here, so code that walks
// types must take them from the entries and not assume that 0 exists.
constexpr tMakerDoc kDocSyntek{"Syntek", MakeSyntekMakernoteTypeHtml, MakeSyntekCameraTableHtml};
// Types 1 to 7 and 9 each have their own table; there is no type 8 entry. Type 0 documents the
// end-row table.
constexpr tMakerDoc kDocToshiba{"Toshiba", MakeToshibaMakernoteTypeHtml,
                                MakeToshibaCameraTableHtml};
// Types 1, 2, 4 and 5 share TagTable_Vivitar_1, and 3, 6 and 9 have tables of their own. Four of
// the sub-pages show Olympus sub-tables but name the Vivitar table as Parent. That gives the same
// rows a second page under this maker, and the link from a Vivitar row leads there and not to the
// Olympus page.
constexpr tMakerDoc kDocVivitar{"Vivitar", MakeVivitarMakernoteTypeHtml,
                                MakeVivitarCameraTableHtml};

// Texts of the pages of types that several makers share: one table, one wording.
constexpr std::string_view kOlympus1UsersIntro =
    "This tags are used by Agfa-1, Agfa-2, Agfa-3, BenQ-11, BenQ-12, Epson, Konica, LG-1, Medion-50, "
    "Minolta, Olumpus-1, Olympus-2, Pentax-2, Ricoh-1 Sony-2, Sony-3  and Vivitar-2";
// An HTML fragment, not plain text, so the link in it has to stay well formed. The three Agfa
// entries for types 1 to 3 name this pair; the other pages on the same table leave both fields
// empty and get made texts instead.
constexpr std::string_view kOlympus1UsersFound =
    "For Agfa-1, Agfa-2, Agfa-3, BenQ-11, BenQ-12, Epson, Konica, LG-1, Medion-50, Minolta, Olumpus-1, "
    "Olympus-2, Pentax-2, Ricoh-1 Sony-2, Sony-3  and Vivitar-2 see "
    "<a href=\"olympus/olympus-1-0x####.html\">found values</a>";
// Used by the Pentax type 22, Polaroid type 22 and Ricoh type 12 entries, which all document the
// Polaroid type 22 table. A further page on that table should name both constants, and its type
// should be added to their wording.
constexpr std::string_view kPolaroid22UsersIntro =
    "Polaroid-type-22, Pentax-type-22, Ricoh-type-12 makernote text dump";
// Goes with the intro above: the three entries set both, so neither text is made for them. It is
// HTML with a link, like the other found-values texts.
constexpr std::string_view kPolaroid22UsersFound =
    "For Pentax-type-22, Polaroid-type-22 and Ricoh-type-12 see "
    "<a href=\"polaroid/polaroid-22-0x####.html\">found values</a>";

// Pages of types without a makernote or of a format without known tags
// document the one-row table that holds only its end row.
// clang-format off
constinit const tPageEntry kFixedPages[] = {
    {.Kind = tPageKind::General, .Maker = "GPS", .Type = "tag-info", .Table = &GpsTable, .FoundValues = "For GPS see <a href=\"gps/exif-ifd-gps-0x####.html\">found values</a>"},
    {.Kind = tPageKind::General, .Maker = "PrintIM", .Type = "tag-info", .Table = &PimInfoTable,
     .IntroRef = &kPimInfoTableTitle,
     .FoundValues = "For PrintIM information see <a href=\"printim/printim-0x####.html\">found values</a>"},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type1", .Doc = &kDocAgfa, .TypeNr = 1, .Table = &TagTable_Olympus_1, .Intro = kOlympus1UsersIntro, .FoundValues = kOlympus1UsersFound},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type2", .Doc = &kDocAgfa, .TypeNr = 2, .Table = &TagTable_Olympus_1, .Intro = kOlympus1UsersIntro, .FoundValues = kOlympus1UsersFound},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type3", .Doc = &kDocAgfa, .TypeNr = 3, .Table = &TagTable_Olympus_1, .Intro = kOlympus1UsersIntro, .FoundValues = kOlympus1UsersFound},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type4", .Doc = &kDocAgfa, .TypeNr = 4, .Table = &TagTable_BenQ_10},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type5", .Doc = &kDocAgfa, .TypeNr = 5, .Table = &TagTable_Hp_2},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type10", .Doc = &kDocAgfa, .TypeNr = 10,
     .Table = &TagTable_Agfa_10, .Intro = "Agfa type-10 makernote text dump",
     .FoundValues = "For Agfa-type-10 see <a href=\"agfa-10/agfa-10-0x####.html\">found values</a>"},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type20", .Doc = &kDocAgfa, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type30", .Doc = &kDocAgfa, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type40", .Doc = &kDocAgfa, .TypeNr = 40, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Agfa", .Type = "type99", .Doc = &kDocAgfa, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Apple", .Type = "type0", .Doc = &kDocApple, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type0", .Doc = &kDocBenQ, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type1", .Doc = &kDocBenQ, .TypeNr = 1, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type2", .Doc = &kDocBenQ, .TypeNr = 2, .Table = &TagTable_BenQ_2},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type3", .Doc = &kDocBenQ, .TypeNr = 3, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type4", .Doc = &kDocBenQ, .TypeNr = 4, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type5", .Doc = &kDocBenQ, .TypeNr = 5, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type6", .Doc = &kDocBenQ, .TypeNr = 6, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type7", .Doc = &kDocBenQ, .TypeNr = 7, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type8", .Doc = &kDocBenQ, .TypeNr = 8, .Table = &TagTable_BenQ_8},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type10", .Doc = &kDocBenQ, .TypeNr = 10, .Table = &TagTable_BenQ_10},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type11", .Doc = &kDocBenQ, .TypeNr = 11, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type12", .Doc = &kDocBenQ, .TypeNr = 12, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type13", .Doc = &kDocBenQ, .TypeNr = 13, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type20", .Doc = &kDocBenQ, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type30", .Doc = &kDocBenQ, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "BenQ", .Type = "type99", .Doc = &kDocBenQ, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Canon", .Type = "type0", .Doc = &kDocCanon, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Canon", .Type = "type1", .Doc = &kDocCanon, .TypeNr = 1, .Table = &TagTable_Canon_1,
     .FoundValues = "For Canon-type-1 see <a href=\"canon/canon-0x####.html\">found values</a>"},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0001", .Table = &TagTable_Canon_0x0001,
     .Parent = &TagTable_Canon_1, .Intro = "Canon Makernote tag 1 CameraSettings-datadump",
     .FoundValues = "For Canon-type-1 see <a href=\"canon/canon-0x0001-####.html\">found values</a>"},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0002", .Table = &TagTable_Canon_0x0002, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0003", .Table = &TagTable_Canon_0x0003, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0004", .Table = &TagTable_Canon_0x0004, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0005", .Table = &TagTable_Canon_0x0005, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000a", .Table = &TagTable_Canon_0x000a, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-1", .Table = &TagTable_Canon_0x000d_1, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-2", .Table = &TagTable_Canon_0x000d_2, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-3", .Table = &TagTable_Canon_0x000d_3, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-4", .Table = &TagTable_Canon_0x000d_4, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-5", .Table = &TagTable_Canon_0x000d_5, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-5DmkII", .Table = &TagTable_Canon_0x000d_5DmkII, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-6", .Table = &TagTable_Canon_0x000d_6, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-7", .Table = &TagTable_Canon_0x000d_7, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-8", .Table = &TagTable_Canon_0x000d_8, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000d-x", .Table = &TagTable_Canon_0x000d_x, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-1D", .Table = &TagTable_Canon_0x000f_1D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-5D", .Table = &TagTable_Canon_0x000f_5D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-10D", .Table = &TagTable_Canon_0x000f_10D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-20D", .Table = &TagTable_Canon_0x000f_20D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-30D", .Table = &TagTable_Canon_0x000f_30D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-350D", .Table = &TagTable_Canon_0x000f_350D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-400D", .Table = &TagTable_Canon_0x000f_400D, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-D30", .Table = &TagTable_Canon_0x000f_D30, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x000f-x", .Table = &TagTable_Canon_0x000f_x, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0012", .Table = &TagTable_Canon_0x0012, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0013", .Table = &TagTable_Canon_0x0013, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0016", .Table = &TagTable_Canon_0x0016, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x001d", .Table = &TagTable_Canon_0x001d, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0024", .Table = &TagTable_Canon_0x0024, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0025", .Table = &TagTable_Canon_0x0025, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0026", .Table = &TagTable_Canon_0x0026, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0091", .Table = &TagTable_Canon_0x0091, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0092", .Table = &TagTable_Canon_0x0092, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0093", .Table = &TagTable_Canon_0x0093, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x0099", .Table = &TagTable_Canon_0x0099, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x009a", .Table = &TagTable_Canon_0x009a, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00a0", .Table = &TagTable_Canon_0x00a0, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00a9", .Table = &TagTable_Canon_0x00a9, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00aa", .Table = &TagTable_Canon_0x00aa, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00b0", .Table = &TagTable_Canon_0x00b0, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00b1", .Table = &TagTable_Canon_0x00b1, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00b6", .Table = &TagTable_Canon_0x00b6, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x00e0", .Table = &TagTable_Canon_0x00e0, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4001-1", .Table = &TagTable_Canon_0x4001_1, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4001-2", .Table = &TagTable_Canon_0x4001_2, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4001-3", .Table = &TagTable_Canon_0x4001_3, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4001-4", .Table = &TagTable_Canon_0x4001_4, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4001-x", .Table = &TagTable_Canon_0x4001_x, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4002", .Table = &TagTable_Canon_0x4002, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4003", .Table = &TagTable_Canon_0x4003, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4004", .Table = &TagTable_Canon_0x4004, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::SubTable, .Maker = "Canon", .Type = "tag0x4011", .Table = &TagTable_Canon_0x4011, .Parent = &TagTable_Canon_1},
    {.Kind = tPageKind::MakerType, .Maker = "Casio", .Type = "type1", .Doc = &kDocCasio, .TypeNr = 1, .Table = &TagTable_Casio_1},
    {.Kind = tPageKind::MakerType, .Maker = "Casio", .Type = "type2", .Doc = &kDocCasio, .TypeNr = 2, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "Casio", .Type = "type10", .Doc = &kDocCasio, .TypeNr = 10, .Table = &TagTable_Casio_10},
    {.Kind = tPageKind::MakerType, .Maker = "Casio", .Type = "type11", .Doc = &kDocCasio, .TypeNr = 11, .Table = &TagTable_Casio_11},
    {.Kind = tPageKind::MakerType, .Maker = "DoCoMo", .Type = "type0", .Doc = &kDocDoCoMo, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "DoCoMo", .Type = "type1", .Doc = &kDocDoCoMo, .TypeNr = 1, .Table = &TagTable_DoCoMo_1},
    {.Kind = tPageKind::MakerType, .Maker = "DoCoMo", .Type = "type10", .Doc = &kDocDoCoMo, .TypeNr = 10, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "DoCoMo", .Type = "type20", .Doc = &kDocDoCoMo, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "DoCoMo", .Type = "type99", .Doc = &kDocDoCoMo, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Epson", .Type = "type0", .Doc = &kDocEpson, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Epson", .Type = "type1", .Doc = &kDocEpson, .TypeNr = 1, .Table = &TagTable_Epson_1},
    {.Kind = tPageKind::MakerType, .Maker = "Fujifilm", .Type = "type0", .Doc = &kDocFujiFilm, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Fujifilm", .Type = "type1", .Doc = &kDocFujiFilm, .TypeNr = 1, .Table = &TagTable_Fujifilm_1},
    {.Kind = tPageKind::MakerType, .Maker = "Fujifilm", .Type = "type99", .Doc = &kDocFujiFilm, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type0", .Doc = &kDocHP, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type1", .Doc = &kDocHP, .TypeNr = 1, .Table = &TagTable_Vivitar_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type2", .Doc = &kDocHP, .TypeNr = 2, .Table = &TagTable_Hp_2},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type3", .Doc = &kDocHP, .TypeNr = 3, .Table = &TagTable_Kodak_2},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type4", .Doc = &kDocHP, .TypeNr = 4, .Table = &TagTable_Hp_4},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type6", .Doc = &kDocHP, .TypeNr = 6, .Table = &TagTable_Hp_6},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type7", .Doc = &kDocHP, .TypeNr = 7, .Table = &TagTable_Hp_7},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type81", .Doc = &kDocHP, .TypeNr = 81, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type82", .Doc = &kDocHP, .TypeNr = 82, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type83", .Doc = &kDocHP, .TypeNr = 83, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type89", .Doc = &kDocHP, .TypeNr = 89, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type9", .Doc = &kDocHP, .TypeNr = 9, .Table = &TagTable_Hp_9},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type10", .Doc = &kDocHP, .TypeNr = 10, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "HP", .Type = "type99", .Doc = &kDocHP, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Htc", .Type = "type0", .Doc = &kDocHtc, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Jvc", .Type = "type0", .Doc = &kDocJvc, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Jvc", .Type = "type1", .Doc = &kDocJvc, .TypeNr = 1, .Table = &TagTable_Jvc_1},
    {.Kind = tPageKind::MakerType, .Maker = "Jvc", .Type = "type2", .Doc = &kDocJvc, .TypeNr = 2, .Table = &TagTable_Jvc_2},
    {.Kind = tPageKind::MakerType, .Maker = "Kddi", .Type = "type0", .Doc = &kDocKddi, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kddi", .Type = "type1", .Doc = &kDocKddi, .TypeNr = 1, .Table = &TagTable_Kddi_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kddi", .Type = "type2", .Doc = &kDocKddi, .TypeNr = 2, .Table = &TagTable_Kddi_2},
    {.Kind = tPageKind::MakerType, .Maker = "Kddi", .Type = "type3", .Doc = &kDocKddi, .TypeNr = 3, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type0", .Doc = &kDocKodak, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type1", .Doc = &kDocKodak, .TypeNr = 1, .Table = &TagTable_Kodak_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type2", .Doc = &kDocKodak, .TypeNr = 2, .Table = &TagTable_Kodak_2},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type3", .Doc = &kDocKodak, .TypeNr = 3, .Table = &TagTable_Kodak_3},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type4", .Doc = &kDocKodak, .TypeNr = 4, .Table = &TagTable_Kodak_4},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type5", .Doc = &kDocKodak, .TypeNr = 5, .Table = &TagTable_Kodak_5},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type6", .Doc = &kDocKodak, .TypeNr = 6, .Table = &TagTable_Kodak_6},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type7", .Doc = &kDocKodak, .TypeNr = 7, .Table = &TagTable_Kodak_7},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type8", .Doc = &kDocKodak, .TypeNr = 8, .Table = &TagTable_Kodak_8},
    {.Kind = tPageKind::SubTable, .Maker = "Kodak-8", .Type = "0xfc00", .Table = &TagTable_Kodak_8_0xfc00,
     .Parent = &TagTable_Kodak_8, .Intro = "Unkown IFD Kodak type-8  tag 0xfc00",
     .FoundValues = "For Kodak-type-8 see <a href=\"kodak-8/kodak-8-0xfc00-####.html\">found values</a>"},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type9", .Doc = &kDocKodak, .TypeNr = 9, .Table = &TagTable_Kodak_9},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type11", .Doc = &kDocKodak, .TypeNr = 11, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type12", .Doc = &kDocKodak, .TypeNr = 12, .Table = &TagTable_Kodak_12},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type13", .Doc = &kDocKodak, .TypeNr = 13, .Table = &TagTable_Kodak_13},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type20", .Doc = &kDocKodak, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kodak", .Type = "type21", .Doc = &kDocKodak, .TypeNr = 21, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kyocera", .Type = "type0", .Doc = &kDocKyocera, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kyocera", .Type = "type1", .Doc = &kDocKyocera, .TypeNr = 1, .Table = &TagTable_Kyocera_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kyocera", .Type = "type2", .Doc = &kDocKyocera, .TypeNr = 2, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Kyocera", .Type = "type3", .Doc = &kDocKyocera, .TypeNr = 3, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Leica", .Type = "type0", .Doc = &kDocLeica, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Leica", .Type = "type1", .Doc = &kDocLeica, .TypeNr = 1, .Table = &TagTable_Leica_1},
    {.Kind = tPageKind::MakerType, .Maker = "Leica", .Type = "type2", .Doc = &kDocLeica, .TypeNr = 2, .Table = &TagTable_Leica_2},
    {.Kind = tPageKind::MakerType, .Maker = "Leica", .Type = "type3", .Doc = &kDocLeica, .TypeNr = 3, .Table = &TagTable_Panasonic_1},
    {.Kind = tPageKind::MakerType, .Maker = "Leica", .Type = "type4", .Doc = &kDocLeica, .TypeNr = 4, .Table = &TagTable_Fujifilm_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type0", .Doc = &kDocLG, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type1", .Doc = &kDocLG, .TypeNr = 1, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type10", .Doc = &kDocLG, .TypeNr = 10, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type20", .Doc = &kDocLG, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type30", .Doc = &kDocLG, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "LG", .Type = "type99", .Doc = &kDocLG, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type0", .Doc = &kDocMedion, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type2", .Doc = &kDocMedion, .TypeNr = 2, .Table = &TagTable_BenQ_2},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type3", .Doc = &kDocMedion, .TypeNr = 3, .Table = &TagTable_Hp_2},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type10", .Doc = &kDocMedion, .TypeNr = 10, .Table = &TagTable_BenQ_10},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type20", .Doc = &kDocMedion, .TypeNr = 20, .Table = &TagTable_Casio_10},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type24", .Doc = &kDocMedion, .TypeNr = 24, .Table = &TagTable_Polaroid_24},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type30", .Doc = &kDocMedion, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type40", .Doc = &kDocMedion, .TypeNr = 40, .Table = &TagTable_Medion_40},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type50", .Doc = &kDocMedion, .TypeNr = 50, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type70", .Doc = &kDocMedion, .TypeNr = 70, .Table = &TagTable_Medion_70},
    {.Kind = tPageKind::MakerType, .Maker = "Medion", .Type = "type99", .Doc = &kDocMedion, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Minolta", .Type = "type0", .Doc = &kDocMinolta, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Minolta", .Type = "type7", .Doc = &kDocMinolta, .TypeNr = 7, .Table = &TagTable_Minolta_8},
    {.Kind = tPageKind::MakerType, .Maker = "Minolta", .Type = "type8", .Doc = &kDocMinolta, .TypeNr = 8, .Table = &TagTable_Minolta_8},
    {.Kind = tPageKind::SubTable, .Maker = "Minolta", .Type = "tag0x0001", .Table = &TagTable_Minolta_0x0001, .Parent = &TagTable_Minolta_8},
    {.Kind = tPageKind::SubTable, .Maker = "Minolta", .Type = "tag0x0004", .Table = &TagTable_Minolta_0x0004, .Parent = &TagTable_Minolta_8},
    {.Kind = tPageKind::SubTable, .Maker = "Minolta", .Type = "tag0x0114", .Table = &TagTable_Minolta_0x0114, .Parent = &TagTable_Minolta_8},
    {.Kind = tPageKind::MakerType, .Maker = "Nikon", .Type = "type0", .Doc = &kDocNikon, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Nikon", .Type = "type1", .Doc = &kDocNikon, .TypeNr = 1, .Table = &TagTable_Nikon_1},
    {.Kind = tPageKind::MakerType, .Maker = "Nikon", .Type = "type2", .Doc = &kDocNikon, .TypeNr = 2, .Table = &TagTable_Nikon_2},
    {.Kind = tPageKind::MakerType, .Maker = "Nikon", .Type = "type3", .Doc = &kDocNikon, .TypeNr = 3, .Table = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0011", .Table = &TagTable_Nikon_2_0x0011, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x001f", .Table = &TagTable_Nikon_2_0x001f, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0023", .Table = &TagTable_Nikon_2_0x0023, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0024", .Table = &TagTable_Nikon_2_0x0024, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0025", .Table = &TagTable_Nikon_2_0x0025, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0088", .Table = &TagTable_Nikon_2_0x0088, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x00b7", .Table = &TagTable_Nikon_2_0x00b7, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x00b8", .Table = &TagTable_Nikon_2_0x00b8, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x00b9", .Table = &TagTable_Nikon_2_0x00b9, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::SubTable, .Maker = "Nikon-2", .Type = "tag0x0e0e", .Table = &TagTable_Nikon_2_0x0e0e, .Parent = &TagTable_Nikon_2},
    {.Kind = tPageKind::MakerType, .Maker = "Nokia", .Type = "type0", .Doc = &kDocNokia, .TypeNr = 0, .Table = &NoKnownTagsTable},
    {.Kind = tPageKind::MakerType, .Maker = "Nokia", .Type = "type99", .Doc = &kDocNokia, .TypeNr = 99, .Table = &TagTable_Nokia_99},
    {.Kind = tPageKind::MakerType, .Maker = "Noritsu", .Type = "type0", .Doc = &kDocNoritsu, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Olympus", .Type = "type0", .Doc = &kDocOlympus, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Olympus", .Type = "type1", .Doc = &kDocOlympus, .TypeNr = 1, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Olympus", .Type = "type2", .Doc = &kDocOlympus, .TypeNr = 2, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2010", .Table = &TagTable_Olympus_1_0x2010, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2020", .Table = &TagTable_Olympus_1_0x2020, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2030", .Table = &TagTable_Olympus_1_0x2030, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2031", .Table = &TagTable_Olympus_1_0x2031, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2040", .Table = &TagTable_Olympus_1_0x2040, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2050-2", .Table = &TagTable_Olympus_1_0x2050_2, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2100", .Table = &TagTable_Olympus_1_0x2100, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2200", .Table = &TagTable_Olympus_1_0x2200, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2300", .Table = &TagTable_Olympus_1_0x2300, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2400", .Table = &TagTable_Olympus_1_0x2400, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2500", .Table = &TagTable_Olympus_1_0x2500, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2600", .Table = &TagTable_Olympus_1_0x2600, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2700", .Table = &TagTable_Olympus_1_0x2700, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2800", .Table = &TagTable_Olympus_1_0x2800, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x2900", .Table = &TagTable_Olympus_1_0x2900, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x3000", .Table = &TagTable_Olympus_1_0x3000, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x4000", .Table = &TagTable_Unknown_1, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::SubTable, .Maker = "Olympus", .Type = "tag0x5000", .Table = &TagTable_Olympus_1_0x5000, .Parent = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type0", .Doc = &kDocPanasonic, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type1", .Doc = &kDocPanasonic, .TypeNr = 1, .Table = &TagTable_Panasonic_1},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type2", .Doc = &kDocPanasonic, .TypeNr = 2, .Table = &TagTable_Panasonic_2},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type3", .Doc = &kDocPanasonic, .TypeNr = 3, .Table = &TagTable_Samsung_2},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type10", .Doc = &kDocPanasonic, .TypeNr = 10, .Table = &TagTable_Samsung_2},
    {.Kind = tPageKind::MakerType, .Maker = "Panasonic", .Type = "type99", .Doc = &kDocPanasonic, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::SubTable, .Maker = "Panasonic-1", .Type = "tag0x004e", .Table = &TagTable_Panasonic_1_0x004e, .Parent = &TagTable_Panasonic_1},
    {.Kind = tPageKind::SubTable, .Maker = "Panasonic-1", .Type = "tag0x0061", .Table = &TagTable_Panasonic_1_0x0061, .Parent = &TagTable_Panasonic_1},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type0", .Doc = &kDocPentax, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type1", .Doc = &kDocPentax, .TypeNr = 1, .Table = &TagTable_Kodak_2},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type2", .Doc = &kDocPentax, .TypeNr = 2, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type3", .Doc = &kDocPentax, .TypeNr = 3, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type4", .Doc = &kDocPentax, .TypeNr = 4, .Table = &TagTable_Pentax_4},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type10", .Doc = &kDocPentax, .TypeNr = 10, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type20", .Doc = &kDocPentax, .TypeNr = 20, .Table = &TagTable_BenQ_2},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type21", .Doc = &kDocPentax, .TypeNr = 21, .Table = &TagTable_BenQ_2},
    {.Kind = tPageKind::MakerType, .Maker = "Pentax", .Type = "type22", .Doc = &kDocPentax, .TypeNr = 22,
     .Table = &TagTable_Polaroid_22, .Intro = kPolaroid22UsersIntro,
     .FoundValues = kPolaroid22UsersFound},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0034", .Table = &TagTable_Pentax_3_0x0034, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x005c", .Table = &TagTable_Pentax_3_0x005c, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0060", .Table = &TagTable_Pentax_3_0x0060, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0068", .Table = &TagTable_Pentax_3_0x0068, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x006b", .Table = &TagTable_Pentax_3_0x006b, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x007d", .Table = &TagTable_Pentax_3_0x007d, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205", .Table = &TagTable_Pentax_3_0x0205, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x0001", .Table = &TagTable_Pentax_3_0x0205_0x0001, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x0002", .Table = &TagTable_Pentax_3_0x0205_0x0002, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x0003", .Table = &TagTable_Pentax_3_0x0205_0x0003, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x000a", .Table = &TagTable_Pentax_3_0x0205_0x000a, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x0010", .Table = &TagTable_Pentax_3_0x0205_0x0010, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0205-0x0011", .Table = &TagTable_Pentax_3_0x0205_0x0011, .Parent = &TagTable_Pentax_3_0x0205},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0206", .Table = &TagTable_Pentax_3_0x0206, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0207", .Table = &TagTable_Pentax_3_0x0207_d, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0207-lensdata", .Table = &TagTable_Pentax_3_0x0207_i1},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0207-lensdata-0x0000", .Table = &TagTable_Pentax_3_0x0207_0x0000, .Parent = &TagTable_Pentax_3_0x0207_i1},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0208", .Table = &TagTable_Pentax_3_0x0208, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0215", .Table = &TagTable_Pentax_3_0x0215, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0216", .Table = &TagTable_Pentax_3_0x0216, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x021f", .Table = &TagTable_Pentax_3_0x021f, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0222", .Table = &TagTable_Pentax_3_0x0222, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0224", .Table = &TagTable_Pentax_3_0x0224, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0226", .Table = &TagTable_Pentax_3_0x0226, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0227", .Table = &TagTable_Pentax_3_0x0227, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0228", .Table = &TagTable_Pentax_3_0x0228, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x022a", .Table = &TagTable_Pentax_3_0x022a_i,
     .Parent = &TagTable_Pentax_3, .Intro = "Pentax type 3 Tag-0x022a Filter Information",
     .SeeAlsoPage = "makernote-pentax-3-tag0x022a-data.html", .SeeAlsoText = "Pentax-3 tag0x022a-data"},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x022a-data", .Table = &TagTable_Pentax_3_0x022a_d,
     .Intro = "Pentax type 3 Tag-0x022a Filter Information Data", .SeeAlsoPage = "makernote-pentax-3-tag0x022a.html",
     .SeeAlsoText = "Pentax-3 tag0x022a"},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x022b", .Table = &TagTable_Pentax_3_0x022b, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x022c", .Table = &TagTable_Pentax_3_0x022c, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x022d", .Table = &TagTable_Pentax_3_0x022d, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0232", .Table = &TagTable_Pentax_3_0x0232, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0233", .Table = &TagTable_Pentax_3_0x0233, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x0239", .Table = &TagTable_Pentax_3_0x0239, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x03ff-1", .Table = &TagTable_Pentax_3_0x03ff_1, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x03ff-2", .Table = &TagTable_Pentax_3_0x03ff_2, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x2089-1", .Table = &TagTable_Pentax_3_0x2089_1, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x2089-2", .Table = &TagTable_Pentax_3_0x2089_2, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x2089-3", .Table = &TagTable_Pentax_3_0x2089_3, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::SubTable, .Maker = "Pentax-3", .Type = "tag0x2089-4", .Table = &TagTable_Pentax_3_0x2089_4, .Parent = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "PhaseOne", .Type = "type0", .Doc = &kDocPhaseOne, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type0", .Doc = &kDocPolaroid, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type1", .Doc = &kDocPolaroid, .TypeNr = 1, .Table = &TagTable_Polaroid_1},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type2", .Doc = &kDocPolaroid, .TypeNr = 2, .Table = &TagTable_Polaroid_2},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type3", .Doc = &kDocPolaroid, .TypeNr = 3, .Table = &TagTable_Vivitar_3},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type10", .Doc = &kDocPolaroid, .TypeNr = 10, .Table = &TagTable_Polaroid_10},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type11", .Doc = &kDocPolaroid, .TypeNr = 11, .Table = &TagTable_Polaroid_11},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type12", .Doc = &kDocPolaroid, .TypeNr = 12, .Table = &TagTable_Polaroid_12},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type20", .Doc = &kDocPolaroid, .TypeNr = 20, .Table = &TagTable_Polaroid_20},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type21", .Doc = &kDocPolaroid, .TypeNr = 21, .Table = &TagTable_Polaroid_21},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type22", .Doc = &kDocPolaroid, .TypeNr = 22,
     .Table = &TagTable_Polaroid_22, .Intro = kPolaroid22UsersIntro,
     .FoundValues = kPolaroid22UsersFound},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type23", .Doc = &kDocPolaroid, .TypeNr = 23, .Table = &TagTable_Polaroid_23},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type24", .Doc = &kDocPolaroid, .TypeNr = 24, .Table = &TagTable_Polaroid_24},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type25", .Doc = &kDocPolaroid, .TypeNr = 25, .Table = &TagTable_Polaroid_25},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type30", .Doc = &kDocPolaroid, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Polaroid", .Type = "type99", .Doc = &kDocPolaroid, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type0", .Doc = &kDocRicoh, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type1", .Doc = &kDocRicoh, .TypeNr = 1, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type3", .Doc = &kDocRicoh, .TypeNr = 3, .Table = &TagTable_Ricoh_3},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type10", .Doc = &kDocRicoh, .TypeNr = 10, .Table = &TagTable_Ricoh_10},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type11", .Doc = &kDocRicoh, .TypeNr = 11, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type12", .Doc = &kDocRicoh, .TypeNr = 12,
     .Table = &TagTable_Polaroid_22, .Intro = kPolaroid22UsersIntro,
     .FoundValues = kPolaroid22UsersFound},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type20", .Doc = &kDocRicoh, .TypeNr = 20, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type30", .Doc = &kDocRicoh, .TypeNr = 30, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Ricoh", .Type = "type99", .Doc = &kDocRicoh, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::SubTable, .Maker = "Ricoh-3", .Type = "tag0x1001", .Table = &TagTable_Ricoh_3_0x1001, .Parent = &TagTable_Ricoh_3},
    {.Kind = tPageKind::SubTable, .Maker = "Ricoh-3", .Type = "tag0x2001", .Table = &TagTable_Ricoh_3_0x2001, .Parent = &TagTable_Ricoh_3},
    {.Kind = tPageKind::MakerType, .Maker = "Rim", .Type = "type0", .Doc = &kDocRim, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Rim", .Type = "type1", .Doc = &kDocRim, .TypeNr = 1, .Table = &TagTable_Rim_1},
    {.Kind = tPageKind::MakerType, .Maker = "Rim", .Type = "type99", .Doc = &kDocRim, .TypeNr = 99, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type0", .Doc = &kDocSamsung, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type1", .Doc = &kDocSamsung, .TypeNr = 1, .Table = &TagTable_Samsung_1},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type2", .Doc = &kDocSamsung, .TypeNr = 2, .Table = &TagTable_Samsung_2},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type3", .Doc = &kDocSamsung, .TypeNr = 3, .Table = &TagTable_Pentax_3},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type4", .Doc = &kDocSamsung, .TypeNr = 4, .Table = &TagTable_Samsung_4},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type5", .Doc = &kDocSamsung, .TypeNr = 5, .Table = &TagTable_Vivitar_3},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type6", .Doc = &kDocSamsung, .TypeNr = 6, .Table = &TagTable_Samsung_2},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type10", .Doc = &kDocSamsung, .TypeNr = 10, .Table = &TagTable_Samsung_10},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type11", .Doc = &kDocSamsung, .TypeNr = 11, .Table = &TagTable_Samsung_11},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type12", .Doc = &kDocSamsung, .TypeNr = 12, .Table = &TagTable_Samsung_12},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type13", .Doc = &kDocSamsung, .TypeNr = 13, .Table = &TagTable_Samsung_13},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type20", .Doc = &kDocSamsung, .TypeNr = 20, .Table = &TagTable_Samsung_20},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type21", .Doc = &kDocSamsung, .TypeNr = 21, .Table = &TagTable_Samsung_21},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type22", .Doc = &kDocSamsung, .TypeNr = 22, .Table = &TagTable_Samsung_21},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type23", .Doc = &kDocSamsung, .TypeNr = 23, .Table = &TagTable_Samsung_23},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type30", .Doc = &kDocSamsung, .TypeNr = 30, .Table = &TagTable_Samsung_30},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type40", .Doc = &kDocSamsung, .TypeNr = 40, .Table = &TagTable_Samsung_40},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type70", .Doc = &kDocSamsung, .TypeNr = 70, .Table = &TagTable_Samsung_70},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type71", .Doc = &kDocSamsung, .TypeNr = 71, .Table = &TagTable_Samsung_71},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type80", .Doc = &kDocSamsung, .TypeNr = 80, .Table = &TagTable_Sony_8},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type81", .Doc = &kDocSamsung, .TypeNr = 81, .Table = &TagTable_Samsung_81},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type91", .Doc = &kDocSamsung, .TypeNr = 91, .Table = &TagTable_Samsung_91},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type98", .Doc = &kDocSamsung, .TypeNr = 98, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Samsung", .Type = "type99", .Doc = &kDocSamsung, .TypeNr = 99, .Table = &TagTable_Samsung_99},
    {.Kind = tPageKind::MakerType, .Maker = "Sanyo", .Type = "type0", .Doc = &kDocSanyo, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sanyo", .Type = "type1", .Doc = &kDocSanyo, .TypeNr = 1, .Table = &TagTable_Sanyo_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sharp", .Type = "type0", .Doc = &kDocSharp, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sharp", .Type = "type1", .Doc = &kDocSharp, .TypeNr = 1, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sharp", .Type = "type2", .Doc = &kDocSharp, .TypeNr = 2, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sharp", .Type = "type3", .Doc = &kDocSharp, .TypeNr = 3, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sharp", .Type = "type10", .Doc = &kDocSharp, .TypeNr = 10, .Table = &TagTable_Fujifilm_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sigma", .Type = "type1", .Doc = &kDocSigma, .TypeNr = 1, .Table = &TagTable_Sigma_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sigma", .Type = "type2", .Doc = &kDocSigma, .TypeNr = 2, .Table = &TagTable_Sigma_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sigma", .Type = "type3", .Doc = &kDocSigma, .TypeNr = 3, .Table = &TagTable_Sigma_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type0", .Doc = &kDocSony, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type1", .Doc = &kDocSony, .TypeNr = 1, .Table = &TagTable_Sony_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type2", .Doc = &kDocSony, .TypeNr = 2, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type3", .Doc = &kDocSony, .TypeNr = 3, .Table = &TagTable_Olympus_1},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type6", .Doc = &kDocSony, .TypeNr = 6, .Table = &TagTable_Sony_6},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type7", .Doc = &kDocSony, .TypeNr = 7, .Table = &TagTable_Sony_7},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type8", .Doc = &kDocSony, .TypeNr = 8, .Table = &TagTable_Sony_8},
    {.Kind = tPageKind::MakerType, .Maker = "Sony", .Type = "type9", .Doc = &kDocSony, .TypeNr = 9, .Table = &TagTable_Sony_9},
    {.Kind = tPageKind::SubTable, .Maker = "Sony", .Type = "tag0x0114", .Table = &TagTable_Sony_0x0114, .Parent = &TagTable_Sony_1},
    {.Kind = tPageKind::SubTable, .Maker = "Sony", .Type = "tag0xb028", .Table = &TagTable_Unknown_1, .Parent = &TagTable_Sony_1},
    {.Kind = tPageKind::MakerType, .Maker = "Syntek", .Type = "type1", .Doc = &kDocSyntek, .TypeNr = 1, .Table = &TagTable_Syntek_1},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type0", .Doc = &kDocToshiba, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type1", .Doc = &kDocToshiba, .TypeNr = 1, .Table = &TagTable_Toshiba_1},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type2", .Doc = &kDocToshiba, .TypeNr = 2, .Table = &TagTable_Toshiba_2},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type3", .Doc = &kDocToshiba, .TypeNr = 3, .Table = &TagTable_Toshiba_3},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type4", .Doc = &kDocToshiba, .TypeNr = 4, .Table = &TagTable_Toshiba_4},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type5", .Doc = &kDocToshiba, .TypeNr = 5, .Table = &TagTable_Toshiba_5},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type6", .Doc = &kDocToshiba, .TypeNr = 6, .Table = &TagTable_Toshiba_6},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type7", .Doc = &kDocToshiba, .TypeNr = 7, .Table = &TagTable_Toshiba_7},
    {.Kind = tPageKind::MakerType, .Maker = "Toshiba", .Type = "type9", .Doc = &kDocToshiba, .TypeNr = 9, .Table = &TagTable_Toshiba_9},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type0", .Doc = &kDocVivitar, .TypeNr = 0, .Table = &TagTable_Unknown_1},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type1", .Doc = &kDocVivitar, .TypeNr = 1, .Table = &TagTable_Vivitar_1},
    {.Kind = tPageKind::SubTable, .Maker = "Vivitar", .Type = "tag0x2010", .Table = &TagTable_Olympus_1_0x2010, .Parent = &TagTable_Vivitar_1},
    {.Kind = tPageKind::SubTable, .Maker = "Vivitar", .Type = "tag0x2020", .Table = &TagTable_Olympus_1_0x2020, .Parent = &TagTable_Vivitar_1},
    {.Kind = tPageKind::SubTable, .Maker = "Vivitar", .Type = "tag0x2025", .Table = &TagTable_Vivitar_1_0x2025, .Parent = &TagTable_Vivitar_1},
    {.Kind = tPageKind::SubTable, .Maker = "Vivitar", .Type = "tag0x2030", .Table = &TagTable_Olympus_1_0x2030, .Parent = &TagTable_Vivitar_1},
    {.Kind = tPageKind::SubTable, .Maker = "Vivitar", .Type = "tag0x2040", .Table = &TagTable_Olympus_1_0x2040, .Parent = &TagTable_Vivitar_1},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type2", .Doc = &kDocVivitar, .TypeNr = 2, .Table = &TagTable_Vivitar_1},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type3", .Doc = &kDocVivitar, .TypeNr = 3, .Table = &TagTable_Vivitar_3},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type4", .Doc = &kDocVivitar, .TypeNr = 4, .Table = &TagTable_Vivitar_1},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type5", .Doc = &kDocVivitar, .TypeNr = 5, .Table = &TagTable_Vivitar_1},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type6", .Doc = &kDocVivitar, .TypeNr = 6, .Table = &TagTable_Vivitar_6},
    {.Kind = tPageKind::MakerType, .Maker = "Vivitar", .Type = "type9", .Doc = &kDocVivitar, .TypeNr = 9, .Table = &TagTable_Vivitar_9},
};
// clang-format on

}  // namespace

// The list with the texts the data gives filled in where the list fixes none.
// The texts are made once and kept for the program's lifetime.
struct tFilledPages {
  // A writable copy of the constant list, in the same order. Its string fields are views: some
  // look at literals, the filled ones at strings in Texts, so a copied entry must not outlive this
  // object.
  std::vector<tPageEntry> Pages;
  // A deque because appending at its end leaves the strings already stored where they are. In a
  // vector, growth would move them, and views of short strings, whose characters sit inside the
  // string object, would point at freed memory.
  std::deque<std::string> Texts;

  // The fixed list is copied first, then each copy is completed. A text set in the fixed list
  // stays as written; just the empty fields are filled.
  tFilledPages() : Pages(std::begin(kFixedPages), std::end(kFixedPages)) {
    // The text makers get the constant list and not Pages, so a text does not depend on how many
    // entries were filled before it.
    const std::span<const tPageEntry> fixed = kFixedPages;
    for (tPageEntry& p : Pages) {
      // An entry with IntroRef keeps its empty Intro, because the referenced string is read when
      // the page is written. The PrintIM entry is the one that uses this; without the second test
      // a made text would be stored for it and never shown.
      if (p.Intro.empty() && p.IntroRef == nullptr) p.Intro = Keep(MakePageIntro(p, fixed));
      // The GPS and PrintIM entries and several maker entries fix this text. For the rest it is
      // asked for once here, and an empty answer leaves the field empty.
      if (p.FoundValues.empty()) p.FoundValues = Keep(MakePageFoundValues(p, fixed));
      // Comes last, so the entry passed on already has its intro and found-values texts. No entry
      // in the fixed list sets an example, so this runs for each of them.
      if (p.Example.empty()) p.Example = Keep(MakePageExample(p));
    }
  }
  // Takes the string by value and becomes its owner. The view it returns is valid as long as this
  // object lives and Texts is just appended to.
  std::string_view Keep(std::string aText) {
    // An empty text gives an empty view and stores nothing, so testing the field with empty()
    // later still tells whether the page has such a text.
    if (aText.empty()) return {};
    // emplace_back returns the stored element, and the view is made from that. A view of aText
    // itself would dangle as soon as the function returns.
    return Texts.emplace_back(std::move(aText));
  }
};

// The same list on every call, with the same order and the same addresses, which is why callers
// can walk it several times in one run and pair it with names collected earlier.
std::span<const tPageEntry> HtmlPageList() {
  // Built at the first call and once only; the language makes concurrent first calls wait for it.
  // The object is const and static, so the span and the text views in the entries stay valid until
  // the program ends.
  static const tFilledPages filled;
  return filled.Pages;
}

// Gives the tag number of the last "0x" with four hex digits in aType, or -1 when there is none.
// "tag0x000f-350D" gives 15, as the text after the digits is ignored; "0xfc00" gives 64512;
// "type1" gives -1. A result of 0 is a real tag, as in "tag0x0207-lensdata-0x0000", so callers
// test for below zero.
int32_t SubPageTag(std::string_view aType) {
  // Searches from the end because a nested sub-table names its parent's tag first.
  // "tag0x0205-0x000a" has to give 0x000a, which is 10: its Parent is the 0x0205 table, and the
  // row to link from is 0x000a in that table.
  const size_t at = aType.rfind("0x");
  // npos is tested first, since npos + 6 would wrap round to 5 and could pass the length test. The
  // second part asks for room for "0x" and four digits: "0xfc00" has length 6 and just fits.
  if (at == std::string_view::npos || at + 6 > aType.size()) return -1;
  // Four hex digits reach 65535 at most, so the sum cannot overflow and cannot be mistaken for the
  // -1 of a failure.
  int32_t tag = 0;
  // Starts after the "0x" and reads exactly four characters, so a suffix such as "-1" or "-5DmkII"
  // is never looked at.
  for (size_t i = at + 2; i < at + 6; ++i) {
    const char c = aType[i];
    // Digits of either case count, and the letters are offset by 10. Another character gives -1,
    // which no real digit does.
    const int digit = c >= '0' && c <= '9'   ? c - '0'
                      : c >= 'a' && c <= 'f' ? c - 'a' + 10
                      : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                             : -1;
    // One wrong character rejects the whole text; a number made from the digits read so far would
    // link the page to the wrong tag.
    if (digit < 0) return -1;
    // The highest digit comes first. For "0x2010" the value runs 2, 32, 513, 8208.
    tag = tag * 16 + digit;
  }
  return tag;
}
