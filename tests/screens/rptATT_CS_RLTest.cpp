// The second block-grant plan, resident and non-resident lines in one
// detail, laid out over a fixture row that holds every column it binds.
#include "screens/charter/ATT_CS_BG_U/rptATT_CS_RL.h"

#include "app/GetReport.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportControl.h"
#include "platform/report/ReportSection.h"
#include "platform/report/TextMeasure.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/PdfText.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QDir>

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace platform::report;

// Derives its table from the layout under test, so a newly bound column gets its place in the
// fixture row without a change here.
class rptATT_CS_RLTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid()) << installation.errorString().toStdString();
        connection.open(installation.databasePath());
        // A table of every column the layout binds, each Null to begin with.
        QStringList columns;
        const auto plan = createRptATT_CS_RL();
        for (const ReportSection& section : plan->sections()) {
            for (const ReportControl& control : section.controls()) {
                // A field bound by two controls is taken once, compared without regard to case,
                // because a repeated column name would make CREATE TABLE fail.
                if (!control.dataField().isEmpty() && !columns.contains(control.dataField(), Qt::CaseInsensitive))
                    columns << control.dataField();
            }
        }
        boundColumns = columns;
        // The join puts the type between the names and the closing piece adds the last one:
        // columns X and Y give "CREATE TABLE plan (X NUMERIC, Y NUMERIC)".
        connection.execute(QStringLiteral("CREATE TABLE plan (") + columns.join(QStringLiteral(" NUMERIC, "))
            + QStringLiteral(" NUMERIC)"));
        // This is the table's one row, which is why the tests can update it without a WHERE
        // clause.
        connection.execute(QStringLiteral("INSERT INTO plan DEFAULT VALUES"));
    }
    // The cease test changes the global reporting period; the reset keeps that from reaching later
    // tests.
    void TearDown() override { core::gGlobalParam = core::clsGlobalParam(); }

    static std::unique_ptr<Report> createRptATT_CS_RL() { return screens::charter::createRptATT_CS_RL(); }

    // Queries afresh on each call, so updates made since the last print are seen. The report is
    // borrowed and must stay alive during the layout.
    PageModel printed(Report& report)
    {
        rows = connection.query(QStringLiteral("SELECT * FROM plan"));
        report.setDataSource(*rows);
        return report.layoutPages();
    }
    // The new report is stored in the fixture before the overload runs, so the previous report is
    // already gone when the record set it was bound to is replaced.
    PageModel printed() { return printed(*(report = createRptATT_CS_RL())); }

    static const PageItem* item(const PageModel& model, const char* control)
    {
        for (const Page& page : model.pages) {
            if (const auto found = page.itemsOf(QLatin1String(control)); !found.empty())
                return found.front();
        }
        return nullptr;
    }
    // The marker keeps a control that did not print apart from one that printed an empty text, and
    // spares callers a null check.
    static QString text(const PageModel& model, const char* control)
    {
        const PageItem* found = item(model, control);
        return found ? found->text : QStringLiteral("<absent>");
    }
    static QString allText(const PageModel& model)
    {
        QStringList texts;
        for (const Page& page : model.pages)
            texts << page.texts();
        return texts.join(u' ');
    }

    platform::errors::ScriptedErrorHandler errors;
    tests::FreshInstallation installation{tests::DemoData::Excluded};
    platform::db::Connection connection;
    // Distinct field names in layout order, filled by SetUp. The binding test counts them and the
    // widest-figures test writes to each one.
    QStringList boundColumns;
    std::unique_ptr<Report> report;
    std::unique_ptr<platform::db::Recordset> rows;
};

