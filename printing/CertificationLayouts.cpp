/*
 * Builds the page layouts of the certification reports as plain data and makes Report objects from
 * them. Small helpers turn a name, a rectangle and a font into one control, the build functions
 * assemble these into sections, and an accessor for each report keeps the built layout in a
 * function-local static. The create functions hand that shared layout to a new Report, some with
 * event handlers for printer errors or start-up settings. Positions are absolute within a section,
 * so a section's height, its rules and its neighbouring controls have to be changed together.
 * Control and section names are the handles by which other code reaches them, so renaming one
 * breaks its lookups.
 */
#include "printing/CertificationLayouts.h"

#include "app/reports/PrinterSetupMessage.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Twips.h"

#include <array>

namespace printing {

using namespace platform::report;

namespace {

// Courier New is fixed-pitch, so texts of one size line up by character count. The layouts'
// defaultFont is Arial and does not reach controls that are given this font.
ReportFont courier(double size, bool bold = false) { return {QStringLiteral("Courier New"), size, bold}; }

// What a control may change from the usual left-aligned and visible. Both members have defaults,
// so an empty {} means an ordinary control, and fields take the same options as labels.
struct LabelOptions {
    TextAlign align = TextAlign::Left;
    bool visible = true;
};

// An omitted caption leaves the label blank, which is how the layouts declare labels whose text
// depends on the data. The name is copied into a QString, so the pointer only has to be valid
// during the call.
ControlLayout label(const char* name, QRect rect, const ReportFont& font, const QString& caption = {},
    LabelOptions options = {})
{
    return {.kind = ControlKind::Label, .name = QString::fromLatin1(name), .rect = rect, .caption = caption,
        .font = font, .align = options.align, .visible = options.visible};
}

// Ties a control to a data column by the column's name. QString::fromLatin1 copies both strings,
// so a caller may pass a pointer into a temporary, as buildMulvLeaNotes does with its computed
// column names.
ControlLayout field(const char* name, const char* column, QRect rect, const ReportFont& font,
    LabelOptions options = {}, const QString& fmt = {})
{
    return {.kind = ControlKind::Field, .name = QString::fromLatin1(name), .rect = rect,
        .dataField = QString::fromLatin1(column), .format = fmt, .font = font, .align = options.align,
        .visible = options.visible};
}

// A horizontal bar drawn as a filled rectangle: the rectangle's height is the bar's thickness, 30
// or 45 in these layouts. A thin stroke comes from line() instead.
ControlLayout rule(const char* name, QRect rect, bool visible = true)
{
    return {.kind = ControlKind::FilledRect, .name = QString::fromLatin1(name), .rect = rect, .visible = visible};
}

// The rectangles passed here have height 0, so top is the stroke's position and width its length.
// The underlines of the contact rows are made this way.
ControlLayout line(const char* name, QRect rect)
{
    return {.kind = ControlKind::Line, .name = QString::fromLatin1(name), .rect = rect};
}

// Shorthands for the option sets in use; each names only what differs from the LabelOptions
// defaults, so Hidden is still left-aligned.
constexpr LabelOptions Right{.align = TextAlign::Right};
constexpr LabelOptions Centre{.align = TextAlign::Center};
constexpr LabelOptions Hidden{.visible = false};
constexpr LabelOptions HiddenCentre{.align = TextAlign::Center, .visible = false};

// These strings are constructed during static initialisation, while the layouts that copy them are
// built on first request. Ask for a layout only after that, not from another global's initialiser.
const QString Agency = QStringLiteral("Norvania Davevododi of Zerirovad");
const QString DesignProduct = QStringLiteral("Vavezodararur Gatherix");

// A section without controls, which keeps its place in the layout. The height is normally 0 so
// that it takes no room; the funding page passes 450 for its report footer to leave blank space
// there.
SectionLayout emptySection(const char* name, SectionKind kind, int height = 0)
{
    return {.name = QString::fromLatin1(name), .kind = kind, .height = height};
}

// Across how much of the page a layout's footer runs: the page count's
// width, where the date and time begin, the bar's and the product line's
// widths.
struct FooterSpan {
    // Width of the page count's label, which starts at 144 and centres its text. With 9924 the
    // text is centred between 144 and 10068.
    int pageWidth;
    // The date and time label has a fixed width of 3000 and is right-aligned, so its text ends at
    // stampLeft + 3000: 6912 gives 9912, and the wide exception report's 11232 gives 14232.
    int stampLeft;
    int ruleWidth;
    int productWidth;
};

// Shared by the pages that go through certPageFooter. The other layouts pass a span of their own
// because their product line has another width.
constexpr FooterSpan CertificateFooter{.pageWidth = 9924, .stampLeft = 6912, .ruleWidth = 9936, .productWidth = 9936};

// The page footer every certification layout carries: the rule, the agency
// and product lines, the version, the page count, date and time.
SectionLayout pageFooter(const char* name, int height, const FooterSpan& span, const QString& product,
    std::array<const char*, 4> names, bool keepTogether = false)
{
    // The order of names is fixed: page count, date and time, agency line, product line. Swapping
    // two entries still compiles but gives the controls each other's names. The version label and
    // the bar have the same name in every layout.
    const ReportFont bold = courier(9, true);
    // The bar is at 144, the agency at 288, the product at 576, and the version, page count and
    // stamp share the row at 864. They overlap as rectangles and stay apart only through left,
    // centre and right alignment. That row ends at 1104, so a footer height has to be at least
    // that; the callers pass 1215 to 1290.
    return {.name = QString::fromLatin1(name), .kind = SectionKind::PageFooter, .height = height,
        .keepTogether = keepTogether,
        .controls = {
            label(names[0], {144, 864, span.pageWidth, 240}, bold, QStringLiteral("Page %p of %P"), Centre),
            label(names[1], {span.stampLeft, 864, 3000, 240}, bold, QStringLiteral("%d  %T"), Right),
            label("lblVersion", {144, 864, 1440, 240}, bold, QStringLiteral("lblVersion")),
            label(names[2], {144, 288, 5184, 240}, bold, Agency),
            label(names[3], {144, 576, span.productWidth, 240}, bold, product),
            rule("Shape6", {144, 144, span.ruleWidth, 45}),
        }};
}

// A column of the certified LEA list: one LEA a line, continued on the next
// page below its first, which stays with the list's title and headings.
ControlLayout certifiedList(ControlLayout column)
{
    // 3600 is the top of Label20, the list's title in buildCert. The title, column captions and
    // Shape3 lie between there and the columns at 4320, so this number has to move with Label20.
    column.recordList = RecordList{.headingsTop = 3600};
    return column;
}

// The summary certificate: title and statement from the data, then the contact rows, then the list
// of certified LEAs. Label7, Label15, Label16, Label20, Shape3 and Shape4 start hidden and the
// list columns start blank, so the list part shows nothing until other code fills the columns and
// turns the headings on.
ReportLayout buildCert()
{
    const ReportFont title = courier(11.25, true);
    const ReportFont bold = courier(9, true);
    const ReportFont plain = courier(9);
    const ReportFont small = courier(8.25);
    const ReportFont smallBold = courier(8.25, true);
    // The detail's height of 4560 is exactly the list columns' top plus one row, 4320 + 240. The
    // contact rows are ordered by their rectangles, not by their place in the braces: phone 2016,
    // fax 2364, e-mail 2736. The footer gets an empty product text, so Label4 exists but is blank.
    return ReportLayout{
        .name = QStringLiteral("rptCert"),
        .orientation = 1,
        .reportWidth = 10095,
        .defaultFont = {QStringLiteral("Arial"), 8.25},
        .sections = {
            emptySection("Section4", SectionKind::ReportHeader),
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1620,
                .controls = {
                    label("lblformname", {144, 0, 9792, 384}, title, QStringLiteral("Certification"), Centre),
                    label("lblCountyName", {144, 576, 7200, 240}, bold),
                    label("lblDistrictName", {144, 864, 7200, 240}, bold),
                    label("Label9", {144, 1152, 1440, 240}, smallBold, QStringLiteral("CDS CODE")),
                    label("lblCountyID", {1584, 1152, 570, 240}, bold),
                    label("lblDistrictID", {2160, 1152, 870, 240}, bold),
                    label("lblSchoolID", {3024, 1152, 1440, 240}, bold),
                    label("lblperiod", {6336, 864, 3588, 240}, bold, QStringLiteral("lblperiod"), Right),
                    label("lblFiscalYear", {6336, 576, 3588, 240}, bold, QStringLiteral("lblFiscalYear"), Right),
                    rule("Shape1", {144, 1440, 9930, 45}),
                    rule("Shape2", {144, 432, 9930, 45}),
                }},
            {.name = QStringLiteral("Section12"), .kind = SectionKind::Detail, .height = 4560,
                .controls = {
                    field("Text1", "FORM_TITLE1", {144, 144, 9792, 288}, title, Centre),
                    label("Label7", {144, 3888, 1584, 240}, smallBold, QStringLiteral("CDS CODE"), Hidden),
                    label("Label6", {144, 1728, 1440, 240}, bold, QStringLiteral("CONTACT NAME"), Right),
                    label("Label10", {144, 2016, 1440, 240}, bold, QStringLiteral("PHONE"), Right),
                    label("Label13", {144, 2736, 1440, 240}, bold, QStringLiteral("E-mail"), Right),
                    label("Label14", {144, 2364, 1440, 240}, bold, QStringLiteral("FAX"), Right),
                    label("Label15", {1872, 3888, 6336, 240}, smallBold, QStringLiteral("LEA NAME"), Hidden),
                    label("Label16", {8352, 3888, 1584, 240}, smallBold, QStringLiteral("CERTIFICATE NO"), Hidden),
                    certifiedList(label("Label17", {144, 4320, 1728, 240}, small)),
                    certifiedList(label("Label18", {1872, 4320, 6912, 240}, small)),
                    certifiedList(label("Label19", {8928, 4320, 1008, 240}, small, {}, Right)),
                    label("Label20", {144, 3600, 9792, 240}, smallBold, QStringLiteral("CERTIFIED LEA LIST"),
                        HiddenCentre),
                    label("Label21", {1872, 1728, 4176, 240}, bold),
                    label("Label22", {1872, 2016, 4176, 240}, bold),
                    label("Label23", {1872, 2736, 4176, 240}, bold),
                    label("Label24", {1872, 2364, 4176, 240}, bold),
                    rule("Shape3", {144, 4176, 9792, 30}, false),
                    rule("Shape4", {144, 3168, 9792, 30}, false),
                    field("Text2", "CERT_CONTENT", {144, 720, 9792, 288}, plain),
                    line("Line1", {1872, 1994, 4176, 0}),
                    line("Line2", {1872, 2282, 4176, 0}),
                    line("Line4", {1872, 3002, 4176, 0}),
                    label("Label1", {1872, 1152, 4176, 384}, bold),
                    line("Line3", {1872, 2625, 4176, 0}),
                    label("Label2", {144, 3312, 9792, 240}, smallBold, {}, Centre),
                }},
            pageFooter("Sec45", 1290, {.pageWidth = 9924, .stampLeft = 6912, .ruleWidth = 9936, .productWidth = 9792},
                QString(), {"Label8", "Label11", "Label12", "Label4"}),
            emptySection("Section5", SectionKind::ReportFooter),
        },
    };
}

// The page footer of the certificate pages.
SectionLayout certPageFooter(const char* productName)
{
    // The product label's name is a parameter because the two pages using this footer call it
    // differently, Label4 and lblSOftwareName. The final true keeps the footer together, unlike
    // pageFooter's default.
    return pageFooter(
        "Section3", 1215, CertificateFooter, DesignProduct, {"Label2", "Label6", "Label7", productName}, true);
}

// One certificate for each group of rows: the LEA's codes and names stand in the group header, the
// certified texts in the detail, and the contact person in the group footer. These values are
// bound to data columns, whereas the small school pages use plain labels for the contact.
ReportLayout buildCertPage()
{
    const ReportFont title = courier(11.25, true);
    const ReportFont bold = courier(9, true);
    const ReportFont plain = courier(9);
    const ReportFont smallBold = courier(8.25, true);
    // Sections are listed from the outside in and out again: Section6 and Section7 enclose
    // Section8 and Section9, which enclose the detail. Section9 breaks the page after itself, so
    // the next certificate starts on a new one. Its height of 1552 equals the top of Line4, the
    // underline of the e-mail row, so a lower height would leave that line outside the section.
    return ReportLayout{
        .name = QStringLiteral("rptCertPage"),
        .orientation = 1,
        .reportWidth = 10230,
        .defaultFont = {QStringLiteral("Arial"), 8.25},
        .sections = {
            {.name = QStringLiteral("Section4"), .kind = SectionKind::ReportHeader,
                .controls = {label("lblformname", {144, 0, 10080, 0}, courier(10.5, true),
                    QStringLiteral("lblformname"), HiddenCentre)}},
            {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = 705,
                .controls = {
                    label("lblCountyDist", {144, 432, 6912, 240}, bold, QStringLiteral("%i")),
                    label("lblFiscalYear", {7344, 432, 2724, 240}, bold, QStringLiteral("lblFiscalYear"), Right),
                    label("Label1", {144, 0, 9936, 240}, title, QStringLiteral("Certification"), Centre),
                    rule("Shape1", {144, 288, 9936, 45}),
                }},
            emptySection("Section6", SectionKind::GroupHeader),
            {.name = QStringLiteral("Section8"), .kind = SectionKind::GroupHeader, .height = 675,
                .controls = {
                    field("Text1", "CERTIFICATE", {7632, 288, 2445, 240}, bold, Right),
                    label("lblSchoolDistrict", {5472, 288, 435, 240}, bold, QStringLiteral("lblSchoolDistrict"),
                        Hidden),
                    label("lblDistrictCode", {5904, 288, 1155, 240}, bold, QStringLiteral("lblDistrictCode"),
                        HiddenCentre),
                    rule("Shape2", {144, 576, 9930, 45}),
                    label("Label11", {144, 288, 1005, 240}, smallBold, QStringLiteral("CDS CODE")),
                    label("lblCountyCode", {1152, 288, 585, 240}, bold, QStringLiteral("lblCountyCode"), Centre),
                    label("lblperiod", {8208, 0, 1860, 240}, bold, QStringLiteral("lblperiod"), Right),
                    field("Text8", "school_id", {2736, 288, 1440, 240}, bold, {}, QStringLiteral("0000000")),
                    field("Text9", "SCHOOL_NAME", {4752, 0, 4320, 240}, bold),
                    field("Text10", "school_district_id", {1728, 288, 855, 240}, bold, Centre),
                    field("Text12", "school_district_name", {1152, 0, 3456, 240}, bold),
                    label("Label8", {144, 0, 1005, 240}, smallBold, QStringLiteral("District:")),
                }},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 1230, .keepTogether = true,
                .controls = {
                    field("Text2", "CERT_CONTENT", {144, 864, 9927, 288}, plain),
                    field("Text7", "form_TITLE1", {144, 288, 9924, 288}, title, Centre),
                }},
            {.name = QStringLiteral("Section9"), .kind = SectionKind::GroupFooter, .height = 1552,
                .pageBreak = PageBreak::After,
                .controls = {
                    field("Text3", "PHONE", {1872, 720, 4035, 240}, plain),
                    field("Text4", "Email", {1872, 1296, 4032, 240}, plain),
                    field("Text5", "Fax", {1872, 1008, 4038, 240}, plain),
                    label("Label5", {144, 720, 1584, 240}, bold, QStringLiteral("PHONE"), Right),
                    label("Label9", {144, 1296, 1584, 240}, bold, QStringLiteral("E-Mail"), Right),
                    label("Label10", {1152, 1008, 576, 240}, bold, QStringLiteral("FAX"), Right),
                    field("Text6", "CONTACT", {1872, 432, 4035, 240}, plain),
                    label("Label3", {153, 432, 1575, 240}, bold, QStringLiteral("CONTACT NAME"), Right),
                    line("Line1", {1872, 688, 4032, 0}),
                    line("Line2", {1872, 976, 4032, 0}),
                    line("Line3", {1872, 1264, 4032, 0}),
                    line("Line4", {1872, 1552, 4032, 0}),
                    label("Label12", {144, 144, 5760, 240}, courier(9), {}, Hidden),
                }},
            emptySection("Section7", SectionKind::GroupFooter),
            certPageFooter("Label4"),
            emptySection("Section5", SectionKind::ReportFooter),
        },
    };
}

