// The allocation and transfer rows of the infant funding screen: the second
// button bar's states and commands, Add New through the new-record dialog,
// the transfer types, the deletes of one row, of the justification and of the
// whole screen, and the tab switch.
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "core/ctlTabCombo.h"
#include "exchange/import/ImportGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_2.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_3.h"
#include "screens/county/INFANTFUNDING/ctlInfantFunding_4.h"
#include "screens/dialogs/frmNewRec.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/DialogTestSupport.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTimer>

#include <functional>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::county::frmInfantFunding;

// The key of the screen record, shared by the insert helpers and the selection, so that the rows
// written by SQL belong to the record the screen opens.
constexpr qint32 County = 51;
constexpr qint32 District = 61040;
constexpr qint32 School = 5199001;
const QString NoRows = QStringLiteral("Click Add New to add a new record");
const QString SaveFirst =
    QStringLiteral("Infant Funding data must be saved before data entry into other tabs are allowed");

// Answers the next new-record dialog by `answer` once it shows.
void whenNewRecordDialog(std::function<void(screens::dialogs::frmNewRec&)> answer)
{
    // The dialog is modal and appears during a later command, so a timer polls for it every 5 ms.
    // Call this just before that command. The answer is copied into the timer, but what it
    // captures by reference must still exist when the dialog shows.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, answer] {
        auto* dialog = qobject_cast<screens::dialogs::frmNewRec*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible())
            return;
        // The timer is stopped before the answer runs, because the answer can bring up prompts or
        // process events, and another tick would then answer the same dialog twice. It has no
        // parent and so arranges its own deletion.
        timer->stop();
        timer->deleteLater();
        answer(*dialog);
    });
    timer->start();
}

// Works with rows written straight to the tables, opens the screen on them, and compares its bars
// and pages with what is stored afterwards.
class frmInfantFundingRecords : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Helen Stroud"));
        selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});
        // Kept so that the inserts use the period the screen works in. A test that changes the
        // period must set this field too before it adds rows.
        period = core::gGlobalParam.ReportPeriod;
    }

    // Each allocated unit is 1 and so is each operated one, apart from operatedDis. The default of
    // 1 makes both sides equal, while 2 makes them differ, which is what calls for a
    // justification.
    void addMainRow(double operatedDis = 1, const Value& justification = Value::null())
    {
        execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, InAllocSDC1, InAllocSDC2, InAllocRs, InAllocDIS, InOpSDC1, InOpSDC2, InOpRs, "
                               "InOpDIS, Justification, CERT_KEY) VALUES (2017, ?, ?, ?, ?, 1, 1, 1, 1, 1, 1, 1, ?, ?, 5)"),
            {period, County, District, School, operatedDis, justification});
    }

    // The partner's number also serves as the row's certificate number, so rows for different
    // partners carry different numbers.
    void addAllocation(qint32 partner, double units)
    {
        execute(QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, CERT_KEY) "
                               "VALUES (2017, ?, ?, ?, ?, ?, 0, ?, ?)"),
            {period, County, District, School, partner, units, partner});
    }

    // Type 1 is a transfer in and 2 a transfer out. The other SELPA is the same for all these
    // rows; the certificate number is district + type, for example 61010 + 1 = 61011.
    void addTransfer(qint32 type, qint32 district, double units)
    {
        execute(QStringLiteral("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                               "SCHOOL_DISTRICT_ID, SCHOOL_ID, SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, "
                               "TrType, TrSDC1, CERT_KEY) VALUES (2017, ?, ?, ?, ?, 62030, 5299001, ?, 0, ?, ?, ?)"),
            {period, County, District, School, district, type, units, district + type});
    }

    // Inserts the main row before opening, since without one the tabs would stay locked. A test
    // that opens the screen a second time calls openScreen directly, as the row is already there.
    std::unique_ptr<frmInfantFunding> openWithRow()
    {
        addMainRow();
        return openScreen<frmInfantFunding>();
    }

    // Takes the tab number counted from 1, as the page names are, and converts it to the tab bar's
    // index counted from 0. Tab 3, for instance, is index 2.
    static void chooseTab(frmInfantFunding& screen, int tab)
    {
        screen.ctlTabCombo1->findChild<QTabBar*>()->setCurrentIndex(tab - 1);
        QCoreApplication::processEvents();
    }

    // Setting the text from code does not raise the signal that marks a user's choice in a combo
    // box, so the handler is called directly afterwards.
    void chooseType(frmInfantFunding& screen, const char* type)
    {
        screen.cboTranType->setCurrentText(QString::fromLatin1(type));
        screen.cboTranType_Click();
    }

    // Counts the whole table without a filter on the key, which works because the tests write rows
    // for one screen record.
    qint64 rows(const char* table) { return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(table)).toLong(); }

    // The status row records the child rows + 1 and the import's number for the stored rows.
    void expectStatusOfStoredRows()
    {
        // Reads through a connection of its own, so the comparison is made with what the database
        // file holds and not with the screen's records.
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        auto main = connection.query(QStringLiteral("SELECT * FROM InfantFunding WHERE PERIOD_ID = ?"), {period});
        qint32 records = 0;
        // The expected number comes from the import's own function, so a status written by the
        // screen and one written by an import must agree. Without a main row the number is 0. The
        // count it returns in records is not compared.
        const qint32 expected = main->eof() ? 0 : exchange::getInfantFundingGroupCertKey(core::gGlobalParam, *main, records);
        // One is added for the main row: with three allocations and two transfers the status must
        // say 6.
        EXPECT_EQ(statusValue(102, QStringLiteral("NUM_RECORD")).toLong(),
            rows("InfantFundingAllocation") + rows("InfantFundingTransfer") + 1);
        EXPECT_EQ(statusValue(102, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), expected);
    }

    // The expected look of the second button bar, together with the File menu's save and the tabs,
    // which change with it.
    struct BarState {
        QString counter;
        bool moves[4]; // first, previous, next, last
        // The save flag stands for three buttons at once: save, check and cancel are expected to
        // be enabled or disabled together. The File menu's save has its own flag.
        bool addNew, deleteRow, save, fileSave, tabs;
    };
    static void expectBar(const frmInfantFunding& screen, const BarState& state)
    {
        EXPECT_EQ(screen.Text2->text(), state.counter);
        // The order must match the moves array of BarState, because the two are compared by index.
        const QPushButton* moves[] = {screen.cmdMoveFirst2, screen.cmdMovePrevious2, screen.cmdMoveNext2, screen.cmdMoveLast2};
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(moves[i]->isEnabled(), state.moves[i]) << "move " << i;
        EXPECT_EQ(screen.cmdAddNew2->isEnabled(), state.addNew);
        EXPECT_EQ(screen.cmdDelete2->isEnabled(), state.deleteRow);
        EXPECT_EQ(screen.cmdRecalculate2->isEnabled(), state.save);
        EXPECT_EQ(screen.cmdEditCheck2->isEnabled(), state.save);
        EXPECT_EQ(screen.cmdCancel2->isEnabled(), state.save);
        EXPECT_EQ(screen.mnuFile_Save->isEnabled(), state.fileSave);
        EXPECT_EQ(screen.ctlTabCombo1->isEnabled(), state.tabs);
    }

    qint32 period = 0;
};

} // namespace

