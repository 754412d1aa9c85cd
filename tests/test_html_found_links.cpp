// The documentation pages meet the found-values pages: dumps made from copies
// of corpus files, a control file that names each dump line's page as the
// documentation's templates do, the Html DB run and the documentation run in
// one folder, and the documentation's found-values links checked against the
// pages the Html DB wrote. Also the page list's intro, template and example
// texts, and the example dumps read back by their decoders.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "clean_options_fixture.h"
#include "core/e_format.h"
#include "core/e_strings.h"
#include "devtools/e_page_list.h"
#include "devtools/e_page_texts.h"
#include "fixtures/corpus.h"
#include "fixtures/driver_run.h"
#include "fixtures/html_check.h"
#include "fixtures/temp_dir.h"
#include "fixtures/tiff_builder.h"
#include "reader/e_imageinfo.h"
#include "reader/e_imgdata.h"

namespace fs = std::filesystem;

namespace {

const tPageEntry* FindPage(std::string_view aMaker, std::string_view aType) {
  for (const tPageEntry& p : HtmlPageList())
    if (p.Maker == aMaker && p.Type == aType) return &p;
  return nullptr;
}

// The maker type page whose type the identification rules name aTypeName.
const tPageEntry* PageOfType(std::string_view aTypeName) {
  for (const tPageEntry& p : HtmlPageList())
    for (const tMnRule* r : RulesOfPage(p))
      if (r->TypeName == aTypeName) return &p;
  return nullptr;
}

// The id a documentation page puts in its template for the row a dump line's
// tag text names: a tag "0x0001", a record item "0x0001-0016", and the rows
// without a number.
std::string RowId(const std::string& aTagText) {
  if (aTagText == "Header") return "--header";
  if (aTagText == "Directory") return "-directory";
  if (aTagText == "Next IFD") return "next-ifd";
  if (aTagText.size() >= 7 && aTagText[6] == '-') {
    const std::string item = Trim(aTagText.substr(7));
    if (item == "dir") return aTagText.substr(0, 7) + "-directory";
    if (item == "id") return aTagText.substr(0, 7) + "--header";
    if (item == "next") return aTagText.substr(0, 7) + "next-ifd";
  }
  return aTagText;
}

// The page a control file names for a dump line key, as the documentation's
// templates name it: the page of the table that decodes the line's
// makernote type (or GPS, or PrintIM), with the row's id; "" for lines the
// documentation has no found-values page for.
std::string FoundValuesPageOfKey(const std::string& aKey) {
  const std::string section = Trim(PCopy(aKey, 1, 17));
  const std::string tagText = Trim(PCopy(aKey, 18, 15));
  std::string tmpl, id = RowId(tagText);
  const bool printIm =
      (section == "Exif IFD-0" && tagText.starts_with("0xc4a5-")) ||
      (section.find(" Mn Prin") != std::string::npos && tagText.starts_with("0x0e00-"));
  if (printIm) {
    // The PrintIM block keeps its own tags after the tag that holds it.
    tmpl = FindPage("PrintIM", "tag-info")->FoundValues;
    const std::string item = Trim(tagText.substr(7));
    id = item == "dir" ? "-directory" : item == "id" ? "--header" : "0x" + item;
  } else if (section == "Exif IFD-GPS") {
    tmpl = FindPage("GPS", "tag-info")->FoundValues;
  } else if (!section.starts_with("Exif") && !section.starts_with("APP")) {
    std::string type = section.substr(0, section.find(' '));
    const tPageEntry* page = PageOfType(type);
    // A group of a record or sub-directory ("Olympus-1-0x2050", "Canon-x")
    // belongs to its makernote type.
    while (page == nullptr && type.find('-') != std::string::npos) {
      type = type.substr(0, type.rfind('-'));
      page = PageOfType(type);
    }
    if (page != nullptr) tmpl = page->FoundValues;
  }
  const std::string prefix = FoundValuesPagePrefix(tmpl);
  if (prefix.empty() || tmpl.find(prefix + "0x####") == std::string::npos) return {};
  return ReplaceEvery("/", "\\", prefix) + id;
}

std::vector<std::string> DumpKeys(const std::string& aDump) {
  std::vector<std::string> keys;
  size_t from = 0;
  while (from < aDump.size()) {
    size_t end = aDump.find('\n', from);
    if (end == std::string::npos) end = aDump.size();
    std::string line = aDump.substr(from, end - from);
    from = end + 1;
    if (line.size() < 81 || PPos(": Size", line) != 68) continue;
    keys.push_back(Trim(PCopy(line, 1, 32)));
  }
  return keys;
}

std::set<std::string> FilesBelow(const std::string& aDir) {
  std::set<std::string> files;
  for (const auto& e : fs::recursive_directory_iterator(aDir))
    if (e.is_regular_file()) files.insert(fs::relative(e.path(), aDir).string());
  return files;
}

// The href of every found-values link of a page.
std::vector<std::string> FoundValuesHrefs(const std::string& aPage) {
  std::vector<std::string> hrefs;
  for (size_t at = aPage.find(">found values</a>"); at != std::string::npos;
       at = aPage.find(">found values</a>", at + 1)) {
    const size_t href = aPage.rfind("href=\"", at);
    if (href == std::string::npos) continue;
    const size_t quote = aPage.find('"', href + 6);
    hrefs.push_back(aPage.substr(href + 6, quote - href - 6));
  }
  return hrefs;
}

// The page name a table's row gets from a template: "0x0001", an item
// "0016" after a tag in the template, or the rows without a number.
bool RowNamedBy(const tTagTable& aTable, const std::string& aId, bool aHexMark) {
  for (int32_t i = 0; i <= aTable.LastIndex; ++i) {
    const tTagRow& r = aTable.Row(i);
    if (*r.sTagId != '\0') continue;  // named by their own id
    std::string id;
    if (r.Tag == TagHeader)
      id = "--header";
    else if (r.Tag == TagDirectory)
      id = "-directory";
    else if (r.Tag == TagNextIfd)
      id = "next-ifd";
    else if (r.Tag >= 0 && r.Tag < 0x10000)
      id = (aHexMark ? "0x" : "") + HexDigits(r.Tag);
    if (!id.empty() && id == aId) return true;
  }
  return false;
}

// A written page ("folder/name.html") is the page of a row of a table that
// the documentation links found values for.
bool DocumentedRow(const std::string& aPage) {
  if (!aPage.ends_with(".html")) return false;
  const std::string name = aPage.substr(0, aPage.size() - 5);
  for (const tPageEntry& p : HtmlPageList()) {
    const std::string prefix = FoundValuesPagePrefix(p.FoundValues);
    if (prefix.empty() || !name.starts_with(prefix)) continue;
    const bool hexMark =
        std::string_view(p.FoundValues).find(prefix + "0x####") != std::string_view::npos;
    if (RowNamedBy(*p.Table, name.substr(prefix.size()), hexMark)) return true;
  }
  return false;
}

}  // namespace

