// The extraordinary cost pool screen as the Marrowmere SELPA contact meets it
// at Annual: one record per student in a nonpublic school chosen in the
// school dialog, the checks before a save, no calculation, the edit check and
// the printed form.
#include "screens/selpa_tax/SECOSTPOOL/frmSeCostPool.h"

#include "core/Globals.h"
#include "exchange/text_export/AsciiDataExport.h"
#include "exchange/text_import/TextImportRun.h"
#include "platform/db/Connection.h"
#include "screens/dialogs/frmNewRecNpsNpaLci.h"
#include "screens/selpa_tax/SECOSTPOOL/ctlSeCostPool_1.h"
#include "tests/exchange/ExportFixture.h"
#include "tests/screens/CertifiedExchangeFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::dialogs::frmNewRecNpsNpaLci;
using screens::selpa_tax::frmSeCostPool;

// Expected wherever the screen has no record: on opening, after a cancelled first add and after
// the last delete.
const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");
// The status query in the text data file test has the same number written into its SQL, so the two
// must change together.
constexpr qint32 FormNo = 100;

// Answers the next school dialog: a listed school by name, or, with a code,
// a school typed in as not listed; an empty name cancels.
void answerSchoolDialog(const QString& name, const QString& typedCode = QString())
{
    // The click that opens the modal dialog does not return until the dialog closes, so the answer
    // has to be armed beforehand. The timer fires inside the dialog's own event loop. It holds
    // copies of both strings because this function has returned by then.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, name, typedCode] {
        auto* dialog = qobject_cast<frmNewRecNpsNpaLci*>(QApplication::activeModalWidget());
        // Until the school dialog is up and visible, the tick does nothing and the next one, 5 ms
        // later, looks again.
        if (!dialog || !dialog->isVisible())
            return;
        // Stopped before any click, since events handled during the clicks could let another tick
        // answer twice. The timer is running its own handler here, so it is released with
        // deleteLater and not deleted at once.
        timer->stop();
        timer->deleteLater();
        if (name.isEmpty()) {
            dialog->cmdCancel->click();
            return;
        }
        if (typedCode.isEmpty()) {
            tests::choose(dialog->dcoNPSNPAName, name);
        } else {
            // Check1 is clicked before the boxes are filled, and the remaining address parts are
            // fixed because callers vary only the name and the code.
            dialog->Check1->click();
            QTest::keyClicks(dialog->txtName1, name);
            QTest::keyClicks(dialog->txtCode1, typedCode);
            QTest::keyClicks(dialog->txtAddress1, QStringLiteral("4 Pier Street"));
            QTest::keyClicks(dialog->txtCity1, QStringLiteral("Marrowmere"));
            QTest::keyClicks(dialog->txtState1, QStringLiteral("NQ"));
            QTest::keyClicks(dialog->txtZip1, QStringLiteral("95103"));
        }
        dialog->cmdAddNew->click();
    });
    timer->start();
}

class frmSeCostPoolTest : public tests::CertifiedExchangeFixture {
protected:
    void SetUp() override
    {
        CertifiedExchangeFixture::SetUp();
        logOnAs(QStringLiteral("Helen Stroud"));
        setPeriod(3);
        // The third id, 5199001, stands in the school position of the key and comes back as
        // SCHOOL_ID in the saved rows.
        selectScreen(QStringLiteral("SECOSTPOOL"), {51, 61040, 5199001});
    }

    // Works only while the table has no students, because the prompt queued here is raised by
    // opening an empty screen. The helper returns a value, so it can't use ASSERT; callers test
    // the pointer themselves.
    std::unique_ptr<frmSeCostPool> openEmpty()
    {
        prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmSeCostPool>();
        EXPECT_EQ(tests::messagesOf(prompter).value(prompter.prompts().size() - 1), AddNewPrompt);
        return screen;
    }

