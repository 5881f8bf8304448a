#include "screens/district/ATT_SD/frmATT_SD.h"

#include "app/modMain.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "core/ctlTabCombo.h"
#include "entry/CertificateKeys.h"
#include "entry/PendingServices.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/report/Report.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/screens/ScreenFixture.h"
#include "tests/support/PdfText.h"

#include <QFile>
#include <QPushButton>
#include <QTabBar>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptIcon;
using platform::ui::PromptKind;
using screens::district::frmATT_SD;
using tests::shownValue;
using tests::typeInto;

const QString AppTitle = QStringLiteral("TQ Gatherix");

class frmATT_SDTest : public tests::ScreenFixture {
protected:
    // Opens the screen as the main window does and brings it to the front.
    std::unique_ptr<frmATT_SD> openScreen()
    {
        auto screen = frmATT_SD::open();
        if (screen) {
            EXPECT_TRUE(tests::showActive(*screen));
        }
        return screen;
    }

    // The text a prompt showed, by its position.
    QString promptText(size_t index) const
    {
        return index < prompter.prompts().size() ? prompter.prompts()[index].text : QStringLiteral("<no prompt>");
    }

    // The group certificate number of a single-row screen: the checksum of
    // its record key as signed decimal text.
    static qint32 groupNumberOf(qint32 recordKey) { return core::clsMyCRC32().GetCRC32(QString::number(recordKey)); }

    // The record certificate key of the district's stored row, computed anew.
    qint32 recordKeyOfStoredRow()
    {
        auto rows = core::gAdoUtils->Conn().query(
            QStringLiteral("SELECT * FROM ATT_SD WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                           "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = 0"),
            {Year, core::gGlobalParam.ReportPeriod, County, District});
        return core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(QStringLiteral("ATT_SD"), *rows));
    }
};

} // namespace

TEST_F(frmATT_SDTest, OpensOnTheDistrictRowWithTheSectionsOfItsPeriod)
{
    const struct {
        qint32 period;
        const char* mode;
        QStringList sections;
    } cases[] = {
        {1, "1", {"Regular ADA", "Other", "Prior Year ADA Adjustment"}},
        {2, "PY_P2", {"Regular ADA", "Other", "Prior Year ADA Adjustment"}},
        {3, "3", {"Regular ADA", "Other"}},
    };
    for (const auto& c : cases) {
        setPeriod(c.period, QString::fromLatin1(c.mode));
        if (c.period == 3)
            prompter.expect(PromptKind::Message); // the Annual notice
        auto screen = openScreen();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->windowTitle(),
            QStringLiteral("Attendance School District \\ FY 2017-18 \\ %1 \\ Marrowmere \\ Quarry Hill Unified School "
                           "District")
                .arg(app::modMain::periodText(c.period)));
        auto* tabs = screen->ctlTabCombo1->findChild<QTabBar*>();
        ASSERT_NE(tabs, nullptr);
        QStringList sections;
        for (int i = 0; i < tabs->count(); ++i)
            sections << tabs->tabText(i);
        EXPECT_EQ(sections, c.sections) << c.mode;
        EXPECT_TRUE(screen->page(QStringLiteral("ctlATT_SD_11"))->isVisible());
        // No row yet: every box shows 0 and the screen is clean.
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"))->text(), u"0.00");
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("GainLoss_RegularADA_Total"))->text(), u"0.00");
        EXPECT_FALSE(screen->isDirty());
        EXPECT_EQ(screen->GParam.FormNo, 21);
        EXPECT_TRUE(screen->close());
    }
}

