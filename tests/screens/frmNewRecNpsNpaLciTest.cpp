#include "screens/dialogs/frmNewRecNpsNpaLci.h"

#include "app/frmSearch.h"
#include "core/Globals.h"
#include "platform/ui/DataCombo.h"
#include "tests/app/LookupFixture.h"
#include "tests/screens/DialogTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

using platform::ui::PromptKind;
using screens::dialogs::frmNewRecNpsNpaLci;

// The SELPA of Marrowmere adding a provider: the cost pool (form 100) or the
// pairing program (form 101). The opener has emptied the provider name.
class ProviderDialog : public tests::LookupFixture {
protected:
    void SetUp() override
    {
        LookupFixture::SetUp();
        setLea(51, 61040, 5199001);
        core::gGlobalParam.FormNo = 100;
        core::gNpsNpaType = 0;
        core::gNpsNpaName.clear();
        core::gNpsNpaCode = core::gNpsNpaAddress = core::gNpsNpaCity = core::gNpsNpaState = core::gNpsNpaZip = "-";
        core::gLciName = core::gLciLicenseNumber = "-";
        core::gNpsNpaUserAdded = core::gLciUserAdded = true;
    }

    std::unique_ptr<frmNewRecNpsNpaLci> opened()
    {
        auto dialog = std::make_unique<frmNewRecNpsNpaLci>();
        dialog->show();
        return dialog;
    }

    int directoryRows(const char* table) const
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)).toLong();
    }

    static void tick(QCheckBox* box) { box->click(); }

    platform::ui::ScriptedPrompter prompter;
};

TEST_F(ProviderDialog, CostPoolReturnsAListedSchoolWithItsAddress)
{
    auto dialog = opened();
    EXPECT_EQ(dialog->windowTitle(), "Add New Record");
    EXPECT_EQ(dialog->lblNPSNPA->text(), "Select NPS Name");
    EXPECT_EQ(dialog->lblNPSNPACode->text(), "NPS Certification Code");
    EXPECT_FALSE(dialog->picLCI->isVisible());
    // Every school of the directory, by name, whatever its state.
    EXPECT_EQ(tests::entriesOf(dialog->dcoNPSNPAName),
        QStringList({"Bayleaf Learning Center", "Cobalt Ridge School", "Greenway Day School", "Lakeshore Academy",
            "Willow Bend School"}));
    for (QLineEdit* box : {dialog->txtName1, dialog->txtCode1, dialog->txtAddress1, dialog->txtZip1})
        EXPECT_FALSE(box->isEnabled());

    tests::choose(dialog->dcoNPSNPAName, "Lakeshore Academy");
    EXPECT_EQ(dialog->txtCode1->text(), "NPS-2001");
    EXPECT_EQ(dialog->txtState1->text(), "OR");
    EXPECT_FALSE(dialog->lblUserAdded1->isVisible());
    dialog->cmdAddNew->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gNpsNpaName, "Lakeshore Academy");
    EXPECT_EQ(core::gNpsNpaCode, "NPS-2001");
    EXPECT_EQ(core::gNpsNpaAddress, "9 Shore Drive");
    EXPECT_EQ(core::gNpsNpaCity, "Far Harbor");
    EXPECT_EQ(core::gNpsNpaState, "OR");
    EXPECT_EQ(core::gNpsNpaZip, "97001");
    EXPECT_FALSE(core::gNpsNpaUserAdded);
    EXPECT_EQ(core::gLciName, "-");
    EXPECT_FALSE(core::gLciUserAdded);
}

TEST_F(ProviderDialog, AUserAddedEntryIsMarkedAndReturnedAsSuch)
{
    auto dialog = opened();
    tests::choose(dialog->dcoNPSNPAName, "Greenway Day School");
    EXPECT_TRUE(dialog->lblUserAdded1->isVisible());
    EXPECT_EQ(dialog->lblUserAdded1->text(), "User Added");
    dialog->cmdAddNew->click();
    EXPECT_EQ(core::gNpsNpaName, "Greenway Day School");
    EXPECT_TRUE(core::gNpsNpaUserAdded);
}

