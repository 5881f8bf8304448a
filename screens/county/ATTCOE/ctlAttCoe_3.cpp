/*
 * Builds a six-box attendance page for lines C-1 to C-3, with an elementary and a high school
 * column and no totals. It has its own Box type and fills the field descriptions itself, taking
 * only the box size, the closed colour and the caption conversion from the shared helpers. No
 * enabling rule is set, so the constructor does the work that is left once the base class has made
 * the controls: it sets the tool tips and closes the box tagged "disabled".
 */
#include "screens/county/ATTCOE/ctlAttCoe_3.h"

#include "screens/county/ATTCOE/AttCoePageFields.h"

namespace screens::county {

namespace {

using attcoe::Caption;

constexpr Qt::Alignment Left = Qt::AlignLeft;
constexpr Qt::Alignment Centre = Qt::AlignHCenter;
constexpr int ElementaryLeft = 6840;
constexpr int HighLeft = 8445;
// Has a single section, whereas the shared PageFormat has a second one that puts negative figures
// in parentheses.
const QString Format = QStringLiteral("#,##0.00");

// Differs from attcoe::Box in carrying a tool tip and no total or hasProperty flag, so
// attcoe::fieldOf cannot take it.
struct Box {
    const char* column;
    int left;
    int top;
    int tabIndex;
    const char* tag;
    const char* toolTip;
};

// Each of these three texts is both the caption of a line and the tool tip of its two boxes, so a
// change here reaches both places.
const char* const FullTime = "ADA for Students in Full-Time Independent Study included in Section A (Lines A-1 "
                             "through A-9)";
const char* const NotEligible = "ADA Not Eligible for Funding Generated through Independent Study not included in "
                                "Section A (Lines A-1 through A-9)";
const char* const TransK = "ADA for Students in Transitional Kindergarten Pursuant to E.C. 46300 included in "
                           "Section A (Lines A-1 through A-9, First Year ADA Only)";

// The tab positions run down the elementary column (13 to 15) and then down the high school column
// (16 to 18), not row by row as on the other pages.
const Box Boxes[] = {
    {"ADAStudentsonFulltimeIndependentStudyElementary", ElementaryLeft, 1320, 13, "elem", FullTime},
    {"ADAStudentsonFulltimeIndependentStudyHigh", HighLeft, 1320, 16, "high", FullTime},
    {"ADANEFulltimeIndependentStudyElementary", ElementaryLeft, 1830, 14, "elem", NotEligible},
    {"ADANEFulltimeIndependentStudyHigh", HighLeft, 1830, 17, "high", NotEligible},
    {"ADAForTransKElementary", ElementaryLeft, 2880, 15, "elem", TransK},
    {"ADAForTransKHigh", HighLeft, 2880, 18, "high;disabled", TransK},
};

const Caption Captions[] = {
    {"lblFieldsHE", 5001, "Elementary", 6825, 660, 1500, 330, true, Centre},
    {"lblFieldsHH", 5002, "High School", 8445, 660, 1500, 330, true, Centre},
    {"lblFieldsH", 1505, "Independent Study Program", 180, 960, 2370, 195, true, Left},
    {"lblFields1", 1501, "C-1", 6105, 1320, 600, 300, true, Centre},
    {"lblFields", 1005, FullTime, 180, 1320, 5205, 480, false, Left},
    {"lblFields1", 1502, "C-2", 6105, 1830, 600, 300, true, Centre},
    {"lblFields", 0, NotEligible, 180, 1800, 5205, 480, false, Left},
    {"lblFieldsH", 0, "Transitional Kindergarten", 180, 2520, 2145, 195, true, Left},
    {"lblFields1", 1, "C-3", 6105, 2880, 600, 300, true, Centre},
    {"lblFields", 1, TransK, 180, 2880, 5115, 480, false, Left},
};

entry::PageDescription makeDescription()
{
    entry::PageDescription page;
    page.moduleName = QStringLiteral("ctlAttCoe_3");
    page.frame.viewport = {0, 0, 10815, 5835};
    page.frame.canvasSize = {10800, 5640};
    page.frame.endSentinelTabIndex = 23;
    // SetLEAType leaves every box as designed.
    page.enablingUnchanged = true;
    for (const Box& box : Boxes) {
        entry::FieldDescription field;
        field.name = QString::fromLatin1(box.column);
        field.tag = QString::fromLatin1(box.tag);
        field.tabIndex = box.tabIndex;
        field.rect = {box.left, box.top, attcoe::BoxWidth, attcoe::BoxHeight};
        field.format = Format;
        // Matches part of the tag, so "high;disabled" counts as closed. This sets only the colour;
        // the constructor disables the control.
        if (field.tag.contains(QLatin1String("disabled")))
            field.backColor = attcoe::ClosedColour;
        page.fields.push_back(field);
    }
    for (const Caption& caption : Captions)
        page.labels.push_back(attcoe::labelOf(caption));
    return page;
}

} // namespace

const entry::PageDescription& ctlAttCoe_3::pageDescription()
{
    static const entry::PageDescription description = makeDescription();
    return description;
}

ctlAttCoe_3::ctlAttCoe_3(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlAttCoe_3"));
    // Closed from design on: nothing opens it.
    for (const Box& box : Boxes) {
        // The base constructor has already run, so the controls can be looked up here. The
        // "this->" is needed because the new variable hides the member function of the same name
        // within its own initializer.
        QWidget* control = this->control(QString::fromLatin1(box.column));
        // A column without a control is passed over, and the remaining boxes are still set up.
        if (!control)
            continue;
        control->setToolTip(QString::fromLatin1(box.toolTip));
        if (QString::fromLatin1(box.tag).contains(QLatin1String("disabled")))
            control->setEnabled(false);
    }
}

} // namespace screens::county
