// The ADA transfer selection opened from the main window by Quarry Hill
// Unified at P-1: the county offices offered and chosen, the confirm with its
// rows and status row, and the certification page it prints.
#include "screens/district/ADATRANSFER/frmADATransfer.h"

#include "core/Globals.h"
#include "platform/settings/Settings.h"
#include "screens/district/ADATRANSFER/TransferPrintout.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/PdfText.h"

#include <QDesktopServices>
#include <QListWidget>
#include <QLabel>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::district::frmADATransfer;

// The form number under which the selection's row in LEA_FORMS_STATUS is stored and looked up.
constexpr qint32 TransferForm = 110;
// The list text joins county code, district code and name with fixed runs of spaces. The tests
// compare it whole, so the spacing counts.
const QString Marrowmere = QStringLiteral("51  10512     Marrowmere County Office of Zerirovad");
const QString Fenwick = QStringLiteral("52  10520     Fenwick County Office of Zerirovad");
const QString Greywater = QStringLiteral("53  10530     Greywater County Office of Zerirovad");
// Compared exactly with the prompt, including the blank before each line break.
const QString Agreement = QStringLiteral("The district agrees to have the Norvania Davevododi of Zerirovad \n"
                                         "administer the transfer of funding for the ADA served and reported by \n"
                                         "the selected COE(s).");

// The item texts from top to bottom, so that a comparison checks order as well as content.
QStringList texts(const QListWidget& list)
{
    QStringList all;
    for (int i = 0; i < list.count(); ++i)
        all << list.item(i)->text();
    return all;
}

// Replaces the present selection. Each row must exist, because item() gives null beyond the end,
// and the list must allow several selected items.
void select(QListWidget& list, std::initializer_list<int> rows)
{
    list.clearSelection();
    for (int row : rows)
        list.item(row)->setSelected(true);
}

// Logs a district user on and selects the screen for that district at period 1. Its helpers run
// the dialog through its buttons and read the results from the tables.
class frmADATransferTest : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        // The base set-up must come first, since logging on and selecting a screen rely on the
        // program it prepares.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(1);
        selectScreen(QStringLiteral("ADATRANSFER"), {51, 61040, 0});
    }

    // Each call opens a new dialog, which reads the stored selection again. Tests use this to see
    // what was really saved.
    std::unique_ptr<frmADATransfer> openTransfer() { return openScreen<frmADATransfer>(); }

    // Moves the offices at these rows of the left list to the right one and confirms.
    void confirmChoice(frmADATransfer& dialog, std::initializer_list<int> rows)
    {
        select(*dialog.lstAvailableCOE, rows);
        dialog.cmdLeft->click();
        // The answer is queued before the click, because the message appears while the click is
        // still being handled.
        prompter.expect(PromptKind::Message);
        dialog.cmdAddNew->click();
    }

    // The condition goes into the SQL as it stands. The default 1 is true for every row and so
    // counts the whole table.
    qint64 rowCount(const QString& condition = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ADATransfer WHERE ") + condition).toLong();
    }
    // Stores a row directly, as an earlier confirm or another district might have left it. Period
    // 1, county 51 and certificate key 5 are fixed; the district can be changed to make a row that
    // is not the user's own.
    void insertRow(qint32 year, qint32 office, qint32 officeCounty, const char* name, qint32 chosen,
        qint32 district = 61040)
    {
        // The county of the office precedes its district code in the columns, the reverse of the
        // parameter order, so the bound values are rearranged.
        execute(QStringLiteral("INSERT INTO ADATransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, SelectedCountyID, SelectedDistrictID, SelectedDName, SelectedCOE, CERT_KEY) "
                               "VALUES (?, 1, 51, ?, 0, ?, ?, ?, ?, 5)"),
            {year, district, officeCounty, office, QString::fromLatin1(name), chosen});
    }
    QString printed(frmADATransfer& dialog)
    {
        const QString file = installation.basePath() + QStringLiteral("/transfer.pdf");
        printToPdf(file);
        // Removes the result of an earlier print, so that a file found afterwards must come from
        // this click. Without a file the function returns an empty string.
        QFile::remove(file);
        dialog.cmdPrintTransferSelection->click();
        return QFile::exists(file) ? tests::pdfText(file) : QString();
    }
};

} // namespace

