/*
 * Lays out one page of nonpublic school costs for a student: six school values shown as labels,
 * then four entry boxes. Fixed tables hold the positions, makeDescription turns them into a
 * PageDescription, and the constructor hands that to the FieldGridControl base. School values go
 * in through showSchool and are read back from the label captions by schoolValue. The order of
 * schoolValues ties together the label positions, the line captions and the array given to
 * showSchool.
 */
#include "screens/selpa_tax/SECOSTPOOL/ctlSeCostPool_1.h"

namespace screens::selpa_tax {

namespace {

using entry::FieldDescription;
using entry::FieldKind;
using entry::LabelDescription;
using entry::PageDescription;

const QString Module = QStringLiteral("ctlSeCostPool_1");

struct Line {
    const char* number;
    const char* caption;
    int captionTop;
    int numberLeft;
};

// The first six entries pair by index with schoolLabels and schoolValues; the last four caption
// the boxes listed in entries.
const std::array<Line, 10> lines{{
    {"A-1", "NPS Name", 240, 4440},
    {"A-2", "NPS Address", 855, 4455},
    {"A-3", "NPS City", 1200, 4440},
    {"A-4", "NPS State", 1650, 4440},
    {"A-5", "NPS Zip Code", 2040, 4440},
    {"A-6", "NPS Certification Code", 2460, 4455},
    {"A-7", "Student Birth Date", 2850, 4455},
    {"A-8", "Student Placement Date", 3240, 4455},
    {"A-9", "PELDRIN Student ID", 3630, 4455},
    {"A-10", "Total Nonpublic School Costs for this Student", 4020, 4395},
}};

constexpr int valueLeft = 5280;

// The school's labels: their tops and, for the three that wrap, their size.
struct SchoolLabel {
    int top;
    int width; // 0: sized to its text
    int height;
};
constexpr std::array<SchoolLabel, 6> schoolLabels{{
    {240, 5055, 495},
    {840, 5055, 285},
    {1200, 5055, 375},
    {1650, 0, 195},
    {2040, 0, 195},
    {2460, 0, 195},
}};

struct Entry {
    const char* field;
    FieldKind kind;
    int top;
};
constexpr std::array<Entry, 4> entries{{
    {"StudentBirthDate", FieldKind::Date, 2760},
    {"StudentPlacementDate", FieldKind::Date, 3180},
    {"PELDRINStudentID", FieldKind::Text, 3600},
    {"TotalNonPubSinglePlace", FieldKind::Number, 4020},
}};

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = Module;
    page.frame.viewport = {0, 0, 10860, 5400};
    page.frame.canvasPosition = {60, 60};
    page.frame.canvasSize = {10680, 5220};
    // One past the last box: the four entries take tab indexes 1 to 4, so adding an entry means
    // raising this number.
    page.frame.endSentinelTabIndex = 5;
    // Every box is open for every SELPA: the LEA changes nothing.
    page.enablingUnchanged = true;

    int tabIndex = 1;
    for (const Entry& entry : entries) {
        FieldDescription field;
        field.name = QString::fromLatin1(entry.field);
        field.kind = entry.kind;
        field.tabIndex = tabIndex++;
        // The student id shows its twelve widest characters whole.
        field.rect = {valueLeft, entry.top, entry.kind == FieldKind::Text ? 2400 : 1500, 300};
        if (entry.kind == FieldKind::Date)
            field.slashMovesOn = true;
        if (entry.kind == FieldKind::Text)
            field.maxLength = 12;
        if (entry.kind == FieldKind::Number)
            field.negativeAllowed = true;
        page.fields.push_back(field);
    }

    constexpr bool bold = true;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const QString caption = QString::fromLatin1(line.caption);
        page.labels.push_back({QStringLiteral("lblFields"), int(i), caption, {180, line.captionTop, 0, 195}, false,
            Qt::AlignLeft, caption + u':', true});
        // Index 9 is A-10, whose longer number gets 420 instead of 300. It ends at 4395 + 420 =
        // 4815, just left of the dollar sign at 4860.
        page.labels.push_back({QStringLiteral("lblFields1"), int(i), QString::fromLatin1(line.number),
            {line.numberLeft, line.captionTop, i == 9 ? 420 : 300, 195}, bold, Qt::AlignHCenter});
    }
    page.labels.push_back({QStringLiteral("lblDollar"), -1, QStringLiteral("$"), {4860, 4020, 360, 300}, bold,
        Qt::AlignHCenter});
    const auto& values = ctlSeCostPool_1::schoolValues();
    for (std::size_t i = 0; i < values.size(); ++i) {
        const SchoolLabel& label = schoolLabels[i];
        // The text stays empty until showSchool fills it. For i = 5, lblNPSCode is placed at 2460,
        // level with A-6, and takes the words "NPS Certification Code:" from that line.
        page.labels.push_back({QString::fromLatin1(values[i].label), -1, QString(),
            {valueLeft, label.top, label.width, label.height}, bold, Qt::AlignLeft,
            QString::fromLatin1(lines[i].caption) + u':', label.width == 0});
    }
    return page;
}

} // namespace

const std::array<ctlSeCostPool_1::SchoolValue, 6>& ctlSeCostPool_1::schoolValues()
{
    static const std::array<SchoolValue, 6> values{{
        {"Name", "lblNPSName"},
        {"Address", "lblNPSAddress"},
        {"City", "lblNPSCity"},
        {"State", "lblNPSState"},
        {"Zip", "lblNPSZipCode"},
        {"LicenseNumber", "lblNPSCode"},
    }};
    return values;
}

const PageDescription& ctlSeCostPool_1::pageDescription()
{
    // Built on the first call and shared by every later one, so nothing that belongs to a single
    // control may go into it.
    static const PageDescription description = makeDescription();
    return description;
}

ctlSeCostPool_1::ctlSeCostPool_1(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(Module);
}

// The values must come in the order name, address, city, state, zip, license number. Each call
// sets all six captions, so an empty value replaces the previous school's text instead of leaving
// it.
void ctlSeCostPool_1::showSchool(const std::array<QString, 6>& values)
{
    for (std::size_t i = 0; i < values.size(); ++i)
        setCaption(QString::fromLatin1(schoolValues()[i].label), values[i]);
}

QString ctlSeCostPool_1::schoolValue(const QString& column) const
{
    // Case is ignored, so "zip" finds Zip and returns the caption of lblNPSZipCode. A column
    // outside the table gives a null string, not an error.
    for (const SchoolValue& value : schoolValues()) {
        if (column.compare(QLatin1String(value.column), Qt::CaseInsensitive) == 0)
            return caption(QString::fromLatin1(value.label));
    }
    return QString();
}

// Acts on the whole widget, and Qt disables the child widgets along with it. The captions aren't
// touched, so schoolValue still answers.
void ctlSeCostPool_1::ctlSeCostPool_11_Disable() { setEnabled(false); }

void ctlSeCostPool_1::ctlSeCostPool_11_Enable() { setEnabled(true); }

} // namespace screens::selpa_tax
