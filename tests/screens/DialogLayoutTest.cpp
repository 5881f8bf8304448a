/*
 * Opens each dialog in the states that give its longest captions and checks that no text shown is
 * cut off. Each test fills the globals that choose the dialog's form, then constructs the dialog
 * and hands it to one shared check. That check shows the dialog, lets it take its natural size,
 * measures labels, buttons and list entries against their controls, and saves a picture. The
 * globals are set before the constructor runs, because the dialog is measured as it stands after
 * construction.
 */
#include "screens/dialogs/frmAddSchool.h"
#include "screens/dialogs/frmNewRec.h"
#include "screens/dialogs/frmNewRecNpsNpaLci.h"

#include "core/Globals.h"
#include "tests/app/LookupFixture.h"
#include "tests/screens/DialogTestSupport.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>

namespace {

// Every caption a dialog shows fits its control, and every entry of a list
// fits the list, in the longest texts the dialogs give. A picture of each
// dialog goes to the build folder (screenshots/) for review.
class DialogLayout : public tests::LookupFixture {
protected:
    static void expectTextsFit(QWidget& dialog, const QString& name)
    {
        // Names the dialog in each failure below, since one test may send several dialogs through
        // this check.
        SCOPED_TRACE(name.toStdString());
        // The dialog has to be shown first: until its window is shown, isVisible() is false for
        // the children and the loops below would skip them all.
        dialog.show();
        dialog.adjustSize();
        for (const QLabel* label : dialog.findChildren<QLabel*>()) {
            if (label->isVisible() && !label->text().isEmpty()) {
                // contentsRect() leaves out the label's frame and margins. The text is measured as
                // a single line, so a caption that wraps would still need its whole length in
                // width.
                EXPECT_GE(label->contentsRect().width(), label->fontMetrics().horizontalAdvance(label->text()))
                    << label->text().toStdString();
            }
        }
        for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
            if (button->isVisible()) {
                // A button's size hint counts its text together with the margins of the style, so
                // it is a stricter measure than the text alone.
                EXPECT_GE(button->width(), button->sizeHint().width()) << button->text().toStdString();
            }
        }
        for (const QComboBox* list : dialog.findChildren<QComboBox*>()) {
            if (!list->isVisible())
                continue;
            for (const QString& entry : tests::entriesOf(list)) {
                // The text area leaves room for the frame and the arrow.
                EXPECT_GE(list->width() - 40, list->fontMetrics().horizontalAdvance(entry)) << entry.toStdString();
            }
        }
        const QString folder = QStringLiteral(VENTRASOL_BINARY_DIR "/screenshots");
        // A failed ASSERT leaves only this helper; a calling loop still goes on to its next
        // dialog.
        ASSERT_TRUE(QDir().mkpath(folder));
        EXPECT_TRUE(dialog.grab().save(folder + u'/' + name + QStringLiteral(".png")));
    }

    platform::ui::ScriptedPrompter prompter;
};

TEST_F(DialogLayout, NewRecordDialogInItsLongestCaptions)
{
    // Each row gives all four settings, zeros and empty text included, so that nothing from the
    // row before stays behind in the globals.
    const struct {
        const char* name;
        qint32 form;
        qint16 tab;
        qint16 direction;
        const char* districtType;
    } cases[] = {
        {"frmNewRec-residence", 519, 0, 0, ""},
        {"frmNewRec-transfer-in", 102, 2, 1, ""},
        {"frmNewRec-transfer-out", 102, 2, 2, ""},
        {"frmNewRec-block-grant", 45, 0, 0, "UNIFIED"},
        {"frmNewRec-tax", 29, 0, 0, ""},
        {"frmNewRec-small-high-school", 96, 0, 0, ""},
    };
    core::gGlobalParam.CountyName = "Marrowmere";
    core::gGlobalParam.DistrictName = "Alder Creek Elementary School District";
    for (const auto& c : cases) {
        core::gGlobalParam.FormNo = c.form;
        core::gInfantFundingTab = c.tab;
        core::gInfantTransferType = c.direction;
        core::gGlobalParam.DistrictType = c.districtType;
        screens::dialogs::frmNewRec dialog;
        // Selects the last county of the list. For an empty list the index would be -1, which Qt
        // takes as no selection.
        dialog.dcoRES_COUNTY_ID->setCurrentIndex(dialog.dcoRES_COUNTY_ID->count() - 1);
        expectTextsFit(dialog, c.name);
    }
}

TEST_F(DialogLayout, ProviderDialogWithBothPanels)
{
    for (const qint32 form : {100, 101}) {
        core::gGlobalParam.FormNo = form;
        screens::dialogs::frmNewRecNpsNpaLci dialog;
        // The form number goes into the picture's name, as in frmNewRecNpsNpaLci-100, so the
        // second picture does not overwrite the first.
        expectTextsFit(dialog, QStringLiteral("frmNewRecNpsNpaLci-%1").arg(form));
    }
}

TEST_F(DialogLayout, AddSchoolDialog)
{
    screens::dialogs::frmAddSchool dialog;
    expectTextsFit(dialog, QStringLiteral("frmAddSchool"));
}

} // namespace