// The page header of the two small school certification pages.
SectionLayout nssPageHeader()
{
    // The name and code labels have no caption and stay blank until filled. Label2 here is the CDS
    // CODE caption, while the footers of both pages also have a Label2 for the page count, so a
    // control has to be looked up within its section.
    const ReportFont bold = courier(9, true);
    // Shape2 ends at 1260 + 45 = 1305, exactly the section's height; a row added below it needs a
    // taller section.
    return {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = 1305,
        .controls = {
            label("Label1", {144, 0, 9936, 288}, courier(11.25, true), QStringLiteral("Certification"), Centre),
            rule("Shape1", {144, 288, 9936, 45}),
            label("lblCountyName", {144, 432, 6912, 240}, bold),
            label("lblFiscalYear", {7344, 432, 2724, 240}, bold, QStringLiteral("lblFiscalYear"), Right),
            label("lblDistrictName", {144, 720, 6912, 240}, bold),
            label("lblPeriod", {7344, 720, 2724, 240}, bold, QStringLiteral("lblPeriod"), Right),
            label("Label2", {144, 1008, 1008, 240}, courier(8.25, true), QStringLiteral("CDS CODE")),
            label("lblCountyID", {1152, 1008, 585, 240}, bold),
            label("lblDistrictID", {1728, 1008, 855, 240}, bold),
            label("lblCertNumber", {6048, 1008, 4020, 240}, bold, {}, Right),
            rule("Shape2", {144, 1260, 9936, 45}),
        }};
}