TEST(HtmlFoundLinks, TheDocumentationLinksTheFoundValuesPagesTheHtmlDbWrites) {
  const std::vector<std::string> corpus = {"camera/t_Canon.jpg",
                                           "camera/t_Pentax.jpg",
                                           "camera/t_Olympus.jpg",
                                           "camera/t_NikonD70.jpg",
                                           "camera/t_Ricoh.jpg",
                                           "camera/t_Sony.jpg",
                                           "camera/t_Panasonic.jpg",
                                           "camera/t_GPS.jpg",
                                           "camera/exif-org_kodak-dc240.jpg",
                                           "camera/Fujifilm_FinePix_E500.jpg",
                                           "camera/t_Sigma.jpg",
                                           "camera/Konica_Minolta_DiMAGE_Z3.jpg",
                                           "camera/t_OlympusE1.jpg"};
  for (const std::string& f : corpus) QL_SKIP_WITHOUT_CORPUS(f);
  tTempDir dir;
  fs::create_directory(dir / "images");
  fs::create_directories(dir / "site/Html_DB");
  std::vector<std::string> args = {"--debug", "--dumps"};
  for (const std::string& f : corpus) {
    const std::string copy = dir / ("images/" + fs::path(f).filename().string());
    fs::copy_file(qlcorpus::Path(f), copy);
    args.push_back(copy);
  }
  ASSERT_EQ(RunDriver(args, dir.Path()).Status, 0);

  // The control file a user makes from the dumps: every line key whose
  // makernote type, GPS or PrintIM block the documentation has found values
  // for, named as its templates name the page.
  std::string control;
  std::set<std::string> items;
  std::map<std::string, std::string> keyOfPage;
  for (const auto& e : fs::directory_iterator(dir / "images")) {
    if (e.path().extension() != ".rpas") continue;
    const std::string name = e.path().filename().string();
    const std::string dump = tTempDir::ReadFile(e.path().string());
    dir.Write("site/Html_DB/" + name, dump);
    control += ":FILE|" + name + "\r\n";
    for (const std::string& key : DumpKeys(dump)) {
      const std::string page = FoundValuesPageOfKey(key);
      if (page.empty() || !items.insert(key).second) continue;
      std::string padded = key;
      padded.resize(std::max<size_t>(29, key.size()), ' ');
      control += ":ITEM|" + padded + " |" + page + "\r\n";
      keyOfPage[LowerCase(ReplaceEvery("\\", "/", page)) + ".html"] = key;
    }
  }
  dir.Write("site/Html_DB/Html_DB.ini", control);
  ASSERT_EQ(RunDriver({"--html-db", dir / "site"}, dir.Path()).Status, 0);
  ASSERT_EQ(RunDriver({"--html-pages", dir / "site"}, dir.Path()).Status, 0);

  std::string dated;
  for (const auto& e : fs::directory_iterator(dir / "site/Html_DB"))
    if (e.is_directory()) dated = e.path().string();
  ASSERT_FALSE(dated.empty());
  const std::set<std::string> written = FilesBelow(dated);
  ASSERT_FALSE(written.empty());
  std::set<std::string> writtenFolders;
  for (const std::string& w : written) writtenFolders.insert(w.substr(0, w.find('/')));

  // Every found-values link of the documentation, by the page it stands on.
  std::map<std::string, std::set<std::string>> linksOn;
  std::set<std::string> linked;
  for (const auto& e : fs::directory_iterator(dir / "site/Html_Created")) {
    for (const std::string& href : FoundValuesHrefs(tTempDir::ReadFile(e.path().string()))) {
      linksOn[e.path().filename().string()].insert(href);
      linked.insert(href);
    }
  }

  // The links of documented rows reach pages the Html DB wrote, on the
  // pages of the tables the corpus files' makernotes decode with.
  const struct {
    const char* DocPage;
    const char* Link;
  } expected[] = {
      {"gps-tag-info.html", "gps/exif-ifd-gps-0x0000.html"},
      {"gps-tag-info.html", "gps/exif-ifd-gps--directory.html"},
      {"makernote-canon-type1.html", "canon/canon-0x0006.html"},
      {"makernote-canon-tag0x0001.html", "canon/canon-0x0001-0001.html"},
      {"makernote-canon-tag0x0001.html", "canon/canon-0x0001--directory.html"},
      {"makernote-olympus-type1.html", "olympus/olympus-1-0x0200.html"},
      {"makernote-olympus-tag0x2050-2.html", "olympus/olympus-1-0x2050-0200.html"},
      {"printim-tag-info.html", "printim/printim-0x0001.html"},
      {"makernote-pentax-type3.html", "pentax/pentax-3-0x0001.html"},
      {"makernote-nikon-type2.html", "nikon/nikon-2-0x0002.html"},
      {"makernote-kodak-type3.html", "kodak/kodak-3-0x0000.html"},
      {"makernote-fujifilm-type1.html", "fujifilm/fujifilm-1-0x1000.html"},
      {"makernote-minolta-type8.html", "minolta/minolta-8-0x0010.html"},
  };
  for (const auto& x : expected) {
    SCOPED_TRACE(x.Link);
    EXPECT_EQ(linksOn[x.DocPage].count(x.Link), 1u) << "not linked from " << x.DocPage;
    EXPECT_EQ(written.count(x.Link), 1u) << "not written";
  }
  // Every page the Html DB wrote for a row that a documented table holds is
  // reached by a link, under the very name the Html DB gave it. Rows the
  // tables do not hold (items of a record past its known ones, the walker's
  // own next-directory rows) have found values but no row to link them.
  size_t documented = 0;
  for (const std::string& w : written) {
    if (!DocumentedRow(w)) continue;
    ++documented;
    EXPECT_EQ(linked.count(w), 1u) << "no link reaches " << w << " (" << keyOfPage[w] << ")";
  }
  EXPECT_GT(documented, 0u);

  // No template names a folder the Html DB does not write: every template's
  // page lies in the lower-case folder of its table's maker, which the run
  // wrote wherever the corpus files had lines of that table.
  for (const tPageEntry& p : HtmlPageList()) {
    if (p.FoundValues.empty()) continue;
    SCOPED_TRACE(std::string(p.Maker) + " " + std::string(p.Type));
    const std::string prefix = FoundValuesPagePrefix(p.FoundValues);
    ASSERT_FALSE(prefix.empty()) << p.FoundValues;
    EXPECT_EQ(prefix, LowerCase(prefix));
    const std::string folder = prefix.substr(0, prefix.find('/'));
    ASSERT_NE(folder, prefix) << "no folder";
    bool tableHadLines = false;
    for (const auto& [page, key] : keyOfPage) tableHadLines |= page.starts_with(prefix);
    if (tableHadLines) {
      EXPECT_EQ(writtenFolders.count(folder), 1u) << folder;
    }
  }
}