// Empty, showing (first, middle, last), adding and editing: the counter and
// the second bar's commands.
TEST_F(frmInfantFundingRecords, TheSecondBarFollowsTheRowsShownAddedAndEdited)
{
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    // Opening an empty allocation page brings up a message, so it is queued before the tab is
    // changed.
    prompter.expect(PromptKind::Message);
    chooseTab(*screen, 2);
    EXPECT_EQ(prompter.prompts().back().text, NoRows);
    EXPECT_TRUE(screen->picFormheader2->isVisible());
    EXPECT_FALSE(screen->picFormheader->isVisible());
    EXPECT_FALSE(screen->page2()->isEnabled());
    // The empty counter has a blank on each side, unlike "1 of 3", and the text is compared
    // exactly. Add New is the one command of the bar left enabled.
    expectBar(*screen, {QStringLiteral(" 0 of 0 "), {false, false, false, false}, true, false, false, false, true});
    screen->close();
    // The closed window is disposed of before rows are added by SQL; the screen opened next then
    // reads them afresh.
    flushDeletedWindows();

    addAllocation(61010, 1);
    addAllocation(61020, 2);
    addAllocation(61030, 3);
    screen = openScreen<frmInfantFunding>();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 2);
    // On the first of three rows there is nothing to go back to, so first and previous are off
    // while next and last are on.
    expectBar(*screen, {QStringLiteral("1 of 3"), {false, false, true, true}, true, true, true, true, true});
    EXPECT_EQ(screen->page2()->caption(QStringLiteral("lblDistrictName")), u"Alder Creek Elementary School District");
    screen->cmdMoveNext2->click();
    expectBar(*screen, {QStringLiteral("2 of 3"), {true, true, true, true}, true, true, true, true, true});
    EXPECT_EQ(screen->page2()->value(QStringLiteral("P1AllocSDC1Se")), 2.0);
    screen->cmdMoveLast2->click();
    expectBar(*screen, {QStringLiteral("3 of 3"), {true, true, false, false}, true, true, true, true, true});

    // Editing locks the moves, Add New, Delete and the tabs until Cancel.
    auto* box = screen->page2()->box(QStringLiteral("P2AllocDIS"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("4"));
    EXPECT_TRUE(screen->isDirty());
    // The counter keeps its place, but leaving the row is blocked in all four directions until the
    // edit is saved or cancelled.
    expectBar(*screen, {QStringLiteral("3 of 3"), {false, false, false, false}, false, false, true, true, false});
    screen->cmdCancel2->click();
    EXPECT_FALSE(screen->isDirty());
    EXPECT_EQ(screen->page2()->value(QStringLiteral("P2AllocDIS")), 0.0);
    expectBar(*screen, {QStringLiteral("3 of 3"), {true, true, false, false}, true, true, true, true, true});

    // Adding: "4 of 4", then saved as the last row.
    whenNewRecordDialog([](screens::dialogs::frmNewRec& dialog) {
        tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, QStringLiteral("Quarry Hill Unified School District"));
        dialog.cmdAddNew->click();
    });
    screen->cmdAddNew2->click();
    // The pending row is already counted, 3 stored + 1 new = 4, although nothing has been written.
    // The bar locks just as it does for an edit.
    expectBar(*screen, {QStringLiteral("4 of 4"), {false, false, false, false}, false, false, true, true, false});
    EXPECT_EQ(screen->page2()->caption(QStringLiteral("lblDistrictName")), u"Quarry Hill Unified School District");
    box->setFocus();
    // Selects the content first so that 2.5 replaces the number shown instead of being added to
    // it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("2.5"));
    // On this tab the File menu's save writes the allocation row. Afterwards the bar treats it as
    // an ordinary last row.
    screen->mnuFile_Save->trigger();
    EXPECT_TRUE(errors.reports().empty());
    expectBar(*screen, {QStringLiteral("4 of 4"), {true, true, false, false}, true, true, true, true, true});
    EXPECT_EQ(scalar(QStringLiteral("SELECT P2AllocDIS FROM InfantFundingAllocation WHERE SelpaAuDist = 61040")).toDouble(), 2.5);
    expectStatusOfStoredRows();
}