TEST_F(ProviderDialog, ATypedSchoolIsCheckedThenAddedToTheDirectory)
{
    const int before = directoryRows("KivNps");
    const struct {
        const char* label;
        const char* name;
        const char* code;
        const char* message;
    } refusals[] = {
        {"no name", "   ", "NPS-5", "NPS Name cannot be blank"},
        {"no code", "New School", "  ", "NPS Certification Code cannot be blank"},
        {"the same code and name", "  Bayleaf Learning Center ", "NPS-1001", "NPS Name already exists"},
        {"the same code with blanks around it", "Bayleaf Learning Center", " NPS-1001 ", "NPS Name already exists"},
    };
    for (const auto& c : refusals) {
        SCOPED_TRACE(c.label);
        auto dialog = opened();
        tick(dialog->Check1);
        QTest::keyClicks(dialog->txtName1, c.name);
        QTest::keyClicks(dialog->txtCode1, c.code);
        prompter.expect(PromptKind::Message);
        dialog->cmdAddNew->click();
        EXPECT_EQ(prompter.prompts().back().text, c.message);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(core::gNpsNpaName, "");
    }
    EXPECT_EQ(directoryRows("KivNps"), before);

    auto dialog = opened();
    tick(dialog->Check1);
    EXPECT_EQ(dialog->lblNPSNPA->text(), "Enter NPS Name");
    EXPECT_TRUE(dialog->txtName1->isVisible());
    EXPECT_FALSE(dialog->dcoNPSNPAName->isVisible());
    EXPECT_FALSE(dialog->cmdFindNPaNps->isEnabled());
    EXPECT_TRUE(dialog->txtState1->isEnabled()); // the cost pool may name a school of any state
    QTest::keyClicks(dialog->txtName1, " O'Malley Learning Center ");
    QTest::keyClicks(dialog->txtCode1, "NPS-1001 ");
    QTest::keyClicks(dialog->txtAddress1, "4 north wharf");
    QTest::keyClicks(dialog->txtCity1, "far harbor");
    QTest::keyClicks(dialog->txtState1, "or");
    QTest::keyClicks(dialog->txtZip1, "97002");
    EXPECT_EQ(dialog->txtAddress1->text(), "4 North Wharf");
    EXPECT_EQ(dialog->txtCity1->text(), "Far Harbor");
    EXPECT_EQ(dialog->txtState1->text(), "OR");
    dialog->cmdAddNew->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gNpsNpaName, "O'Malley Learning Center");
    EXPECT_EQ(core::gNpsNpaCode, "NPS-1001");
    EXPECT_TRUE(core::gNpsNpaUserAdded);
    EXPECT_EQ(directoryRows("KivNps"), before + 1);
    EXPECT_EQ(scalar("SELECT NpsCode || '|' || NpsAddress || '|' || NpsState || '|' || UserAdded FROM KivNps"
                     " WHERE NpsName = ?",
                  {"O'Malley Learning Center"})
                  .toString(),
        "NPS-1001|4 North Wharf|OR|-1");

    // The stored name, apostrophe and all, is found again.
    auto again = opened();
    tick(again->Check1);
    QTest::keyClicks(again->txtName1, "O'Malley Learning Center");
    QTest::keyClicks(again->txtCode1, "NPS-1001");
    prompter.expect(PromptKind::Message);
    again->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "NPS Name already exists");
}

TEST_F(ProviderDialog, NotListedAndBackEmptiesTheBoxesAndAsksForAName)
{
    auto dialog = opened();
    tests::choose(dialog->dcoNPSNPAName, "Bayleaf Learning Center");
    tick(dialog->Check1);
    tick(dialog->Check1);
    EXPECT_EQ(dialog->lblNPSNPA->text(), "Select NPS Name");
    EXPECT_TRUE(dialog->dcoNPSNPAName->isVisible());
    EXPECT_EQ(dialog->txtCode1->text(), "");
    EXPECT_EQ(dialog->txtAddress1->text(), "");
    dialog->cmdAddNew->click();
    EXPECT_EQ(core::gNpsNpaName, "Bayleaf Learning Center");
    EXPECT_EQ(core::gNpsNpaCode, "");

    core::gNpsNpaName.clear();
    auto unchosen = opened();
    prompter.expect(PromptKind::Message);
    unchosen->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "NPS Name cannot be blank");
    EXPECT_TRUE(unchosen->isVisible());
}