    // Leaves a new record that is complete enough to save but not yet saved. Tests then overwrite
    // the one field they are about, or pass an empty id to have the save refused.
    static void addStudent(frmSeCostPool& screen, const QString& school, const QString& id,
        const QString& typedCode = QString())
    {
        // Must come before the click, which blocks until the dialog has been answered.
        answerSchoolDialog(school, typedCode);
        screen.cmdAddNew->click();
        screen.activateWindow();
        // The screen has to be the active window again after the dialog, or the later checks of
        // the focused widget and the paste by keyboard would not reach its boxes.
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen));
        // A cancelled dialog gives no record, so there is nothing to fill in.
        if (school.isEmpty())
            return;
        screen.page()->setText(QStringLiteral("StudentBirthDate"), QStringLiteral("03/14/2004"));
        screen.page()->setText(QStringLiteral("StudentPlacementDate"), QStringLiteral("09/01/2017"));
        screen.page()->setText(QStringLiteral("PELDRINStudentID"), id);
        screen.page()->setValue(QStringLiteral("TotalNonPubSinglePlace"), 1200);
    }

    qint64 rows() { return scalar(QStringLiteral("SELECT COUNT(*) FROM SeCostPool")).toLong(); }
    Value stored(const QString& column, const QString& id)
    {
        // The column text is placed into the SQL as it stands, so a caller can pass an expression
        // such as Name || '|' || UserAdded or COUNT(*). The id is bound as a parameter, which lets
        // a single blank serve as an id.
        return scalar(QStringLiteral("SELECT %1 FROM SeCostPool WHERE PELDRINStudentID = ?").arg(column), {id});
    }
};

} // namespace