// Covers three ways of ending Add New without a row: leaving the dialog, choosing a pairing that
// exists, and Cancel on the page. Each must clear the pending state, or the next save would add a
// row instead of updating the one shown.
TEST_F(frmInfantFundingRecords, AddNewWithoutAChoiceOrWithAnExistingPairingAddsNothingAndCancelKeepsTheRow)
{
    addAllocation(61010, 1);
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 2);
    // No choice: nothing changes.
    whenNewRecordDialog([](screens::dialogs::frmNewRec& dialog) { dialog.cmdCancel->click(); });
    screen->cmdAddNew2->click();
    EXPECT_FALSE(screen->bNewRecordPending);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    // The member already allocated to is refused by the dialog.
    whenNewRecordDialog([this](screens::dialogs::frmNewRec& dialog) {
        tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, QStringLiteral("Alder Creek Elementary School District"));
        // The refusal appears while the dialog is still open, so the message is queued inside the
        // answer. The dialog stays up afterwards and has to be cancelled.
        prompter.expect(PromptKind::Message);
        dialog.cmdAddNew->click();
        EXPECT_EQ(prompter.prompts().back().text, u"Record already exists for this selection");
        dialog.cmdCancel->click();
    });
    screen->cmdAddNew2->click();
    EXPECT_FALSE(screen->bNewRecordPending);

    // Add New, Cancel, an edit and Save update the row shown and add none.
    whenNewRecordDialog([](screens::dialogs::frmNewRec& dialog) {
        tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, QStringLiteral("Quarry Hill Unified School District"));
        dialog.cmdAddNew->click();
    });
    screen->cmdAddNew2->click();
    EXPECT_TRUE(screen->bNewRecordPending);
    screen->cmdCancel2->click();
    EXPECT_FALSE(screen->bNewRecordPending);
    // The page is back on the row shown before Add New, not on the partner that was chosen.
    EXPECT_EQ(screen->page2()->DISTRICT_ID(), u"61010");
    auto* box = screen->page2()->box(QStringLiteral("InDTSCert"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("3"));
    screen->cmdRecalculate2->click();
    // The count of 1 shows that the save updated the existing row; a pending flag left set would
    // have given 2.
    EXPECT_EQ(rows("InfantFundingAllocation"), 1);
    EXPECT_EQ(scalar(QStringLiteral("SELECT InDTSCert FROM InfantFundingAllocation")).toDouble(), 3.0);
    expectStatusOfStoredRows();
}