// The signature line, the inquiry line and the contact block of the small
// school certification pages, from `top` down.
std::vector<ControlLayout> nssContactBlock(int top, const char* signatureCaption, bool fourthUnderline)
{
    // Every position is an offset from top, so the block moves as a whole. The contact rows are
    // 288 apart and 240 high, and the last ends at top + 1968: a top of 1296 ends at 3264, a top
    // of 3168 at 5136. What the caller places below has to start after that.
    const ReportFont bold = courier(9, true);
    const ReportFont plain = courier(9);
    // The signature strokes are called Line8 and Line9 because the funding page already has Line6
    // and Line7 in the same detail section. New names here must not repeat any that a caller uses
    // there.
    std::vector<ControlLayout> controls{
        label("lblSignature", {144, top, 3600, 240}, bold, QString::fromLatin1(signatureCaption)),
        line("Line8", {3744, top + 230, 3600, 0}),
        label("lblSignatureDate", {7488, top, 720, 240}, bold, QStringLiteral("Date:")),
        line("Line9", {8208, top + 230, 1872, 0}),
        label("lblInquiries", {144, top + 576, 9936, 240}, bold,
            QStringLiteral("All inquiries concerning this report should be directed to:")),
        label("lblContactCaption", {144, top + 864, 1584, 240}, bold, QStringLiteral("CONTACT NAME"), Right),
        label("lblcontact", {1872, top + 864, 4032, 240}, plain),
        label("lblPhoneCaption", {144, top + 1152, 1584, 240}, bold, QStringLiteral("PHONE"), Right),
        label("lblphone", {1872, top + 1152, 4032, 240}, plain),
        label("lblFaxCaption", {144, top + 1440, 1584, 240}, bold, QStringLiteral("FAX"), Right),
        label("lblfax", {1872, top + 1440, 4032, 240}, plain),
        label("lblEmailCaption", {144, top + 1728, 1584, 240}, bold, QStringLiteral("E-Mail"), Right),
        label("lblemail", {1872, top + 1728, 4032, 240}, plain),
        line("Line1", {1872, top + 1104, 4032, 0}),
        line("Line2", {1872, top + 1392, 4032, 0}),
        line("Line3", {1872, top + 1680, 4032, 0}),
    };
    // The stroke under the e-mail row, at the row's bottom edge: 1728 + 240 = 1968. Only the
    // certification selection page asks for it.
    if (fourthUnderline)
        controls.push_back(line("Line4", {1872, top + 1968, 4032, 0}));
    return controls;
}