TEST_F(frmSeCostPoolTest, AddsStudentsAtTheirSchoolsAndSavesWithoutACalculation)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // The empty counter has a blank at each end while the filled one, as in "1 of 1", has none;
    // the comparison is exact.
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_FALSE(screen->page()->control(QStringLiteral("StudentBirthDate"))->isEnabled());

    // The dialog left without a school adds nothing.
    prompter.expect(PromptKind::Message);
    // The empty school name makes the helper press Cancel. The screen is still empty afterwards
    // and so prompts again, which is why a message is queued first.
    addStudent(*screen, QString(), QString());
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");

    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("ab12"));
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("LicenseNumber")), u"NPS-1001");
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("City")), u"Marrowmere");
    save(*screen);
    EXPECT_TRUE(shownErrorReports.empty());
    EXPECT_EQ(rows(), 1);
    // Joining the columns compares them in one go, and a null in one of them would make the whole
    // text null and fail. UserAdded is 0 for a school picked from the list.
    EXPECT_EQ(stored(QStringLiteral("Name || '|' || Address || '|' || Zip || '|' || LicenseNumber || '|' || "
                                    "UserAdded || '|' || SelpaLocation || '|' || SCHOOL_ID"),
                  QStringLiteral("ab12"))
                  .toString(),
        u"Bayleaf Learning Center|12 Harbor Road|95101|NPS-1001|0|51|5199001");
    EXPECT_EQ(stored(QStringLiteral("TotalNonPubSinglePlace"), QStringLiteral("ab12")).toDouble(), 1200.0);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_RECORD")).toLong(), 1);
    // A plain save leaves the check date empty on this screen; the edit check button is what fills
    // it.
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());

    // A school typed in is added to the directory as the user's.
    addStudent(*screen, QStringLiteral("Pier Street School"), QStringLiteral("cd34"), QStringLiteral("NPS-7001"));
    save(*screen);
    EXPECT_EQ(rows(), 2);
    // The typed school is marked -1 both in the student's row and in the directory, against 0 for
    // the listed school above.
    EXPECT_EQ(stored(QStringLiteral("Name || '|' || UserAdded"), QStringLiteral("cd34")).toString(),
        u"Pier Street School|-1");
    EXPECT_EQ(scalar(QStringLiteral("SELECT UserAdded FROM KivNps WHERE NpsName = 'Pier Street School'")).toLong(), -1);
    EXPECT_EQ(screen->Text2->text(), u"2 of 2");

    // Cancel after Add New adds nothing; the moves show each student's school.
    addStudent(*screen, QStringLiteral("Cobalt Ridge School"), QStringLiteral("ef56"));
    // The new student counts as the third record before it is saved. After Cancel the save has
    // nothing new to write, so the table stays at two rows.
    EXPECT_EQ(screen->Text2->text(), u"3 of 3");
    screen->cmdCancel->click();
    save(*screen);
    EXPECT_EQ(rows(), 2);
    screen->cmdMoveFirst->click();
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("Name")), u"Bayleaf Learning Center");
    EXPECT_EQ(screen->page()->text(QStringLiteral("PELDRINStudentID")), u"ab12");
    screen->cmdMoveNext->click();
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("Name")), u"Pier Street School");

    // Delete one, then the last: the status row is reset.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    // The moves above left the second student current, so Pier Street goes first and the screen
    // falls back to Bayleaf.
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("Name")), u"Bayleaf Learning Center");
    // Two prompts in this order: the question before the delete, then the hint that the screen is
    // empty.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    prompter.expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(rows(), 0);
    EXPECT_EQ(prompter.prompts().back().text, AddNewPrompt);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_EQ(screen->page()->schoolValue(QStringLiteral("Name")), u"");
    EXPECT_TRUE(statusValue(FormNo, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(prompter.scriptDone());
}

// A student saved on the screen, written to a text data file by the text
// export (its provider's Yes/No as the word False) and imported into a fresh
// installation, comes back as stored: every column, and its status row.
TEST_F(frmSeCostPoolTest, ASavedStudentComesBackFromItsTextDataFileAsStored)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("ab12"));
    save(*screen);
    screen->close();
    // Opens its own connection from a path, so the same queries can read this installation and the
    // one imported into.
    const auto keysAndStatus = [](const QString& database) {
        platform::db::Connection connection;
        connection.open(database);
        return QStringList{connection.scalar(QStringLiteral("SELECT group_concat(CERT_KEY) FROM SeCostPool")).toString(),
            connection.scalar(QStringLiteral("SELECT group_concat(COUNTY_ID || ' ' || SCHOOL_DISTRICT_ID || ' ' || SCHOOL_ID "
                                             "|| ' ' || PERIOD_ID || ' ' || FISCAL_YEAR || ' ' || NUM_RECORD || ' ' "
                                             "|| CERTIFICATE_NUMBER) FROM LEA_FORMS_STATUS WHERE FORM_NO = 100"))
                .toString()};
    };
    // Taken before the export, so the imported rows are compared with what the screen saved.
    const QStringList stored = rowsOf(installation.databasePath(), QStringLiteral("SeCostPool"));
    ASSERT_EQ(stored.size(), 1);
    const QStringList storedKeys = keysAndStatus(installation.databasePath());
    // If the status query found nothing, both sides would be empty and the last comparison would
    // pass without proving anything.
    ASSERT_FALSE(storedKeys[1].isEmpty());

    exchange::AsciiExportRequest request;
    request.displayName = QStringLiteral("SeCostPool");
    request.formCode = QStringLiteral("SECOSTPOOL");
    request.formNo = FormNo;
    request.leas = {tests::leaListRow(installation.databasePath(), 61040, 5199001)};
    request.year = 2017;
    request.period = 3;
    request.userGroup = core::gGlobalParam.LogonUserGroup;
    request.path = installation.basePath() + QStringLiteral("/Export/SeCostPool.txt");
    ASSERT_TRUE(exchange::ExportAsciiFile(core::gAdoUtils->Conn(), request).rowsExported);
    QFile file(request.path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains(",NPS-1001,False,"));

    // The import runs inside the other installation, and the path that comes back is that
    // installation's database.
    const QString imported = intoAnotherInstallation([&] { EXPECT_TRUE(exchange::runTextImport(request.path)); });
    EXPECT_EQ(rowsOf(imported, QStringLiteral("SeCostPool")), stored);
    EXPECT_EQ(keysAndStatus(imported), storedKeys);
}