// Moves through the transfer page by type: no type chosen, no rows at all, rows of the other type
// only, and rows of the chosen type. It then saves an existing row and a new one.
TEST_F(frmInfantFundingRecords, TransferTypesFilterTheRowsAndASavedTransferKeepsItsPartner)
{
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    EXPECT_TRUE(screen->FrameTransfer->isVisible());
    // Until a type is chosen the counter is blank and the row commands are off; the type list is
    // what the user can act on.
    EXPECT_TRUE(screen->Text2->text().isEmpty());
    EXPECT_FALSE(screen->cmdAddNew2->isEnabled());
    EXPECT_FALSE(screen->cmdRecalculate2->isEnabled());
    EXPECT_TRUE(screen->cboTranType->isEnabled());
    // No transfer row at all.
    prompter.expect(PromptKind::Message);
    chooseType(*screen, "In");
    EXPECT_EQ(prompter.prompts().back().text, NoRows);
    // With no transfers of either type there is nothing to filter, so the filter stays empty.
    EXPECT_TRUE(screen->transfers()->filter().isEmpty());
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    screen->close();
    flushDeletedWindows();

    addTransfer(1, 61010, 1);
    addTransfer(1, 61020, 2);
    screen = openScreen<frmInfantFunding>();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    prompter.expect(PromptKind::Message);
    chooseType(*screen, "Out");
    // The table holds two rows, but both are transfers in. The page therefore counts none for
    // "Out", and Add New is available while Delete is not.
    EXPECT_EQ(prompter.prompts().back().text, NoRows);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    EXPECT_TRUE(screen->cmdAddNew2->isEnabled());
    EXPECT_FALSE(screen->cmdDelete2->isEnabled());
    EXPECT_EQ(screen->page3()->caption(QStringLiteral("lblFieldsHE")), u"Transfer out Units");
    chooseType(*screen, "In");
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    EXPECT_EQ(screen->page3()->caption(QStringLiteral("lblAU")), u"Sending SELPA AU");
    EXPECT_EQ(screen->page3()->SelpaDistrictName(), u"Alder Creek Elementary School District");

    // A saved transfer keeps its partner and type whatever the globals hold.
    core::gNewRecSelpaAUID = 1;
    core::gNewRecSelpaDistID = 2;
    core::gInfantTransferType = 2;
    auto* box = screen->page3()->box(QStringLiteral("TrRs"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("7"));
    screen->cmdRecalculate2->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFundingTransfer WHERE SelpaDist = 61010 AND "
                                    "SelpaAU = 62030 AND TrType = 1 AND TrRs = 7")).toLong(), 1);
    expectStatusOfStoredRows();

    // Add New of a transfer out through the dialog.
    whenNewRecordDialog([](screens::dialogs::frmNewRec& dialog) {
        const QStringList units = tests::entriesOf(dialog.dcoRES_COUNTY_ID);
        const QStringList districts = tests::entriesOf(dialog.dcoRES_SCHOOL_DISTRICT_ID);
        ASSERT_FALSE(units.isEmpty());
        ASSERT_FALSE(districts.isEmpty());
        tests::choose(dialog.dcoRES_COUNTY_ID, units.front());
        tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, districts.front());
        dialog.cmdAddNew->click();
    });
    // Choosing the type comes before Add New and shows the empty message, so the prompt is queued
    // first.
    prompter.expect(PromptKind::Message); // "Out" has no row yet
    chooseType(*screen, "Out");
    screen->cmdAddNew2->click();
    ASSERT_TRUE(screen->bNewRecordPending);
    // The two transfers in are not counted: under "Out" there are no stored rows, and the pending
    // one makes 1.
    EXPECT_EQ(screen->Text2->text(), u"1 of 1");
    screen->cmdRecalculate2->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM InfantFundingTransfer WHERE TrType = 2")).toLong(), 1);
    // The name of the other SELPA is stored in the row along with its number.
    EXPECT_FALSE(scalar(QStringLiteral("SELECT SelpaAuName FROM InfantFundingTransfer WHERE TrType = 2")).isNull());
    expectStatusOfStoredRows();
}