TEST_F(frmATT_SDTest, SaveStoresTheRowWithTotalsFromSumforgeItsKeyAndTheStatusRow)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"})
        typeInto(*screen, QStringLiteral("RegularADA_") + QString::fromLatin1(span), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("CommDaySchool_Grades9TO12"), QStringLiteral("2.5"));
    typeInto(*screen, QStringLiteral("PY_AttCharterSchool_RegularADA_Grades4TO6"), QStringLiteral("3.25"));
    EXPECT_TRUE(screen->isDirty());

    screen->cmdRecalculate->click();

    EXPECT_TRUE(prompter.prompts().empty()) << promptText(0).toStdString();
    EXPECT_FALSE(screen->isDirty());
    // The totals of the calculation, stored and shown.
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 4.0);
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_GradesTKTO3")).toDouble(), 1.0);
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_Grades9TO12")).toDouble(), 3.5);
    EXPECT_EQ(storedValue(QStringLiteral("ADATotal_Total")).toDouble(), 6.5);
    EXPECT_EQ(storedValue(QStringLiteral("PY_AttCharterSchool_ADA_Total")).toDouble(), 3.25);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ADATotal_Total")), 6.5);
    EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_Total"))->text(), u"4.00");
    // The key of the row as stored, and the screen's group number from it.
    const qint32 recordKey = recordKeyOfStoredRow();
    EXPECT_EQ(storedValue(QStringLiteral("CERT_KEY")).toLong(), recordKey);
    EXPECT_EQ(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), groupNumberOf(recordKey));
    EXPECT_EQ(screen->GParam.CertKey, groupNumberOf(recordKey));
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

TEST_F(frmATT_SDTest, CheckSaveKeepsOnlyTheFailuresOfThisCheckAndCountsThem)
{
    // A failure of an earlier check, anywhere in the program.
    execute(QStringLiteral("INSERT INTO Error_Log (FiscalYear, TableName, ErrorMsg) VALUES (2016, 'NSS', 'old')"));
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1"));
    typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("5"));

    screen->cmdEditCheck->click();

    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 1);
    EXPECT_TRUE(scalar(QStringLiteral("SELECT ErrorMsg FROM Error_Log")).toString().startsWith(
        u"Line B-5 Transitional Kindergarten ADA cannot exceed"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT ErrorType FROM Error_Log")).toString().trimmed(), u"E");
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_ERROR")).toLong(), 1);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_WARNING")).toLong(), 0);
    EXPECT_FALSE(statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);

    // Mended, the row passes; the log holds nothing.
    typeInto(*screen, QStringLiteral("ADA_TransK_GradesTKTO3"), QStringLiteral("0.5"));
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck->click();
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"The data has passed the edit check process");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong(), 0);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("ADA_TransK_GradesTKTO3")).toDouble(), 0.5);
}

TEST_F(frmATT_SDTest, PrintsOnlySavedDataAndThenLinesA1ToC12)
{
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/frmATT_SD-print.pdf");
    QFile::remove(pdf);
    const entry::pending::ReportOutput previous = entry::pending::setReportOutput(
        [&pdf](platform::report::Report& report) { EXPECT_TRUE(report.exportPdf(pdf)); });
    auto screen = openScreen();
    ASSERT_TRUE(screen);

    // Never saved: nothing to print.
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    // Typed, not saved: refused, even once the data was saved before.
    typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("1234.5"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    typeInto(*screen, QStringLiteral("GainLoss_RegularADA_Grades4TO6"), QStringLiteral("-1234.5"));
    screen->cmdRecalculate->click();
    typeInto(*screen, QStringLiteral("SpEd_56366_Grades7TO8"), QStringLiteral("8"));
    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    ASSERT_EQ(prompter.prompts().size(), 3u);
    EXPECT_EQ(prompter.prompts()[0].text, u"No records to print");
    EXPECT_EQ(prompter.prompts()[1].text, u"Current record not saved and cannot be printed");
    EXPECT_EQ(prompter.prompts()[2].text, u"Current record not saved and cannot be printed");
    for (const auto& prompt : prompter.prompts()) {
        EXPECT_EQ(prompt.title, AppTitle);
        EXPECT_EQ(prompt.icon, PromptIcon::Information);
    }
    EXPECT_FALSE(QFile::exists(pdf));

    screen->cmdCancel->click();
    screen->mnuFile_Print->trigger();
    entry::pending::setReportOutput(previous);
    const QString text = tests::pdfText(pdf);
    QStringList expected{QStringLiteral("Attendance School District"), QStringLiteral("County: Marrowmere"),
        QStringLiteral("Fiscal Year: 2017-18"), QStringLiteral("District: Quarry Hill Unified School District"),
        QStringLiteral("P-2"), QStringLiteral("CDS CODE 51 61040"),
        QStringLiteral("Certificate Number: %1").arg(
            QString::number(quint32(screen->GParam.CertKey), 16).toUpper().rightJustified(8, u'0')),
        QStringLiteral("A-1"), QStringLiteral("1,234.50"), QStringLiteral("0.00"), QStringLiteral("1,234.50")};
    for (int i = 2; i <= 6; ++i)
        expected << QStringLiteral("A-%1").arg(i);
    for (int i = 1; i <= 7; ++i)
        expected << QStringLiteral("B-%1").arg(i);
    for (int i = 1; i <= 10; ++i)
        expected << QStringLiteral("C-%1").arg(i);
    expected << QStringLiteral("(1,234.50)") << QStringLiteral("C-11") << QStringLiteral("C-12")
             << QStringLiteral("(1,234.50)");
    const QString missing = tests::firstMissingInOrder(text, expected);
    EXPECT_TRUE(missing.isEmpty()) << "not found in order: " << missing.toStdString() << "\nin: " << text.toStdString();
    EXPECT_FALSE(text.contains(u"-1,234.50"));
}

TEST_F(frmATT_SDTest, ClosingAsksToSaveOnlyWhenSomethingChanged)
{
    // Unchanged: no question, nothing written.
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    EXPECT_TRUE(screen->close());
    EXPECT_TRUE(prompter.prompts().empty());

    // Changed, No: closed, nothing written.
    screen = openScreen();
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("12"));
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].text, u"Do you want to save the data?");
    EXPECT_EQ(prompter.prompts()[0].title, u"Save Data?");
    EXPECT_EQ(prompter.prompts()[0].icon, PromptIcon::Question);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE FORM_NO = 21")).toLong(), 0);

    // Changed, Yes: saved and calculated, then closed.
    screen = openScreen();
    typeInto(*screen, QStringLiteral("RegularADA_Grades4TO6"), QStringLiteral("12"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(screen->close());
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 12.0);
    EXPECT_EQ(statusValue(21, QStringLiteral("NUM_RECORD")).toLong(), 1);
    EXPECT_FALSE(core::gEntryFormActivated);
}

