/*
 * Drives the Necessary Small School screen against a test database: rows go straight into the NSS
 * table, the screen is opened on them, and the tests compare what the page shows, what it writes
 * back and what it prints. The helpers in the anonymous namespace carry that path, with store()
 * feeding the table, shownOf() reading the page and stored() reading the table again. The prompter
 * and error scripts belong to the fixture and must be filled before the action that raises the
 * prompt. Stored rows take their year and period from the global parameters, so the period has to
 * be set before a row is stored. The global activation flag decides whether the opening notice
 * appears, which is why tests that open the screen repeatedly reset it.
 */
#include "screens/district/NSS/frmNSS.h"

#include "core/Globals.h"
#include "platform/db/Recordset.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/NSS/ctlNSS_1.h"
#include "screens/district/NSS/frmBRL_SD_NSES_ADA_NewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/PdfText.h"
#include "tests/support/TextFits.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <functional>

namespace {

using platform::Value;
using platform::errors::ErrorAction;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmNSS;
using tests::shownValue;
using tests::typeInto;

// The ids are deliberately useful out of order: Summit Ridge has the highest number but is stored
// first in the tests below, and the screen is expected to show it first. The record order checked
// is therefore the order of storing, not the order of the ids.
constexpr qint32 SummitRidge = 5130121;    // a high school
constexpr qint32 DiscoveryCharter = 5130031;
constexpr qint32 ThirdSchool = 5130032;

// A stored NSS row: the answer (-1, 0 or Null), each side's basis and code,
// and two figures.
struct StoredSchool {
    qint32 school;
    Value answer = Value(-1);
    // A basis is 1 for the current year, 0 for the prior year and Null when none was chosen. Null
    // and 0 must stay apart, because 0 checks the prior-year option on the page while Null leaves
    // both options unchecked.
    Value basisNSES{};
    // No code is held as a single space, not as an empty string or Null. The comparisons below
    // look for exactly that space, both on the page and in the table.
    QString codeNSES = QStringLiteral(" ");
    Value basisNSHS{};
    QString codeNSHS = QStringLiteral(" ");
    double teachers = 0;
    double employees = 0;
};

// Quarry Hill Unified's small schools, stored before the screen opens.
class frmNSSRecordsTest : public tests::ProgramFixture {
protected:
    // The base fixture has to be set up before the logon, the period and the screen selection are
    // made on it. The selection names county 51, district 61040 and school 0, which stands for the
    // district as a whole, so the status row is looked up at district level too.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
        // Fills the four code tables, one for each pairing of school side and basis, with the
        // codes that the stored rows refer to. OR IGNORE lets a code that is already present stay
        // without failing the insert on a unique key.
        for (const char* table : {"NSESEdCodesCY", "NSESEdCodesPY", "NSHSEdCodesCY", "NSHSEdCodesPY"})
            for (const char* code : {"EC 42280", "EC 42283", "EC 42284"})
                execute(QStringLiteral("INSERT OR IGNORE INTO %1 (EdCode) VALUES (?)").arg(QLatin1String(table)),
                    {QString::fromLatin1(code)});
    }

    void store(const StoredSchool& row)
    {
        // County and district are fixed in the statement, so its ten placeholders take the year,
        // the period and the eight members of the row in declaration order. A column added here
        // needs its placeholder and its value at the same position. The period is read at the time
        // of the call, so a later setPeriod() does not move rows already stored.
        execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "FundAsNSSYN, CYOrPYFundingNSES, EdCodeNSES, CYOrPYFundingNSHS, EdCodeNSHS, "
                               "NumberOfFTTeachers, NumberOfFTEEmployees) VALUES (?, ?, 51, 61040, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {core::gGlobalParam.ReportYear, core::gGlobalParam.ReportPeriod, row.school, row.answer, row.basisNSES,
                row.codeNSES, row.basisNSHS, row.codeNSHS, row.teachers, row.employees});
    }

    // Opens the screen, which shows its notice once.
    std::unique_ptr<frmNSS> openWithNotice()
    {
        // The expectation comes first because the notice is raised while openScreen() is still
        // running. A second opening in the same test shows the notice only if the activation flag
        // has been reset to false beforehand.
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmNSS>();
        EXPECT_TRUE(lastMessage().startsWith(u"Necessary Small School ADA is a subset"));
        return screen;
    }

    Value stored(qint32 school, const QString& column)
    {
        // A column name cannot be bound as a parameter, so it is placed into the text while the
        // school id is bound. The query does not filter by period and therefore relies on a school
        // having one row at most. For a deleted school the tests read the result as Null.
        return scalar(QStringLiteral("SELECT %1 FROM NSS WHERE SCHOOL_ID = ?").arg(column), {school});
    }
    qint64 records() { return scalar(QStringLiteral("SELECT COUNT(*) FROM NSS")).toLong(); }
    // With no message recorded the index becomes -1, and value() then returns an empty string
    // instead of reading outside the list.
    QString lastMessage() { return tests::messagesOf(prompter).value(tests::messagesOf(prompter).size() - 1); }
};

