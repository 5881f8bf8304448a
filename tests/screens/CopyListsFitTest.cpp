#include "core/Globals.h"
#include "platform/ui/EntriesWidth.h"
#include "screens/dialogs/frmSelpaCopy.h"
#include "screens/dialogs/frmTaxCopy.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/TextFits.h"

#include <QListWidget>
#include <QPushButton>

#include <functional>

namespace {

// The copy dialogs of the tax screens, filled with the longest names of the
// demo directory and a whole share: every entry shows whole, on either side,
// in the list where the screen has room (the test screen is 800 pixels
// wide), else as its tool tip.
class CopyListsFit : public tests::ProgramFixture {};

TEST_F(CopyListsFit, EveryEntryOfBothListsShowsWhole)
{
    execute(QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, COUNTY_NAME, "
                           "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES (2017, 51, 10512, 5199003, 'Marrowmere', "
                           "'Marrowmere County Office of Zerirovad', 5, 'OPEN')"));
    for (const qint32 residence : {62010, 10512, 61010})
        execute(QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, Secured) "
                               "VALUES (2017, 1, 51, 10512, 0, 51, ?, 0, 8)"),
            {residence});
    for (const auto& [district, school] : {std::pair{10512, 5199003}, std::pair{61040, 5199001}})
        execute(QStringLiteral("INSERT INTO SpEdTaxAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, TaxPer, CERT_KEY) "
                               "VALUES (2017, 1, 51, 10512, ?, ?, 'unit', 60, 1)"),
            {school, district});
    struct Case {
        const char* contact;
        const char* formCode;
        std::function<std::unique_ptr<screens::dialogs::ListCopyDialog>()> make;
        const char* longest;
        bool wholeInList; // false: the screen has no room for it, its tool tip shows it
    };
    const Case cases[] = {
        {"Tomas Lindqvist", "TAX", [] { return std::make_unique<screens::dialogs::frmTaxCopy>(); },
            "62010     Fenwick Elementary School District", true},
        {"Dana Whitfield", "SPEDTAXALLOC", [] { return std::make_unique<screens::dialogs::frmSelpaCopy>(); },
            "10512 Marrowmere County Office of Zerirovad     60.000000000%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.formCode);
        logOnAs(QString::fromLatin1(c.contact));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QString::fromLatin1(c.formCode), {51, 10512, 0});
        auto dialog = c.make();
        ASSERT_TRUE(dialog->Form_Load());
        ASSERT_TRUE(showActive(*dialog));
        const QList<QListWidgetItem*> longest
            = dialog->lstSchools->findItems(QString::fromLatin1(c.longest), Qt::MatchExactly);
        ASSERT_EQ(longest.size(), 1);
        EXPECT_EQ(longest[0]->toolTip().isEmpty(), c.wholeInList);
        EXPECT_EQ(tests::cutTexts(*dialog), QStringList());
        // Moved across, each entry shows whole in the other list too.
        dialog->cmdRightAll->click();
        EXPECT_EQ(tests::cutTexts(*dialog), QStringList());
        EXPECT_LE(dialog->width(), platform::ui::availableScreenWidth(dialog.get()));
        dialog->hide();
    }
}

} // namespace
