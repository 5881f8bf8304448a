// Names as long as the directory holds them, printed to PDF the way the
// program prints them and read back as the paper shows them: every name must
// be found whole on every page that prints it, also where it wraps in its box.
#include "app/frmMain.h"
#include "core/Utilities.h"
#include "platform/report/PrinterService.h"
#include "printing/summary/SummaryReports.h"
#include "tests/printing/CertificationRunFixture.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QFileInfo>

#include <functional>
#include <tuple>

namespace {

using Fixture = printing_test::CertificationRunFixture;

// The names a case prints: the directory's, a residence's, a provider's.
struct Names {
    const char* label;
    QString district61;  // Alder Creek (61010)
    QString district100; // Quarry Hill (61040)
    QString otherDistrict100; // Saltmarsh (61050)
};

// A name of `length` characters that starts with `start`.
QString nameOf(const QString& start, int length)
{
    QString name = start;
    const QString words = QStringLiteral(" Joint Unified School District of the Northern Marrowmere Foothills Canyon "
                                         "Lands and Valley Floor Communities");
    while (name.size() < length)
        name += words;
    name.truncate(length);
    if (name.endsWith(u' '))
        name[length - 1] = u's';
    return name;
}

const Names LongNames{"long", nameOf(QStringLiteral("Alder Creek"), 61), nameOf(QStringLiteral("Quarry Hill"), 100),
    nameOf(QStringLiteral("Saltmarsh"), 100)};
const Names DemoNames{"demo", QStringLiteral("Alder Creek Elementary School District"),
    QStringLiteral("Quarry Hill Unified School District"), QStringLiteral("Saltmarsh Unified School District")};

class LongNamesInPdf : public Fixture, public ::testing::WithParamInterface<std::tuple<int, Names>> {
public:
    // What the cases below drive.
    using Fixture::execute;
    using Fixture::logOnAs;
    using Fixture::tick;

    void SetUp() override
    {
        Fixture::SetUp();
        m_pause = core::Utilities::setTimeProcessPause(0);
        platform::report::printerService().setOutputFile(runPdf());
    }
    void TearDown() override
    {
        platform::report::printerService().setOutputFile(QString());
        core::Utilities::setTimeProcessPause(m_pause);
        Fixture::TearDown();
    }

    QString runPdf() const { return dir.filePath(QStringLiteral("run.pdf")); }

    // Every PDF file the run printed: the summaries' files, the report run's one.
    QStringList printedFiles() const
    {
        QStringList files = pdfs;
        if (QFile::exists(runPdf()))
            files.append(runPdf());
        return files;
    }

    void nameDistrict(qint32 district, const QString& name)
    {
        execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = ? WHERE SCHOOL_DISTRICT_ID = ?", {name, district});
    }

    // The county office at P-2 with the district list, the given district highlighted.
    app::frmMain& countyOffice(const QString& highlighted)
    {
        app::frmMain& window = logOnAs("Dana Whitfield");
        window.mnuLEA_SD_Click();
        activateLea(highlighted);
        return window;
    }

    int m_pause = 0;
};

struct Case {
    const char* label;
    // Stores the case's rows under the names, prints; returns the names printed.
    std::function<QStringList(LongNamesInPdf&, const Names&)> print;
};

const Case Cases[] = {
    {"DistrictAttendanceSummary",
        [](LongNamesInPdf& f, const Names& n) {
            const std::pair<qint32, QString> districts[] = {
                {61010, n.district61}, {61040, n.district100}, {61050, n.otherDistrict100}};
            for (const auto& [district, name] : districts) {
                f.nameDistrict(district, name);
                f.execute("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                          "RegularADA_GradesTKTO3, RegularADA_Total, ADATotal_Total) VALUES (2017, 2, 51, ?, 0, 10.5, "
                          "10.5, 21)",
                    {district});
            }
            app::frmMain& window = f.countyOffice(n.district100);
            f.tick({21}, {});
            printing::mnuNew_SummaryPrint_Click(window);
            return QStringList{n.district61, n.district100, n.otherDistrict100};
        }},
};

// The longest start of `name` that `text` holds.
QString longestShownStart(const QString& text, const QString& name)
{
    qsizetype length = name.size();
    while (length > 0 && !text.contains(name.left(length)))
        --length;
    return name.left(length);
}

TEST_P(LongNamesInPdf, EachNamePrintsWholeOnEveryPageThatPrintsIt)
{
    const auto& [index, names] = GetParam();
    const Case& c = Cases[index];
    const QStringList printed = c.print(*this, names);
    const QStringList files = printedFiles();
    ASSERT_FALSE(files.isEmpty()) << "nothing printed";
    QStringList found;
    for (const QString& file : files) {
        const QStringList raw = tests::pdfPages(file);
        const QStringList shown = tests::pdfShownPages(file);
        ASSERT_EQ(shown.size(), raw.size()) << file.toStdString();
        for (int page = 0; page < raw.size(); ++page) {
            for (const QString& name : printed) {
                // The page prints the name if it holds its start, whole or cut.
                if (!raw[page].contains(name.left(16)))
                    continue;
                found.append(name);
                EXPECT_TRUE(shown[page].contains(name))
                    << QFileInfo(file).fileName().toStdString() << " page " << page + 1 << " shows \""
                    << longestShownStart(shown[page], name).toStdString() << "\" of \"" << name.toStdString()
                    << "\" (" << name.size() << " characters)";
            }
        }
    }
    for (const QString& name : printed)
        EXPECT_TRUE(found.contains(name)) << "not printed: " << name.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Reports, LongNamesInPdf,
    ::testing::Combine(::testing::Range(0, int(std::size(Cases))), ::testing::Values(LongNames, DemoNames)),
    [](const ::testing::TestParamInfo<std::tuple<int, Names>>& info) {
        return std::string(Cases[std::get<0>(info.param)].label) + "_" + std::get<1>(info.param).label + "Names";
    });

} // namespace
