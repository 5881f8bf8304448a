// Names as long as the directory holds them, printed to PDF the way the
// program prints them and read back as the paper shows them: every name must
// be found whole on every page that prints it, also where it wraps in its box.
#include "app/frmMain.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintForm.h"
#include "printing/summary/SummaryReports.h"
#include "tests/printing/ReportRunFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/support/PdfText.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <ostream>
#include <tuple>

namespace {

using Fixture = printing_test::ReportRunFixture;

// The names the cases print: each as long as its column holds it (100
// characters, a county 50), a district also at 61; or the demo directory's
// names, and names of their length where the directory has none.
struct Names {
    const char* label;
    QString district61;       // Alder Creek (61010)
    QString district100;      // Quarry Hill (61040)
    QString otherDistrict100; // Saltmarsh (61050)
    QString residence100;     // a district of residence (61020)
    QString county50;         // a county of residence
    QString school100;        // Alder Creek Arts Charter (61010-5130041)
    QString provider100;      // a mental health provider
};

void PrintTo(const Names& names, std::ostream* out) { *out << names.label << " names"; }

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
    nameOf(QStringLiteral("Saltmarsh"), 100), nameOf(QStringLiteral("Brightwater"), 100),
    nameOf(QStringLiteral("Fenwick Lakes"), 50), nameOf(QStringLiteral("Alder Creek Arts Charter"), 100),
    nameOf(QStringLiteral("Harborlight Family Counseling"), 100)};
const Names DemoNames{"demo", QStringLiteral("Alder Creek Elementary School District"),
    QStringLiteral("Quarry Hill Unified School District"), QStringLiteral("Saltmarsh Unified School District"),
    QStringLiteral("Saltmarsh Unified School District"), QStringLiteral("Fenwick"),
    QStringLiteral("Alder Creek Arts Charter"), QStringLiteral("Harborlight Family Counseling")};

// Answers a print choice once it is up (the print yields before it opens).
template <class Dialog>
void answerWhenShown(std::function<void(Dialog&)> answer)
{
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

class LongNamesInPdf : public Fixture, public ::testing::WithParamInterface<std::tuple<int, Names>> {
public:
    // What the cases below store.
    using Fixture::execute;

    // Every PDF file the run printed: the summaries' files, the report run's one.
    QStringList printedFiles() const
    {
        QStringList files = pdfs;
        if (QFile::exists(printed()))
            files.append(printed());
        return files;
    }

    void nameDistrict(qint32 district, const QString& name)
    {
        execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = ? WHERE SCHOOL_DISTRICT_ID = ?", {name, district});
    }

    // The county office's File > Print > Summary Reports of one program at
    // P-2, from the district list with the given district highlighted.
    void printSummary(qint32 formNo, const QString& highlighted)
    {
        app::frmMain& window = logOnAs("Dana Whitfield");
        window.mnuLEA_SD_Click();
        activateLea(highlighted);
        tick({formNo}, {});
        printing::mnuNew_SummaryPrint_Click(window);
    }

    // What a report run prints for one LEA and program: the working context
    // put on the LEA and the screen, the status row of its saved rows, the
    // form printed in batch.
    void printEntryReport(const QString& formCode, const tests::Lea& lea, qint32 period)
    {
        logOnAs("Dana Whitfield");
        setPeriod(period);
        execute("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, NUM_ERROR, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE) SELECT FORM_NO, "
                "?, ?, ?, ?, 2017, 1, 0, 4242, '2017-10-01T09:00:00' FROM OZR_MULV_FORMS WHERE FORM_NAME = ?",
            {lea.county, lea.district, lea.school, period, formCode});
        selectScreen(formCode, lea);
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        QString key = formCode;
        core::gBatchPrint = true;
        printing::modMain::mPrintForm(context, key, false, false);
        core::gBatchPrint = false;
    }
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
            f.printSummary(21, n.district100);
            return QStringList{n.district61, n.district100, n.otherDistrict100};
        }},
    {"BasicAidOpenEnrollmentSummary",
        [](LongNamesInPdf& f, const Names& n) {
            f.nameDistrict(61040, n.district100);
            f.execute("INSERT INTO ATT_SD_BAOE (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                      "RES_COUNTY_ID, RES_COUNTY_NAME, RES_SCHOOL_DISTRICT_ID, RES_SCHOOL_DISTRICT_NAME, "
                      "RegularADA_GradesTKTO3) VALUES (2017, 2, 51, 61040, 0, 52, ?, 61020, ?, 3.5)",
                {n.county50, n.residence100});
            f.printSummary(519, n.district100);
            return QStringList{n.district100, n.residence100};
        }},
    {"PropertyTax",
        [](LongNamesInPdf& f, const Names& n) {
            f.execute("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                      "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, ResCountyName, ResSchoolDistName, Secured, "
                      "Total) VALUES (2017, 2, 51, 10512, 0, 52, 61020, 0, ?, ?, 1200, 1200)",
                {n.county50, n.residence100});
            answerWhenShown<printing::frmTaxSummary>([](printing::frmTaxSummary& choice) {
                choice.optCOE->click();
                choice.cmdView->click();
            });
            f.printEntryReport(QStringLiteral("TAX"), {51, 10512, 0}, 2);
            return QStringList{n.county50, n.residence100};
        }},
    {"SelpaAdaAllocation",
        [](LongNamesInPdf& f, const Names& n) {
            f.execute("INSERT INTO SelpaADAAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                      "RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, AttCOE, TotalAllocated) "
                      "VALUES (2017, 2, 51, 10512, 0, 61020, ?, 4.5, 4.5)",
                {n.residence100});
            f.printEntryReport(QStringLiteral("SELPAADAALLOC"), {51, 10512, 0}, 2);
            return QStringList{n.residence100};
        }},
    {"CharterAllocation",
        [](LongNamesInPdf& f, const Names& n) {
            f.nameDistrict(61010, n.district100);
            f.nameDistrict(61020, n.residence100);
            f.execute("UPDATE KIV_LEAS SET SCHOOL_NAME = ? WHERE SCHOOL_DISTRICT_ID = 61010 AND SCHOOL_ID = 5130041",
                {n.school100});
            tests::CharterStatusAnswers status;
            status.multi = 1;
            tests::storeCharterStatus(f, 2017, 2, 51, 61010, 5130041, status);
            f.execute("INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                      "SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, Res_County_Name, Res_School_District_Name, "
                      "RegularADA_GradesTKTO3) VALUES (2017, 2, 51, 61010, 5130041, 52, 61020, ?, ?, 4.5)",
                {n.county50, n.residence100});
            answerWhenShown<printing::frmCharterPrint>([](printing::frmCharterPrint& choice) {
                choice.optReportThree->click();
                choice.cmdClose->click();
            });
            f.printEntryReport(QStringLiteral("ATTCS"), {51, 61010, 5130041}, 2);
            return QStringList{n.district100, n.county50, n.residence100, n.school100};
        }},
    {"SelpaMentalHealth",
        [](LongNamesInPdf& f, const Names& n) {
            f.execute("INSERT INTO SelpaMentalHealth (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                      "SCHOOL_ID, ProviderName, PELDRINStudentID, TotalCostOfMHServices) "
                      "VALUES (2017, 3, 51, 61040, 5199001, ?, 'S-100', 2500)",
                {n.provider100});
            f.printEntryReport(QStringLiteral("SELPAMENTALHEALTH"), {51, 61040, 5199001}, 3);
            return QStringList{n.provider100};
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