// What the page shows of a record: school, answer, each side's basis
// ("CY", "PY" or "") and code, and the teachers figure.
struct Shown {
    qint32 school;
    QString answer;
    QString basisNSES;
    QString codeNSES;
    QString basisNSHS;
    QString codeNSHS;
    double teachers;
};

Shown shownOf(frmNSS& screen)
{
    const auto* page = screen.page();
    // Builds the option names from the side, for example "optCYFunding" and "NSHS" give
    // optCYFundingNSHS. An empty result means that neither option is checked, which is how a Null
    // basis appears.
    const auto basis = [page](const char* side) {
        const QString s = QString::fromLatin1(side);
        if (page->option(QStringLiteral("optCYFunding") + s)->isChecked())
            return QStringLiteral("CY");
        return page->option(QStringLiteral("optPYFunding") + s)->isChecked() ? QStringLiteral("PY") : QString();
    };
    return {page->SCHOOL_ID().toInt(), page->FundAsNSSYN(), basis("NSES"), page->EdCodeNSES(), basis("NSHS"),
        page->EdCodeNSHS(), shownValue(screen, QStringLiteral("NumberOfFTTeachers"))};
}

// Compares member by member so that one run reports each difference under its own name. The
// expectations do not stop the test, and a SCOPED_TRACE set by the caller tells which case failed.
void expectShown(frmNSS& screen, const Shown& expected)
{
    const Shown shown = shownOf(screen);
    EXPECT_EQ(shown.school, expected.school);
    EXPECT_EQ(shown.answer, expected.answer);
    EXPECT_EQ(shown.basisNSES, expected.basisNSES);
    EXPECT_EQ(shown.codeNSES, expected.codeNSES);
    EXPECT_EQ(shown.basisNSHS, expected.basisNSHS);
    EXPECT_EQ(shown.codeNSHS, expected.codeNSHS);
    EXPECT_EQ(shown.teachers, expected.teachers);
}

} // namespace