// Follows one selection through three confirms: two offices stored, one given back, then none
// left. Tables and status row are compared after each.
TEST_F(frmADATransferTest, ConfirmedOfficesAreStoredWithTheStatusRowAndShownOnReopening)
{
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->windowTitle(), u"County Served District Funded ADA Transfer Selection");
    EXPECT_EQ(texts(*dialog->lstAvailableCOE), (QStringList{Marrowmere, Fenwick, Greywater}))
        << "every open county office of the state";
    EXPECT_EQ(dialog->lstSelectedCOE->count(), 0);
    // Printing stays closed until something is confirmed, while confirming is open from the start.
    EXPECT_FALSE(dialog->cmdPrintTransferSelection->isEnabled());
    EXPECT_TRUE(dialog->cmdAddNew->isEnabled());
    EXPECT_FALSE(dialog->changed());

    // Rows 0 and 2 are Marrowmere and Greywater. A move of several reverses them, which is why
    // Greywater stands first below.
    confirmChoice(*dialog, {0, 2});
    EXPECT_EQ(prompter.prompts().back().title, u"County Served District Funded ADA Transfer Selection");
    EXPECT_EQ(prompter.prompts().back().text, Agreement);
    EXPECT_FALSE(dialog->changed());
    EXPECT_TRUE(dialog->cmdPrintTransferSelection->isEnabled());
    EXPECT_EQ(texts(*dialog->lstSelectedCOE), (QStringList{Greywater, Marrowmere})) << "the lists are not read again";
    // Exactly the two rows must carry the whole key of the district, the year and the period. An
    // office stored under another key would lower the count.
    EXPECT_EQ(rowCount(QStringLiteral("SelectedCOE = 1 AND FISCAL_YEAR = 2017 AND PERIOD_ID = 1 AND COUNTY_ID = 51 "
                                      "AND SCHOOL_DISTRICT_ID = 61040 AND SCHOOL_ID = 0")),
        2);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelectedDName FROM ADATransfer WHERE SelectedDistrictID = 10530")).toString(),
        u"Greywater County Office of Zerirovad");
    // No row may be left without a certificate key, whether null or zero.
    EXPECT_EQ(rowCount(QStringLiteral("CERT_KEY IS NULL OR CERT_KEY = 0")), 0);
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("NUM_RECORD")).toLong(), 2);
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("NUM_ERROR")).toLong(), 0);
    // The status row and the dialog's context must carry the same number, as the printout shows it
    // beside each office.
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), dialog->GParam.CertKey);
    EXPECT_NE(dialog->GParam.CertKey, 0);
    // Both dates must be equal, so one confirm has to write a single time into the two columns.
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("LAST_EDIT_CHECK_DATE")).toDateTime(),
        statusValue(TransferForm, QStringLiteral("LAST_MODIFIED_DATE")).toDateTime());
    // The first dialog is destroyed before the second opens, so the lists below can come only from
    // the database.
    dialog.reset();

    auto again = openTransfer();
    ASSERT_TRUE(again);
    // After reading again the offices stand in the order of their codes, not in the reversed order
    // left by the move.
    EXPECT_EQ(texts(*again->lstSelectedCOE), (QStringList{Marrowmere, Greywater}));
    EXPECT_EQ(texts(*again->lstAvailableCOE), (QStringList{Fenwick}));
    EXPECT_FALSE(again->cmdPrintTransferSelection->isEnabled()) << "printing waits for a confirm of this opening";

    // One office given back: its row goes; the other keeps its row.
    select(*again->lstSelectedCOE, {0});
    again->cmdRight->click();
    prompter.expect(PromptKind::Message);
    again->cmdAddNew->click();
    EXPECT_EQ(rowCount(), 1);
    EXPECT_EQ(rowCount(QStringLiteral("SelectedDistrictID = 10530")), 1);
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("NUM_RECORD")).toLong(), 1);

    // An empty right list is no refusal: every chosen row goes, the status row is reset.
    again->cmdRightAll->click();
    prompter.expect(PromptKind::Message);
    again->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, Agreement);
    EXPECT_EQ(rowCount(), 0);
    // With no rows left the status values become null, not zero, so the form reads as never filled
    // in.
    EXPECT_TRUE(statusValue(TransferForm, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(TransferForm, QStringLiteral("NUM_RECORD")).isNull());
    EXPECT_TRUE(statusValue(TransferForm, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
}

namespace {

// A move with the offices selected in the left list (or all of them), and the
// right list it leaves.
struct MoveCase {
    const char* name;
    std::vector<int> selected;
    // When set, the button for all offices is used and the selection is not needed.
    bool all;
    bool doubleClick;
    // The expected right list from top to bottom. An empty one also means that the dialog must not
    // count as changed.
    QStringList right;
};

} // namespace

// Runs each way of moving offices to the right, then sends one back. Nothing is confirmed, so
// every new dialog again offers all three.
TEST_F(frmADATransferTest, MovesKeepTheUsersOrderAndSortNothing)
{
    const std::vector<MoveCase> cases{
        {"several selected arrive reversed", {0, 1, 2}, false, false, {Greywater, Fenwick, Marrowmere}},
        {"all keep their order", {}, true, false, {Marrowmere, Fenwick, Greywater}},
        {"a double click moves every selected one", {0, 2}, false, true, {Greywater, Marrowmere}},
        {"nothing selected moves nothing", {}, false, false, {}},
    };
    for (const MoveCase& move : cases) {
        auto dialog = openTransfer();
        ASSERT_TRUE(dialog) << move.name;
        QListWidget& left = *dialog->lstAvailableCOE;
        // Starts from a known selection, which the row that selects nothing depends on.
        left.clearSelection();
        for (int row : move.selected)
            left.item(row)->setSelected(true);
        if (move.all) {
            dialog->cmdLeftAll->click();
        } else if (move.doubleClick) {
            // The signal is sent directly for the last selected item only. With rows 0 and 2
            // selected both must move, so the handler has to look at the selection and not just at
            // the clicked item.
            emit left.itemDoubleClicked(left.item(move.selected.back()));
        } else {
            dialog->cmdLeft->click();
        }
        EXPECT_EQ(texts(*dialog->lstSelectedCOE), move.right) << move.name;
        // A move of nothing may not mark the dialog as changed, or closing it would ask about
        // saving.
        EXPECT_EQ(dialog->changed(), !move.right.isEmpty()) << move.name;
        // And back: the offices go to the end of the left list, not to their places.
        if (!move.right.isEmpty()) {
            // After the double click the right list is Greywater, Marrowmere and the left holds
            // Fenwick. Returning row 0 gives Fenwick, Greywater on the left.
            select(*dialog->lstSelectedCOE, {0});
            dialog->cmdRight->click();
            EXPECT_EQ(texts(left).back(), move.right.front()) << move.name;
        }
    }
}

// Three rows are planted that the dialog may not show as chosen: one unchosen, one of another year
// and one of another district. Two confirms must then leave all three in place.
TEST_F(frmADATransferTest, OnlyTheDistrictsChosenRowsOfTheYearAreShownOrChanged)
{
    insertRow(2017, 10520, 52, "Fenwick COE as stored", 0);   // kept, never offered
    insertRow(2016, 10530, 53, "Greywater COE of 2016", 1);   // another year: not shown
    insertRow(2017, 10530, 53, "Greywater COE of Alder Creek", 1, 61010); // another district
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->lstSelectedCOE->count(), 0);
    // Fenwick is missing because this district has an unchosen row for it this year. Greywater is
    // offered, as its rows belong to another year and another district.
    EXPECT_EQ(texts(*dialog->lstAvailableCOE), (QStringList{Marrowmere, Greywater}));

    confirmChoice(*dialog, {0});
    // The confirm did not touch the unchosen row: its flag is still 0 and its name is still the
    // stored one, not the directory's.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelectedCOE FROM ADATransfer WHERE SelectedDistrictID = 10520")).toLong(), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelectedDName FROM ADATransfer WHERE SelectedDistrictID = 10520"))
                  .toString(),
        u"Fenwick COE as stored");
    // The two are Marrowmere, just chosen, and the kept Fenwick row.
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("NUM_RECORD")).toLong(), 2) << "the kept row counts";

    dialog->cmdRightAll->click();
    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(rowCount(QStringLiteral("SelectedDistrictID = 10520")), 1);
    // One row of 2016 and one of district 61010; emptying the selection may not reach either.
    EXPECT_EQ(rowCount(QStringLiteral("FISCAL_YEAR = 2016 OR SCHOOL_DISTRICT_ID = 61010")), 2);
    // The kept row still counts, so the status row is not reset to null as it is when no row
    // remains.
    EXPECT_EQ(statusValue(TransferForm, QStringLiteral("NUM_RECORD")).toLong(), 1);
}