TEST_F(frmSeCostPoolTest, ASaveChecksBothDatesBeforeTheStudentIdAndWritesNothingWhenRefused)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("ab12"));
    save(*screen);
    // Underscores are mask positions left unfilled. The first case has three faults at once, two
    // empty dates and no id, and expects the birth date to be reported, which fixes the order of
    // the checks. The short year shows that the placement date is checked too.
    const struct {
        const char* name;
        const char* birth;
        const char* placement;
        const char* id;
        const char* message; // null: saved
        const char* focused;
    } cases[] = {
        {"both dates empty, no id", "__/__/____", "__/__/____", "", "Invalid date provided", "StudentBirthDate"},
        {"no such day", "02/30/2015", "09/01/2017", "x1", "Invalid date provided", "StudentBirthDate"},
        {"no such month", "13/01/2015", "09/01/2017", "x1", "Invalid date provided", "StudentBirthDate"},
        {"a short year", "12/31/2015", "12/31/20__", "x1", "Invalid date provided", "StudentPlacementDate"},
        {"no id", "12/31/2015", "09/01/2017", "", "Must enter a PELDRIN Student ID", "PELDRINStudentID"},
        {"an id taken in another case", "12/31/2015", "09/01/2017", "AB12", "PELDRIN Student ID already exists",
            "PELDRINStudentID"},
        {"a leap day and an id of one blank", "02/29/2016", "1_/5_/2015", " ", nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from the one student ab12, which the duplicate case needs as its rival.
        // The rows are removed behind the screen's back, so it has to reload them.
        execute(QStringLiteral("DELETE FROM SeCostPool WHERE PELDRINStudentID <> 'ab12'"));
        screen->reloadRecords();
        addStudent(*screen, QStringLiteral("Cobalt Ridge School"), QString());
        screen->page()->setText(QStringLiteral("StudentBirthDate"), QString::fromLatin1(c.birth));
        screen->page()->setText(QStringLiteral("StudentPlacementDate"), QString::fromLatin1(c.placement));
        screen->page()->setText(QStringLiteral("PELDRINStudentID"), QString::fromLatin1(c.id));
        if (c.message)
            prompter.expect(PromptKind::Message);
        save(*screen);
        if (c.message) {
            EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
            EXPECT_EQ(rows(), 1);
            // A refused save must lose nothing: the record is still pending, the typed id is still
            // shown and the cursor stands in the box at fault.
            EXPECT_TRUE(screen->isNewRecordPending());
            EXPECT_EQ(screen->page()->text(QStringLiteral("PELDRINStudentID")), QString::fromLatin1(c.id));
            EXPECT_EQ(QApplication::focusWidget(), screen->page()->control(QString::fromLatin1(c.focused)));
            // Drops the refused record, so that the next case does not begin with one pending.
            screen->cmdCancel->click();
        } else {
            EXPECT_EQ(rows(), 2);
            // A blank counts as an id, unlike an empty text. The half-filled date 1_/5_/2015 is
            // accepted and stored padded, as 01/05/2015.
            EXPECT_EQ(stored(QStringLiteral("StudentPlacementDate"), QStringLiteral(" ")).toString(), u"01/05/2015");
        }
    }
    // An edited record may not take another's id either.
    screen->cmdMoveLast->click();
    screen->page()->setText(QStringLiteral("PELDRINStudentID"), QStringLiteral("Ab12"));
    prompter.expect(PromptKind::Message);
    save(*screen);
    EXPECT_EQ(prompter.prompts().back().text, u"PELDRIN Student ID already exists");
    EXPECT_EQ(stored(QStringLiteral("COUNT(*)"), QStringLiteral(" ")).toLong(), 1);
}

// A birth date pasted with a NUL in it is taken without the NUL, before the
// date mask sees it: the box shows the date, and the save stores it.
TEST_F(frmSeCostPoolTest, ABirthDatePastedWithANulShowsAndSavesTheDate)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("ab12"));
    auto* box = qobject_cast<QLineEdit*>(screen->page()->control(QStringLiteral("StudentBirthDate")));
    ASSERT_TRUE(box);
    box->setFocus();
    // The pasted text has eleven characters with the NUL in the middle, one more than the ten of
    // the date. A NUL left in would take up a place or cut the text after 01/02.
    QApplication::clipboard()->setText(QStringLiteral("01/02") + QChar(0) + QStringLiteral("/2010"));
    QTest::keySequence(box, QKeySequence::Paste);
    // The date is compared in three places: as displayed, as the page returns it and, after the
    // save, as stored.
    EXPECT_EQ(box->displayText(), u"01/02/2010");
    EXPECT_EQ(screen->page()->text(QStringLiteral("StudentBirthDate")), u"01/02/2010");
    save(*screen);
    EXPECT_TRUE(prompter.scriptDone());
    EXPECT_EQ(rows(), 1);
    EXPECT_EQ(stored(QStringLiteral("StudentBirthDate"), QStringLiteral("ab12")).toString(), u"01/02/2010");
}