// A transfer's partner district is one the page can name: the region's
// county offices, districts and SELPAs, each once under its name, never a
// school of a district. The pick stores the district with its name, and the
// same SELPA and district cannot be taken a second time.
TEST_F(frmInfantFundingRecords, TransferPartnersAreTheNamedDistrictsOnceEachAndAPairIsTakenOnce)
{
    const QString AlderCreek = QStringLiteral("Alder Creek Elementary School District");
    // Requires exactly one entry with this name, so that both dialogs in the test choose the same
    // sending SELPA.
    const auto chooseSendingAu = [](screens::dialogs::frmNewRec& dialog) {
        const QStringList units = tests::entriesOf(dialog.dcoRES_COUNTY_ID).filter(QStringLiteral("Fenwick"));
        ASSERT_EQ(units.size(), 1);
        tests::choose(dialog.dcoRES_COUNTY_ID, units.front());
    };
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    prompter.expect(PromptKind::Message); // no transfer in yet
    chooseType(*screen, "In");
    whenNewRecordDialog([&](screens::dialogs::frmNewRec& dialog) {
        // The lists are compared in order as well as in content, so an entry that is missing,
        // doubled or out of alphabetical order fails the test.
        EXPECT_EQ(tests::entriesOf(dialog.dcoRES_SCHOOL_DISTRICT_ID),
            (QStringList{AlderCreek, "Brightwater Elementary School District",
                "Greywater County Office of Zerirovad", "Lantern Valley Elementary School District", "Marrowmere County Office of Zerirovad",
                "Marrowmere Joint Union High School District", "Marrowmere Regional SELPA",
                "Quarry Hill Unified School District", "Saltmarsh Unified School District"}));
        chooseSendingAu(dialog);
        tests::choose(dialog.dcoRES_SCHOOL_DISTRICT_ID, AlderCreek);
        dialog.cmdAddNew->click();
    });
    screen->cmdAddNew2->click();
    ASSERT_TRUE(screen->bNewRecordPending);
    EXPECT_EQ(screen->page3()->SelpaDistrictName(), AlderCreek);
    screen->cmdRecalculate2->click();
    // Joins number, school and name into one text. In SQL a Null part makes the whole result Null,
    // so a name that was not stored fails here too.
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelpaDist || ':' || SelpaDistSchoolId || ' ' || SelpaDistrictName "
                                    "FROM InfantFundingTransfer"))
                  .toString(),
        QStringLiteral("61010:0 ") + AlderCreek);

    // Every entry of that name is the pair already stored.
    int refused = 0;
    whenNewRecordDialog([&](screens::dialogs::frmNewRec& dialog) {
        chooseSendingAu(dialog);
        platform::ui::DataCombo* districts = dialog.dcoRES_SCHOOL_DISTRICT_ID;
        // Goes through the entries by position, because choosing by text would reach just one of
        // several entries that share the name.
        for (int entry = 0; entry < districts->count(); ++entry) {
            if (districts->itemText(entry) != AlderCreek)
                continue;
            districts->setCurrentIndex(entry);
            // Setting the index from code does not raise this signal, so it is sent by hand to
            // make the dialog react as it does to a user's choice.
            emit districts->activated(entry);
            prompter.expect(PromptKind::Message);
            dialog.cmdAddNew->click();
            // A dialog that has closed means the pair was accepted. The loop then stops without
            // counting a refusal, and the check after it fails.
            if (!dialog.isVisible())
                break;
            EXPECT_EQ(prompter.prompts().back().text, u"Record already exists for this selection");
            ++refused;
        }
        if (dialog.isVisible())
            dialog.cmdCancel->click();
    });
    screen->cmdAddNew2->click();
    // Exactly one means both that the name is listed once and that its pair was refused.
    EXPECT_EQ(refused, 1);
    EXPECT_FALSE(screen->bNewRecordPending);
    EXPECT_EQ(rows("InfantFundingTransfer"), 1);
}

// A partner that the directory holds open only in another year is named all
// the same: the page shows its names and the new transfer row stores them.
TEST_F(frmInfantFundingRecords, ANewTransferStoresTheNamesOfAPartnerOpenOnlyInAnotherYear)
{
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    prompter.expect(PromptKind::Message); // no transfer out yet
    chooseType(*screen, "Out");
    whenNewRecordDialog([this](screens::dialogs::frmNewRec& dialog) {
        for (auto [list, name] : {std::pair{dialog.dcoRES_COUNTY_ID, "Fenwick"},
                 std::pair{dialog.dcoRES_SCHOOL_DISTRICT_ID, "Brightwater"}}) {
            const QStringList entries = tests::entriesOf(list).filter(QString::fromLatin1(name));
            ASSERT_FALSE(entries.isEmpty()) << name;
            tests::choose(list, entries.front());
        }
        // The two bound keys are read while the choices still stand, before Add New is clicked and
        // the directory is changed.
        const QString unit = dialog.dcoRES_COUNTY_ID->boundText();
        const QString district = dialog.dcoRES_SCHOOL_DISTRICT_ID->boundText();
        dialog.cmdAddNew->click();
        // Before the page looks the names up, the two are open only in 2016.
        execute(QStringLiteral("DELETE FROM KIV_LEAS WHERE FISCAL_YEAR = 2016"));
        // Each key has the form district:school. The part before the colon selects
        // SCHOOL_DISTRICT_ID and the part after it SCHOOL_ID, so just the two chosen entries are
        // moved to 2016.
        for (const QString& partner : {unit, district}) {
            execute(QStringLiteral("UPDATE KIV_LEAS SET FISCAL_YEAR = 2016, SCHOOL_DISTRICT_NAME = "
                                   "SCHOOL_DISTRICT_NAME || ' of 2016' WHERE FISCAL_YEAR = 2017 AND "
                                   "SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
                {partner.section(u':', 0, 0).trimmed().toInt(), partner.section(u':', 1, 1).trimmed().toInt()});
        }
    });
    screen->cmdAddNew2->click();
    ASSERT_TRUE(screen->bNewRecordPending);
    // The added "of 2016" shows where the name came from: the dialog offered the entries without
    // it, so the page must have read the changed directory row.
    EXPECT_EQ(screen->page3()->SelpaAuName(), u"Fenwick County SELPA of 2016");
    EXPECT_EQ(screen->page3()->SelpaDistrictName(), u"Brightwater Elementary School District of 2016");
    screen->cmdRecalculate2->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT SelpaAuName || ' / ' || SelpaDistrictName FROM InfantFundingTransfer "
                                    "WHERE TrType = 2"))
                  .toString(),
        u"Fenwick County SELPA of 2016 / Brightwater Elementary School District of 2016");
}

