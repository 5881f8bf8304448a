// The contact dialog as it is seen: in each of its modes every caption, box
// and list entry shows whole with the fonts installed here, for the longest
// values of the demo installation.
#include "app/frmNewUser.h"
#include "tests/app/MainWindowFixture.h"
#include "tests/support/TextFits.h"

#include <QLineEdit>

#include <gmock/gmock.h>

namespace {

using app::frmNewUser;
using testing::IsEmpty;

class ContactDialogLooks : public tests::MainWindowFixture {
protected:
    // The longest text of a column of the demo installation.
    QString longest(const char* column, const char* table)
    {
        // Table and column names cannot be bound as SQL parameters, so they are put into the text;
        // the callers here pass literals. Length is counted in characters, and nulls are left out.
        return scalar(QStringLiteral("SELECT %1 FROM %2 WHERE %1 IS NOT NULL ORDER BY length(%1) DESC LIMIT 1")
                          .arg(QLatin1String(column), QLatin1String(table)))
            .toString();
    }

    static void choose(QComboBox* list, int index)
    {
        // setCurrentIndex does not emit activated, which Qt sends for a user's choice, so it is
        // sent by hand.
        list->setCurrentIndex(index);
        emit list->activated(index);
    }
};

TEST_F(ContactDialogLooks, UserInformationShowsEachDemoContactWhole)
{
    auto* logon = visibleWindow<app::frmLogon>();
    ASSERT_NE(logon, nullptr);
    // The names are copied before the first logon, so the loop does not depend on this window's
    // list any more.
    QStringList contacts;
    for (int i = 0; i < logon->dcmUser->count(); ++i)
        contacts.append(logon->dcmUser->itemText(i));
    ASSERT_FALSE(contacts.isEmpty());
    for (const QString& contact : contacts) {
        SCOPED_TRACE(contact.toStdString());
        logOnAs(contact);
        // The mode is set before the shared instance is fetched and shown, as the dialog takes its
        // form from it.
        core::gContactDialogMode = QStringLiteral("Edit");
        frmNewUser& dialog = frmNewUser::sharedInstance();
        dialog.show();
        // The texts are measured once the window is exposed, when its layout has been carried out.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
        EXPECT_EQ(dialog.windowTitle(), "User Information");
        EXPECT_THAT(tests::cutTexts(dialog), IsEmpty());
        dialog.close();
        // Clears away the closed window now, so that the next contact does not meet it.
        flushDeletedWindows();
    }
}

TEST_F(ContactDialogLooks, NewUserShowsEveryListEntryAndTheLongestTypedValuesWhole)
{
    visibleWindow<app::frmLogon>()->cmdNewUser->click();
    frmNewUser* dialog = visibleWindow<frmNewUser>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
    dialog->txtContact->setText(longest("CONTACT", "CONTACTS"));
    dialog->txtPhone->setText(longest("PHONE", "CONTACTS"));
    dialog->txtFax->setText(longest("FAX", "CONTACTS"));
    dialog->txtEmail->setText(longest("EMAIL", "CONTACTS"));
    EXPECT_THAT(tests::cutTexts(*dialog), IsEmpty());
    // Every group, county and district the lists offer, each as it is chosen.
    for (int group = 0; group < dialog->cboUserGroup->count(); ++group) {
        dialog->cboUserGroup->setCurrentIndex(group);
        for (int county = 0; county < dialog->cboCounty->count(); ++county) {
            choose(dialog->cboCounty, county);
            SCOPED_TRACE((dialog->cboUserGroup->currentText() + u' ' + dialog->cboCounty->currentText()).toStdString());
            EXPECT_THAT(tests::cutTexts(*dialog), IsEmpty());
            // The district box is enabled for some groups only; where it is locked, the check
            // after the county choice covers the text it shows.
            for (int district = 0; dialog->cboSDistId->isEnabled() && district < dialog->cboSDistId->count();
                 ++district) {
                choose(dialog->cboSDistId, district);
                EXPECT_THAT(tests::cutTexts(*dialog), IsEmpty());
            }
        }
    }
}

TEST_F(ContactDialogLooks, ContactInformationShowsTheLongestNamesWhole)
{
    core::gContactDialogMode = QStringLiteral("ImportContact");
    frmNewUser dialog;
    dialog.setContactName(longest("CONTACT", "CONTACTS"));
    // Group 4 is a charter school contact, the kind whose school name is shown too, so the long
    // school name can be checked as well.
    dialog.setUserGroup(4);
    dialog.setCounty(longest("COUNTY_NAME", "KIV_LEAS"));
    dialog.setSDist(longest("SCHOOL_DISTRICT_NAME", "KIV_LEAS"));
    dialog.setSchool(longest("SCHOOL_NAME", "KIV_LEAS"));
    dialog.setPhone(longest("PHONE", "CONTACTS"));
    dialog.setFax(longest("FAX", "CONTACTS"));
    dialog.setEmail(longest("EMAIL", "CONTACTS"));
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    // Proves that the school box really holds the long name; an empty box would have no text to
    // cut.
    EXPECT_EQ(dialog.Combo3->text(), longest("SCHOOL_NAME", "KIV_LEAS"));
    EXPECT_THAT(tests::cutTexts(dialog), IsEmpty());
}

} // namespace
