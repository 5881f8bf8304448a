/*
 * Describes the certification page of the transfer selection as data: sections, and in them
 * labels, lines and filled bars at fixed positions. Small helpers make the controls, buildLayout
 * puts them together, and rptADATransferLayout keeps the one finished layout that
 * createRptADATransfer builds its reports on. Labels without a caption are places for texts that
 * come at print time and are found by name, so renaming one here means changing the code that
 * writes it.
 */
#include "screens/district/ADATRANSFER/rptADATransfer.h"

#include "screens/common/ReportPageFooter.h"

namespace screens::district {

using namespace platform::report;

namespace {

// Shared by the labels below and copied into each control, so a changed size affects many of them
// at once; the rectangles are fixed and do not grow with it.
const ReportFont plain{QStringLiteral("Courier New"), 9, false};
const ReportFont bold{QStringLiteral("Courier New"), 9, true};
const ReportFont title{QStringLiteral("Courier New"), 11.25, true};

// Leaving out the caption gives an empty label, as for lblCountyName or lblcontact, whose text is
// written later under that name.
ControlLayout label(const char* name, QRect rect, const ReportFont& font, TextAlign align, const QString& caption = {})
{
    return {.kind = ControlKind::Label, .name = QString::fromLatin1(name), .rect = rect, .caption = caption,
        .font = font, .align = align};
}

// A thick rule is a filled rectangle, so its thickness is the height of the rectangle, 45 for the
// ones on this page.
ControlLayout rule(const char* name, QRect rect)
{
    return {.kind = ControlKind::FilledRect, .name = QString::fromLatin1(name), .rect = rect};
}

// Takes a length instead of a rectangle and sets the height to 0, so it can only be horizontal.
// Line7 starts at 3888, exactly where its caption ends (288 + 3600), and runs to 7053.
ControlLayout line(const char* name, int left, int top, int length)
{
    return {.kind = ControlKind::Line, .name = QString::fromLatin1(name), .rect = QRect(left, top, length, 0)};
}

// Builds the whole page by value. Positions count from the top of their own section, not of the
// page: Label14 at 144 stands near the top of the detail section, beneath the page header. A
// control that is moved or made taller must still fit the section's height; in the page header the
// last bar ends at 1341 of 1365.
ReportLayout buildLayout()
{
    constexpr TextAlign Left = TextAlign::Left;
    constexpr TextAlign Right = TextAlign::Right;
    constexpr TextAlign Centre = TextAlign::Center;
    // Stands last in the detail section and ends at 6909 (6624 + 285), just inside the section's
    // height of 6975. A taller box here needs a taller section.
    const ControlLayout list = label("lblSelectedCOEList", {288, 6624, 9645, 285}, plain, Left);
    // The named members must stay in the order in which their structs declare them, or the
    // initialiser does not compile. Parts that belong together share edges: the CDS caption ends
    // at 1590, where the county id starts, and that ends at 2160, where the district id starts.
    // The contact rows are 288 apart (4320, 4608, 4896, 5184), and the line under one row lies at
    // the top of the next.
    return ReportLayout{
        .name = QStringLiteral("rptADATransfer"),
        .caption = QStringLiteral("County Served District Funded ADA Transfer Selection"),
        .reportWidth = 10233,
        .defaultFont = plain,
        .sections = {
            {.name = QStringLiteral("Section4"), .kind = SectionKind::ReportHeader},
            {.name = QStringLiteral("Section2"), .kind = SectionKind::PageHeader, .height = 1365,
                .controls = {
                    label("Label1", {144, 0, 9945, 270}, title, Centre, QStringLiteral("Certification")),
                    rule("Shape1", {144, 288, 9945, 45}),
                    label("lblCountyName", {150, 426, 7050, 240}, bold, Left),
                    label("lblFiscalYear", {7344, 432, 2730, 240}, bold, Right),
                    label("lblDistrictName", {150, 726, 7050, 240}, bold, Left),
                    label("lblperiod", {7344, 720, 2730, 240}, bold, Right),
                    label("Label19", {150, 1011, 1440, 240}, bold, Left, QStringLiteral("CDS CODE")),
                    label("lblCountyID", {1590, 1011, 570, 240}, bold, Left),
                    label("lblDistrictID", {2160, 1011, 870, 240}, bold, Left),
                    // Wide enough for "Certificate Number: " and eight digits on one line.
                    label("lblCertNumber", {5040, 1008, 5049, 240}, bold, Right),
                    rule("Shape4", {144, 1296, 9945, 45}),
                }},
            {.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 6975,
                .controls = {
                    label("Label14", {297, 144, 9645, 270}, title, Centre,
                        QStringLiteral("County Served District Funded ADA Transfer Selection")),
                    label("Label12", {288, 576, 9645, 576}, plain, Left,
                        QStringLiteral("I hereby certify that, to the best of my knowledge, all data have been "
                                       "compiled and reported in accordance with all applicable laws, regulations "
                                       "and instructions.")),
                    label("Label4", {288, 2160, 3600, 285}, plain, Left,
                        QStringLiteral("School District Superintendent:")),
                    line("Line7", 3888, 2448, 3165),
                    label("Label8", {7200, 2160, 720, 285}, plain, Left, QStringLiteral("Date:")),
                    line("Line6", 8064, 2448, 1860),
                    label("Label15", {288, 3312, 3600, 285}, plain, Left,
                        QStringLiteral("County Superintendent of Schools:")),
                    line("Line2", 3888, 3600, 3165),
                    label("Label16", {7200, 3312, 720, 285}, plain, Left, QStringLiteral("Date:")),
                    line("Line1", 8064, 3600, 1860),
                    label("Label17", {288, 3888, 7350, 285}, plain, Left,
                        QStringLiteral("All inquiries concerning this report should be directed to:")),
                    label("Label3", {297, 4320, 1575, 240}, bold, Right, QStringLiteral("CONTACT NAME")),
                    label("lblcontact", {2169, 4320, 5025, 240}, plain, Left),
                    line("Line3", 2160, 4608, 5040),
                    label("Label5", {288, 4608, 1590, 240}, bold, Right, QStringLiteral("PHONE")),
                    label("lblphone", {2160, 4608, 5040, 240}, plain, Left),
                    line("Line4", 2160, 4896, 5040),
                    label("Label10", {1296, 4896, 585, 240}, bold, Right, QStringLiteral("FAX")),
                    label("lblfax", {2160, 4896, 5040, 240}, plain, Left),
                    line("Line5", 2160, 5184, 5040),
                    label("Label9", {288, 5184, 1590, 240}, bold, Right, QStringLiteral("E-Mail")),
                    label("lblemail", {2160, 5184, 5040, 240}, plain, Left),
                    line("Line8", 2160, 5472, 5040),
                    rule("Shape3", {144, 5826, 9930, 45}),
                    label("Label18", {288, 5904, 9645, 570}, {QStringLiteral("Courier New"), 9.75, true}, Left,
                        QStringLiteral("The Norvania Davevododi of Zerirovad will administer the transfer of funds "
                                       "to the following County Offices of Zerirovad:")),
                    rule("Shape2", {144, 6480, 9930, 45}),
                    list,
                }},
            {.name = QStringLiteral("Section3"), .kind = SectionKind::PageFooter, .height = 1170,
                .controls = reportPageFooter({.top = 144, .ruleWidth = 9945, .organisationWidth = 5190,
                    .productWidth = 9945, .pageWidth = 9930, .stampLeft = 6912, .stampWidth = 3000, .product = {},
                    .version = {}, .font = bold, .ruleColour = QColor(0, 0, 0),
                    .names = {.organisation = QStringLiteral("Label7"), .product = QStringLiteral("lblSOftwareName"),
                        .page = QStringLiteral("Label2"), .stamp = QStringLiteral("Label6")}})},
            {.name = QStringLiteral("Section5"), .kind = SectionKind::ReportFooter},
        },
    };
}

} // namespace

const ReportLayout& rptADATransferLayout()
{
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid for callers. The build copies the font constants above, so a first call must not come
    // from another file's static initialiser, which could run before they are set.
    static const ReportLayout layout = buildLayout();
    return layout;
}

// Makes a separate Report at each call, owned by the caller, while the layout it starts from is
// the shared one.
std::unique_ptr<Report> createRptADATransfer()
{
    // A layout without code of its own: no printer-error handler.
    return std::make_unique<Report>(rptADATransferLayout());
}

} // namespace screens::district