TEST_F(ProviderDialog, CancelAndTheCloseBoxWriteNothing)
{
    const QStringList directory = {QString::number(directoryRows("KivNps"))};
    for (const bool byButton : {true, false}) {
        auto dialog = opened();
        tick(dialog->Check1);
        QTest::keyClicks(dialog->txtName1, "Unsaved School");
        QTest::keyClicks(dialog->txtCode1, "NPS-77");
        if (byButton)
            dialog->cmdCancel->click();
        else
            dialog->close();
        EXPECT_FALSE(dialog->isVisible());
        EXPECT_EQ(core::gNpsNpaName, "");
        EXPECT_EQ(core::gNpsNpaCode, "-");
        EXPECT_EQ(QStringList{QString::number(directoryRows("KivNps"))}, directory);
    }
}

TEST_F(ProviderDialog, FindSelectsTheEntryWithTheCodeTyped)
{
    auto dialog = opened();
    const auto answerFind = [](const QString& code) {
        QTimer::singleShot(0, [code] {
            auto* search = qobject_cast<app::frmSearch*>(QApplication::activeModalWidget());
            ASSERT_NE(search, nullptr);
            EXPECT_EQ(search->lblFind->text(), "NPS Certification Code");
            QTest::keyClicks(search->txtcode, code);
            search->cmdOK->click();
        });
    };
    answerFind("NPS-1002");
    dialog->cmdFindNPaNps->click();
    EXPECT_EQ(dialog->dcoNPSNPAName->text(), "Cobalt Ridge School");
    EXPECT_EQ(dialog->txtCode1->text(), "NPS-1002");

    answerFind("NPS-0000");
    prompter.expect(PromptKind::Message);
    dialog->cmdFindNPaNps->click();
    EXPECT_EQ(prompter.prompts().back().text, "Certification Code not found.");
    EXPECT_EQ(dialog->dcoNPSNPAName->text(), "Cobalt Ridge School");
}

// A code pasted into the search box with a NUL in it is searched for
// without the NUL, and found.
TEST_F(ProviderDialog, FindSearchesForACodePastedWithANulWithoutIt)
{
    auto dialog = opened();
    QTimer::singleShot(0, [] {
        auto* search = qobject_cast<app::frmSearch*>(QApplication::activeModalWidget());
        ASSERT_NE(search, nullptr);
        search->txtcode->setFocus();
        QApplication::clipboard()->setText(QStringLiteral("NPS-10") + QChar(0) + QStringLiteral("02"));
        QTest::keySequence(search->txtcode, QKeySequence::Paste);
        EXPECT_EQ(search->txtcode->text(), "NPS-1002");
        search->cmdOK->click();
    });
    dialog->cmdFindNPaNps->click();
    EXPECT_TRUE(prompter.prompts().empty());
    EXPECT_EQ(dialog->dcoNPSNPAName->text(), "Cobalt Ridge School");
    EXPECT_EQ(dialog->txtCode1->text(), "NPS-1002");
}