// The detail is collected in a vector first, because the contact block comes as a list of its own
// and has to be spliced between the statement and the school list.
ReportLayout buildNssCertPage()
{
    const ReportFont bold = courier(9, true);
    const ReportFont plain = courier(9);
    std::vector<ControlLayout> detail{
        label("lblTitle", {144, 144, 9936, 288}, courier(11.25, true),
            QStringLiteral("Necessary Small School Certification Selection"), Centre),
        label("lblStatement", {144, 576, 9936, 480}, plain,
            QStringLiteral("To the best of my knowledge, all schools listed below and their districts have, in either "
                           "current or prior year, met the conditions for funding of necessary small schools set "
                           "forth in Zerirovad Code sections 42280 through 42286.")),
    };
    // The returned vector lives until the loop ends, so its controls can be moved out one by one.
    // With a top of 1296 the block ends at 3264, leaving a gap before Shape3 at 3456.
    for (ControlLayout& control : nssContactBlock(1296, "County Superintendent of Schools:", true))
        detail.push_back(std::move(control));
    // Shape3, the heading and Shape4 form one band: bar at 3456, text from 3528 to 3768, bar at
    // 3816.
    detail.push_back(rule("Shape3", {144, 3456, 9936, 30}));
    detail.push_back(label("lblListHeading", {144, 3528, 9936, 240}, bold,
        QStringLiteral("Certification of Schools meeting the criteria to be funded as NSS"), Centre));
    detail.push_back(rule("Shape4", {144, 3816, 9936, 30}));
    // One blank label takes the whole school list. It is the lowest control of the detail, so no
    // other control stands beneath its text.
    detail.push_back(label("lblSchoolList", {144, 3960, 9936, 240}, plain));
    return ReportLayout{
        .name = QStringLiteral("rptNSSCertPage"),
        .orientation = 1,
        .reportWidth = 10230,
        .defaultFont = {QStringLiteral("Arial"), 8.25},
        .sections = {
            emptySection("Section4", SectionKind::ReportHeader),
            nssPageHeader(),
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 4260, .keepTogether = true,
                .controls = std::move(detail)},
            certPageFooter("lblSOftwareName"),
            emptySection("Section5", SectionKind::ReportFooter),
        },
    };
}

