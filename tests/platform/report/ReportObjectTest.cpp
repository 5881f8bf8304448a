/*
 * Exercises the report object itself: lookup of sections and controls, orientation, the initialize
 * event, and laying out against a data source. Changes made through the found objects are checked
 * again in the pages that layoutPages returns. Lookup failures must arrive as typed errors that
 * name both the missing thing and its owner. The orientation test also changes the shared printer
 * service and restores it.
 */
#include "ReportFixture.h"

#include "platform/errors/AppError.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "platform/report/ReportNameError.h"

#include <gtest/gtest.h>

namespace platform::report::test {

namespace {

// Section 0 is the page header that framedLayout adds. It already holds lblHead at index 0, so
// lblperiod becomes control 1 and lblSchoolID control 2.
ReportLayout headerLayout()
{
    ReportLayout layout = framedLayout({{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300}});
    layout.sections[0].controls.push_back(
        label(QStringLiteral("lblperiod"), {4000, 0, 2000, 240}, QStringLiteral("lblperiod")));
    layout.sections[0].controls.push_back(
        label(QStringLiteral("lblSchoolID"), {7000, 0, 2000, 240}, QStringLiteral("0000001")));
    return layout;
}

} // namespace

TEST(ReportObjectTest, SectionsAndControlsAreFoundWithoutRegardToCase)
{
    Report report(headerLayout());
    report.section(QStringLiteral("SECTION2")).control(QStringLiteral("LBLPERIOD")).setCaption(QStringLiteral("P-2"));
    report.section(QStringLiteral("section2")).control(QStringLiteral("lblschoolid")).setVisible(false);
    // Looked up again in a third spelling, to show that the change was made to the report's own
    // control and not to a copy.
    EXPECT_EQ(report.section(QStringLiteral("Section2")).control(QStringLiteral("lblPeriod")).caption(), u"P-2");
    EXPECT_FALSE(report.section(QStringLiteral("Section2")).control(QStringLiteral("lblSchoolID")).visible());
    EXPECT_EQ(report.section(0).name(), u"Section2");
    EXPECT_EQ(report.section(0).control(1).name(), u"lblperiod");

    const PageModel model = report.layoutPages();
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("lblperiod")), QStringList{QStringLiteral("P-2")});
    // A hidden control leaves no item on the page at all, rather than an empty one.
    EXPECT_TRUE(model.pages[0].itemsOf(QStringLiteral("lblSchoolID")).empty());
}

TEST(ReportObjectTest, AMissingNameThrowsATypedError)
{
    Report report(headerLayout());
    struct Case {
        const char* what;
        // Held as a function so that the lookup throws inside the try block below and not while
        // the table is built.
        std::function<void()> lookup;
        ReportNameError::Kind kind;
        QString name;
        QString owner;
    };
    // The owner is the report's name for a section and the section's name for a control. An index
    // is reported as text. The layout has sections 0 to 2, so 3 is the first one past the end. The
    // name with a leading blank must fail too, as names aren't trimmed.
    const std::vector<Case> cases{
        {"section", [&] { report.section(QStringLiteral("Sec45")); }, ReportNameError::Kind::Section,
         QStringLiteral("Sec45"), QStringLiteral("rptTest")},
        {"control", [&] { report.section(QStringLiteral("Section2")).control(QStringLiteral("lblNssSchoolID")); },
         ReportNameError::Kind::Control, QStringLiteral("lblNssSchoolID"), QStringLiteral("Section2")},
        {"section index", [&] { report.section(3); }, ReportNameError::Kind::Section, QStringLiteral("3"),
         QStringLiteral("rptTest")},
        {"control index", [&] { report.section(0).control(-1); }, ReportNameError::Kind::Control,
         QStringLiteral("-1"), QStringLiteral("Section2")},
        {"name with a blank", [&] { report.section(QStringLiteral(" Section2")); }, ReportNameError::Kind::Section,
         QStringLiteral(" Section2"), QStringLiteral("rptTest")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            c.lookup();
            // Reached only when the lookup didn't throw; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "no error";
        } catch (const ReportNameError& e) {
            EXPECT_EQ(e.kind(), c.kind);
            EXPECT_EQ(e.name(), c.name);
            EXPECT_EQ(e.owner(), c.owner);
            EXPECT_EQ(e.number(), ReportNameError::Number);
            EXPECT_TRUE(e.description().contains(c.name));
        }
    }
    // The central error handler takes it as any run-time error.
    EXPECT_THROW(report.section(QStringLiteral("nothing")), errors::AppError);
}