// A delete under each type reads the rows of both types for the number and the
// count, and the page goes on with the chosen type.
TEST_F(frmInfantFundingRecords, ARowDeleteUnderEachTypeKeepsTheStatusOverBothTypes)
{
    addTransfer(1, 61010, 1);
    addTransfer(2, 61020, 2);
    addTransfer(2, 61030, 3);
    addAllocation(61010, 1);
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    chooseType(*screen, "Out");
    // Two of the three transfers are outgoing, and the counter covers the chosen type alone.
    EXPECT_EQ(screen->Text2->text(), u"1 of 2");
    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete2->click();
    // The answer No leaves all three transfers in place.
    EXPECT_EQ(rows("InfantFundingTransfer"), 3);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    screen->cmdDelete2->click();
    EXPECT_EQ(rows("InfantFundingTransfer"), 2);
    EXPECT_EQ(screen->Text2->text(), u"1 of 1") << "the other transfer out";
    EXPECT_EQ(screen->page3()->DISTRICT_ID(), u"61030");
    // The status counts across both types: one allocation, two remaining transfers and the main
    // row make 4, although the page shows a single transfer.
    expectStatusOfStoredRows();

    chooseType(*screen, "In");
    // This deletes the last transfer in, so the question is followed by the message about an empty
    // page.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete2->click();
    EXPECT_EQ(prompter.prompts().back().text, NoRows);
    EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
    expectStatusOfStoredRows();
    EXPECT_FALSE(screen->cmdDelete2->isEnabled());
    prompter.expect(PromptKind::Message);
    // The button is disabled now and a click on it would do nothing, so its handler is called
    // directly to reach its own answer for an empty page.
    screen->cmdDelete2_Click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    EXPECT_TRUE(prompter.scriptDone());
}

// Deleting the main record takes the allocations, the transfers and the notes with it. The screen
// must then look as it does when first opened without a row.
TEST_F(frmInfantFundingRecords, TheWholeScreenDeleteLeavesThePreFilledPageAndAResetStatusRow)
{
    addAllocation(61010, 1);
    addAllocation(61020, 1);
    addAllocation(61030, 1);
    addTransfer(1, 61010, 1);
    addTransfer(2, 61020, 1);
    execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, SCHOOL_DISTRICT_ID, COUNTY_ID, SCHOOL_ID, "
                           "FORM_NAME, PERIOD_ID, FORM_NOTE) VALUES (2017, ?, ?, ?, 'INFANTFUNDING', ?, 'a note')"),
        {District, County, School, period});
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    // An edit followed by a save makes the screen write its status row, which gives the delete
    // something to reset. The count is 3 allocations + 2 transfers + 1 = 6.
    tests::typeInto(*screen, QStringLiteral("InDTSCert"), QStringLiteral("1"));
    prompter.expect(PromptKind::Message); // the calculated units differ: the justification reminder
    screen->cmdRecalculate->click();
    ASSERT_EQ(statusValue(102, QStringLiteral("NUM_RECORD")).toLong(), 6);

    prompter.expect(PromptKind::YesNo, Answer::No);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text,
        u"This will delete all other infant funding data, if available.\nDo you really want to delete?");
    EXPECT_EQ(rows("InfantFundingAllocation"), 3);

    // After the question comes the reminder to save first, because the screen is once more without
    // a stored row and its tabs are locked.
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, SaveFirst);
    // Counts cannot be negative, so a sum of 0 means that all three tables are empty.
    EXPECT_EQ(rows("InfantFunding") + rows("InfantFundingAllocation") + rows("InfantFundingTransfer"), 0);
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE FORM_NAME = 'INFANTFUNDING'")).toLong(), 0);
    EXPECT_TRUE(statusValue(102, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InAllocTotal")), 21.0) << "pre-filled again";
    EXPECT_EQ(tests::shownValue(*screen, QStringLiteral("InDTSCert")), 0.0);
    EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());
    EXPECT_FALSE(screen->isDirty());
    prompter.expect(PromptKind::Message);
    // With nothing stored, a second delete answers at once and asks no question.
    screen->cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    EXPECT_TRUE(prompter.scriptDone());
}