TEST(HtmlPageTexts, EntriesCarryTheTextsTheirTablesAndRulesGive) {
  const struct {
    const char* Maker;
    const char* Type;
    const char* Intro;  // "" for none
    const char* FoundValues;
    bool Example;
  } cases[] = {
      // The texts the list itself holds.
      {"GPS", "tag-info", "",
       "For GPS see <a href=\"gps/exif-ifd-gps-0x####.html\">found values</a>", false},
      {"Canon", "tag0x0001", "Canon Makernote tag 1 CameraSettings-datadump",
       "For Canon-type-1 see <a href=\"canon/canon-0x0001-####.html\">found values</a>", false},
      {"Agfa", "type10", "Agfa type-10 makernote text dump",
       "For Agfa-type-10 see <a href=\"agfa-10/agfa-10-0x####.html\">found values</a>", true},
      // Made from the tables and the identification rules.
      {"Kodak", "type2", "This tags are used by HP-3, Kodak-2a, Kodak-2b, Kodak-2c and Pentax-1",
       "For HP-type-3, Kodak-type-2 and Pentax-type-1 see <a "
       "href=\"kodak/kodak-2-0x####.html\">found values</a>",
       false},
      {"Canon", "tag0x0002", "Canon Makernote tag 2 FocalLength",
       "For Canon-type-1 see <a href=\"canon/canon-0x0002-####.html\">found values</a>", false},
      {"Canon", "tag0x000d-5DmkII", "Canon Makernote tag 13 table 5DmkII",
       "For Canon-type-1 see <a href=\"canon/canon-0x000d-####.html\">found values</a>", false},
      {"Casio", "type10", "Casio-type-10, Medion-type-20 makernote text dump",
       "For Casio-type-10 and Medion-type-20 see <a href=\"casio/casio-10-0x####.html\">found "
       "values</a>",
       true},
      {"Nikon-2", "tag0x0011", "Nikon-2 Makernote tag 17 Preview-IFD",
       "For Nikon-type-2 and Nikon-type-3 see <a href=\"nikon/nikon-2-0x0011-####.html\">found "
       "values</a>",
       false},
      // Pages of an end row alone say nothing.
      {"Apple", "type0", "", "", false},
      {"Kddi", "type3", "", "", false},
      {"Nokia", "type0", "", "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.Maker) + " " + c.Type);
    const tPageEntry* p = FindPage(c.Maker, c.Type);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->Intro, c.Intro);
    EXPECT_EQ(p->FoundValues, c.FoundValues);
    EXPECT_EQ(!p->Example.empty(), c.Example);
  }
}