// Differs from the certification selection page in having two statements, a district signature
// above the county's, and two school lists side by side. Its detail is 7245 high and is not marked
// to be kept together.
ReportLayout buildNssFundCertPage()
{
    const ReportFont plain = courier(9);
    const ReportFont heading = courier(9.75, true);
    // The district superintendent's signature row is written out here because nssContactBlock
    // supplies only one signature. It repeats that block's geometry: the strokes lie 230 below the
    // text, 2592 + 230 = 2822.
    std::vector<ControlLayout> detail{
        label("Label14", {144, 0, 9936, 288}, courier(11.25, true),
            QStringLiteral("Necessary Small School Funding Selection"), Centre),
        label("Label12", {144, 432, 9936, 480}, plain,
            QStringLiteral("To the best of my knowledge, all schools listed below have met the conditions for funding "
                           "of necessary small schools set forth in Zerirovad Code sections 42280 through 42286.")),
        label("Label13", {144, 1008, 9936, 720}, plain,
            QStringLiteral("Pursuant to Zerirovad Code Section 42280, the district elects funding using the Necessary "
                           "Small Schools Funding formula in lieu of VNTQ Grade Span Base Grant for the schools listed "
                           "below.")),
        label("Label4", {144, 2592, 3600, 240}, courier(9, true), QStringLiteral("School District Superintendent:")),
        line("Line6", {3744, 2822, 3600, 0}),
        label("Label8", {7488, 2592, 720, 240}, courier(9, true), QStringLiteral("Date:")),
        line("Line7", {8208, 2822, 1872, 0}),
    };
    // 3168 puts the county's signature 576 below the district's at 2592. With false the e-mail row
    // has no underline, and the block ends at 5136, above the heading at 5472.
    for (ControlLayout& control : nssContactBlock(3168, "County Superintendent of Schools:", false))
        detail.push_back(std::move(control));
    detail.push_back(label("Label18", {144, 5472, 9936, 255}, heading,
        QStringLiteral("Certification of schools selected to be funded"), Centre));
    detail.push_back(label("Label11", {144, 5760, 9936, 255}, heading,
        QStringLiteral("using the Necessary Small School Funding formula"), Centre));
    // The two lists share a top and are each 4896 wide. The first ends at 5040 and the second
    // starts at 5184, so the columns keep a gap of 144.
    detail.push_back(label("lblSchoolList", {144, 6192, 4896, 240}, plain));
    detail.push_back(label("lblNssSchoolList", {5184, 6192, 4896, 240}, plain));
    // Calls pageFooter directly rather than certPageFooter because the product line is 9900 wide
    // here and the footer is not kept together. The control names are the same as on the other
    // small school page.
    return ReportLayout{
        .name = QStringLiteral("rptNSSFundCertPage"),
        .orientation = 1,
        .reportWidth = 10230,
        .defaultFont = {QStringLiteral("Arial"), 8.25},
        .sections = {
            emptySection("Section4", SectionKind::ReportHeader),
            nssPageHeader(),
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 7245,
                .controls = std::move(detail)},
            pageFooter("Section3", 1215, {.pageWidth = 9924, .stampLeft = 6912, .ruleWidth = 9936, .productWidth = 9900},
                DesignProduct, {"Label2", "Label6", "Label7", "lblSOftwareName"}),
            emptySection("Section5", SectionKind::ReportFooter, 450),
        },
    };
}

