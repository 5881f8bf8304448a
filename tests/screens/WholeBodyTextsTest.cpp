// The names every report the program builds prints from its rows, as long as
// the directory holds them: each prints whole, wrapping downwards in its
// column with the rows and rules below moved down, clear of every other text
// and rule, and no control is divided between pages; with the demo
// directory's names every report prints as its layout places it.
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "tests/screens/EveryReport.h"
#include "tests/support/DividedControls.h"
#include "tests/support/PdfText.h"
#include "tests/support/PrintedLines.h"
#include "tests/support/PrintedTextFits.h"

#include <QDateTime>
#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using namespace platform::report;
using platform::Value;
using screens_test::County50;
using screens_test::MadeReport;
using screens_test::Name100;

// The names of one printing: every name column's and the county names'.
struct Names {
    const char* label;
    QString name;
    QString county;
    bool demo; // the demo directory's names: each report prints as placed

    friend void PrintTo(const Names& n, std::ostream* out) { *out << n.label; }
};

const QString Name61 = QStringLiteral("Marrowmere and Fenwick Counties Joint Unified School District");

// A name that fits every name box: the report as its layout places it.
const QString ShortName = QStringLiteral("X");

const Names NameSets[] = {
    {"demo directory", QStringLiteral("Quarry Hill Unified School District"), QStringLiteral("Marrowmere"), true},
    {"61-character district", Name61, County50, false},
    {"names of the columns' full width", Name100, County50, false},
};

// Where the demo directory's own district name is wider than its box, so
// that it wraps: on the certification page, whose district line always grew
// to its name, and on the charter basic aid summary's district line.
// (The certification page is made twice: as its own layout and as the
// report table's RPTCERTPAGE; names are matched without regard to case.)
const QStringList DemoNameWraps{QStringLiteral("rptCertPage"), QStringLiteral("rptCS_BASUMMARY_11")};

// The reports whose PDFs with the longest names are kept to look at.
const QStringList Samples{QStringLiteral("TAX"), QStringLiteral("SELPAADAALLOC"), QStringLiteral("ATTCSADAALLOCATION"),
    QStringLiteral("SELPAMENTALHEALTH"), QStringLiteral("rptATT_SD_BSSUMMARY_11"),
    QStringLiteral("rptATT_CS_BG_USUMMARY_1")};

std::unique_ptr<Report> printed(const MadeReport& made)
{
    std::unique_ptr<Report> report = made.create();
    // The summaries print landscape, as their run binds them.
    if (made.filler == MadeReport::Filler::Summary)
        report->setOrientation(2);
    else if (report->orientation() == 0)
        report->setOrientation(1);
    return report;
}

// The items that print otherwise than with a one-letter name in every name
// column, which fits every box: elsewhere, or otherwise large or wrapped, or
// with another text than the name.
QStringList movedItems(const PageModel& model, const PageModel& placed, const Names& names)
{
    QStringList moved;
    if (model.pageCount() != placed.pageCount())
        return {QStringLiteral("%1 pages, not %2").arg(model.pageCount()).arg(placed.pageCount())};
    for (int p = 0; p < model.pageCount(); ++p) {
        const std::vector<PageItem>& printed = model.pages[size_t(p)].items;
        const std::vector<PageItem>& expected = placed.pages[size_t(p)].items;
        if (printed.size() != expected.size()) {
            moved << QStringLiteral("page %1: %2 items, not %3").arg(p + 1).arg(printed.size()).arg(expected.size());
            continue;
        }
        for (size_t i = 0; i < printed.size(); ++i) {
            const PageItem& item = printed[i];
            const PageItem& as = expected[i];
            const bool sameText = item.text == as.text
                || (as.text == ShortName && (item.text == names.name || item.text == names.county));
            if (item.control != as.control || item.rect != as.rect || item.wordWrap != as.wordWrap || !sameText)
                moved << QStringLiteral("page %1 %2.%3 \"%4\" at (%5,%6 %7x%8), placed at (%9,%10 %11x%12)")
                             .arg(p + 1)
                             .arg(item.section, item.control, item.text.left(60))
                             .arg(item.rect.left())
                             .arg(item.rect.top())
                             .arg(item.rect.width())
                             .arg(item.rect.height())
                             .arg(as.rect.left())
                             .arg(as.rect.top())
                             .arg(as.rect.width())
                             .arg(as.rect.height());
        }
    }
    return moved;
}

class WholeBodyTexts : public testing::TestWithParam<Names> {};

} // namespace

TEST_P(WholeBodyTexts, EveryTextOfEveryReportPrintsWholeAndClearOfTheOthers)
{
    const Names& names = GetParam();
    for (const MadeReport& made : screens_test::everyReport()) {
        SCOPED_TRACE(made.name.toStdString());
        const std::unique_ptr<Report> report = printed(made);
        ASSERT_TRUE(report);
        const auto rows = screens_test::namedRows(*report, names.name, names.county, 2);
        report->setDataSource(*rows);
        // One run time for both layouts below, so that "%d" and "%T" agree.
        const QDateTime runTime(QDate(2017, 12, 15), QTime(9, 30));
        const PageModel model = report->layoutPages(runTime);
        if (!names.demo && names.name == Name100 && Samples.contains(made.name)) {
            EXPECT_TRUE(report->exportPdf(
                QDir(tests::reportSampleFolder()).filePath(report->name() + QStringLiteral("-long-body-names.pdf"))));
        }
        EXPECT_EQ(tests::cutPrintedTexts(model).join(u'\n').toStdString(), "");
        QStringList over;
        for (int p = 0; p < model.pageCount(); ++p) {
            const Page& page = model.pages[size_t(p)];
            over << tests::textsPrintedOver(page, p + 1);
            EXPECT_TRUE(std::any_of(page.items.begin(), page.items.end(), [&report](const PageItem& item) {
                const SectionKind kind = report->section(item.section).kind();
                return kind != SectionKind::PageHeader && kind != SectionKind::PageFooter;
            })) << "page " << p + 1 << " holds only its page header and footer";
        }
        EXPECT_EQ(over.join(u'\n').toStdString(), "");
        EXPECT_EQ(tests::dividedControls(*report, model).join(u'\n').toStdString(), "");
        if (names.demo && !DemoNameWraps.contains(made.name, Qt::CaseInsensitive)) {
            const auto shortRows = screens_test::namedRows(*report, ShortName, ShortName, 2);
            report->setDataSource(*shortRows);
            EXPECT_EQ(movedItems(model, report->layoutPages(runTime), names).join(u'\n').toStdString(), "");
        }
    }
}

INSTANTIATE_TEST_SUITE_P(NameSets, WholeBodyTexts, testing::ValuesIn(NameSets),
    [](const testing::TestParamInfo<Names>& info) { return screens_test::testNameOf(info.param.label); });