// In the corrected P-2 mode a save switches the correction mode on. The test makes sure that
// closing after a whole delete neither writes the status again nor asks for a correction reason.
TEST_F(frmInfantFundingRecords, AfterTheWholeScreenDeleteInCorrectedP2TheCloseLeavesTheStatusReset)
{
    // The opener is replaced by a counter, so a dialog that should not appear is counted instead
    // of blocking the test. The former opener is put back at the end.
    int dialogs = 0;
    const app::CorrectionReasonDialogOpener previous
        = app::setCorrectionReasonDialogOpener([&dialogs] { ++dialogs; });
    setPeriod(2);
    // The record is selected again because SetUp selected it before the period was changed. The
    // period field is set as well, so that addMainRow inserts for period 2.
    selectScreen(QStringLiteral("INFANTFUNDING"), {County, District, School});
    core::gPeriodMode = QStringLiteral("PY_P2");
    period = 2;
    auto screen = openWithRow();
    ASSERT_TRUE(screen);
    tests::typeInto(*screen, QStringLiteral("InDTSCert"), QStringLiteral("1"));
    prompter.expect(PromptKind::Message); // the justification reminder
    screen->cmdRecalculate->click();
    EXPECT_TRUE(core::gPYCorrectionMode);
    prompter.expect(PromptKind::YesNo, Answer::Yes).expect(PromptKind::Message);
    screen->cmdDelete->click();
    // No question is queued here: after the delete the page is not dirty, and the screen closes
    // straight away.
    EXPECT_TRUE(screen->close());
    EXPECT_TRUE(statusValue(102, QStringLiteral("CERTIFICATE_NUMBER")).isNull());
    EXPECT_TRUE(statusValue(102, QStringLiteral("NUM_RECORD")).isNull());
    EXPECT_EQ(dialogs, 0) << "no correction is left to record";
    app::setCorrectionReasonDialogOpener(previous);
}