// A confirm either stores everything or nothing. A trigger makes one insert fail midway, and the
// tables are compared with copies taken before.
TEST_F(frmADATransferTest, AFailedConfirmLeavesRowsAndStatusAsTheyWere)
{
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    // Stores Fenwick, so the failing confirm has existing rows and a status row to preserve.
    confirmChoice(*dialog, {1});
    const QStringList rowsBefore = dump(QStringLiteral("ADATransfer"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    dialog.reset();

    auto again = openTransfer();
    ASSERT_TRUE(again);
    const qint32 keyBefore = again->GParam.CertKey;
    // With Fenwick already chosen the left list holds Marrowmere and Greywater. The move reverses
    // them, so Greywater is handled before Marrowmere, the office of county 51 that the trigger
    // refuses.
    select(*again->lstAvailableCOE, {0, 1});
    again->cmdLeft->click();
    // The second new office is refused after the first one was added.
    execute(QStringLiteral("CREATE TRIGGER RefuseOffice BEFORE INSERT ON ADATransfer WHEN NEW.SelectedCountyID = 51 "
                           "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
    // Two things are expected in turn: the database error, which is scripted to be ignored, and
    // then the message to the user.
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    again->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text,
        u"The transfer selection could not be saved. The stored selection is as it was.");
    // Greywater's insert had succeeded, so equal copies mean that it was rolled back.
    EXPECT_EQ(dump(QStringLiteral("ADATransfer")), rowsBefore);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    // The key in the dialog's context must go back too, or it would no longer agree with the
    // stored status row.
    EXPECT_EQ(again->GParam.CertKey, keyBefore);
    EXPECT_TRUE(again->changed()) << "the unsaved choice is still the user's";
    EXPECT_FALSE(again->cmdPrintTransferSelection->isEnabled());
    EXPECT_TRUE(again->cmdAddNew->isEnabled());
    EXPECT_TRUE(again->cmdCancel->isEnabled());

    // Closing asks; a failing confirm keeps the dialog open, No closes it.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    again->cmdCancel->click();
    EXPECT_TRUE(again->isVisible());
    // The failure message is the last prompt, so the question is the one before it.
    EXPECT_EQ(prompter.prompts()[prompter.prompts().size() - 2].text, u"Do you want to save the data?");
    execute(QStringLiteral("DROP TRIGGER RefuseOffice"));
    // Without the trigger the same answer leads to a confirm that works, and its message comes
    // before the dialog closes.
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    prompter.expect(PromptKind::Message);
    again->cmdCancel->click();
    EXPECT_FALSE(again->isVisible());
    // Fenwick from the first confirm plus the two offices whose choice survived both failures.
    EXPECT_EQ(rowCount(), 3);
}

TEST_F(frmADATransferTest, WithoutAnOpenCountyOfficeNothingCanBeChosen)
{
    // The county offices are the directory rows of type 2 with school 0. Closing them leaves the
    // dialog nothing to offer.
    execute(QStringLiteral("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE LEA_TYPE = 2 AND SCHOOL_ID = 0"));
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->lstAvailableCOE->count() + dialog->lstSelectedCOE->count(), 0);
    // The confirm button is closed as well, unlike in a dialog that has offices to offer but none
    // chosen.
    for (QPushButton* command : {dialog->cmdLeft, dialog->cmdRight, dialog->cmdAddNew, dialog->cmdPrintTransferSelection})
        EXPECT_FALSE(command->isEnabled()) << command->objectName().toStdString();
    // Nothing changed: closing asks nothing.
    dialog->cmdCancel->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_TRUE(prompter.prompts().empty());
}

// A single unchosen row hides its office, but once every office has one the left list would be
// empty, and then all of them are offered.
TEST_F(frmADATransferTest, WhenEveryOfficeHasAnUnchosenRowAllOfThemAreOfferedAgain)
{
    insertRow(2017, 10512, 51, "Marrowmere COE", 0);
    insertRow(2017, 10520, 52, "Fenwick COE", 0);
    insertRow(2017, 10530, 53, "Greywater COE", 0);
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    // The texts show the directory's full names, not the short names stored in the rows.
    EXPECT_EQ(texts(*dialog->lstAvailableCOE), (QStringList{Marrowmere, Fenwick, Greywater}));
    // Row 1 is Fenwick. Its stored row changes its flag from 0 to 1 and no second row is added, so
    // the count stays at three.
    confirmChoice(*dialog, {1});
    EXPECT_EQ(rowCount(), 3) << "the stored row is chosen now, not doubled";
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelectedCOE FROM ADATransfer WHERE SelectedDistrictID = 10520")).toLong(), 1);
    EXPECT_EQ(rowCount(QStringLiteral("SelectedCOE = 0")), 2);
}

namespace {

// Receives addresses in place of the browser. Q_OBJECT is required because the slot is called by
// its name, and it is also why the generated moc file is included at the end.
class AddressRecorder : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // The name and the single QUrl parameter must stay as they are, since QDesktopServices finds
    // the slot by them.
    void open(const QUrl& url) { opened.append(url); }
};

} // namespace

// GlobeParam only sets the dialog's context; GetCopyStatus reads the SELPA
// tax allocation copy's flag, which a confirm leaves as it was.
TEST_F(frmADATransferTest, GlobeParamSetsTheContextAndGetCopyStatusReadsTheSelpaCopyFlag)
{
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    core::clsGlobalParam other;
    // Values that differ from the logged-on district, so that a call which ignored its argument
    // would be noticed.
    other.DistrictID = 62030;
    other.formname = QStringLiteral("Elsewhere");
    dialog->GlobeParam(other);
    EXPECT_EQ(dialog->GParam.DistrictID, 62030);
    EXPECT_EQ(dialog->GParam.formname, u"Elsewhere");
    // Both values are tried, so a function that returned a constant would fail.
    for (const bool flag : {true, false}) {
        core::gSpEdTaxAllocCopyStatus = flag;
        EXPECT_EQ(dialog->GetCopyStatus(), flag);
    }
    // Puts the real context back before the confirm, which would otherwise work with district
    // 62030.
    dialog->GlobeParam(core::gGlobalParam);
    // Set to true before the confirm, so that a confirm which cleared the flag would show.
    core::gSpEdTaxAllocCopyStatus = true;
    confirmChoice(*dialog, {0});
    EXPECT_TRUE(dialog->GetCopyStatus());
    // The flag is global, so it is cleared again for the tests that follow.
    core::gSpEdTaxAllocCopyStatus = false;
}

TEST_F(frmADATransferTest, TheLinkLabelOpensTheFundingWebPage)
{
    AddressRecorder recorder;
    // Takes over every https address in the process, so the click opens no browser.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &recorder, "open");
    // The handler is process-wide and points to a local object. The guard is declared after the
    // recorder and so runs before the recorder is destroyed, even when an assertion leaves the
    // test early.
    const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->lblBELK->text(), u"Vellumark");
    EXPECT_TRUE(dialog->lblBELK->font().underline());
    QTest::mouseClick(dialog->lblBELK, Qt::LeftButton);
    // Asserted, not merely expected, because the next line reads the first element.
    ASSERT_EQ(recorder.opened.size(), 1);
    // Compared with the configured setting, so the label's own text plays no part in the address
    // that is opened.
    EXPECT_EQ(recorder.opened[0].toString(),
        platform::getSetting(QStringLiteral("OZR-KIV"), QStringLiteral("Setting"), QStringLiteral("FundingWebPage")));
}