TEST(ReportObjectTest, AFieldBoundToAColumnTheDataLacksFailsTheLayout)
{
    ReportLayout layout = framedLayout(
        {{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300,
          .controls = {field(QStringLiteral("txtX"), {0, 0, 1000, 240}, QStringLiteral("Missing"))}}});
    auto rows = makeRows({QStringLiteral("Present")}, {{Value(1)}});
    Report report(layout);
    // Stands outside the try block: binding the data must not throw, since columns are looked up
    // only when the pages are laid out.
    report.setDataSource(*rows);
    try {
        report.layoutPages();
        ADD_FAILURE() << "no error";
    } catch (const ReportNameError& e) {
        EXPECT_EQ(e.kind(), ReportNameError::Kind::Column);
        EXPECT_EQ(e.name(), u"Missing");
    }
}

TEST(ReportObjectTest, OrientationZeroFollowsTheProgramsPrinter)
{
    Report report(headerLayout());
    report.setOrientation(0);
    // The printer service is shared by the whole program, so its orientation is kept here and set
    // back after the two layouts.
    const int saved = printerService().orientation();
    printerService().setOrientation(2);
    // The report is laid out twice without being changed, so the size must be taken from the
    // printer at each layout and not when 0 was set.
    EXPECT_EQ(report.layoutPages().paperSize, QSize(15840, 12240));
    printerService().setOrientation(1);
    EXPECT_EQ(report.layoutPages().paperSize, QSize(12240, 15840));
    printerService().setOrientation(saved);

    report.setOrientation(2);
    const PageModel landscape = report.layoutPages();
    EXPECT_EQ(landscape.orientation, 2);
    EXPECT_EQ(landscape.paperSize, QSize(15840, 12240));
    // The footer stands at the bottom of the landscape page.
    EXPECT_EQ(landscape.pages[0].itemsOf(QStringLiteral("lblPage"))[0]->rect.top(), 12240 - 720 - 500 + 100);

    // These lie just outside the accepted 0 to 2. A refused value must leave the earlier one, 2,
    // in force, as the last check shows.
    for (int bad : {-1, 3}) {
        try {
            report.setOrientation(bad);
            ADD_FAILURE() << bad;
        } catch (const errors::AppError& e) {
            EXPECT_EQ(e.number(), 380);
        }
    }
    EXPECT_EQ(report.orientation(), 2);
}

TEST(ReportObjectTest, InitializeRunsWhenTheObjectIsCreated)
{
    int runs = 0;
    // The handler gets the report as an argument because it runs inside the constructor, before
    // the variable is ready for use. What it sets wins over the layout, whose orientation is 1.
    Report report(headerLayout(), {.initialize = [&runs](Report& r) {
                      ++runs;
                      r.setOrientation(2);
                  }});
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(report.orientation(), 2);
    EXPECT_EQ(report.caption(), u"Test");
    // The default size is 740 x 520 pixels at 15 twips each, so 11100 x 7800.
    EXPECT_EQ(report.width(), 740 * 15);
    EXPECT_EQ(report.height(), 520 * 15);
}

TEST(ReportObjectTest, LayingOutLeavesTheCallersRecordsetWhereItWas)
{
    auto rows = makeRows({QStringLiteral("No")}, {{Value(1)}, {Value(2)}, {Value(3)}});
    rows->setSort(QStringLiteral("No DESC"));
    // Sorted downwards the records run 3, 2, 1, so this step leaves the recordset on the second
    // one, whose value is 2.
    rows->moveNext();
    // The field asks for "no" while the column is "No", so column names match without regard to
    // case as well.
    ReportLayout layout = framedLayout(
        {{.name = QStringLiteral("Section1"), .kind = SectionKind::Detail, .height = 300,
          .controls = {field(QStringLiteral("txtNo"), {0, 0, 1000, 240}, QStringLiteral("no"))}}});
    Report report(layout);
    report.setDataSource(*rows);
    const PageModel model = report.layoutPages();
    // All three records print in the sorted order, although the recordset stood on the second when
    // layout began.
    EXPECT_EQ(textsOf(model.pages[0], QStringLiteral("txtNo")),
              (QStringList{QStringLiteral("3"), QStringLiteral("2"), QStringLiteral("1")}));
    // Positions count from 1, so 2 is the record chosen above; layout must neither move the
    // caller's recordset nor leave it at the end.
    EXPECT_EQ(rows->absolutePosition(), 2);
    EXPECT_EQ(rows->value(0), Value(2));
}

} // namespace platform::report::test
