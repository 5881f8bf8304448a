// How many pages every report the program builds prints, in each
// orientation, without data, with its longest row and with a few rows of the
// directory's longest names, held to the counts recorded in
// ReportPageCounts.txt beside this file: a change to how pages are laid out
// prints no report on more or fewer pages than before unless it means to.
// After an intended change, record the counts anew by running this test with
// VENTRASOL_WRITE_PAGE_COUNTS=1 set, and review the file's difference.
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "tests/screens/EveryReport.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

using namespace platform::report;
using platform::db::Recordset;

const QString CountsFile = QStringLiteral(VENTRASOL_SOURCE_DIR "/tests/screens/ReportPageCounts.txt");

enum class Rows { None, Longest, LongNames };

// One printing of every report: its label in the file, the orientation and the rows.
struct Printing {
    const char* label;
    int orientation;
    Rows rows;
};

const Printing Printings[] = {
    {"portrait, without data", 1, Rows::None},
    {"portrait, longest row", 1, Rows::Longest},
    {"portrait, three rows of long names", 1, Rows::LongNames},
    {"landscape, without data", 2, Rows::None},
    {"landscape, longest row", 2, Rows::Longest},
    {"landscape, three rows of long names", 2, Rows::LongNames},
};

// A line "report <tab> printing <tab> pages" for each report and printing.
QStringList pageCounts()
{
    QStringList lines;
    for (const screens_test::MadeReport& made : screens_test::everyReport()) {
        for (const Printing& printing : Printings) {
            const std::unique_ptr<Report> report = made.create();
            report->setOrientation(printing.orientation);
            std::unique_ptr<Recordset> rows;
            if (printing.rows == Rows::Longest)
                rows = screens_test::longestRow(*report);
            else if (printing.rows == Rows::LongNames)
                rows = screens_test::namedRows(*report, screens_test::Name100, screens_test::County50, 3);
            if (rows)
                report->setDataSource(*rows);
            lines << QStringLiteral("%1\t%2\t%3")
                         .arg(made.name, QLatin1String(printing.label))
                         .arg(report->layoutPages().pageCount());
        }
    }
    return lines;
}

} // namespace

TEST(ReportPageCounts, EveryReportPrintsAsManyPagesAsRecorded)
{
    const QString counts = pageCounts().join(u'\n') + u'\n';
    QFile file(CountsFile);
    if (qEnvironmentVariableIsSet("VENTRASOL_WRITE_PAGE_COUNTS")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << CountsFile.toStdString();
        file.write(counts.toUtf8());
        return;
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << CountsFile.toStdString();
    EXPECT_EQ(counts.toStdString(), QString::fromUtf8(file.readAll()).toStdString());
}
