/*
 * Prints the reports of the charter attendance screen through its own print menu and checks the
 * name, the text and the resulting set of PDF files. In place of the report window, the fixture
 * installs a function that notes the proposed name and exports the report at once. For each school
 * the test logs on, sets the period and the selection and stores the rows before it opens the
 * screen. Each print is preceded by a queued answer to the choice dialog. The files of both
 * schools gather in one folder, which is compared as a whole at the end.
 */
#include "screens/charter/ATTCS/frmAttCs.h"

#include "platform/report/Report.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/PrintForm.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/support/PdfText.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {

using platform::ui::PromptKind;
using screens::charter::frmAttCs;

// Goes into the key of every stored row and the screen's selection, and is the first number in
// each expected file name.
constexpr qint32 County = 51;
constexpr qint32 Year = 2017;

// The charter attendance screen's reports, each saved where its window's
// "Save as PDF" proposes, as a user accepts the proposal: the school's, its
// tracks' and its allocation's reports of one school stand side by side in
// Export, none replacing another.
class CharterReportPdfNames : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        // Folder and name are joined without a separator, so pdfFolder() has to end in one for the
        // file to land inside the folder.
        printing::modMain::setReportWindow([this](platform::report::Report& report) {
            proposed.append(report.pdfFileName());
            EXPECT_TRUE(report.exportPdf(report.pdfFolder() + report.pdfFileName()));
        });
    }
    void TearDown() override
    {
        // The installed function holds this fixture's pointer and is kept outside it, so it is
        // taken out before the fixture goes; a later print would otherwise call into a destroyed
        // object.
        printing::modMain::setReportWindow({});
        ProgramFixture::TearDown();
    }

    // A multi-track charter school's saved P-2 attendance with one track and
    // one district of residence.
    void storeSchool(qint32 district, qint32 school)
    {
        tests::CharterStatusAnswers status;
        status.multi = 1;
        tests::storeCharterStatus(*this, Year, 2, County, district, school, status);
        // Bound in this order to the question marks of each insert below. The period is written
        // into the SQL as 2, between the year and the county, and must agree with the setPeriod
        // call of the test.
        const std::vector<platform::Value> key{Year, County, district, school};
        execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RegularADA_GradesTKTO3) VALUES (?, 2, ?, ?, ?, 11.25)"),
            key);
        execute(QStringLiteral("INSERT INTO AttCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, TrackNumber, NumberOfSchDayMT) VALUES (?, 2, ?, ?, ?, 1, 160)"),
            key);
        execute(QStringLiteral("INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                               "RegularADA_GradesTKTO3) VALUES (?, 2, ?, ?, ?, 51, 61020, 4.5)"),
            key);
        // Clears the form's status rows of all schools, not just this one, so the insert that
        // follows leaves a single row for the form.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 507"));
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                               " SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, LAST_MODIFIED_DATE)"
                               " VALUES (?, 2, ?, ?, ?, 507, 3, 0, 0, '2017-10-01T09:00:00')"),
            key);
    }

    QStringList exported() const
    {
        return QDir(installation.basePath() + QStringLiteral("/Export"))
            .entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }

    // Emptied before each print, so that it shows what that one print proposed.
    QStringList proposed;
};

// Chooses a report (1 to 3) in the charter print choice when it opens.
void chooseReport(int option)
{
    // Has to be called before the print command: the command waits in the modal dialog, and the
    // timer fires from that dialog's own event loop. Called afterwards, nothing would answer the
    // dialog.
    QTimer::singleShot(0, [option] {
        auto* dialog = dynamic_cast<printing::frmCharterPrint*>(QApplication::activeModalWidget());
        ASSERT_TRUE(dialog);
        QRadioButton* options[] = {dialog->optReportOne, dialog->optReportTwo, dialog->optReportThree};
        // Choices count from 1 and the array from 0, so choice 3 clicks optReportThree.
        options[option - 1]->click();
        dialog->cmdClose->click();
    });
}

TEST_F(CharterReportPdfNames, EachReportOfTheScreenIsSavedUnderItsOwnNameBesideTheOthers)
{
    struct Report {
        int choice;
        const char* file;
        const char* shows; // a text only that report prints
    };
    struct Case {
        const char* contact;
        qint32 district;
        qint32 school;
        std::vector<Report> reports;
    };
    // The allocation report is offered for charter types 5 and 7 only.
    const Case cases[] = {
        {"Priya Raman", 61040, 5130031, // Quarry Hill Discovery Charter, type 4
            {{1, "ATTCS_51-61040-5130031_P-2.pdf", "A-11"},
                {2, "ATTCSTRACK_51-61040-5130031_P-2.pdf", "Track A"}}},
        {"Dana Whitfield", 61010, 5130041, // Alder Creek Arts Charter, type 5
            {{1, "ATTCS_51-61010-5130041_P-2.pdf", "A-11"},
                {2, "ATTCSTRACK_51-61010-5130041_P-2.pdf", "Track A"},
                {3, "ATTCSADAALLOCATION_51-61010-5130041_P-2.pdf", "County of Residence"}}},
    };
    QStringList expected;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.contact);
        logOnAs(QString::fromLatin1(c.contact));
        setPeriod(2);
        selectScreen(QStringLiteral("ATTCS"), {County, c.district, c.school});
        storeSchool(c.district, c.school);
        auto screen = openScreen<frmAttCs>();
        ASSERT_TRUE(screen);
        for (const Report& r : c.reports) {
            SCOPED_TRACE(r.file);
            proposed.clear();
            chooseReport(r.choice);
            screen->mnuFile_Print->trigger();
            // Exactly one report, under exactly this name. The test stops here otherwise, before
            // it looks for a file that was saved under another name.
            ASSERT_EQ(proposed, QStringList{QString::fromLatin1(r.file)});
            const QString text = tests::pdfText(installation.basePath() + QStringLiteral("/Export/") + r.file);
            EXPECT_TRUE(text.contains(QString::fromLatin1(r.shows))) << text.toStdString();
            expected.append(QString::fromLatin1(r.file));
        }
        // Closes this school's screen before the next user logs on.
        screen.reset();
    }
    // The names were added in print order, while the folder is listed by name: ATTCS_51-61010 of
    // the second school sorts before ATTCS_51-61040 of the first. Equal lists mean all five files
    // are there, with no other PDF beside them.
    expected.sort();
    EXPECT_EQ(exported(), expected);
}

} // namespace
