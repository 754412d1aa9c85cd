/*
 * Writes the documentation set as HTML files: the camera information page, the makernote
 * identifier page, then one tag-table page per entry of HtmlPageList. CreateHtmlPagesIn prepares
 * the folder, collects the file names and the links between pages, and runs each page writer
 * through one lambda that counts results and stops at the first write error. The two index-like
 * pages are built from the constant tables at the top, which fix which makers appear, in which
 * order and with which anchors. The list of names and the sequence of writes must stay in step,
 * because an error message finds its file name by position.
 */
#include "devtools/e_make_html.h"

#include <functional>
#include <span>
#include <string_view>

#include "cameradb/e_camera_html.h"
#include "cameradb/e_camera_list.h"
#include "core/e_display.h"
#include "core/e_errors.h"
#include "core/e_files.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "devtools/e_html_frame.h"
#include "devtools/e_page_list.h"
#include "devtools/e_tag_page.h"
#include "devtools/e_type_html.h"
#include "makernotes/e_registry.h"

namespace {

constexpr std::string_view kCameraPage = "camera-information.html";
constexpr std::string_view kIdentifierPage = "makernote-identifier.html";

using tCameraTableProc = void (*)(uint8_t Filter, std::string& sHtml);

// The camera information page: blocks of makers, each block one table.
struct tCameraBlock {
  // A view of one of the kBlock arrays below. The arrays have static storage, so the view stays
  // valid, and it carries its own length, so blocks can hold one maker or eleven.
  std::span<const tCameraTableProc> Makers;
};
// The order inside a block is the order of the rows on the page, and each block becomes a table of
// its own. Moving a maker to another block therefore changes the layout but not the rows it
// writes.
constexpr tCameraTableProc kBlock1[] = {MakeAgfaCameraTableHtml,  MakeAppleCameraTableHtml,
                                        MakeBenQCameraTableHtml,  MakeCanonCameraTableHtml,
                                        MakeCasioCameraTableHtml, MakeDoCoMoCameraTableHtml};
constexpr tCameraTableProc kBlock2[] = {MakeEpsonCameraTableHtml};
constexpr tCameraTableProc kBlock3[] = {MakeFujiFilmCameraTableHtml};
constexpr tCameraTableProc kBlock4[] = {MakeHPCameraTableHtml};
constexpr tCameraTableProc kBlock5[] = {MakeHtcCameraTableHtml};
constexpr tCameraTableProc kBlock6[] = {MakeJvcCameraTableHtml};
constexpr tCameraTableProc kBlock7[] = {MakeKddiCameraTableHtml, MakeKodakCameraTableHtml};
constexpr tCameraTableProc kBlock8[] = {MakeKyoceraCameraTableHtml};
constexpr tCameraTableProc kBlock9[] = {MakeLeicaCameraTableHtml, MakeLGCameraTableHtml,
                                        MakeMedionCameraTableHtml};
constexpr tCameraTableProc kBlock10[] = {MakeMinoltaCameraTableHtml};
constexpr tCameraTableProc kBlock11[] = {
    MakeNikonCameraTableHtml,    MakeNokiaCameraTableHtml,     MakeNoritsuCameraTableHtml,
    MakeOlympusCameraTableHtml,  MakePanasonicCameraTableHtml, MakePentaxCameraTableHtml,
    MakePhaseOneCameraTableHtml, MakePolaroidCameraTableHtml,  MakeRicohCameraTableHtml,
    MakeRimCameraTableHtml,      MakeSamsungCameraTableHtml};
constexpr tCameraTableProc kBlock12[] = {MakeSanyoCameraTableHtml};
constexpr tCameraTableProc kBlock13[] = {MakeSharpCameraTableHtml, MakeSigmaCameraTableHtml,
                                         MakeSonyCameraTableHtml, MakeSyntekCameraTableHtml};
constexpr tCameraTableProc kBlock14[] = {MakeToshibaCameraTableHtml};
constexpr tCameraTableProc kBlock15[] = {MakeVivitarCameraTableHtml};
// Written from first to last. A new block array has no effect until it is entered here.
constexpr tCameraBlock kCameraBlocks[] = {
    {kBlock1}, {kBlock2},  {kBlock3},  {kBlock4},  {kBlock5},  {kBlock6},  {kBlock7},  {kBlock8},
    {kBlock9}, {kBlock10}, {kBlock11}, {kBlock12}, {kBlock13}, {kBlock14}, {kBlock15},
};

// The makernote identifier page: per maker its text, anchor width, index
// column and type numbers, in body order.
struct tCatalogueMaker {
  std::string_view Text;
  // Least length of an anchor name, number included; a name that is already longer is left as it
  // is.
  uint8_t AnchorWidth;
  // Index column from 1 to 7. The index loop visits just these numbers, so a maker with another
  // value would keep its text in the body but get no link.
  uint8_t Column;
  tTypeHtmlProc TypeHtml;
  // Type numbers in the order they are shown, in the index as well as in the body; nothing sorts
  // them.
  std::span<const uint8_t> Types;
};
constexpr uint8_t kAgfaT[] = {0, 1, 2, 3, 4, 5, 10, 20, 30, 40, 99};
constexpr uint8_t kAppleT[] = {0};
constexpr uint8_t kBenQT[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 10, 11, 12, 13, 20, 30, 99};
constexpr uint8_t kCanonT[] = {0, 1};
constexpr uint8_t kCasioT[] = {0, 1, 2, 10, 11};
constexpr uint8_t kDoCoMoT[] = {0, 1, 10, 20, 99};
constexpr uint8_t kEpsonT[] = {0, 1};
constexpr uint8_t kFujifilmT[] = {0, 1, 99};
// Not in numeric order: 81, 82, 83 and 89 come before 9 and 10, and both the index and the body
// keep it that way.
constexpr uint8_t kHPT[] = {0, 1, 2, 3, 4, 6, 7, 81, 82, 83, 89, 9, 10, 99};
constexpr uint8_t kHTCT[] = {0};
constexpr uint8_t kJvcT[] = {0, 1, 2};
constexpr uint8_t kKddiT[] = {0, 1, 2, 3};
constexpr uint8_t kKodakT[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 20, 21};
constexpr uint8_t kKyoceraT[] = {0, 1, 2, 3};
constexpr uint8_t kLeicaT[] = {0, 1, 2, 3, 4};
constexpr uint8_t kLGT[] = {0, 1, 10, 20, 30, 99};
constexpr uint8_t kMedionT[] = {0, 2, 3, 10, 20, 24, 30, 40, 50, 70, 99};
constexpr uint8_t kMinoltaT[] = {0, 1, 2, 3, 4, 5, 6, 7, 8};
constexpr uint8_t kNikonT[] = {0, 1, 2, 3};
constexpr uint8_t kNokiaT[] = {0, 99};
constexpr uint8_t kOlympusT[] = {0, 1, 2};
constexpr uint8_t kPanasonicT[] = {0, 1, 2, 3, 10, 99};
constexpr uint8_t kPentaxT[] = {1, 2, 3, 4, 10, 20, 21, 22};
constexpr uint8_t kPhaseOneT[] = {0};
constexpr uint8_t kPolaroidT[] = {0, 1, 2, 3, 10, 11, 12, 20, 21, 22, 23, 24, 25, 30, 99};
constexpr uint8_t kRicohT[] = {0, 1, 3, 10, 11, 12, 20, 30, 99};
constexpr uint8_t kRimT[] = {0, 1, 99};
constexpr uint8_t kSamsungT[] = {0,  1,  2,  3,  4,  5,  6,  10, 11, 12, 13, 20,
                                 21, 22, 30, 40, 70, 71, 80, 81, 91, 98, 99};
constexpr uint8_t kSanyoT[] = {0, 1};
constexpr uint8_t kSharpT[] = {0, 1, 2, 3, 10};
constexpr uint8_t kSigmaT[] = {1, 2, 3};
constexpr uint8_t kSonyT[] = {0, 1, 2, 3, 6, 7, 8, 9};
constexpr uint8_t kSyntekT[] = {1};
constexpr uint8_t kToshibaT[] = {0, 1, 2, 3, 4, 5, 6, 7, 9};
constexpr uint8_t kVivitarT[] = {0, 1, 2, 3, 4, 5, 6, 9};

// One row drives both halves of the identifier page. The body follows the row order, while the
// index picks rows by Column and so shows the makers of one column in row order too, apart from
// the swap made in IndexOrder.
constexpr tCatalogueMaker kCatalogue[] = {
    {"Agfa", 11, 1, MakeAgfaMakernoteTypeHtml, kAgfaT},
    {"Apple", 11, 1, MakeAppleMakernoteTypeHtml, kAppleT},
    {"BenQ", 11, 1, MakeBenQMakernoteTypeHtml, kBenQT},
    {"Canon", 11, 1, MakeCanonMakernoteTypeHtml, kCanonT},
    {"Casio", 11, 1, MakeCasioMakernoteTypeHtml, kCasioT},
    {"DoCoMo", 11, 2, MakeDoCoMoMakernoteTypeHtml, kDoCoMoT},
    {"Epson", 8, 2, MakeEpsonMakernoteTypeHtml, kEpsonT},
    {"Fujifilm", 11, 2, MakeFujiFilmMakernoteTypeHtml, kFujifilmT},
    {"HP", 8, 2, MakeHPMakernoteTypeHtml, kHPT},
    {"HTC", 8, 2, MakeHtcMakernoteTypeHtml, kHTCT},
    {"Jvc", 8, 2, MakeJvcMakernoteTypeHtml, kJvcT},
    {"Kddi", 8, 2, MakeKddiMakernoteTypeHtml, kKddiT},
    {"Kodak", 8, 3, MakeKodakMakernoteTypeHtml, kKodakT},
    {"Kyocera", 8, 3, MakeKyoceraMakernoteTypeHtml, kKyoceraT},
    {"Leica", 8, 3, MakeLeicaMakernoteTypeHtml, kLeicaT},
    {"LG", 8, 3, MakeLGMakernoteTypeHtml, kLGT},
    {"Medion", 8, 4, MakeMedionMakernoteTypeHtml, kMedionT},
    {"Minolta", 8, 4, MakeMinoltaMakernoteTypeHtml, kMinoltaT},
    {"Nikon", 8, 4, MakeNikonMakernoteTypeHtml, kNikonT},
    {"Nokia", 8, 4, MakeNokiaMakernoteTypeHtml, kNokiaT},
    {"Olympus", 8, 4, MakeOlympusMakernoteTypeHtml, kOlympusT},
    {"Panasonic", 12, 4, MakePanasonicMakernoteTypeHtml, kPanasonicT},
    {"Pentax", 11, 5, MakePentaxMakernoteTypeHtml, kPentaxT},
    {"PhaseOne", 12, 5, MakePhaseOneMakernoteTypeHtml, kPhaseOneT},
    {"Polaroid", 11, 5, MakePolaroidMakernoteTypeHtml, kPolaroidT},
    {"Ricoh", 11, 5, MakeRicohMakernoteTypeHtml, kRicohT},
    {"Rim", 11, 6, MakeRimMakernoteTypeHtml, kRimT},
    {"Samsung", 10, 6, MakeSamsungMakernoteTypeHtml, kSamsungT},
    {"Sanyo", 8, 6, MakeSanyoMakernoteTypeHtml, kSanyoT},
    {"Sharp", 8, 6, MakeSharpMakernoteTypeHtml, kSharpT},
    {"Sigma", 11, 7, MakeSigmaMakernoteTypeHtml, kSigmaT},
    {"Sony", 8, 7, MakeSonyMakernoteTypeHtml, kSonyT},
    {"Syntek", 11, 7, MakeSyntekMakernoteTypeHtml, kSyntekT},
    {"Toshiba", 8, 7, MakeToshibaMakernoteTypeHtml, kToshibaT},
    {"Vivitar", 8, 7, MakeVivitarMakernoteTypeHtml, kVivitarT},
};

// Maker text, then underscores up to the maker's width, then the number.
std::string AnchorName(const tCatalogueMaker& aMaker, uint8_t aType) {
  // With Agfa (width 11) type 1 gives "Agfa______1" and type 10 gives "Agfa_____10"; with Medion
  // (width 8) type 2 gives "Medion_2" and type 10 "Medion10". Index links and body anchors both
  // call this, so they cannot drift apart.
  const std::string number = IntToStr(aType);
  const size_t used = aMaker.Text.size() + number.size();
  // The sizes are unsigned, so the comparison has to come first: subtracting a larger used would
  // wrap to a huge fill.
  const size_t fill = used < aMaker.AnchorWidth ? aMaker.AnchorWidth - used : 0;
  return std::string(aMaker.Text) + std::string(fill, '_') + number;
}

// The index lists the makers in body order, except that Casio comes before
// Canon.
std::vector<const tCatalogueMaker*> IndexOrder() {
  // Pointers into kCatalogue, which is static, so the order can be changed without copying or
  // touching the rows the body is written from.
  std::vector<const tCatalogueMaker*> order;
  for (const tCatalogueMaker& m : kCatalogue) order.push_back(&m);
  // The swap works on neighbours, so it takes effect as long as Casio directly follows Canon in
  // kCatalogue. The bound i + 1 < size keeps the look ahead inside the vector, also for an empty
  // one.
  for (size_t i = 0; i + 1 < order.size(); ++i)
    if (order[i]->Text == "Canon" && order[i + 1]->Text == "Casio")
      std::swap(order[i], order[i + 1]);
  return order;
}

}  // namespace