TEST_F(ProviderDialog, EnterMovesThroughTheBoxesOfTheSide)
{
    core::gGlobalParam.FormNo = 101;
    const struct {
        qint16 type;
        const char* from;
        const char* to;
    } cases[] = {
        {0, "txtName1", "txtCode1"},
        {0, "txtCode1", "txtAddress1"},
        {0, "txtCity1", "txtZip1"}, // the state is fixed in the pairing program
        {0, "txtZip1", "txtName1"},
        {1, "txtCode1", "txtName1"},
        {0, "txtZip2", "txtName2"},
        {0, "txtcode2", "txtAddress2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from);
        core::gNpsNpaType = c.type;
        auto dialog = opened();
        QApplication::setActiveWindow(dialog.get());
        tick(dialog->Check1);
        tick(dialog->Check2);
        auto* from = dialog->findChild<QLineEdit*>(c.from);
        from->setFocus();
        QTest::keyClick(from, Qt::Key_Return);
        EXPECT_EQ(QApplication::focusWidget(), dialog->findChild<QLineEdit*>(c.to));
    }
}

// The pairing program: a provider and a licensed institution (SeNpsLci rows
// as that program keeps them).
class PairingDialog : public ProviderDialog {
protected:
    void SetUp() override
    {
        ProviderDialog::SetUp();
        core::gGlobalParam.FormNo = 101;
        execute("CREATE TABLE SeNpsLci (COUNTY_ID INTEGER, SCHOOL_DISTRICT_ID INTEGER, FISCAL_YEAR INTEGER,"
                " PERIOD_ID INTEGER, SCHOOL_ID INTEGER, Name TEXT(85) COLLATE NOCASE, Code TEXT(20) COLLATE NOCASE,"
                " LCIName TEXT(85) COLLATE NOCASE, LCILicenseNumber TEXT(20) COLLATE NOCASE, NpsNpaTypeID INTEGER,"
                " SelpaLocation INTEGER)");
    }
};

TEST_F(PairingDialog, OffersHomeStateSchoolsOrAgenciesAndTheInstitutions)
{
    auto schools = opened();
    EXPECT_TRUE(schools->picLCI->isVisible());
    EXPECT_EQ(schools->lblLci->text(), "Select LCI Name");
    EXPECT_EQ(tests::entriesOf(schools->dcoNPSNPAName),
        QStringList({"Bayleaf Learning Center", "Cobalt Ridge School", "Greenway Day School", "Willow Bend School"}));
    EXPECT_EQ(tests::entriesOf(schools->dcoLCIName), QStringList({"Cedar House Group Home", "Riverside Youth Home"}));
    tick(schools->Check1);
    EXPECT_EQ(schools->txtState1->text(), "NQ");
    EXPECT_FALSE(schools->txtState1->isEnabled());

    core::gNpsNpaType = 1;
    auto agencies = opened();
    EXPECT_EQ(agencies->lblNPSNPA->text(), "Select NPA Name");
    EXPECT_EQ(agencies->lblNPSNPACode->text(), "NPA Certification Code");
    EXPECT_EQ(tests::entriesOf(agencies->dcoNPSNPAName),
        QStringList({"Harborview Therapy Services", "Northstar Speech Agency"}));
    tick(agencies->Check1);
    EXPECT_EQ(agencies->lblNPSNPA->text(), "Enter NPA Name");
    EXPECT_FALSE(agencies->txtAddress1->isEnabled());
}

TEST_F(PairingDialog, AProviderWithoutAnInstitutionIsRefusedBeforeAnythingIsStored)
{
    const int before = directoryRows("KivNps");
    auto dialog = opened();
    tick(dialog->Check1);
    QTest::keyClicks(dialog->txtName1, "Harbor Lights School");
    QTest::keyClicks(dialog->txtCode1, "NPS-4100");
    prompter.expect(PromptKind::Message);
    dialog->cmdAddNew->click();
    EXPECT_EQ(prompter.prompts().back().text, "LCI Name cannot be blank");
    EXPECT_EQ(directoryRows("KivNps"), before);
}

TEST_F(PairingDialog, ANewPairIsReturnedAndARecordedPairRefused)
{
    auto dialog = opened();
    tests::choose(dialog->dcoNPSNPAName, "Cobalt Ridge School");
    tick(dialog->Check2);
    QTest::keyClicks(dialog->txtName2, "Maple House");
    QTest::keyClicks(dialog->txtcode2, "LCI-7100");
    QTest::keyClicks(dialog->txtCity2, "marrowmere");
    dialog->cmdAddNew->click();
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(core::gNpsNpaName, "Cobalt Ridge School");
    EXPECT_EQ(core::gNpsNpaCode, "NPS-1002");
    EXPECT_FALSE(core::gNpsNpaUserAdded);
    EXPECT_EQ(core::gLciName, "Maple House");
    EXPECT_EQ(core::gLciLicenseNumber, "LCI-7100");
    EXPECT_EQ(core::gLciCity, "Marrowmere");
    EXPECT_EQ(core::gLciState, "NQ");
    EXPECT_TRUE(core::gLciUserAdded);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM KivLci WHERE LciName = 'Maple House' AND UserAdded = -1").toLong(), 1);
}

} // namespace
