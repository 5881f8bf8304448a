// The screen catalogue as the program's services see it, and the program
// fixture opening a catalogue screen for other contacts, LEAs and periods.
#include "screens/ScreenCatalogue.h"

#include "app/GetReport.h"
#include "app/mainwindow/EntryScreenRegistry.h"
#include "core/Globals.h"
#include "platform/report/Report.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QTabBar>

namespace {

using platform::ui::PromptKind;

TEST(ScreenCatalogue, EachReportOfALineIsMadeByTheReportTableUnderItsDesignersName)
{
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        const QString code = QString::fromLatin1(line.formCode);
        SCOPED_TRACE(line.formCode);
        EXPECT_EQ(code, code.toUpper()); // looked up in upper case
        EXPECT_EQ(app::screenCatalogueLine(code.toLower()), &line);
        if (!line.report)
            continue;
        const QString designer = app::modMain::reportDesignerName(code);
        ASSERT_FALSE(designer.isEmpty()) << "not a key of the report table";
        const auto report = app::modMain::GetReport(code);
        ASSERT_NE(report, nullptr);
        EXPECT_EQ(report->name(), designer);
    }
    EXPECT_EQ(app::screenCatalogueLine(QStringLiteral("NOSUCHFORM")), nullptr);
}

class CatalogueScreens : public tests::ProgramFixture {};

TEST_F(CatalogueScreens, EachWindowOfALineIsAnEntryScreenOfTheFormsCatalogueTheMainWindowOpens)
{
    logOnAs(QStringLiteral("Marcus Ocampo"));
    for (const app::ScreenCatalogueLine& line : screens::screenCatalogue()) {
        if (!line.window)
            continue;
        const QString code = QString::fromLatin1(line.formCode);
        SCOPED_TRACE(line.formCode);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM OZR_MULV_FORMS WHERE FORM_NAME = ?"), {code}).toLong(), 1);
        EXPECT_TRUE(app::EntryScreenRegistry::instance().find(code));
    }
}

// Any demo contact, LEA and period: the district attendance screen opens on
// that LEA's row, saves, checks and prints it, and leaves the other LEAs' rows alone.
TEST_F(CatalogueScreens, OpensAScreenForTheContactLeaAndPeriodChosenAndDrivesIt)
{
    const struct {
        const char* contact;
        tests::Lea lea;
        qint32 period;
        const char* title;
        qint32 highestGrade; // of the district's span in the directory
    } cases[] = {
        {"Grace Ndiaye", {52, 62030, 0}, 1, "Attendance School District \\ FY 2017-18 \\ P-1 \\ Fenwick \\ Oxbow "
                                            "Unified School District", 12},
        {"Dana Whitfield", {51, 61010, 0}, 2, "Attendance School District \\ FY 2017-18 \\ P-2 \\ Marrowmere \\ "
                                              "Alder Creek Elementary School District", 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        logOnAs(QString::fromLatin1(c.contact));
        setPeriod(c.period);
        selectScreen(QStringLiteral("ATT_SD"), c.lea);
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->windowTitle(), QString::fromLatin1(c.title));
        EXPECT_EQ(core::gGlobalParam.GradeEditHigh, c.highestGrade);

        tests::typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("12.5"));
        save(*screen);
        EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 12.5);
        EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);

        prompter.expect(PromptKind::Message); // passed
        check(*screen);
        EXPECT_TRUE(shownErrorReports.empty());
        EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

        const QString printed = print(*screen);
        EXPECT_TRUE(printed.contains(QStringLiteral("District: ") + core::gGlobalParam.DistrictName)) << printed.toStdString();
        EXPECT_TRUE(printed.contains(QStringLiteral("CDS CODE %1 %2").arg(c.lea.county).arg(c.lea.district)))
            << printed.toStdString();
        EXPECT_TRUE(screen->close());
    }
    // Each save wrote its own LEA's row of its own period, and no other.
    EXPECT_EQ(scalar(QStringLiteral("SELECT group_concat(SCHOOL_DISTRICT_ID || '/' || PERIOD_ID) FROM "
                                    "(SELECT * FROM ATT_SD ORDER BY SCHOOL_DISTRICT_ID)"))
                  .toString(),
        u"61010/2,62030/1");
}

} // namespace