// Returns true only after Close has put the page in place. A write error leaves as an exception
// before that, and the page object then drops the unfinished file.
bool WriteCameraInformationPage(const std::string& aDir) {
  // The name is joined without a separator, so aDir has to end in "/".
  tHtmlPage page(aDir + std::string(kCameraPage));
  if (!page.Open()) return false;
  page.Head("<title>EXIF fields, Makernotes Identifiers ameras by Plimso</title>",
            "<h1>EXIF: Camera information</h1>");
  page.Line("");
  page.Line("<table border=\"1\" cellpadding=0 cellspacing=5><tr><td valign=top width=\"50%\">");
  page.Line("  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">");
  page.Line("");
  // This first table stays empty; a browser closes it at the first block's
  // table, and so does the page, so that a strict reader nests the blocks alike.
  page.Line("  </table>");
  std::string rows;
  for (const tCameraBlock& block : kCameraBlocks) {
    page.Line("  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">\r\n");
    for (tCameraTableProc maker : block.Makers) {
      // rows is reused and not cleared here, so each maker procedure has to replace its content;
      // one that appended would repeat the makers before it. kAllCameraTypes asks for the cameras
      // of every type.
      maker(kAllCameraTypes, rows);
      page.Line(rows);
    }
    page.Line("  </table>");
  }
  page.Line("</td></tr></table>");
  page.Foot();
  page.Close();
  return true;
}

// Two passes over the same makers: first the index table with links, then the descriptions, each
// behind the anchor its link points to.
bool WriteMakernoteIdentifierPage(const std::string& aDir) {
  tHtmlPage page(aDir + std::string(kIdentifierPage));
  if (!page.Open()) return false;
  page.Head("<title>EXIF fields, Makernotes Identifiers cameras by Plimso</title>",
            "<h1>EXIF: Makernotes Identifiers</h1>");
  page.Line("<table border=\"1\" cellpadding=0 cellspacing=5><tr><td valign=top width=\"50%\">");
  page.Line("");
  page.Line("  <table border=\"1\" cellspacing=0 cellpadding=0 width=\"100%\">");
  page.Line(
      "  <tr><th>Camera Type</th><th>Camera Type</th><th>Camera Type</th><th>Camera "
      "Type</th><th>Camera Type</th><th>Camera Type</th><th>Camera Type</th></tr>");
  page.Line("<tr><td>");
  const std::vector<const tCatalogueMaker*> index = IndexOrder();
  // The seven columns match the seven header cells written above. The cell of column 1 is already
  // open, so a cell change is written from column 2 on.
  for (uint8_t column = 1; column <= 7; ++column) {
    if (column > 1) page.Line("</td><td>");
    for (const tCatalogueMaker* m : index) {
      // Each column scans the whole index, which lets IndexOrder decide the sequence without
      // knowing about columns.
      if (m->Column != column) continue;
      for (size_t i = 0; i < m->Types.size(); ++i) {
        const uint8_t type = m->Types[i];
        const std::string anchor = AnchorName(*m, type);
        // One paragraph per maker: the first type opens it, the last closes it, those between end
        // in a line break. A maker with a single type, such as Apple, opens and closes it on one
        // line.
        const std::string start = i == 0 ? "<p>" : "   ";
        const std::string end = i + 1 < m->Types.size() ? "<br>" : "    </p>";
        // Fixed widths line up the link texts: "Agfa" with type 1 becomes "Agfa", six blanks,
        // "type", two blanks and "1".
        const std::string text = PadRightTo(m->Text, 10) + "type" + PadLeftTo(IntToStr(type), 3);
        // Blanks after the quote fill the anchor to 12 characters, one for an 11-character name
        // and four for an 8-character one. The min keeps the unsigned subtraction from wrapping
        // when a name is longer.
        page.Line(start + "<a href=\"#" + anchor + "\"" +
                  std::string(12 - std::min<size_t>(12, anchor.size()), ' ') + ">" + text + "</a>" +
                  end);
      }
    }
  }
  page.Line("</td></tr>");
  page.Line("  </table>");
  page.Line("</td></tr></table>");
  page.Line("");
  std::string html;
  for (const tCatalogueMaker& m : kCatalogue) {
    for (uint8_t type : m.Types) {
      const std::string anchor = AnchorName(m, type);
      page.Line("<a name=\"" + anchor + "\"" +
                std::string(12 - std::min<size_t>(12, anchor.size()), ' ') + "></a><br>");
      // Like rows on the camera page, html is carried from call to call and relies on being
      // replaced by each procedure.
      m.TypeHtml(type, html);
      page.Line(html);
    }
  }
  page.Line("");
  page.Foot();
  page.Close();
  return true;
}

// The order here is the writing order of CreateHtmlPagesIn, which looks names up by a running
// number. A page added to one of them has to be added to the other at the same place.
std::vector<std::string> HtmlPageFileNames() {
  std::vector<std::string> names{std::string(kCameraPage), std::string(kIdentifierPage)};
  for (const tPageEntry& p : HtmlPageList())
    names.push_back(TagPageFileName(p.Kind != tPageKind::General, p.Maker, p.Type));
  return names;
}

namespace {
// The arguments of one tag-table page of the list.
tTagPageArgs TagPageArgs(const tPageEntry& aPage) {
  tTagPageArgs args;
  // Uses the same test as HtmlPageFileNames: everything but a General entry counts as a makernote
  // page.
  args.MakernotePage = aPage.Kind != tPageKind::General;
  args.Maker = aPage.Maker;
  args.Type = aPage.Type;
  // Sub-table and general pages skip this, so their description and camera rows stay empty. The
  // camera rows are limited to the entry's own type here, unlike on the camera information page.
  if (aPage.Kind == tPageKind::MakerType && aPage.Doc != nullptr) {
    aPage.Doc->TypeHtml(aPage.TypeNr, args.TypeHtml);
    aPage.Doc->CameraHtml(aPage.TypeNr, args.CameraHtml);
  }
  // A referenced text wins over Intro and is read now, when the page is about to be written, not
  // when the list was built.
  args.Intro = aPage.IntroRef != nullptr ? std::string_view(*aPage.IntroRef) : aPage.Intro;
  args.FoundValues = aPage.FoundValues;
  args.Example = aPage.Example;
  // The list's examples are made up: no camera's own dump is copied.
  args.ExampleMadeUp = !aPage.Example.empty();
  args.Table = aPage.Table;
  args.SeeAlsoPage = aPage.SeeAlsoPage;
  args.SeeAlsoText = aPage.SeeAlsoText;
  return args;
}
}  // namespace

tHtmlPagesResult CreateHtmlPagesIn(const std::string& aBaseDir) {
  tHtmlPagesResult result;
  std::string out;
  // A folder that cannot be used is said once; the pages are not tried then.
  if (const std::string problem = PrepareToolFolder(aBaseDir, "Html_Created", out);
      !problem.empty()) {
    // out is handed on even on failure, while FolderReady stays false, so a caller has to test the
    // flag and not the text.
    result.Folder = out;
    Display().ShowProblem(ProblemKind::Error, problem);
    return result;
  }
  result.FolderReady = true;
  result.Folder = out;
  // Runs before the first use of HtmlPageList in this function, since that call may build the page
  // texts, which are then kept and not made again.
  InitTagTableNames(true);

  const std::vector<std::string> names = HtmlPageFileNames();
  tPageLinks links;
  // All names are known to links before the first page is written, so an early page can link to
  // one that is written later.
  for (const std::string& name : names) links.AddPage(name);
  for (const tPageEntry& p : HtmlPageList()) {
    // An entry without a parent table, such as "tag0x0207-lensdata", still gets its page but no
    // link from a parent row.
    if (p.Kind != tPageKind::SubTable || p.Parent == nullptr) continue;
    const int32_t tag = SubPageTag(p.Type);
    // A type text without a readable tag number gives -1 and is left out. "tag0x000d-1" and
    // "tag0x000d-2" both give 13 with the same parent, so several pages can be added for one tag.
    if (tag >= 0) links.AddSubPage(p.Parent, tag, TagPageFileName(true, p.Maker, p.Type));
  }

  // A page that cannot be opened is skipped after its message; a write
  // error (a full disk) ends the run with one line, the pages before stay.
  size_t next = 0;
  // Returns whether the run may go on, not whether the page was written: a page that could not be
  // opened still gives true.
  auto write = [&](const std::function<bool()>& aPage) {
    // Advances once per call, also for a failed page, so that later messages still name the right
    // file.
    const std::string& name = names[next++];
    try {
      // The conditional picks one of two counters as an lvalue and the increment applies to it. If
      // the writer throws, neither is touched here and the handler counts the failure.
      ++(aPage() ? result.PagesWritten : result.PagesFailed);
      return true;
    } catch (const EInOutError& e) {
      // Pages after this one are not tried and not counted, so written plus failed can be less
      // than the number of names. Exceptions of other types pass through to the caller.
      ++result.PagesFailed;
      Display().ShowProblem(ProblemKind::Error, "Not written: " + out + name + ": " +
                                                    FileErrorText(e.Code) + "; the run ends");
      return false;
    }
  };
  if (!write([&] { return WriteCameraInformationPage(out); })) return result;
  if (!write([&] { return WriteMakernoteIdentifierPage(out); })) return result;
  // Goes through the list in the order HtmlPageFileNames used, which keeps the name lookup in
  // write correct.
  for (const tPageEntry& p : HtmlPageList())
    if (!write([&] { return WriteTagTablePage(out, TagPageArgs(p), links); })) break;
  return result;
}

tHtmlPagesResult CreateHtmlPages() { return CreateHtmlPagesIn("."); }