namespace {

// A camera each text format's identification takes, by makernote type.
struct tTextCamera {
  const char* Type;
  const char* Make;
  const char* Model;
};
constexpr tTextCamera kTextCameras[] = {
    {"Agfa-10", "AGFA", "ePhoto"},
    {"Casio-10", "CASIO", "QV"},
    {"Casio-11", "CASIO", "QV"},
    {"Jvc-1", "JVC", "GC"},
    {"Medion-20", "MEDION", "MD"},
    {"Medion-24", "MEDION", "MD"},
    {"Medion-70", "MEDION AG", ""},
    {"Pentax-22", "PENTAX", "Optio"},
    {"Polaroid-20", "Polaroid", "PDC"},
    {"Polaroid-21", "Polaroid", "PDC"},
    {"Polaroid-22", "Polaroid", "PDC"},
    {"Polaroid-23", "Polaroid", "PDC"},
    {"Polaroid-24", "Polaroid", "PDC"},
    {"Polaroid-25", "Polaroid", "PDC"},
    {"Ricoh-10", "RICOH", "Caplio"},
    {"Ricoh-12", "RICOH", "Caplio"},
    {"Rim-1", "RESEARCH IN MOTION", "BB"},
    {"Samsung-10", "SAMSUNG", "U-CA 3 Digital Camera"},
    {"Samsung-11", "SAMSUNG", "D250 DigitalCAM"},
    {"Samsung-12", "SAMSUNG", "Digimax A5"},
    {"Samsung-13", "SAMSUNG", "Digimax"},
    {"Samsung-40", "SAMSUNG", "Digimax"},
    {"Sony-7", "SONY", "DSC"},
    {"Sony-9", "SONY", "DSC"},
};

class HtmlPageExamples : public CleanOptionsTest {};

}  // namespace