// The named columns are samples from the different parts; the total catches an added or lost
// binding. It comes to 165: 1 + 1, then 2 * 38 = 76 for the two parts, 1 for the waiver, 6 day
// counts and 80 track cells. Repeated bindings do not count, as SetUp drops them.
TEST_F(rptATT_CS_RLTest, BindsTheResidentNonResidentAndPerTrackColumns)
{
    for (const char* column : {"CEASE", "ADAForTransKElementary", "ELEM_REGSCHL_KINDER", "HIGH_REGSCHL_GRADE9TO12",
             "AdaClassH9to12", "ClassExtYrNpNS1High", "ELEM_ADA_TOT", "ClassTotHigh", "NRES_ELEM_KINDER",
             "AdaNonResClassH9to12", "TotSpEdNPNS56836High", "ClassTotNRHigh", "CheckOzrEmergencyWaiver",
             "NumberOfSchDayST", "ANumberOfSchDayMT", "ENumberOfSchDayMT", "AAdaKto12Res", "EClassAdaExYrRes",
             "AAdaKto12NRes", "DClassAdaSdcNRes", "EClassAdaExYrNRes"})
        EXPECT_TRUE(boundColumns.contains(QLatin1String(column), Qt::CaseInsensitive)) << column;
    // The answer, A-0, per part 10 single- and 14 two-column lines, the waiver,
    // 6 day counts and 16 lines of five tracks.
    EXPECT_EQ(boundColumns.size(), 1 + 1 + 2 * (10 + 2 * 14) + 1 + 6 + 16 * 5);
    EXPECT_FALSE(boundColumns.contains(QStringLiteral("Dater"), Qt::CaseInsensitive)) << "no date line";
}

TEST_F(rptATT_CS_RLTest, FiguresPrintInTheirColumnsAndFormats)
{
    // Columns not named here stay Null. The text 'No' goes into a column declared NUMERIC and is
    // expected back unchanged.
    connection.execute(QStringLiteral(
        "UPDATE plan SET CEASE = 'No', ELEM_REGSCHL_KINDER = 1234.5, ClassTotNRHigh = -2.5, CAdaKto12Res = 12.5, "
        "AAdaKto12Res = 7.25, EAdaKto12Res = 1, ENumberOfSchDayMT = 180, NumberOfSchDayST = 175.4, "
        "CheckOzrEmergencyWaiver = 1, CAdaKto12NRes = 3, HIGH_REGSCHL_GRADE9TO12 = 2, HIGH_ADA_TOT = 4"));
    const PageModel model = printed();
    EXPECT_EQ(model.orientation, 1) << "portrait, as designed";
    EXPECT_EQ(text(model, "txt200"), QStringLiteral("No"));
    // Two decimals with a thousands separator: 1234.5 prints as 1,234.50.
    EXPECT_EQ(text(model, "txtELEM_REGSCHL_KINDER"), QStringLiteral("1,234.50"));
    EXPECT_EQ(text(model, "txtClassTotNRHigh"), QStringLiteral("(2.50)"));
    EXPECT_EQ(text(model, "txtCAdaKto12Res"), QStringLiteral("12.50"));
    EXPECT_EQ(text(model, "txtENumberOfSchDayMT"), QStringLiteral("180"));
    // Day counts print whole, so 175.4 is rounded to 175.
    EXPECT_EQ(text(model, "txtNumberOfSchDayST"), QStringLiteral("175"));
    EXPECT_EQ(text(model, "txtCheckOzrEmergencyWaiver"), QStringLiteral("1"));
    // Track A left of C left of E; the resident line above the non-resident one.
    const PageItem* a = item(model, "txtAAdaKto12Res");
    const PageItem* c = item(model, "txtCAdaKto12Res");
    const PageItem* e = item(model, "txtEAdaKto12Res");
    ASSERT_TRUE(a && c && e);
    EXPECT_LT(a->rect.left(), c->rect.left());
    EXPECT_LT(c->rect.left(), e->rect.left());
    const PageItem* nonResident = item(model, "txtCAdaKto12NRes");
    ASSERT_NE(nonResident, nullptr);
    // Equal left edges put the non-resident figure in the same track C column as the resident one.
    EXPECT_EQ(nonResident->rect.left(), c->rect.left());
    // A grade 9-12 line prints in the high-school column, as the totals.
    const PageItem* high = item(model, "txtHIGH_REGSCHL_GRADE9TO12");
    const PageItem* total = item(model, "txtHIGH_ADA_TOT");
    ASSERT_TRUE(high && total);
    // The total serves as the reference for the high-school column, so the check holds no fixed
    // position.
    EXPECT_EQ(high->rect.left(), total->rect.left());
    // Binding and layout must also pass without anything reaching the error handler.
    EXPECT_TRUE(errors.reports().empty());
}