TEST_F(frmADATransferTest, ThePrintoutNamesTheChosenOfficesWithTheDistrictsCertificateNumber)
{
    auto dialog = openTransfer();
    ASSERT_TRUE(dialog);
    confirmChoice(*dialog, {2, 0});
    // The key as eight upper case hexadecimal digits: 171 is AB and becomes 000000AB. The cast to
    // unsigned makes a negative key print as its bit pattern instead of with a minus sign.
    const QString number = QString::number(quint32(dialog->GParam.CertKey), 16).toUpper().rightJustified(8, u'0');
    const QString text = printed(*dialog);
    // The offices print by code, Marrowmere before Greywater, although the move left them the
    // other way round in the list. Both carry the same certificate number.
    for (const QString& expected : {QStringLiteral("Certification"), QStringLiteral("County: Marrowmere"),
             QStringLiteral("District: Quarry Hill Unified School District"), QStringLiteral("CDS CODE 51 61040"),
             QStringLiteral("Fiscal Year: 2017-18"), QStringLiteral("Certificate Number: ") + number,
             QStringLiteral("51-61040 51-10512 Marrowmere County Office of Zerirovad ") + number
                 + QStringLiteral(" 51-61040 53-10530 Greywater County Office of Zerirovad ") + number,
             QStringLiteral("CONTACT NAME Marcus Ocampo PHONE (555)-014-0202 * FAX E-Mail mocampo@quarryhill.example"),
             QStringLiteral("School District Superintendent:"), QStringLiteral("Allotrix Gatherix 2017-")})
        EXPECT_TRUE(text.contains(expected)) << expected.toStdString() << "\n" << text.toStdString();
    // Period 1 is an ordinary period, so the title may not have the addition for corrected ones.
    EXPECT_FALSE(text.contains(QStringLiteral("Corrections")));
}

