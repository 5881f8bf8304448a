/*
 * Describes and fills the one page of the foster youth high school screen. The page description is
 * built once from two tables, the statement texts and lines A-1 to A-5, and each page is
 * constructed from it. The identification line has no members behind it: its four captions are the
 * state, written by the setters, checked against the directory and read back by the getters.
 * Writing the school code also writes the name, so a caller that has both must set the name last.
 */
#include "screens/county/FOSTERYOUTHNSHS/ctlFosterYouthNSHS_1.h"

#include "core/Globals.h"
#include "entry/LevelWordRule.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"

#include <optional>

namespace screens::county {

namespace {

using entry::FieldDescription;
using entry::LabelDescription;
using entry::PageDescription;

// The setters and getters reach the four captions by these names, so makeDescription must give
// each name to exactly one label.
const QString CountyLabel = QStringLiteral("lblCountyId");
const QString DistrictLabel = QStringLiteral("lblDistrictId");
const QString SchoolLabel = QStringLiteral("lblSchoolId");
const QString NameLabel = QStringLiteral("lblSchoolName");

constexpr int BoxWidth = 1380;
constexpr int BoxHeight = 300;
constexpr int LineNumberLeft = 6105;
constexpr int EmployeesColumn = 6840;
constexpr int AdaColumn = 8520;

struct Line {
    const char* number;
    const char* field;
    const char* caption;
    int top;
    int captionHeight;
    // Puts the figure under its heading: the employees column for A-1, the ADA column for the
    // others.
    int boxLeft;
    const char* format;
    // Marks the computed line, which gets a bold caption, a grey box and the tag that closes it.
    bool total;
};

const Line Lines[] = {
    {"A-1", "NumberOfFTEEmployees", "Number of FTE Certificated Employees [EC 42284(b)]", 4425, 300,
        EmployeesColumn, "#,##0", false},
    {"A-2", "CountyGroupHomeInstitutionPupils", "County Group Home and Institution Pupils [EC 42238.18]", 4905, 300,
        AdaColumn, "#,##0.00", false},
    {"A-3", "JuvenileHallsHomesCamps", "Juvenile Halls, Homes and Camps [EC 14057(b) and 14058]", 5370, 300,
        AdaColumn, "#,##0.00", false},
    {"A-4", "Probation",
        "Probation Referred, On Probation or Parole, Expelled Pursuant to EC 48915(a) or (c) [EC 2574(c)(4)(A)]",
        5850, 450, AdaColumn, "#,##0.00", false},
    {"A-5", "ADATotal", "Total High School ADA (Sum of A-2 through A-4)", 6400, 300, AdaColumn, "#,##0.00", true},
};

// The statement above the lines: text, top, bold.
struct Statement {
    const char* text;
    int top;
    bool bold;
};

const Statement Statements[] = {
    {"NOTE: Foster Youth Necessary Small High School ADA is a subset of Attendance COE ADA; ADA reported in the "
     "Attendance COE entry screen must include Foster Youth Necessary Small High School ADA. ",
        480, true},
    {"By completing this screen, the county office of education elects funding using the necessary small school "
     "formula pursuant to Zerirovad Code sections 2574(e)(3) and 2575(a)(4).",
        1080, true},
    {"The high school below has met all the following conditions for funding of necessary small schools set forth "
     "in Zerirovad Code section 42285(b)(2):",
        1680, true},
    {"1) The high school is maintained by the county office of education for the exclusive purpose of educating "
     "foster youth.",
        2160, false},
    {"2) The high school provided instruction in the 2012-13 fiscal year.", 2400, false},
    {"3) The high school is the only high school maintained by the county office of education that exclusively "
     "educates foster youth.",
        2640, false},
};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlFosterYouthNSHS_1");
    page.frame.canvasSize = {11355, 7575};
    // Lies past the fields' own tab indexes, which run from 1 to 5.
    page.frame.endSentinelTabIndex = 20;
    // A-5 is the calculation's: its Tag closes it whatever the district's level.
    page.enablingRule = [](entry::FieldGridControl& grid, const core::clsGlobalParam& GParam) {
        entry::applyLevelWordRule(grid.Controls(), GParam);
    };