TEST_F(frmNSSRecordsTest, EveryRestoreShowsTheRecordAsStoredWithItsCounter)
{
    // The three rows cover a current-year basis on the high-school side, a prior-year basis on the
    // elementary side, and a school with neither basis nor answer. Moving between them shows
    // whether options, codes or figures of the previous record are left behind on the page.
    store({SummitRidge, Value(-1), Value(), QStringLiteral(" "), Value(1), QStringLiteral("EC 42284"), 0, 4});
    store({DiscoveryCharter, Value(-1), Value(0), QStringLiteral("EC 42283"), Value(), QStringLiteral(" "), 2, 0});
    store({ThirdSchool, Value(), Value(), QStringLiteral(" "), Value(), QStringLiteral(" "), 5, 0});
    const Shown summit{SummitRidge, QStringLiteral("YES"), {}, QStringLiteral(" "), QStringLiteral("CY"),
        QStringLiteral("EC 42284"), 0};
    const Shown discovery{DiscoveryCharter, QStringLiteral("YES"), QStringLiteral("PY"), QStringLiteral("EC 42283"),
        {}, QStringLiteral(" "), 2};
    const Shown third{ThirdSchool, QString(), {}, QStringLiteral(" "), {}, QStringLiteral(" "), 5};
    // Edits the record shown: the current-year basis on the elementary
    // side, the prior-year one on the high-school side and the other answer.
    const auto edit = [](frmNSS& screen) {
        // Both sides are changed to a basis that the edited records do not have, so a cancel that
        // restored only one side would be noticed. For Discovery Charter the elementary side goes
        // from prior to current year, and the high-school side from none to prior year.
        screen.page()->CYClickNSES(screen.GParam);
        screen.page()->PYClickNSHS(screen.GParam);
        QComboBox* answer = screen.page()->list(QStringLiteral("cboFundAsNSSYN"));
        // Anything other than "YES" is turned into "YES", so the record stored without an answer
        // is changed as well and not merely the two answered ones.
        answer->setCurrentIndex(answer->findText(screen.page()->FundAsNSSYN() == u"YES" ? QStringLiteral("NO")
                                                                                        : QStringLiteral("YES")));
        // A failed ASSERT leaves only this lambda, not the test around it. The two checks make
        // sure there really is something to cancel, since a cancel without edits would pass
        // unnoticed.
        ASSERT_TRUE(screen.isDirty());
        ASSERT_EQ(screen.mintCYOrPYFundingNSES, 1);
    };

    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    // The cases share one screen and run as a sequence, each starting on the record the previous
    // one left. "Move previous", for instance, reaches "2 of 3" only because "move last" came
    // before it, and the first delete removes the third school because the cancel before it stayed
    // there. Reordering or removing a case changes what the later ones should expect.
    const struct {
        const char* command;
        std::function<void(frmNSS&)> act;
        Shown shown;
        const char* counter;
        const char* stored;
    } cases[] = {
        {"load", nullptr, summit, "1 of 3", "1,2,3"},
        {"move last", [](frmNSS& s) { s.cmdMoveLast->click(); }, third, "3 of 3", "1,2,3"},
        {"move previous", [](frmNSS& s) { s.cmdMovePrevious->click(); }, discovery, "2 of 3", "1,2,3"},
        {"move first", [](frmNSS& s) { s.cmdMoveFirst->click(); }, summit, "1 of 3", "1,2,3"},
        {"move next", [](frmNSS& s) { s.cmdMoveNext->click(); }, discovery, "2 of 3", "1,2,3"},
        {"cancel of edits", [&](frmNSS& s) {
             edit(s);
             s.cmdCancel->click();
         },
            discovery, "2 of 3", "1,2,3"},
        {"move last and cancel of edits of no answer", [&](frmNSS& s) {
             s.cmdMoveLast->click();
             edit(s);
             s.cmdCancel->click();
         },
            third, "3 of 3", "1,2,3"},
        {"delete of the last school shows the first", [this](frmNSS& s) {
             // The answer is scripted before the click because the question is asked inside the
             // click handler. Deleting the record at the end moves the screen to the first record,
             // not to the one before it: from "3 of 3" it goes to Summit Ridge at "1 of 2".
             prompter.expect(PromptKind::YesNo, Answer::Yes);
             s.cmdDelete->click();
         },
            summit, "1 of 2", "1,2"},
        {"move last and delete of the last school", [this](frmNSS& s) {
             s.cmdMoveLast->click();
             prompter.expect(PromptKind::YesNo, Answer::Yes);
             s.cmdDelete->click();
         },
            summit, "1 of 1", "1"},
    };
    const qint32 ids[] = {SummitRidge, DiscoveryCharter, ThirdSchool};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.command);
        // The "load" case has no action and checks the state that opening the screen left.
        if (c.act)
            c.act(*screen);
        expectShown(*screen, c.shown);
        EXPECT_EQ(screen->Text2->text(), QString::fromLatin1(c.counter));
        EXPECT_FALSE(screen->isDirty());
        // The basis shown is the basis the next save writes.
        EXPECT_EQ(screen->mintCYOrPYFundingNSES, c.shown.basisNSES == u"CY" ? 1 : 0);
        EXPECT_EQ(screen->mintCYOrPYFundingNSHS, c.shown.basisNSHS == u"CY" ? 1 : 0);
        QStringList left;
        // Turns the remaining rows into their positions in ids, so "1,2" means that Summit Ridge
        // and Discovery Charter are still stored and the third school is gone. This catches a
        // delete that removed a different row from the one shown.
        for (int i = 0; i < 3; ++i) {
            if (!stored(ids[i], QStringLiteral("SCHOOL_ID")).isNull())
                left << QString::number(i + 1);
        }
        EXPECT_EQ(left.join(u','), QString::fromLatin1(c.stored));
    }

    // Deleting the last school leaves the page blank with every box shut, as
    // a screen opened without schools shows it.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    // One school is left at this point, so the delete raises the question first and then the
    // message asking for a new record. Both were scripted in that order.
    screen->cmdDelete->click();
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_EQ(lastMessage(), u"Click Add New to add a new record");
    expectShown(*screen, {0, QString(), {}, QStringLiteral(" "), {}, QStringLiteral(" "), 0});
    const screens::district::ctlNSS_1* page = screen->page();
    // isEnabledTo(page) ignores whether the page itself is disabled. Plain isEnabled() would be
    // false for a box merely because its page is disabled, and would not show that the box was
    // shut on its own.
    for (QWidget* control : page->Controls()) {
        if (control->objectName().startsWith(u"txt") && qobject_cast<platform::ui::GTMaskNum*>(control)) {
            EXPECT_FALSE(control->isEnabledTo(page)) << control->objectName().toStdString();
        }
    }
    for (const char* option : {"optCYFundingNSES", "optPYFundingNSES", "optCYFundingNSHS", "optPYFundingNSHS"})
        EXPECT_FALSE(page->option(QString::fromLatin1(option))->isEnabledTo(page)) << option;
    // A prompt that was scripted but never raised would otherwise go unnoticed. This check fails
    // the test if the script still holds one.
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSRecordsTest, TheLoadBlanksASchoolStoredAsNotFundedAndAtAnnualClosesTheFundingAnswer)
{
    // The stored figures are 2 teachers and 3 employees in each case, so a shown 0 can come only
    // from blanking on load. The two flags at the end differ in one row: a funded school at Annual
    // has its regular boxes shut while the extended-year box stays open.
    const struct {
        const char* state;
        qint32 period;
        Value answer;
        bool answerOpen;
        double teachersShown;
        bool highSchoolOpen;
        bool extendedYearOpen;
    } cases[] = {
        // Funded outside Annual: everything the high school allows is open.
        {"funded at P-2", 2, Value(-1), true, 2, true, true},
        // Not funded: the figures are blanked and every group shut.
        {"not funded at P-2", 2, Value(0), true, 0, false, false},
        // At Annual a district without migrant certification reports only
        // extended-year ADA, and the answer cannot be changed.
        {"funded at Annual", 3, Value(-1), false, 2, false, true},
        {"not funded at Annual", 3, Value(0), false, 0, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.state);
        // The period is set before the row is stored, because store() writes the current one into
        // it. The screen is selected again after the change, and the row of the previous case is
        // removed so that one record remains.
        setPeriod(c.period, QString::number(c.period));
        selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
        execute(QStringLiteral("DELETE FROM NSS"));
        store({SummitRidge, c.answer, Value(), QStringLiteral(" "), Value(), QStringLiteral(" "), 2, 3});
        // The notice is tied to this flag. Without the reset the second case would open without
        // its message, and the one scripted in openWithNotice() would be left over.
        core::gEntryFormActivated = false;
        auto screen = openWithNotice();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->page()->list(QStringLiteral("cboFundAsNSSYN"))->isEnabled(), c.answerOpen);
        EXPECT_EQ(shownValue(*screen, QStringLiteral("NumberOfFTTeachers")), c.teachersShown);
        // A teachers figure of 0 marks the not-funded cases, so the employees figure is expected
        // as 0 there and as the stored 3 otherwise.
        EXPECT_EQ(shownValue(*screen, QStringLiteral("NumberOfFTEEmployees")), c.teachersShown == 0 ? 0.0 : 3.0);
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("NumberOfFTEEmployees"))->isEnabled(), c.highSchoolOpen);
        EXPECT_EQ(tests::boxOf(*screen, QStringLiteral("RegularADA_Grades9TO12"))->isEnabled(), c.highSchoolOpen);
        EXPECT_EQ(
            tests::boxOf(*screen, QStringLiteral("ExtYearSpEd_Grades9TO12"))->isEnabled(), c.extendedYearOpen);
        EXPECT_FALSE(screen->isDirty());
        EXPECT_TRUE(screen->cmdDelete->isEnabled());
        EXPECT_TRUE(screen->cmdAddNew->isEnabled());
        // Showing is no edit: the stored figures stay.
        EXPECT_EQ(stored(SummitRidge, QStringLiteral("NumberOfFTTeachers")).toDouble(), 2.0);
        EXPECT_TRUE(prompter.scriptDone());
        screen->hide();
    }
}