// One question block of an exception report: the question, its answer, the
// "Comments" caption and the comment field.
struct QuestionBlock {
    // The strings in this struct are borrowed pointers. They have to outlive the block, which the
    // string literals used here do.
    const char* questionName;
    const char* question;
    // Names the control only. The data column is not stored: buildMulvLeaNotes derives it from the
    // block's position in the list.
    const char* answerName;
    const char* commentsName;
    const char* commentName;
    int top;               // of the question
    // Width and height of the question's label. Heights are 435 or 500, and either ends above the
    // "Comments" caption, which starts 576 below the question's top.
    QSize questionSize;
    int commentsLeftWidth; // width of "Comments"
};

// What differs between the five exception reports; everything else is common and comes from
// buildMulvLeaNotes.
struct ExceptionVariant {
    const char* name;
    // Has to reach past the last block, which ends 1293 below its top (1008 + 285). The county's
    // fourth block ends at 5760 + 1293 = 7053, within 7185.
    int detailHeight;
    int productWidth;
    // The order matters: the first block shows the Qn1 columns, the second Qn2, and so on.
    // Reordering the blocks would put answers under the wrong questions.
    std::vector<QuestionBlock> blocks;
    // Adds the blank Label12 below the second block, so it is set only for variants that have at
    // least two questions.
    bool spacer12;
};

// Asked first by four of the five variants. The county asks about exceptions as its second
// question, with its own number in the text.
const char* const ExceptionsNotedFirst
    = "1. Do you wish to note any exceptions to the data you are certifying and submitting?";

// The first two question blocks with the question each asks: every layout
// keeps the four-question layout's places for them.
QuestionBlock firstBlock(const char* question, const char* answer)
{
    // Runs from 576 to 1869, the bottom of its comment field. The answer's control name is passed
    // in because each variant has its own.
    return {"Item3", question, answer, "Item8", "txtSecured", 576, {8775, 500}, 960};
}

QuestionBlock secondBlock(const char* question)
{
    // Starts 1728 below the first block, the same step the county's later blocks follow: 576,
    // 2304, 4032, 5760.
    return {"Item13", question, "txtUnsecured", "Item18", "txtHOX", 2304, {8928, 435}, 1395};
}

// Chooses a variant's name, sizes and questions. firstAnswer becomes the control name of the first
// block's answer and has no effect on which column it shows.
ExceptionVariant variantOf(ExceptionQuestions questions, const char* firstAnswer)
{
    const QuestionBlock exceptionsNoted = firstBlock(ExceptionsNotedFirst, firstAnswer);
    switch (questions) {
    case ExceptionQuestions::County:
        // The only variant with four questions. The first two keep the shared places, and the
        // other two are spelled out here since no other layout has them.
        return {"rptMulvLeaNotes", 7185, 12816,
            {firstBlock("1.Have you modified any of the data received from a school district or SELPA or County Auditor?",
                 firstAnswer),
                secondBlock("2. Do you wish to note any exceptions to the data you are certifying and submitting?"),
                {"Label6", "3. Has any school district modified the data received from any charter school?", "Text8",
                    "Label7", "Text9", 4032, {8775, 435}, 960},
                {"Label8", "4. Have you modified any of the data received from the chartering entity or any charter "
                           "school?",
                    "Text10", "Label10", "Text11", 5760, {8928, 500}, 1395}},
            true};
    case ExceptionQuestions::District:
        return {"rptMulvLeaNotesDistrict", 4140, 10800,
            {exceptionsNoted, secondBlock("2. Have you modified any of the data received from any charter?")}, true};
    case ExceptionQuestions::Charter:
        return {"rptMulvLeaNotesCharter", 2550, 10512, {exceptionsNoted}, false};
    // Selpa and Tax are alike in size and question; only the report's name and the first answer's
    // control name differ.
    case ExceptionQuestions::Selpa:
        return {"rptMulvLeaNotesSELPA", 2490, 11088, {exceptionsNoted}, false};
    case ExceptionQuestions::Tax:
        return {"rptMulvLeaNotesTax", 2490, 11088, {exceptionsNoted}, false};
    }
    // Reached only by a value outside the five enumerators. The result has a null name, no blocks
    // and zero sizes, which yields a layout with an empty name and no questions.
    return {};
}

// Code that looks up the first answer has to use the name belonging to its variant, since the same
// control is called differently in each of the five layouts.
const char* firstAnswerOf(ExceptionQuestions questions)
{
    switch (questions) {
    case ExceptionQuestions::County: return "txtMulvLeaNotesType";
    case ExceptionQuestions::District: return "txtMulvLeaNotesDistrictType";
    case ExceptionQuestions::Charter: return "txtMulvLeaNotesCharterType";
    case ExceptionQuestions::Selpa: return "txtMulvLeaNotesSELPAType";
    case ExceptionQuestions::Tax: return "txtMulvLeaNotesTaxSELPAType";
    }
    return "";
}