TEST_F(HtmlPageExamples, EveryExampleReadsBackAsItsOwnFormatWithoutAnError) {
  tTempDir dir;
  DebugMode = true;
  for (const tPageEntry& page : HtmlPageList()) {
    if (page.Example.empty()) continue;
    const std::vector<const tMnRule*> rules = RulesOfPage(page);
    ASSERT_FALSE(rules.empty());
    const std::string type(rules.front()->TypeName);
    SCOPED_TRACE(std::string(page.Maker) + " " + std::string(page.Type) + " as " + type);
    const tTextCamera* camera = nullptr;
    for (const tTextCamera& c : kTextCameras)
      if (type == c.Type) camera = &c;
    ASSERT_NE(camera, nullptr) << "no camera for " << type;
    tTiffBuilder b(false);
    b.AddAscii(0, 0x010F, camera->Make);
    b.AddAscii(0, 0x0110, camera->Model);
    const int exif = b.AddIfd();
    b.AddPointer(0, 0x8769, exif);
    b.AddUndefined(exif, 0x927C, std::string(page.Example));
    tImgData img;
    ASSERT_TRUE(img.ReadImageFile(dir.Write("example.jpg", MakeExifJpeg(b.Build()))));
    ASSERT_NE(img.ExifObj, nullptr);
    EXPECT_EQ(img.ExifObj->sMakernoteType, type);
    EXPECT_EQ(ImageState().ErrorCount, 0) << img.sErrorText;
    const std::string& report = img.ExifObj->sMakernoteReport;
    EXPECT_EQ(report.find("Error"), std::string::npos) << report;
    // Every line of the example is listed.
    EXPECT_GE(std::count(report.begin(), report.end(), '\n'),
              std::count(page.Example.begin(), page.Example.end(), '\n'))
        << report;
  }
}
