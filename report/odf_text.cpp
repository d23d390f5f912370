/*
 * Turns a ReportDocument into the XML parts of an OpenDocument text package and returns them with
 * the chart pictures, in the order they go into the zip file. odfTextPackage drives it. contentXml
 * walks the blocks once: it first writes automatic styles (one table style per Table block, the
 * column and cell styles, and the title page's first-line styles) and then the body. stylesXml
 * writes the named paragraph styles and the page layout that the body refers to by name. Every
 * piece of document text passes through odfText or attribute, which drop what XML cannot hold and
 * escape the rest. The manifest is made last, from the parts already listed.
 */
#include "report/odf_text.h"

#include "report/report_page_size.h"
#include "report/report_style.h"
#include "text/markup_text.h"
#include "text/utf8.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace report {
namespace {

// Written as office:version on the root of each XML part and on the manifest's root entry.
constexpr const char* odfVersion = "1.3";
// These paths serve twice: as the xlink:href in chartXml and as the part paths in odfTextPackage,
// so a picture is found only while both uses agree.
constexpr const char* chartPath = "Pictures/chart.png";
constexpr const char* studyChartPath = "Pictures/study.png";
// The report's page (report/report_page_size.h). The tables and the
// picture take the text area's whole width, relative to it, so that a
// student's own margins keep them inside.
constexpr double textWidthCm = reportPage::textWidthMm / 10;
// The count that contentXml divides the width left after the header column by when it sizes the
// ValueColumn style; tableXml counts its columns from the rows instead.
constexpr int valueColumns = 10;

// Declared on content.xml and styles.xml; meta.xml and the manifest declare their own namespaces.
constexpr const char* namespaces =
    " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
    " xmlns:style=\"urn:oasis:names:tc:opendocument:xmlns:style:1.0\""
    " xmlns:text=\"urn:oasis:names:tc:opendocument:xmlns:text:1.0\""
    " xmlns:table=\"urn:oasis:names:tc:opendocument:xmlns:table:1.0\""
    " xmlns:draw=\"urn:oasis:names:tc:opendocument:xmlns:drawing:1.0\""
    " xmlns:fo=\"urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0\""
    " xmlns:svg=\"urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0\""
    " xmlns:xlink=\"http://www.w3.org/1999/xlink\"";

// XML 1.0 has no place for control characters (other than line ends, which
// a paragraph does not keep) nor for U+FFFE and U+FFFF.
bool isDropped(char32_t code) { return code < 0x20 || code == 0x7F || code == 0xFFFE || code == 0xFFFF; }

// The text without what XML cannot hold.
std::string keptText(const std::string& text)
{
    std::string kept;
    for (std::size_t i = 0; i < text.size();) {
        // Decodes one character starting at byte i; its length tells how many bytes to step over.
        const text::Utf8Character character = text::utf8CharacterAt(text, i);
        // Bytes that are no character are dropped.
        if (!character.wellFormed) {
            // A malformed sequence is skipped one byte at a time, so decoding resumes at the very
            // next byte.
            ++i;
            continue;
        }
        if (!isDropped(character.code))
            kept.append(text, i, character.length);
        i += character.length;
    }
    return kept;
}

// Filters and escapes without odfText's handling of spaces; used for the table's name and the
// picture's title.
std::string attribute(const std::string& text) { return text::markupEscaped(keptText(text)); }

// A length with at most two decimals, as few as it needs: "21cm", "0.4cm", "1.25cm".
std::string length(double value, const char* unit)
{
    // Rounds to the nearest hundredth for non-negative values: 1.254 gives 125.9, truncated to
    // 125, which is written "1.25".
    const long hundredths = static_cast<long>(value * 100 + 0.5);
    std::string text = std::to_string(hundredths / 100);
    // The fraction keeps two digits unless it ends in zero: 40 becomes ".4", 5 becomes ".05" and
    // 25 stays ".25". A whole number gets no decimal point.
    if (const long fraction = hundredths % 100; fraction != 0)
        text += "." + std::string(fraction < 10 ? "0" : "") + std::to_string(fraction % 10 == 0 ? fraction / 10 : fraction);
    return text + unit;
}

std::string centimetres(double value) { return length(value, "cm"); }
std::string points(double value) { return length(value, "pt"); }
// A ratio as a percentage: 1.5 gives "150%".
std::string percent(double ratio) { return length(ratio * 100, "%"); }

std::string paragraph(const char* style, const std::string& text)
{
    // The style name goes in unescaped, so it must be one of the fixed style names; only the text
    // is filtered and escaped.
    return std::string("<text:p text:style-name=\"") + style + "\">" + odfText(text) + "</text:p>";
}

// The title page's parts, in TitleLine::Place's order: the named style of
// their lines, and an automatic one for the first line, set apart from the
// part above by its gap (reportStyle::titlePartGapsCm), so that the parts spread over
// the page.
struct TitlePageStyle {
    // The named style for a part's later lines, and the parent of the part's first-line style.
    const char* next;
    // The automatic style contentXml makes from next plus the part's top margin.
    const char* first;
};
// Indexed by the numeric value of TitleLine::Place, as titlePartGapsCm is, so it needs one entry
// per place in that enum's order. The first and last parts share Title_20_page and differ only in
// their gap.
constexpr std::array<TitlePageStyle, 4> titlePageStyles = {{
    {"Title_20_page", "TitlePageTop"},
    {"Title_20_page_20_work", "TitlePageWork"},
    {"Title_20_page_20_signatures", "TitlePageSignatures"},
    {"Title_20_page", "TitlePageFoot"},
}};

// The style name Characteristic<index> must match one that contentXml writes; contentXml numbers
// them from 1 in the same block order.
std::string tableXml(const DocumentTable& table, int index)
{
    // Counts the columns from the first row, less the header column; the column declarations
    // assume every row is as long as the first.
    const std::size_t valueColumns = table.rows.empty() ? 0 : table.rows.front().size() - 1;
    std::string xml = "<table:table table:name=\"" + attribute(table.name) + "\" table:style-name=\"Characteristic" +
                      std::to_string(index) + "\">";
    xml += "<table:table-column table:style-name=\"HeaderColumn\"/>";
    // One column element, repeated, stands for all the value columns; ValueColumn's width is set
    // in contentXml.
    xml += "<table:table-column table:style-name=\"ValueColumn\" table:number-columns-repeated=\"" +
           std::to_string(valueColumns) + "\"/>";
    for (std::size_t r = 0; r < table.rows.size(); ++r) {
        // Only row 0, the slip row, is wrapped in table-header-rows, which marks it as the table's
        // heading row.
        if (r == 0)
            xml += "<table:table-header-rows>";
        xml += "<table:table-row>";
        for (std::size_t c = 0; c < table.rows[r].size(); ++c) {
            // The top row and the left column take the bold Table_20_Heading style; other cells
            // take Table_20_Contents, which Table_20_Heading inherits from.
            const bool header = r == 0 || c == 0;
            xml += "<table:table-cell table:style-name=\"Cell\" office:value-type=\"string\">" +
                   paragraph(header ? "Table_20_Heading" : "Table_20_Contents", table.rows[r][c]) +
                   "</table:table-cell>";
        }
        xml += "</table:table-row>";
        if (r == 0)
            xml += "</table:table-header-rows>";
    }
    return xml + "</table:table>";
}

// Frames a PNG at the text area's full width inside a Figure paragraph. The name and path default
// to the main chart's; the study's figure passes its own.
std::string chartXml(const std::string& description, const DocumentPicture& chart, const char* name = "Графік",
                     const char* path = chartPath)
{
    const double width = textWidthCm;
    // Keeps the picture's pixel proportions: a 1600 by 900 picture is drawn 0.5625 times the text
    // width high. A picture with no width is drawn half as high as it is wide.
    const double height = chart.widthPixels > 0 ? width * chart.heightPixels / chart.widthPixels : width / 2;
    // Alongside the absolute size, the frame gets a relative width of 100% and a height scaled to
    // match.
    return "<text:p text:style-name=\"Figure\"><draw:frame draw:name=\"" + std::string(name) +
           "\" draw:style-name=\"Picture\""
           " text:anchor-type=\"paragraph\" svg:width=\"" + centimetres(width) + "\" style:rel-width=\"100%\""
           " svg:height=\"" + centimetres(height) + "\" style:rel-height=\"scale\" draw:z-index=\"0\"><draw:image xlink:href=\"" + path +
           "\" xlink:type=\"simple\" xlink:show=\"embed\" xlink:actuate=\"onLoad\" draw:mime-type=\"image/png\"/>"
           "<svg:title>" + attribute(description) + "</svg:title></draw:frame></text:p>";
}

// Builds content.xml in one pass over the blocks, after writing the automatic styles that the body
// names.
std::string contentXml(const ReportDocument& document, const DocumentPicture& chart, const DocumentPicture& studyChart)
{
    // The width left after the header column, shared equally by the value columns.
    const double valueColumnCm = (textWidthCm - reportStyle::headerColumnCm) / valueColumns;
    // Relative column widths in hundredths of a centimetre of the text area.
    const auto relative = [](double cm) { return std::to_string(static_cast<long>(cm * 100 + 0.5)) + "*"; };
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-content") +
                      namespaces + " office:version=\"" + odfVersion + "\"><office:automatic-styles>";
    // Counts the Table blocks so that one table style exists for each index tableXml will be
    // given.
    const auto tableCount = std::count_if(document.blocks.begin(), document.blocks.end(),
                                          [](const DocumentBlock& block) { return block.kind == DocumentBlock::Kind::Table; });
    // Writes Characteristic1 upwards. Each table fills the text width, is aligned to both margins
    // and has space below it.
    for (int i = 1; i <= tableCount; ++i)
        xml += "<style:style style:name=\"Characteristic" + std::to_string(i) +
               "\" style:family=\"table\"><style:table-properties style:width=\"" + centimetres(textWidthCm) +
               "\" style:rel-width=\"100%\" table:align=\"margins\" fo:margin-bottom=\"" +
               centimetres(reportStyle::tableBelowCm) + "\"/></style:style>";
    // Each column gets both an absolute and a relative width; relative(2.5) gives "250*", so the
    // columns keep these proportions.
    xml += "<style:style style:name=\"HeaderColumn\" style:family=\"table-column\"><style:table-column-properties"
           " style:column-width=\"" + centimetres(reportStyle::headerColumnCm) + "\" style:rel-column-width=\"" +
           relative(reportStyle::headerColumnCm) + "\"/></style:style>"
           "<style:style style:name=\"ValueColumn\" style:family=\"table-column\"><style:table-column-properties"
           " style:column-width=\"" + centimetres(valueColumnCm) + "\" style:rel-column-width=\"" +
           relative(valueColumnCm) + "\"/></style:style>"
           "<style:style style:name=\"Cell\" style:family=\"table-cell\"><style:table-cell-properties"
           " fo:padding=\"" + centimetres(reportStyle::cellPaddingCm) + "\" fo:border=\"" +
           points(reportStyle::cellBorderPt) + " solid #000000\"/></style:style>"
           "<style:style style:name=\"Picture\" style:family=\"graphic\" style:parent-style-name=\"Graphics\"/>";
    // Makes each part's first-line style a child of that part's named style, adding only the
    // part's top margin from titlePartGapsCm.
    for (std::size_t part = 0; part < titlePageStyles.size(); ++part)
        xml += std::string("<style:style style:name=\"") + titlePageStyles[part].first +
               "\" style:family=\"paragraph\" style:parent-style-name=\"" + titlePageStyles[part].next +
               "\"><style:paragraph-properties fo:margin-top=\"" + centimetres(reportStyle::titlePartGapsCm[part]) +
               "\"/></style:style>";
    xml += "</office:automatic-styles><office:body><office:text>";
    int tables = 0;
    // The place of the previous title page line. It is empty before the first line, so the first
    // title line always starts a part.
    std::optional<TitleLine::Place> titlePlace;
    using Kind = DocumentBlock::Kind;
    for (const DocumentBlock& block : document.blocks) {
        switch (block.kind) {
        case Kind::TitlePage: {
            // The first line of each part of the title page sets it apart.
            const bool first = titlePlace != block.place;
            titlePlace = block.place;
            // The place's numeric value indexes titlePageStyles, so it must be below the array's
            // size.
            const auto& style = titlePageStyles[static_cast<std::size_t>(block.place)];
            xml += paragraph(first ? style.first : style.next, block.text);
            break;
        }
        case Kind::Title: xml += paragraph("Title", block.text); break;
        case Kind::Subtitle: xml += paragraph("Subtitle", block.text); break;
        case Kind::Heading:
            // Outline level 1 puts the heading in the document's outline.
            xml += "<text:h text:style-name=\"Heading_20_1\" text:outline-level=\"1\">" + odfText(block.text) +
                   "</text:h>";
            break;
        case Kind::Paragraph: xml += paragraph("Text_20_body", block.text); break;
        // Pre-incrementing gives the first table index 1, which matches the first style written
        // above.
        case Kind::Table: xml += tableXml(block.table, ++tables); break;
        case Kind::TableCaption: xml += paragraph("Table", block.text); break;
        case Kind::Chart: xml += chartXml(block.text, chart); break;
        // The study's figure gets its own frame name and the path under which odfTextPackage
        // stores its picture.
        case Kind::StudyChart: xml += chartXml(block.text, studyChart, "Дослідження", studyChartPath); break;
        case Kind::FigureCaption: xml += paragraph("Caption", block.text); break;
        }
    }
    return xml + "</office:text></office:body></office:document-content>";
}

// The paragraph styles a student restyles the whole report by: Writer's
// own names where it has one for the role, so that they appear under its
// translated names.
std::string stylesXml()
{
    using namespace reportStyle;
    // Writes one paragraph style. An empty parent leaves out the parent attribute, and extra goes
    // inside the opening tag, for attributes such as style:class.
    const auto style = [](const char* name, const char* displayName, const char* parent, const std::string& inner,
                          const char* extra = "") {
        return std::string("<style:style style:name=\"") + name + "\" style:display-name=\"" + displayName +
               "\" style:family=\"paragraph\"" + (*parent ? std::string(" style:parent-style-name=\"") + parent + "\"" : "") +
               extra + ">" + inner + "</style:style>";
    };
    // Joins name="value" pairs and writes the values as given, without escaping.
    const auto attributes = [](std::initializer_list<std::pair<const char*, std::string>> values) {
        std::string text;
        for (const auto& [name, value] : values)
            text += std::string(" ") + name + "=\"" + value + "\"";
        return text;
    };
    const auto paragraphProperties = [&](std::initializer_list<std::pair<const char*, std::string>> values) {
        return "<style:paragraph-properties" + attributes(values) + "/>";
    };
    const auto textProperties = [&](std::initializer_list<std::pair<const char*, std::string>> values) {
        return "<style:text-properties" + attributes(values) + "/>";
    };
    // Attribute pairs that several styles below reuse.
    const std::pair<const char*, std::string> bold = {"fo:font-weight", "bold"};
    const std::pair<const char*, std::string> keptWithNext = {"fo:keep-with-next", "always"};
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-styles") +
                      namespaces + " office:version=\"" + odfVersion + "\">";
    // Times New Roman, which Word has and Writer draws with a font of the
    // same metrics (Liberation Serif), so that the pages break alike.
    xml += "<office:font-face-decls><style:font-face style:name=\"Times New Roman\""
           " svg:font-family=\"'Times New Roman'\" style:font-family-generic=\"roman\" style:font-pitch=\"variable\"/>"
           "</office:font-face-decls>";
    // The default paragraph style gives every paragraph that does not override it the serif font,
    // the body size and Ukrainian as its language.
    xml += "<office:styles><style:default-style style:family=\"paragraph\">" +
           textProperties({{"style:font-name", "Times New Roman"}, {"fo:font-size", points(bodyPt)},
                           {"fo:language", "uk"}, {"fo:country", "UA"}}) +
           "</style:default-style>";
    xml += style("Standard", "Standard", "", "", " style:class=\"text\"");
    // The body at one and a half lines, its paragraphs' first lines indented.
    xml += style("Text_20_body", "Text body", "Standard",
                 paragraphProperties({{"fo:margin-top", centimetres(0)}, {"fo:margin-bottom", centimetres(0)},
                                      {"fo:line-height", percent(lineSpacing)},
                                      {"fo:text-indent", centimetres(paragraphIndentCm)}}),
                 " style:class=\"text\"");
    // Title page lines are centred at the body's line spacing. The work line adds bold, and the
    // signatures line is aligned to the start at an indent.
    xml += style("Title_20_page", "Title page", "Standard",
                 paragraphProperties({{"fo:text-align", "center"}, {"fo:line-height", percent(lineSpacing)}}));
    xml += style("Title_20_page_20_work", "Title page work", "Title_20_page", textProperties({bold}));
    xml += style("Title_20_page_20_signatures", "Title page signatures", "Title_20_page",
                 paragraphProperties({{"fo:text-align", "start"}, {"fo:margin-left", centimetres(signaturesIndentCm)}}));
    // The report itself begins on a page of its own, after the title page.
    xml += style("Title", "Title", "Standard",
                 paragraphProperties({{"fo:text-align", "center"}, {"fo:margin-bottom", centimetres(titleBelowCm)},
                                      {"fo:break-before", "page"}}) +
                     textProperties({{"fo:font-size", points(titlePt)}, bold}),
                 " style:class=\"chapter\"");
    // Inherits Title's centring and bottom margin but resets the page break to auto, so the
    // subtitle stays on the title's page, and resets its size to the body's.
    xml += style("Subtitle", "Subtitle", "Title",
                 paragraphProperties({{"fo:break-before", "auto"}}) + textProperties({{"fo:font-size", points(bodyPt)}}),
                 " style:class=\"chapter\"");
    xml += style("Heading", "Heading", "Standard",
                 paragraphProperties({{"fo:margin-top", centimetres(headingAboveCm)},
                                      {"fo:margin-bottom", centimetres(headingBelowCm)}, keptWithNext}) +
                     textProperties({{"fo:font-size", points(bodyPt)}, bold}),
                 " style:class=\"text\"");
    // The heading style the body actually uses: it takes everything from Heading and adds outline
    // level 1.
    xml += style("Heading_20_1", "Heading 1", "Heading", "", " style:default-outline-level=\"1\" style:class=\"text\"");
    xml += style("Table_20_Contents", "Table Contents", "Standard",
                 paragraphProperties({{"fo:text-align", "center"}}) + textProperties({{"fo:font-size", points(tablePt)}}),
                 " style:class=\"extra\"");
    // Inherits the centring and table size from Table_20_Contents and adds bold.
    xml += style("Table_20_Heading", "Table Heading", "Table_20_Contents", textProperties({bold}),
                 " style:class=\"extra\"");
    // Captions: a table's above it, from the margin, kept with the table; the
    // figure's centred under it, and the figure kept with its caption.
    xml += style("Caption", "Caption", "Standard",
                 paragraphProperties({{"fo:text-align", "center"}, {"fo:margin-top", centimetres(figureCaptionAboveCm)},
                                      {"fo:margin-bottom", centimetres(figureCaptionBelowCm)}}),
                 " style:class=\"extra\"");
    // Inherits from Caption, then overrides the alignment and margins and adds keep-with-next, so
    // the caption stays with the table under it.
    xml += style("Table", "Table", "Caption",
                 paragraphProperties({{"fo:text-align", "start"}, {"fo:margin-top", centimetres(tableCaptionAboveCm)},
                                      {"fo:margin-bottom", centimetres(tableCaptionBelowCm)}, keptWithNext}),
                 " style:class=\"extra\"");
    xml += style("Figure", "Figure", "Standard",
                 paragraphProperties({{"fo:text-align", "center"}, {"fo:margin-top", centimetres(figureAboveCm)},
                                      keptWithNext}),
                 " style:class=\"extra\"");
    // A picture anchored to its paragraph and of Writer's own "Graphics"
    // kind: only so does Writer take its width relative to the text area.
    xml += "<style:style style:name=\"Graphics\" style:family=\"graphic\"><style:graphic-properties"
           " style:wrap=\"none\" style:horizontal-pos=\"center\" style:horizontal-rel=\"paragraph\""
           " style:vertical-pos=\"top\" style:vertical-rel=\"paragraph\"/></style:style>";
    // The page size and margins come from reportPage, divided by ten to give centimetres: 210 mm
    // is written "21cm". The master page Standard uses this layout.
    xml += "</office:styles><office:automatic-styles><style:page-layout style:name=\"A4\">"
           "<style:page-layout-properties fo:page-width=\"" + centimetres(reportPage::widthMm / 10) +
           "\" fo:page-height=\"" + centimetres(reportPage::heightMm / 10) +
           "\" style:print-orientation=\"portrait\" fo:margin-top=\"" + centimetres(reportPage::topMm / 10) +
           "\" fo:margin-bottom=\"" + centimetres(reportPage::bottomMm / 10) +
           "\" fo:margin-left=\"" + centimetres(reportPage::leftMm / 10) +
           "\" fo:margin-right=\"" + centimetres(reportPage::rightMm / 10) +
           "\"/></style:page-layout></office:automatic-styles>"
           "<office:master-styles><style:master-page style:name=\"Standard\" style:page-layout-name=\"A4\"/>"
           "</office:master-styles></office:document-styles>";
    return xml;
}

// Records the generator, the document's title (filtered and escaped) and the language.
std::string metaXml(const ReportDocument& document)
{
    return std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<office:document-meta"
                       " xmlns:office=\"urn:oasis:names:tc:opendocument:xmlns:office:1.0\""
                       " xmlns:meta=\"urn:oasis:names:tc:opendocument:xmlns:meta:1.0\""
                       " xmlns:dc=\"http://purl.org/dc/elements/1.1/\" office:version=\"") +
           odfVersion + "\"><office:meta><meta:generator>motorchar</meta:generator><dc:title>" +
           odfText(document.title) + "</dc:title><dc:language>uk-UA</dc:language></office:meta></office:document-meta>";
}