TEST_F(rptATT_CS_RLTest, TheCeaseAnswerPrintsOutsideAnnualOnly)
{
    connection.execute(QStringLiteral("UPDATE plan SET CEASE = 'Yes'"));
    for (const qint32 period : {1, 2, 3}) {
        SCOPED_TRACE(period);
        // Has to come before the print helper, which creates a new report for each period.
        core::gGlobalParam.ReportPeriod = period;
        const PageModel model = printed();
        // Compares two conditions, so it fails both when the answer is missing in periods 1 and 2
        // and when it prints in period 3. There the helper's marker for an absent control is
        // simply a text other than "Yes".
        EXPECT_EQ(text(model, "txt200") == QLatin1String("Yes"), period != 3);
        EXPECT_NE(item(model, "lbl200"), nullptr);
        // The line under the answer is searched for among all items of all pages, as it carries no
        // text to compare. It has to print in the annual period too.
        bool underline = false;
        for (const Page& page : model.pages) {
            for (const PageItem& line : page.items)
                underline = underline || line.control == u"ln200";
        }
        EXPECT_TRUE(underline);
    }
}

// Every caption and filled box prints over an empty row; no two texts of the
// detail overlap, each stays within the page's margins, and every caption
// fits its box.
TEST_F(rptATT_CS_RLTest, EveryCaptionAndTheWidestFiguresPrintWithNothingCutOrOverlapping)
{
    const PageModel empty = printed();
    // Null fields leave their boxes out of the page model altogether, while captions print
    // regardless of data.
    EXPECT_EQ(item(empty, "txtELEM_REGSCHL_KINDER"), nullptr) << "an empty box prints nothing";
    EXPECT_EQ(text(empty, "Label6_1"), QStringLiteral("Label6"));
    // Fills each bound column with a wide figure: sign, separator and decimals make it (99,999.99)
    // in print. The loop writes to CEASE as well, so the answer has to be set after it.
    for (const QString& column : std::as_const(boundColumns))
        connection.execute(QStringLiteral("UPDATE plan SET %1 = -99999.99").arg(column));
    connection.execute(QStringLiteral("UPDATE plan SET CEASE = 'Yes'"));
    const PageModel model = printed();
    // Stops the test if the detail takes fewer than three pages.
    ASSERT_GE(model.pageCount(), 3);
    const QString all = allText(model);
    // Double spaces are reduced to single ones in a copy of the text before the search, so a
    // caption is found even where the print has two spaces between words.
    for (const char* caption : {"Regular/Special Day Class/NPS/NPS-LCI - Resident",
             "Regular/Special Day Class/NPS/NPS-LCI - Non-Resident", "Extended Year ADA (Divisor 175) - Resident",
             "Extended Year ADA (Divisor 175) - Non-Resident", "Total Grades 9 -12", "A-48", "B-18", "TRACK E",
             "NON-RESIDENT", "Classroom-based ADA included in line A-45", "Page 1 of"})
        EXPECT_TRUE(QString(all).replace(QStringLiteral("  "), QStringLiteral(" ")).contains(QLatin1String(caption)))
            << caption;
    EXPECT_EQ(text(model, "txtELEM_REGSCHL_KINDER"), QStringLiteral("(99,999.99)"));

    for (int p = 0; p < model.pageCount(); ++p) {
        SCOPED_TRACE(p);
        // Pointers into this page's item list, valid as long as the model is unchanged. Lines,
        // shapes and empty texts are left out, since the checks concern printed text.
        std::vector<const PageItem*> texts;
        for (const PageItem& it : model.pages[std::size_t(p)].items) {
            if (it.kind == PageItemKind::Text && !it.text.isEmpty())
                texts.push_back(&it);
        }
        for (const PageItem* one : texts) {
            // Texts must keep 720 clear of the left, right and bottom paper edges. This applies to
            // every section, the one exempt from the overlap check included.
            EXPECT_GE(one->rect.left(), 720) << one->control.toStdString();
            EXPECT_LE(one->rect.right(), model.paperSize.width() - 720) << one->control.toStdString();
            EXPECT_LE(one->rect.bottom(), model.paperSize.height() - 720) << one->control.toStdString();
            for (const PageItem* other : texts) {
                // All pointers lead into one vector, so comparing addresses picks each pair once
                // and never pairs a text with itself: three texts give 3 comparisons instead of 9.
                // Texts of different sections are not compared, nor are those within Sec45.
                if (other < one && other->section == one->section && one->section != u"Sec45") {
                    EXPECT_FALSE(one->rect.intersects(other->rect))
                        << one->control.toStdString() << " / " << other->control.toStdString();
                }
            }
        }
    }
    // The fit check reads captions from the design, not from printed pages, so it also covers
    // labels that a given period hides.
    const auto layoutReport = createRptATT_CS_RL();
    for (const ReportSection& section : layoutReport->sections()) {
        for (const ReportControl& control : section.controls()) {
            const ControlLayout& c = control.layout();
            // Labels without a font of their own are passed over, as there is no font here to
            // measure them with.
            if (c.kind != ControlKind::Label || c.caption.isEmpty() || c.caption == u"Label6" || !c.font)
                continue;
            const TextLines lines = breakLines(c.caption, *c.font, c.rect.width(), c.wordWrap);
            // The caption is broken to the box width first, and the height of all resulting lines
            // must then fit the box. The message shows the lines joined by a bar, so a failure
            // tells where the text broke.
            EXPECT_LE(lines.heightOf(int(lines.lines.size())), c.rect.height())
                << c.name.toStdString() << ": " << lines.lines.join(u'|').toStdString();
        }
    }
}