// Prints for a county user without opening the dialog. Chosen rows of two districts must appear,
// each with its own district's certificate number where there is one.
TEST_F(frmADATransferTest, ACountyOfficeUserPrintsEveryDistrictOfTheCounty)
{
    insertRow(2017, 10520, 52, "Fenwick County Office of Zerirovad", 1, 61010);
    insertRow(2017, 10512, 51, "Marrowmere County Office of Zerirovad", 1);
    insertRow(2017, 10530, 53, "Greywater County Office of Zerirovad", 0);
    // Two status rows for district 61010 that differ in year. Only the 2017 one may be used, so
    // 171 prints as 000000AB and the 999 of 2016 must not take its place.
    execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "PERIOD_ID, FISCAL_YEAR, NUM_RECORD, CERTIFICATE_NUMBER) VALUES "
                           "(110, 51, 61010, 0, 1, 2017, 1, 171), (110, 51, 61010, 0, 1, 2016, 1, 999)"));
    // Replaces the district user of SetUp. Period and screen are then set again, so that the
    // context belongs to the new user.
    logOnAs(QStringLiteral("Dana Whitfield"));
    setPeriod(1);
    selectScreen(QStringLiteral("ADATRANSFER"), {51, 61040, 0});
    const QString file = installation.basePath() + QStringLiteral("/county.pdf");
    printToPdf(file);
    screens::district::printTransferSelection(core::gGlobalParam);
    const QString text = tests::pdfText(file);
    // The rows follow in the order of their districts, 61010 before 61040. District 61040 has no
    // status row, so the expected text ends with the office's name.
    for (const char* expected : {"District: Marrowmere County Office of Zerirovad", "CDS CODE 51 10512",
             "51-61010 52-10520 Fenwick County Office of Zerirovad 000000AB "
             "51-61040 51-10512 Marrowmere County Office of Zerirovad",
             "Dana Whitfield PHONE (555)-014-0101 * FAX (555)-014-0199"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n" << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("Greywater"))) << "not chosen";
    // The heading has no number of its own here, because the rows come from several districts.
    EXPECT_FALSE(text.contains(QStringLiteral("Certificate Number:")));

    // In a corrected period the product title says so; a period without rows prints nothing.
    execute(QStringLiteral("UPDATE ADATransfer SET PERIOD_ID = 2"));
    // The rows were moved to period 2 just before, so this print finds the same offices under a
    // period marked as a correction.
    setPeriod(2, QStringLiteral("PY_P2"));
    screens::district::printTransferSelection(core::gGlobalParam);
    EXPECT_TRUE(tests::pdfText(file).contains(QStringLiteral("Allotrix Gatherix - Corrections")));
    // Needed for the last check: only without the earlier file does a missing one prove that
    // nothing was printed.
    QFile::remove(file);
    // Every row now belongs to period 2, so period 3 has none and a message takes the place of the
    // printout.
    setPeriod(3);
    prompter.expect(PromptKind::Message);
    screens::district::printTransferSelection(core::gGlobalParam);
    EXPECT_EQ(prompter.prompts().back().text, u"No records to print");
    EXPECT_FALSE(QFile::exists(file));
}

#include "frmADATransferTest.moc"