    const auto label = [](const QString& name, const QString& text, QRect rect, bool bold) {
        return LabelDescription{.name = name, .text = text, .rect = rect, .bold = bold};
    };
    int index = 0;
    for (const Statement& statement : Statements) {
        // A top below 2000 gives a statement two text rows, any other gives it one: the third runs
        // from 1680 to 2160, exactly where the fourth starts. The statements share one name and
        // are told apart by index, 0 to 5.
        LabelDescription text = label(QStringLiteral("lblFields"), QString::fromLatin1(statement.text),
            {120, statement.top, 11000, statement.top < 2000 ? 480 : 240}, statement.bold);
        text.index = index++;
        page.labels.push_back(text);
    }
    page.labels.push_back(
        label(QStringLiteral("lblFields"), QStringLiteral("Foster Youth Necessary Small High School:"),
            {120, 3120, 3700, 300}, true));
    // These four start empty; the setters supply their texts once the school is known.
    page.labels.push_back(label(CountyLabel, QString(), {3900, 3120, 350, 300}, true));
    page.labels.push_back(label(DistrictLabel, QString(), {4300, 3120, 750, 300}, true));
    page.labels.push_back(label(SchoolLabel, QString(), {5115, 3120, 850, 300}, true));
    page.labels.push_back(label(NameLabel, QString(), {6100, 3120, 4800, 300}, true));
    // The two headings differ in height but end level, at 3570 + 690 = 3960 + 300 = 4260, above
    // the first line at 4425.
    page.labels.push_back(label(QStringLiteral("lblFields"), QStringLiteral("FTE Certificated Employees"),
        {EmployeesColumn, 3570, BoxWidth, 690}, true));
    page.labels.push_back(label(QStringLiteral("lblFields"), QStringLiteral("Grades 9-12"),
        {AdaColumn, 3960, BoxWidth, 300}, true));

    int tabIndex = 1;
    for (const Line& line : Lines) {
        // The caption starts at 120 and is 6105 - 240 = 5865 wide, so it ends at 5985, 120 short
        // of the line number.
        page.labels.push_back(label(QStringLiteral("lblFields"), QString::fromLatin1(line.caption),
            {120, line.top, LineNumberLeft - 240, line.captionHeight}, line.total));
        page.labels.push_back(
            label(QStringLiteral("lblFields1"), QString::fromLatin1(line.number), {LineNumberLeft, line.top, 600, 300},
                true));
        FieldDescription field;
        field.name = QString::fromLatin1(line.field);
        field.tabIndex = tabIndex++;
        field.rect = {line.boxLeft, line.top, BoxWidth, BoxHeight};
        field.format = QString::fromLatin1(line.format);
        // Derived from the format so that the two agree: #,##0.00 gives 2 and #,##0 gives 0. A
        // format with another number of places would need its own case here.
        field.decimals = QString::fromLatin1(line.format).contains(u'.') ? 2 : 0;
        if (line.total) {
            field.tag = QStringLiteral("disabled");
            field.backColor = QColor(0xC0, 0xC0, 0xC0);
        }
        page.fields.push_back(field);
    }
    return page;
}

// Whether a foster youth school of the directory has `value` in `column`;
// the first such row's column `answer` when it has. Throws on a failed lookup.
std::optional<QString> fosterSchoolWith(const QString& column, const QString& value, const QString& answer)
{
    // The column names become part of the SQL text and so must be constants of the code; the value
    // is bound as a parameter.
    const auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT %1 FROM KIV_LEAS WHERE %2 = ? AND IsFosterYouthSchool = -1 AND CHARTER_ID = 'N'")
            .arg(answer, column),
        {value});
    // No row gives nullopt, while a row whose answer column is null gives an empty text. Callers
    // using value_or show both as an empty label.
    if (rows->eof())
        return std::nullopt;
    rows->moveFirst();
    return rows->value(0).toString();
}

// Brings a code to a fixed width before it is shown and looked up: with two digits, both 7 and 007
// become 07. A longer code is not cut, and text that is no number comes back unchanged, blanks
// included.
QString padded(const QString& value, int digits)
{
    bool number = false;
    const qlonglong code = value.trimmed().toLongLong(&number);
    return number ? QStringLiteral("%1").arg(code, digits, 10, QLatin1Char('0')) : value;
}

} // namespace