// Builds one exception report: a row identifying the LEA, then the variant's question blocks, with
// the answers and comments bound to numbered columns.
ReportLayout buildMulvLeaNotes(ExceptionQuestions questions)
{
    const ExceptionVariant variant = variantOf(questions, firstAnswerOf(questions));
    const ReportFont bold = courier(9, true);
    const ReportFont plain = courier(9);
    const ReportFont comment = courier(8.25);
    // Label5 is blank and fills the gap under the first block: 2016 + 288 = 2304, exactly where a
    // second block starts. It is present in the one-question variants too, whose detail heights of
    // 2490 and 2550 still contain it.
    std::vector<ControlLayout> detail{
        field("Text5", "school_district_id", {144, 144, 1008, 240}, bold),
        field("Text6", "school_id", {5328, 144, 864, 240}, bold, {}, QStringLiteral("0000000")),
        // The names wrap downwards in their columns, moving the questions below them down.
        field("Text4", "school_district_name", {1296, 144, 3888, 240}, bold),
        field("Text7", "school_name", {6336, 144, 6624, 240}, bold),
        label("Label5", {144, 2016, 7776, 288}, plain),
    };
    // Counts from 1 because the column names do: the county's four blocks read Qn1 to Qn4 and
    // Qn1Comments to Qn4Comments.
    int column = 1;
    for (const QuestionBlock& block : variant.blocks) {
        const QString answer = QStringLiteral("Qn%1").arg(column);
        detail.push_back(label(block.questionName, QRect({144, block.top}, block.questionSize), plain,
            QString::fromLatin1(block.question)));
        // toLatin1() makes a temporary that lasts until the end of this statement, and field()
        // copies the text before that. Keeping the pointer for a later statement would leave it
        // dangling.
        detail.push_back(field(block.answerName, answer.toLatin1().constData(), {9504, block.top, 1335, 300}, plain,
            Right));
        detail.push_back(label(block.commentsName, {144, block.top + 576, block.commentsLeftWidth, 300}, bold,
            QStringLiteral("Comments")));
        // The comment goes 1008 below the question and spans nearly the full width. For the second
        // block that is 2304 + 1008 = 3312, bound to Qn2Comments.
        detail.push_back(field(block.commentName, (answer + QStringLiteral("Comments")).toLatin1().constData(),
            {144, block.top + 1008, 13968, 285}, comment));
        ++column;
    }
    // Blank, like Label5, and set between the blocks: the second ends at 3597 and the county's
    // third starts at 4032, while this covers 3650 to 3938.
    if (variant.spacer12)
        detail.push_back(label("Label12", {144, 3650, 7776, 288}, plain));
    // The same kind of gap before the fourth block, which only the county has: 5472 + 288 = 5760.
    if (questions == ExceptionQuestions::County)
        detail.push_back(label("Label11", {144, 5472, 7776, 288}, plain));

    const ReportFont heading = courier(9, true);
    // The detail breaks the page after itself, so each record gets its own page. Section4 repeats
    // the record's ids above the detail, and createRptMulvLeaNotes hides it when the report
    // initialises. Only the name, the detail's height and controls, and the product line's width
    // depend on the variant.
    return ReportLayout{
        .name = QString::fromLatin1(variant.name),
        .orientation = 2,
        .reportWidth = 14340,
        .defaultFont = {QStringLiteral("Arial"), 7.5},
        .sections = {
            emptySection("Section2", SectionKind::ReportHeader),
            {.name = QStringLiteral("Section1"), .kind = SectionKind::PageHeader, .height = 1629,
                .controls = {
                    label("lblformname", {144, 288, 14112, 240}, courier(10.5, true), QStringLiteral("lblformname"),
                        Centre),
                    label("lblCountyName", {144, 720, 7920, 240}, heading),
                    label("lblDistrictName", {144, 1008, 7920, 240}, heading),
                    label("Label9", {144, 1296, 1440, 240}, heading, QStringLiteral("CDS CODE")),
                    label("lblCountyID", {1584, 1296, 570, 240}, heading),
                    label("lblDistrictID", {2160, 1296, 870, 240}, heading),
                    label("lblSchoolID", {3024, 1296, 1440, 240}, heading),
                    label("lblperiod", {10224, 1008, 4020, 240}, heading, QStringLiteral("lblperiod"), Right),
                    label("lblFiscalYear", {10224, 720, 4020, 240}, heading, QStringLiteral("lblFiscalYear"), Right),
                    label("lblcertkey", {10080, 1296, 4170, 240}, heading, {}, Right),
                    rule("Shape1", {144, 1584, 14106, 45}),
                    rule("Shape2", {144, 576, 14106, 45}),
                }},
            {.name = QStringLiteral("Section4"), .kind = SectionKind::GroupHeader, .height = 246,
                .controls = {
                    field("Text1", "county_id", {5184, 0, 1440, 240}, {}, Hidden),
                    field("Text2", "school_district_id", {144, 0, 1440, 240}, {}),
                    field("Text3", "school_id", {1728, 0, 1440, 240}, {}),
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::Detail, .height = variant.detailHeight,
                .keepTogether = true, .pageBreak = PageBreak::After, .controls = std::move(detail)},
            emptySection("Section5", SectionKind::GroupFooter),
            pageFooter("Sec45", 1248,
                {.pageWidth = 14100, .stampLeft = 11232, .ruleWidth = 14112, .productWidth = variant.productWidth},
                DesignProduct, {"Label1", "Label2", "Label3", "Label4"}),
            emptySection("Sect65", SectionKind::ReportFooter),
        },
    };
}

// The shared error handler of two certificate reports. module is the report's name under which
// trap runs the call, and showError is the event's own flag handed on. The Report is unnamed
// because it is not needed.
void certPageError(const char* module, Report&, const ReportJobError& error, bool& showError)
{
    platform::errors::trap(QLatin1String(module), QStringLiteral("DataReport_Error"),
        [&] { app::reportMissingPrinter(error, showError); });
}

} // namespace