// Runs the delete on the justification page for a missing row, blanks, Null and a text. Blanks get
// a message, but Null gets the question, so the two are not treated alike.
TEST_F(frmInfantFundingRecords, TheJustificationDeleteAsksOnlyForAStoredText)
{
    struct Case {
        const char* name;
        bool mainRow;
        Value stored;
        const char* message; // the answer without a question, or "" for the question
    };
    const Case cases[] = {
        {"no main row", false, Value::null(), "No record(s) to delete"},
        {"blanks only", true, Value(QStringLiteral("   ")), "Nothing to delete"},
        {"a Null one is asked and emptied", true, Value::null(), ""},
        {"a text is asked and emptied", true, Value(QStringLiteral("moved a class")), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each pass starts without a main row, and the screen is closed and disposed of at the
        // end, so the cases do not affect each other.
        execute(QStringLiteral("DELETE FROM InfantFunding"));
        if (c.mainRow)
            addMainRow(2, c.stored); // the units differ: the page opens
        // Opening without a main row shows the reminder to save first, so that pass needs one more
        // prompt.
        if (!c.mainRow)
            prompter.expect(PromptKind::Message);
        auto screen = openScreen<frmInfantFunding>();
        ASSERT_TRUE(screen);
        if (c.mainRow)
            chooseTab(*screen, 4);
        // An empty text in the table stands for the question; otherwise the text is the message
        // expected in its place.
        if (*c.message) {
            prompter.expect(PromptKind::Message);
            if (c.mainRow) {
                screen->cmdDelete->click();
            } else {
                // Without a row the tabs are locked: the delete answers on page 1 as well.
                screen->cmdDelete->click();
            }
            EXPECT_EQ(prompter.prompts().back().text, QString::fromLatin1(c.message));
        } else {
            EXPECT_TRUE(screen->page4()->isEnabled());
            prompter.expect(PromptKind::YesNo, Answer::Yes);
            screen->cmdDelete->click();
            EXPECT_EQ(storedValue(QStringLiteral("Justification")).toString(), QString());
            // Checked separately because a Null value also converts to an empty string. The delete
            // must store an empty text, not Null.
            EXPECT_FALSE(storedValue(QStringLiteral("Justification")).isNull());
            EXPECT_TRUE(screen->page4()->Justification().isEmpty());
            // The row itself stays; just its justification is emptied.
            EXPECT_EQ(rows("InfantFunding"), 1);
            expectStatusOfStoredRows();
        }
        EXPECT_TRUE(prompter.scriptDone());
        screen->close();
        flushDeletedWindows();
    }
}

// Per tab: the page shown, the bar, the first bar's commands.
TEST_F(frmInfantFundingRecords, TheTabSwitchShowsEachPageWithItsBarAndCommands)
{
    addAllocation(61010, 1);
    // What must hold after switching to the tab: which bar is shown, whether the page can be
    // edited, and whether the save and delete of the first bar are enabled.
    struct Case {
        int tab;
        bool firstBar;
        bool pageOpen;
        bool firstCommands;
    };
    // Runs all the tabs twice: with 1 operated unit both sides are equal, and with 2 they differ.
    // The difference must show on page 4 alone, which opens just in the second round.
    for (const double operatedDis : {1.0, 2.0}) {
        execute(QStringLiteral("DELETE FROM InfantFunding"));
        addMainRow(operatedDis);
        const bool redistributed = operatedDis != 1.0;
        auto screen = openScreen<frmInfantFunding>();
        ASSERT_TRUE(screen);
        EXPECT_EQ(screen->justificationRequired(), redistributed);
        // Page 3 is expected closed because no transfer type has been chosen. Tab 1 comes last, so
        // the way back to the first page is tested as well.
        for (const Case& c : {Case{2, false, true, false}, Case{3, false, false, false},
                 Case{4, true, redistributed, redistributed}, Case{1, true, true, true}}) {
            SCOPED_TRACE(c.tab);
            chooseTab(*screen, c.tab);
            entry::FieldGridControl* shown = screen->pages()[size_t(c.tab - 1)];
            EXPECT_TRUE(shown->isVisible());
            // Exactly one page may be visible: a page that stayed up after the switch would fail
            // here.
            for (entry::FieldGridControl* other : screen->pages())
                EXPECT_EQ(other->isVisible(), other == shown);
            EXPECT_EQ(screen->picFormheader->isVisible(), c.firstBar);
            EXPECT_EQ(screen->picFormheader2->isVisible(), !c.firstBar);
            EXPECT_EQ(shown->isEnabled(), c.pageOpen);
            EXPECT_EQ(screen->FrameTransfer->isVisible(), c.tab == 3);
            // The global does not hold the tab's own number: tab 2 gives 1, tab 3 gives 2, and
            // tabs 1 and 4 give 0.
            EXPECT_EQ(core::gInfantFundingTab, c.tab == 2 ? 1 : c.tab == 3 ? 2 : 0);
            // On tabs 2 and 3 the first bar is hidden, so the state of its commands is not
            // examined there.
            if (c.firstBar) {
                EXPECT_EQ(screen->cmdRecalculate->isEnabled(), c.firstCommands);
                EXPECT_EQ(screen->cmdDelete->isEnabled(), c.firstCommands);
            }
            EXPECT_TRUE(screen->ctlTabCombo1->isEnabled());
            // Changing the tab must not count as an edit, or the next switch would be locked.
            EXPECT_FALSE(screen->isDirty());
        }
        // On page 4 without a redistribution the File menu still saves.
        chooseTab(*screen, 4);
        EXPECT_TRUE(screen->mnuFile_Save->isEnabled());
        screen->close();
        flushDeletedWindows();
    }
}

// Check/Save of a row checks the screen record by the INFANTFUNDING rules; a
// row save that fails writes nothing, keeps the edits and checks nothing.
TEST_F(frmInfantFundingRecords, ARowCheckSaveChecksTheScreenAndAFailedRowSaveKeepsTheEdits)
{
    addAllocation(61010, 1);
    addTransfer(1, 61010, 1);
    addMainRow();
    // As the screen stores it: no unit left Null.
    execute(QStringLiteral("UPDATE InfantFunding SET InAllocTotal = 4, InOpTotal = 4, InSeSDC1 = 1, InSeSDC2 = 1, "
                           "InNSeSDC1 = 0, InNSeSDC2 = 0, InDTSCert = 0, InDTSClass = 0, Justification = ''"));
    // Opened directly, because the main row was added and completed by hand above. Its totals of 4
    // are the sum of four units of 1 each.
    auto screen = openScreen<frmInfantFunding>();
    ASSERT_TRUE(screen);
    chooseTab(*screen, 3);
    chooseType(*screen, "In");
    auto* box = screen->page3()->box(QStringLiteral("TrDIS"));
    box->setFocus();
    QTest::keyClicks(box, QStringLiteral("2"));
    // Saves the transfer row first and then checks the whole screen record, which is why the
    // report speaks of the allocation and the check date lands in the status row of form 102.
    screen->cmdEditCheck2->click();
    ASSERT_EQ(shownErrorReports.size(), 1u);
    EXPECT_TRUE(shownErrorReports[0].join(QLatin1Char('\n')).contains(QLatin1String("Allocation")))
        << shownErrorReports[0].join(QLatin1Char('\n')).toStdString();
    EXPECT_FALSE(statusValue(102, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
    expectStatusOfStoredRows();

    // Both tables are recorded after the successful save, so a difference found later can only
    // come from the failed one.
    const QStringList before = dump(QStringLiteral("InfantFundingTransfer"));
    const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
    // The trigger refuses the status write and not the transfer itself. If the transfer table is
    // still unchanged afterwards, the two writes stand or fall together.
    execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON LEA_FORMS_STATUS "
                           "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
    box->setFocus();
    // The box already holds 2, so its content is selected first and the 9 replaces it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, QStringLiteral("9"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(PromptKind::Message);
    screen->cmdEditCheck2->click();
    EXPECT_EQ(dump(QStringLiteral("InfantFundingTransfer")), before);
    EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
    // The check comes after the save, so a failed save must not produce a second report.
    EXPECT_EQ(shownErrorReports.size(), 1u) << "no check after the failed save";
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(screen->page3()->value(QStringLiteral("TrDIS")), 9.0);
    EXPECT_FALSE(screen->ctlTabCombo1->isEnabled());
    execute(QStringLiteral("DROP TRIGGER refuse"));
    // The 9 was still on the page, so saving again without typing is enough to store it once the
    // trigger is gone.
    screen->cmdRecalculate2->click();
    EXPECT_EQ(scalar(QStringLiteral("SELECT TrDIS FROM InfantFundingTransfer")).toDouble(), 9.0);
    EXPECT_FALSE(screen->isDirty());
}