TEST_F(frmNSSRecordsTest, SavingASchoolAnsweredNoStoresItWithoutBasesCodesOrFigures)
{
    // The row contradicts itself on purpose: answered no, yet with a basis, a code and figures on
    // the high-school side. Loading blanks the figures on the page only, and it is the save, made
    // here without any edit, that clears them in the table. No question is scripted, because the
    // school was not stored as funded.
    store({SummitRidge, Value(0), Value(), QStringLiteral(" "), Value(1), QStringLiteral("EC 42284"), 2, 3});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    save(*screen);
    EXPECT_FALSE(stored(SummitRidge, QStringLiteral("FundAsNSSYN")).toBool());
    EXPECT_TRUE(stored(SummitRidge, QStringLiteral("CYOrPYFundingNSHS")).isNull());
    EXPECT_EQ(stored(SummitRidge, QStringLiteral("EdCodeNSHS")).toString(), u" ");
    EXPECT_EQ(stored(SummitRidge, QStringLiteral("NumberOfFTTeachers")).toDouble(), 0.0);
    EXPECT_EQ(stored(SummitRidge, QStringLiteral("NumberOfFTEEmployees")).toDouble(), 0.0);
    EXPECT_FALSE(screen->isDirty());
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSRecordsTest, AFailedDeleteIsReportedAndTheScreenShowsTheStoredRecordsAgain)
{
    store({SummitRidge, Value(-1), Value(), QStringLiteral(" "), Value(1), QStringLiteral("EC 42284"), 0, 4});
    store({DiscoveryCharter, Value(-1), Value(0), QStringLiteral("EC 42283"), Value(), QStringLiteral(" "), 2, 0});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    // The save creates the district's status row with a certificate number. That number is kept so
    // that the failed delete can be shown to have left the status row as it was.
    save(*screen);
    const Value certificate = statusValue(115, QStringLiteral("CERTIFICATE_NUMBER"));
    screen->cmdMoveNext->click();
    // RAISE(ABORT) makes SQLite refuse the DELETE and undo that statement, which gives the screen
    // a genuine database error while reading and other writes still work.
    execute(QStringLiteral("CREATE TRIGGER keep_schools BEFORE DELETE ON NSS BEGIN SELECT RAISE(ABORT, 'kept'); END"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    // The failure takes three steps: the question is answered with yes, the error is reported and
    // ignored, and then the message tells the user. Ignoring lets the handler go on to show the
    // stored records again.
    errors.expect(ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);

    screen->cmdDelete->click();

    ASSERT_EQ(errors.reports().size(), 1u);
    EXPECT_EQ(errors.reports()[0].module, u"NSS");
    EXPECT_EQ(errors.reports()[0].procedure, u"cmdDelete_Click");
    EXPECT_EQ(lastMessage(), u"The data could not be deleted.");
    EXPECT_TRUE(screen->isEnabled());
    // Both rows and the certificate number are unchanged, and the screen stands on the second
    // record as before the attempt. Deleting again below depends on that position, since it is
    // meant to remove Discovery Charter.
    EXPECT_EQ(records(), 2);
    EXPECT_EQ(statusValue(115, QStringLiteral("CERTIFICATE_NUMBER")), certificate);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");
    expectShown(*screen, {DiscoveryCharter, QStringLiteral("YES"), QStringLiteral("PY"), QStringLiteral("EC 42283"),
                             {}, QStringLiteral(" "), 2});
    EXPECT_TRUE(screen->cmdMoveFirst->isEnabled());
    EXPECT_TRUE(screen->cmdDelete->isEnabled());
    EXPECT_FALSE(screen->isDirty());

    // Once the rows may go, the same record is deleted.
    execute(QStringLiteral("DROP TRIGGER keep_schools"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete->click();
    EXPECT_EQ(records(), 1);
    EXPECT_TRUE(stored(DiscoveryCharter, QStringLiteral("SCHOOL_ID")).isNull());
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSRecordsTest, ClosingWithUnsavedChangesAsksAndSavesOnlyWhatTheAnswersAllow)
{
    // Closing asks up to two questions. The first is whether to save, and the second comes only
    // when the save would withdraw a school stored as funded. The stored employees figure starts
    // at 2, so 7 means the edit was saved, 2 that nothing was written, and 0 that the withdrawal
    // cleared the figures.
    const struct {
        const char* edit;
        bool withdrawal;             // the edit answers "NO" for the funded school
        std::vector<Answer> answers; // save the data?, then withdraw?
        bool closes;
        double employeesStored;
        bool fundedStored;
    } cases[] = {
        {"figure, saved", false, {Answer::Yes}, true, 7, true},
        {"figure, not saved", false, {Answer::No}, true, 2, true},
        {"withdrawal confirmed", true, {Answer::Yes, Answer::Yes}, true, 0, false},
        // A withdrawal declined keeps the screen open with the school funded
        // again and the edits unsaved.
        {"withdrawal declined", true, {Answer::Yes, Answer::No}, false, 2, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.edit);
        execute(QStringLiteral("DELETE FROM NSS"));
        // The status row of the previous case has to go as well, or its record count of 1 would
        // make a case without a save look as if it had saved.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = 115"));
        store({SummitRidge, Value(-1), Value(), QStringLiteral(" "), Value(1), QStringLiteral("EC 42284"), 0, 2});
        core::gEntryFormActivated = false;
        auto screen = openWithNotice();
        ASSERT_TRUE(screen);
        if (c.withdrawal) {
            QComboBox* answer = screen->page()->list(QStringLiteral("cboFundAsNSSYN"));
            answer->setCurrentIndex(answer->findText(QStringLiteral("NO")));
        } else {
            typeInto(*screen, QStringLiteral("NumberOfFTEEmployees"), QStringLiteral("7"));
        }
        ASSERT_TRUE(screen->isDirty());
        // The prompter keeps its history over the cases, so the prompts of this close are found by
        // counting from here. The opening notice is already included in the number.
        const size_t before = prompter.prompts().size();
        for (const Answer answer : c.answers)
            prompter.expect(PromptKind::YesNo, answer);

        EXPECT_EQ(screen->close(), c.closes);

        ASSERT_EQ(prompter.prompts().size(), before + c.answers.size());
        EXPECT_EQ(prompter.prompts()[before].text, u"Do you want to save the data?");
        EXPECT_EQ(stored(SummitRidge, QStringLiteral("NumberOfFTEEmployees")).toDouble(), c.employeesStored);
        EXPECT_EQ(stored(SummitRidge, QStringLiteral("FundAsNSSYN")).toBool(), c.fundedStored);
        // A save writes the district's status row; no save writes none.
        const bool saved = c.answers.front() == Answer::Yes && c.closes;
        EXPECT_EQ(statusValue(115, QStringLiteral("NUM_RECORD")).toLong(), saved ? 1 : 0);
        if (c.closes) {
            EXPECT_FALSE(screen->isVisible());
            EXPECT_FALSE(core::gEntryFormActivated);
        } else {
            EXPECT_TRUE(screen->isVisible());
            EXPECT_TRUE(screen->isDirty());
            EXPECT_EQ(screen->page()->FundAsNSSYN(), u"YES");
            // The screen still has unsaved edits here, and closing it would ask the questions
            // again. Hiding it ends the case without further prompts.
            screen->hide();
        }
        EXPECT_TRUE(prompter.scriptDone());
    }
}

TEST_F(frmNSSRecordsTest, PrintsEverySchoolWithItsAnswerItsCodesByBasisAndItsFigures)
{
    store({SummitRidge, Value(-1), Value(), QStringLiteral(" "), Value(1), QStringLiteral("EC 42284"), 0, 4});
    store({DiscoveryCharter, Value(0), Value(0), QStringLiteral("EC 42283"), Value(), QStringLiteral(" "), 0, 0});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);

    // Never saved: no status row of the district.
    prompter.expect(PromptKind::Message);
    // Printing depends on the status row and not on the NSS rows: two schools are stored, yet the
    // answer is that there is nothing to print.
    EXPECT_TRUE(print(*screen).isEmpty());
    EXPECT_EQ(lastMessage(), u"No records to print");

    // An unsaved edit is reported ahead of the missing status row, which does not exist yet at
    // this point either. The typed 80.5 is the figure looked for in the printout after the save.
    typeInto(*screen, QStringLiteral("RegularADA_Grades9TO12"), QStringLiteral("80.5"));
    prompter.expect(PromptKind::Message);
    EXPECT_TRUE(print(*screen).isEmpty());
    EXPECT_EQ(lastMessage(), u"Current record not saved and cannot be printed");

    save(*screen);
    const QString pdf = tests::reportSampleFolder() + QStringLiteral("/rptNSS.pdf");
    // Names the PDF for the print that follows, so it has to come first. The page count at the end
    // is taken from that PDF, while the other checks use the text that print() returns.
    printToPdf(pdf);
    const QString text = print(*screen);
    // The certificate number is printed as eight upper-case hexadecimal digits with leading zeros,
    // so 77 would appear as 0000004D. The cast to quint32 keeps a negative key at eight digits,
    // since -1 becomes FFFFFFFF.
    const QString certificate
        = QStringLiteral("%1").arg(quint32(screen->GParam.CertKey), 8, 16, QLatin1Char('0')).toUpper();
    const QString header = tests::firstMissingInOrder(text,
        {QStringLiteral("Necessary Small School"), QStringLiteral("County: Marrowmere"),
            QStringLiteral("District: Quarry Hill Unified School District"), QStringLiteral("CDS Code 51 61040"),
            QStringLiteral("Certificate Number: ") + certificate});
    EXPECT_TRUE(header.isEmpty()) << header.toStdString() << "\n" << text.toStdString();
    // One block per school, in the order the database gives them.
    const QStringList blocks = text.split(QStringLiteral("Necessary Small School (NSS) [EC 42280]"));
    // Splitting at the heading gives one piece more than there are headings: the text before the
    // first one and then one piece for each of the two schools.
    ASSERT_EQ(blocks.size(), 3) << text.toStdString();
    // The texts must be found in this order within a school's block. "C-1 0 4" is the stored 0
    // teachers and 4 employees, and the typed 80.5 appears as 80.50 in C-2 and again in C-4. The
    // code stands after B-1 for the current-year basis and after B-2 for the prior-year one.
    const struct {
        qint32 school;
        QStringList inOrder;
    } expected[] = {
        {SummitRidge,
            {QStringLiteral("5130121 Summit Ridge High"), QStringLiteral("Fund School as NSS"), QStringLiteral("A-1 Yes"),
                QStringLiteral("Necessary Small Elementary School"), QStringLiteral("Necessary Small High School"),
                QStringLiteral("B-1 EC 42284"), QStringLiteral("B-2"),
                QStringLiteral("Current Year NSS Data"), QStringLiteral("C-1 0 4"),
                QStringLiteral("C-2 0.00 0.00 0.00 0.00 80.50"), QStringLiteral("C-4 0.00 0.00 0.00 0.00 80.50"),
                QStringLiteral("Prior Year NSS Data"), QStringLiteral("D-4 0.00")}},
        // Stored as not funded, on the prior-year basis of the elementary side.
        {DiscoveryCharter,
            {QStringLiteral("5130031 Quarry Hill Discovery Charter"), QStringLiteral("A-1 No"),
                QStringLiteral("B-1"), QStringLiteral("B-2 EC 42283"), QStringLiteral("C-1 0 0")}},
    };
    for (const auto& school : expected) {
        SCOPED_TRACE(school.school);
        // Stays null if no block begins with the school's id, and the ASSERT below then ends the
        // test before the pointer is used. It points into blocks, which does not change while it
        // is in use.
        const QString* block = nullptr;
        for (const QString& candidate : blocks) {
            if (candidate.trimmed().startsWith(QString::number(school.school)))
                block = &candidate;
        }
        ASSERT_NE(block, nullptr);
        const QString missing = tests::firstMissingInOrder(*block, school.inOrder);
        EXPECT_TRUE(missing.isEmpty()) << missing.toStdString() << "\n" << block->toStdString();
    }
    // A code shows only under the basis it was chosen on.
    EXPECT_EQ(text.count(QStringLiteral("EC 42284")), 1);
    EXPECT_EQ(text.count(QStringLiteral("EC 42283")), 1);
    EXPECT_EQ(tests::pdfPageCount(pdf), 2);
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSRecordsTest, AfterTheAnnualZeroingOfTheAttendanceScreenTheScreenShowsTheZeroedRows)
{
    setPeriod(3, QStringLiteral("3"));
    const qint32 year = core::gGlobalParam.ReportYear;
    // The attendance row starts with 1 in each of the four extended-year spans. Only the three
    // elementary ones are set to 0 below, so the high-school span keeps its 1 and its side of the
    // small school should not be touched.
    execute(QStringLiteral("INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "ExtYearSpEd_GradesTKTO3, ExtYearSpEd_Grades4TO6, ExtYearSpEd_Grades7TO8, "
                           "ExtYearSpEd_Grades9TO12) VALUES (?, 3, 51, 61040, 0, 1, 1, 1, 1)"),
        {year});
    // Two figures belong to the elementary side and two to the high-school side, and each starts
    // at 1. After the zeroing the first pair must read 0 and the second pair still 1.
    execute(QStringLiteral("INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "FundAsNSSYN, NumberOfFTTeachers, RegularADA_GradesTKTO3, NumberOfFTEEmployees, "
                           "ExtYearSpEd_Grades9TO12) VALUES (?, 3, 51, 61040, ?, -1, 1, 1, 1, 1)"),
        {year, SummitRidge});
    // The status row starts with certificate number 77, a marker that shows later whether the
    // zeroing issued a new one.
    execute(QStringLiteral("INSERT OR REPLACE INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER, NUM_ERROR, NUM_WARNING, "
                           "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) VALUES (115, 51, 61040, 0, 3, ?, 1, 77, 0, 0, "
                           "'2017-10-01T10:00:00', '2017-10-01T10:00:00')"),
        {year});

    // The district attendance with no elementary extended-year ADA left
    // zeroes the elementary side of every small school.
    selectScreen(QStringLiteral("ATT_SD"), {51, 61040, 0});
    core::gEntryFormActivated = true; // its Annual notice is another test's matter
    {
        auto attendance = openScreen<screens::district::frmATT_SD>();
        ASSERT_TRUE(attendance);
        for (const char* span : {"GradesTKTO3", "Grades4TO6", "Grades7TO8"})
            typeInto(*attendance, QStringLiteral("ExtYearSpEd_") + QString::fromLatin1(span), QStringLiteral("0"));
        // Saving the attendance raises a question, and the zeroing goes ahead on the answer yes.
        // The screen is closed before the small-school screen opens, so that one loads rows
        // already changed in the table.
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        save(*attendance);
        ASSERT_FALSE(attendance->isDirty());
        EXPECT_TRUE(attendance->close());
    }
    const Value certificate = statusValue(115, QStringLiteral("CERTIFICATE_NUMBER"));
    ASSERT_NE(certificate.toLong(), 77);

    selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
    auto screen = openWithNotice();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(shownValue(*screen, QStringLiteral("NumberOfFTTeachers")), 0.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("RegularADA_GradesTKTO3")), 0.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("NumberOfFTEEmployees")), 1.0);
    EXPECT_EQ(shownValue(*screen, QStringLiteral("ExtYearSpEd_Grades9TO12")), 1.0);
    // The screen works from the status row the zeroing wrote: its date
    // lets it print, under its certificate number.
    const QString text = print(*screen);
    // Rebuilds the printed form of the number read from the status row after the attendance save.
    // The small-school screen has saved nothing itself, so the printout can only have taken the
    // number from that row.
    EXPECT_TRUE(text.contains(QStringLiteral("Certificate Number: ")
        + QStringLiteral("%1").arg(quint32(certificate.toLong()), 8, 16, QLatin1Char('0')).toUpper()))
        << text.toStdString();
    EXPECT_TRUE(prompter.scriptDone());
}

TEST_F(frmNSSRecordsTest, TheNewRecordDialogShowsItsCaptionAndItsSchoolsWhole)
{
    // The dialog takes its own copy of the global parameters with form number 115, so the globals
    // stay as they are. The dialog is shown before measuring because the layout sets the final
    // positions then.
    core::clsGlobalParam context = core::gGlobalParam;
    context.FormNo = 115;
    screens::district::frmBRL_SD_NSES_ADA_NewRec dialog(context);
    dialog.show();
    // cutTexts() is expected to return an empty list, and a failure prints the texts that did not
    // fit.
    EXPECT_EQ(tests::cutTexts(dialog), QStringList());
    // The caption stays left of the list it names.
    EXPECT_LE(dialog.lblSchool->geometry().right(), dialog.dcoSCHOOL->geometry().left());
}