TEST_F(frmATT_SDTest, DeleteEmptiesTheScreenItsStatusRowItsNoteAndTheSmallSchoolCheck)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(promptText(0), u"No record(s) to delete");

    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("7"));
    screen->cmdRecalculate->click();
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES VALUES (?, ?, 0, ?, 2, 'ATT_SD', 'a note')"), {County, District, Year});
    execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
                           "FISCAL_YEAR, CERTIFICATE_NUMBER, NUM_ERROR, NUM_WARNING, LAST_EDIT_CHECK_DATE) "
                           "VALUES (115, ?, ?, 0, 2, ?, 77, 2, 3, '2017-10-01T10:00:00')"),
        {County, District, Year});

    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Grades7TO8")).toDouble(), 7.0);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    ASSERT_EQ(prompter.prompts().size(), 3u);
    EXPECT_EQ(prompter.prompts()[2].text, u"Do you really want to delete?");
    EXPECT_EQ(prompter.prompts()[2].title, u"Delete?");
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ATT_SD")).toLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES")).toLong(), 0);
    EXPECT_TRUE(statusValue(21, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(21, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    EXPECT_TRUE(statusValue(115, QStringLiteral("NUM_ERROR")).isNull());
    EXPECT_TRUE(statusValue(115, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), 77);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_Grades7TO8")), 0.0);
    EXPECT_FALSE(screen->isDirty());

    prompter.expect(PromptKind::Message);
    screen->mnuFile_Print->trigger();
    EXPECT_EQ(promptText(3), u"No records to print");
    // The next save adds the row again.
    typeInto(*screen, QStringLiteral("RegularADA_Grades7TO8"), QStringLiteral("3"));
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_Total")).toDouble(), 3.0);
}

TEST_F(frmATT_SDTest, CancelReturnsToWhatWasLastLoadedOrSaved)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("9"));
    screen->cmdCancel->click();
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6")), 0.0);
    EXPECT_FALSE(screen->isDirty());

    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("9"));
    screen->cmdRecalculate->click();
    typeInto(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6"), QStringLiteral("1"));
    screen->cmdCancel->click();
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades4TO6")), 9.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Total")), 9.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(screen->close());
    EXPECT_TRUE(prompter.prompts().empty());
}