// Built on first use and shared by all pages, so nothing in it may depend on one screen. The
// enabling rule receives its grid and parameters as arguments for that reason.
const PageDescription& ctlFosterYouthNSHS_1::pageDescription()
{
    static const PageDescription description = makeDescription();
    return description;
}

ctlFosterYouthNSHS_1::ctlFosterYouthNSHS_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlFosterYouthNSHS_1"));
}

// Each write shows what it was given first, then what the directory confirms:
// a failed lookup keeps the first.
void ctlFosterYouthNSHS_1::setCOUNTY_ID(const QString& newCOUNTY_ID)
{
    if (newCOUNTY_ID.trimmed().isEmpty()) {
        setCaption(CountyLabel, QString());
        return;
    }
    const QString county = padded(newCOUNTY_ID, 2);
    setCaption(CountyLabel, county);
    try {
        // Only the match matters here: the padded code stays on the label, and the text the
        // directory returned is not used.
        if (!fosterSchoolWith(QStringLiteral("COUNTY_ID"), county, QStringLiteral("COUNTY_ID")))
            setCaption(CountyLabel, QString());
    } catch (const platform::db::DbError&) {
    }
}

void ctlFosterYouthNSHS_1::setSCHOOL_DISTRICT_ID(const QString& newSCHOOL_DISTRICT_ID)
{
    if (newSCHOOL_DISTRICT_ID.trimmed().isEmpty()) {
        setCaption(DistrictLabel, QString());
        return;
    }
    const QString district = padded(newSCHOOL_DISTRICT_ID, 5);
    setCaption(DistrictLabel, district);
    try {
        // Without a match value_or empties the label. When the lookup throws, this setCaption is
        // not reached and the padded code stays.
        setCaption(DistrictLabel,
            fosterSchoolWith(QStringLiteral("SCHOOL_DISTRICT_ID"), district, QStringLiteral("SCHOOL_DISTRICT_ID"))
                .value_or(QString()));
    } catch (const platform::db::DbError&) {
    }
}

void ctlFosterYouthNSHS_1::setSCHOOL_ID(const QString& newSCHOOL_ID)
{
    if (newSCHOOL_ID.trimmed().isEmpty()) {
        setCaption(SchoolLabel, QString());
        setCaption(NameLabel, QString());
        return;
    }
    const QString school = padded(newSCHOOL_ID, 7);
    setCaption(SchoolLabel, school);
    try {
        // Only the name depends on the lookup. The code stays without a match, and the screen's
        // save check goes by its being non-empty. If the lookup throws, the name label keeps what
        // it showed before this call.
        setCaption(NameLabel,
            fosterSchoolWith(QStringLiteral("SCHOOL_ID"), school, QStringLiteral("SCHOOL_NAME")).value_or(QString()));
    } catch (const platform::db::DbError&) {
    }
}

void ctlFosterYouthNSHS_1::setSCHOOL_NAME(const QString& newSCHOOL_NAME)
{
    // Not trimmed, unlike the codes: a name made of blanks goes on to the lookup as given.
    if (newSCHOOL_NAME.isEmpty()) {
        setCaption(NameLabel, QString());
        return;
    }
    setCaption(NameLabel, newSCHOOL_NAME);
    try {
        setCaption(NameLabel,
            fosterSchoolWith(QStringLiteral("SCHOOL_NAME"), newSCHOOL_NAME, QStringLiteral("SCHOOL_NAME"))
                .value_or(QString()));
    } catch (const platform::db::DbError&) {
    }
}

// Reads return what is shown, so a numeric school code comes back padded, and a county, district
// or name the directory did not confirm comes back empty.
QString ctlFosterYouthNSHS_1::COUNTY_ID() const { return caption(CountyLabel); }
QString ctlFosterYouthNSHS_1::SCHOOL_DISTRICT_ID() const { return caption(DistrictLabel); }
QString ctlFosterYouthNSHS_1::SCHOOL_ID() const { return caption(SchoolLabel); }
QString ctlFosterYouthNSHS_1::SCHOOL_NAME() const { return caption(NameLabel); }

} // namespace screens::county