// Lists each part it is given with its media type. It is called before its own part is added, so
// the manifest has no entry for itself.
std::string manifestXml(const std::vector<PackagePart>& parts)
{
    std::string xml = std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<manifest:manifest"
                                  " xmlns:manifest=\"urn:oasis:names:tc:opendocument:xmlns:manifest:1.0\""
                                  " manifest:version=\"") + odfVersion + "\">";
    for (const PackagePart& part : parts) {
        // The mimetype part stands for the whole package: it is listed as the root entry "/" with
        // the version, not under its own path.
        const bool root = part.path == "mimetype";
        xml += "<manifest:file-entry manifest:full-path=\"" + (root ? std::string("/") : part.path) + "\"" +
               (root ? std::string(" manifest:version=\"") + odfVersion + "\"" : "") + " manifest:media-type=\"" +
               part.mediaType + "\"/>";
    }
    return xml + "</manifest:manifest>";
}

} // namespace

// Filters the text, then walks it word by word, writing each word escaped and each run of spaces
// so that no space is lost.
std::string odfText(const std::string& text)
{
    const std::string kept = keptText(text);
    std::string xml;
    for (std::size_t at = 0; at < kept.size();) {
        // find gives npos past the last match; clamping it to the size makes trailing spaces a run
        // that ends at the end of the text.
        const std::size_t word = std::min(kept.find_first_not_of(' ', at), kept.size());
        std::size_t spaces = word - at;
        // A space that follows a space, or begins the paragraph, would be
        // collapsed by the reader: it goes as <text:s/>.
        if (spaces > 0 && at > 0) {
            xml += ' ';
            --spaces;
        }
        // For "a   b" this writes "a", then a run of three: one plain space and <text:s
        // text:c="2"/>, then "b". A leading "  x" gives <text:s text:c="2"/>x.
        if (spaces == 1)
            xml += "<text:s/>";
        else if (spaces > 1)
            xml += "<text:s text:c=\"" + std::to_string(spaces) + "\"/>";
        const std::size_t end = std::min(kept.find(' ', word), kept.size());
        xml += text::markupEscaped(std::string_view(kept).substr(word, end - word));
        // end is never before word, and it is past at whenever a word or a space was read, so each
        // pass moves forward.
        at = end;
    }
    return xml;
}

std::vector<PackagePart> odfTextPackage(const ReportDocument& document, const DocumentPicture& chart,
                                        const DocumentPicture& studyChart)
{
    // mimetype comes first and stored as it is, its bytes being the media type itself; the XML
    // parts take the default compression.
    std::vector<PackagePart> parts = {
        {"mimetype", "application/vnd.oasis.opendocument.text", "application/vnd.oasis.opendocument.text", false},
        {"content.xml", "text/xml", contentXml(document, chart, studyChart)},
        {"styles.xml", "text/xml", stylesXml()},
        {"meta.xml", "text/xml", metaXml(document)},
        {chartPath, "image/png", chart.png, false}, // compressed already
    };
    // The main chart's picture is always packed, even for a document with no Chart block; the
    // study's picture is packed only when a StudyChart block links to it.
    const bool studied = std::any_of(document.blocks.begin(), document.blocks.end(),
                                     [](const DocumentBlock& block) { return block.kind == DocumentBlock::Kind::StudyChart; });
    if (studied)
        parts.push_back({studyChartPath, "image/png", studyChart.png, false});
    // Added last, after every part it lists.
    parts.push_back({"META-INF/manifest.xml", "text/xml", manifestXml(parts)});
    return parts;
}

} // namespace report