TEST_F(rptATT_CS_RLTest, TheReportTableMakesItAndItPrintsToPdf)
{
    // The lower-case name must find the report too, while the name it carries keeps its own
    // capitals.
    auto made = app::modMain::GetReport(QStringLiteral("att_cs_rl"));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->name(), QStringLiteral("rptATT_CS_RL"));
    EXPECT_EQ(app::modMain::reportDesignerName(QStringLiteral("ATT_CS_RL")), QStringLiteral("rptATT_CS_RL"));
    connection.execute(QStringLiteral("UPDATE plan SET CEASE = 'No', NRES_ELEM_KINDER = 98765.4, "
                                      "EClassAdaExYrNRes = 0.5"));
    // Bound by hand because this report comes from the report table and goes to a file, where the
    // fixture's helper would return a page model.
    rows = connection.query(QStringLiteral("SELECT * FROM plan"));
    made->setDataSource(*rows);
    const QString pdf = QDir(tests::reportSampleFolder()).filePath(QStringLiteral("rptATT_CS_RL.pdf"));
    ASSERT_TRUE(made->exportPdf(pdf));
    const QString printedText = tests::pdfText(pdf);
    // The result is the first text not found in sequence, so an empty string means that all of
    // them appear in this order. The order ties values to their lines: 98,765.40 must come after
    // the non-resident heading and before A-48, and 0.50 after B-18.
    EXPECT_EQ(tests::firstMissingInOrder(printedText,
                  {"Did the charter school cease operation during the current fiscal year?", "No",
                      "Regular/Special Day Class/NPS/NPS-LCI - Resident", "A-24",
                      "Regular/Special Day Class/NPS/NPS-LCI - Non-Resident", "98,765.40", "A-48",
                      "Ozr Approved Emergency Conditions Waiver", "RESIDENT", "TRACK A", "B-3", "NON-RESIDENT",
                      "B-18", "0.50"}),
        QString());
    // The total is counted from the finished file, so the printed "of" number is compared with the
    // pages really written.
    EXPECT_TRUE(printedText.contains(QStringLiteral("Page 1 of %1").arg(tests::pdfPageCount(pdf))));
}

} // namespace