TEST_F(frmSeCostPoolTest, CheckSaveWarnsOfANoughtCostAndAnEarlyPlacement)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("ab12"));
    // Two valid fields are replaced, each to raise one warning: the 1998 placement date and the
    // cost of 0. That gives the count of 2 below, with no errors.
    screen->page()->setText(QStringLiteral("StudentPlacementDate"), QStringLiteral("06/30/1998"));
    screen->page()->setValue(QStringLiteral("TotalNonPubSinglePlace"), 0);
    // Pressed without a save before it; the status values read below come from this click alone.
    screen->cmdEditCheck->click();
    ASSERT_EQ(shownErrorReports.size(), 1u);
    const QString report = shownErrorReports[0].join(u'\n');
    EXPECT_TRUE(report.contains(QStringLiteral("Should be greater than zero"))) << report.toStdString();
    EXPECT_TRUE(report.contains(QStringLiteral("Student placement date ineligible for Extraordinary Cost Pool")));
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_WARNING")).toLong(), 2);
    EXPECT_EQ(statusValue(FormNo, QStringLiteral("NUM_ERROR")).toLong(), 0);
    EXPECT_FALSE(statusValue(FormNo, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
}

TEST_F(frmSeCostPoolTest, PrintsOnePagePerStudentUnderTheSelpaLines)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    addStudent(*screen, QStringLiteral("Greenway Day School"), QStringLiteral("ab12"));
    // A negative amount prints in brackets with two decimals, so -250.5 becomes (250.50). The
    // second student's 1200000 shows the grouping, as 1,200,000.00.
    screen->page()->setValue(QStringLiteral("TotalNonPubSinglePlace"), -250.5);
    save(*screen);
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QStringLiteral("cd34"));
    screen->page()->setValue(QStringLiteral("TotalNonPubSinglePlace"), 1200000);
    save(*screen);
    const QString text = print(*screen);
    // Both texts must occur twice for two students, so a second student running on under the first
    // one's heading would fail here.
    EXPECT_EQ(text.count(QStringLiteral("SELPA Name")), 2) << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("Page ")), 2) << text.toStdString();
    // The school was picked from the list here and not typed in, so the mark does not depend on
    // typing the school in during this test.
    EXPECT_TRUE(text.contains(QStringLiteral("Greenway Day School (User Added)"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("(250.50)")));
    EXPECT_TRUE(text.contains(QStringLiteral("1,200,000.00")));
    EXPECT_TRUE(text.contains(QStringLiteral("Marrowmere Regional SELPA")));
}

TEST_F(frmSeCostPoolTest, AClosingSaveThatIsRefusedKeepsTheScreenOpen)
{
    auto screen = openEmpty();
    ASSERT_TRUE(screen);
    // The empty id is the only thing wrong with this record, so it alone makes the closing save
    // fail.
    addStudent(*screen, QStringLiteral("Bayleaf Learning Center"), QString());
    // Yes to saving leads to the refusal, and the message has to be queued after the question.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    prompter.expect(PromptKind::Message);
    EXPECT_FALSE(screen->close());
    EXPECT_EQ(prompter.prompts().back().text, u"Must enter a PELDRIN Student ID");
    EXPECT_TRUE(screen->isVisible());
    EXPECT_EQ(rows(), 0);
    // Answering No lets the screen close without the save that was refused before.
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_TRUE(screen->close());
    // Closing must also leave the global school name empty, so that no choice from this screen
    // lingers.
    EXPECT_EQ(core::gNpsNpaName, u"");
}