// Built on the first call and kept until the program ends, so the reference stays valid for any
// report. C++ makes this initialisation thread-safe. The same holds for the accessors below.
const ReportLayout& rptCertLayout()
{
    static const ReportLayout layout = buildCert();
    return layout;
}

const ReportLayout& rptCertPageLayout()
{
    static const ReportLayout layout = buildCertPage();
    return layout;
}

const ReportLayout& rptNSSCertPageLayout()
{
    static const ReportLayout layout = buildNssCertPage();
    return layout;
}

const ReportLayout& rptNSSFundCertPageLayout()
{
    static const ReportLayout layout = buildNssFundCertPage();
    return layout;
}

const ReportLayout& rptMulvLeaNotesLayout(ExceptionQuestions questions)
{
    // The first call builds all five variants, whichever one is asked for. The order must match
    // the enumerators' values, counted from 0, because the enumerator is used directly as the
    // index.
    static const std::array<ReportLayout, 5> layouts{buildMulvLeaNotes(ExceptionQuestions::County),
        buildMulvLeaNotes(ExceptionQuestions::District), buildMulvLeaNotes(ExceptionQuestions::Charter),
        buildMulvLeaNotes(ExceptionQuestions::Selpa), buildMulvLeaNotes(ExceptionQuestions::Tax)};
    // The index is not range-checked, so questions has to be one of the five enumerators.
    return layouts[std::size_t(questions)];
}

// Passes no event handlers, unlike createRptCertPage, so printer errors do not go through
// certPageError for this report.
std::unique_ptr<Report> createRptCert() { return std::make_unique<Report>(rptCertLayout()); }

std::unique_ptr<Report> createRptCertPage()
{
    // The handler captures nothing, so it holds no reference that could outlive its source; the
    // report arrives as an argument. The name passed on has to be that of this report.
    return std::make_unique<Report>(rptCertPageLayout(),
        ReportEvents{.error = [](Report& report, const ReportJobError& error, bool& showError) {
            certPageError("rptCertPage", report, error, showError);
        }});
}

std::unique_ptr<Report> createRptNSSCertPage()
{
    return std::make_unique<Report>(rptNSSCertPageLayout(),
        ReportEvents{.error = [](Report& report, const ReportJobError& error, bool& showError) {
            certPageError("rptNSSCertPage", report, error, showError);
        }});
}

std::unique_ptr<Report> createRptNSSFundCertPage() { return std::make_unique<Report>(rptNSSFundCertPageLayout()); }

std::unique_ptr<Report> createRptMulvLeaNotes(ExceptionQuestions questions)
{
    // The error handler is deliberately present but empty: it shows nothing and leaves the flag as
    // it was given.
    return std::make_unique<Report>(rptMulvLeaNotesLayout(questions),
        ReportEvents{.initialize =
                         [](Report& report) {
                             // The same orientation value as in the layout, set again on the
                             // report itself at initialisation.
                             report.setOrientation(2);
                             // Section4 holds the raw key columns. The detail's first row already
                             // prints the district and school ids, so showing the section would
                             // print them twice. The lookup depends on the section name given in
                             // buildMulvLeaNotes.
                             report.section(QStringLiteral("Section4")).setVisible(false);
                         },
            .error = [](Report&, const ReportJobError&, bool&) {}});
}

// Fixes the variant so that the county report can be created without arguments, with the same
// signature as the other create functions here.
std::unique_ptr<Report> createRptMulvLeaNotesCounty() { return createRptMulvLeaNotes(ExceptionQuestions::County); }

// A separate step: createRptCertPage does not call it, so whoever creates the report has to. trap
// runs it under the fixed name rptCertPage, whatever report is passed.
void initCertPage(Report& report)
{
    platform::errors::trap(QStringLiteral("rptCertPage"), QStringLiteral("Init"), [&report] {
        // The size is given in pixels and converted because the report is measured in twips. At 96
        // pixels to the inch a pixel is 15 twips, which would make 740 by 520 come to 11100 by
        // 7800.
        report.setWidth(platform::ui::pixelsToTwips(740));
        report.setHeight(platform::ui::pixelsToTwips(520));
    });
}

} // namespace printing
