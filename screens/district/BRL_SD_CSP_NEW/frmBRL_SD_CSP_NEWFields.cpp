// The class size penalty screen's value boxes: keystrokes, Enter order, focus,
// the edit state of the grades K-3 bar and the checks before a line is saved.

#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"

#include "core/AppTitle.h"
#include "core/Utilities.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QToolButton>

namespace screens::district {

namespace {

// Reacts to keystrokes and focus changes in the value boxes and checks a kindergarten or grades
// 1-3 line before it is saved. A key press marks the data as changed and locks the controls that
// would leave the row, then intLastKey carries the key to boxLostFocus, which uses it to tell
// Enter from other ways of leaving a box. boxGotFocus clears it again. AskSaveGradesKto3 validates
// first and only then runs cmdSave_Click.
constexpr int EnterKey = 13;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }

bool refuse(const QString& text)
{
    platform::ui::prompter().message(appTitle(), text);
    return false;
}

} // namespace

// The boxes form a ring: size, number of classes, fraction, then size again, with the fraction
// skipped for the full period. Null means Enter leads nowhere, as when no period is chosen, so
// callers must test for it.
platform::ui::GTMaskNum* frmBRL_SD_CSP_NEW::enterTarget(const platform::ui::GTMaskNum* box) const
{
    if (box == txtAVG_CLASS_ENROLL_SIZE)
        return txt_NO_CLASSES_SIZE;
    if (box == txt_NO_CLASSES_SIZE) {
        if (cboFullPeriod->currentText() == LessThanFull)
            return txt_FRACTION;
        if (cboFullPeriod->currentText() == FullPeriod)
            return txtAVG_CLASS_ENROLL_SIZE;
        return nullptr;
    }
    if (box == txt_FRACTION)
        return txtAVG_CLASS_ENROLL_SIZE;
    if (box == txt_NO_PUPILS_ENROLL)
        return txt_NO_FULLTIME_TEACHERS;
    if (box == txt_NO_FULLTIME_TEACHERS)
        return txt_NO_PUPILS_ENROLL;
    return nullptr;
}

void frmBRL_SD_CSP_NEW::kto3KeyPress(platform::ui::GTMaskNum* box, int keyAscii)
{
    bDataChanged = true;
    SetEditMode();
    // Stored before the focus moves, because boxLostFocus decides by this value.
    intLastKey = keyAscii;
    if (keyAscii == EnterKey) {
        if (platform::ui::GTMaskNum* target = enterTarget(box))
            target->setFocus(Qt::TabFocusReason);
    }
}

void frmBRL_SD_CSP_NEW::grades4to8KeyPress(platform::ui::GTMaskNum* box, int keyAscii)
{
    bDataChanged = true;
    DisableTabOptions();
    setTabSwitchEnabled(false);
    cmdDelete2->setEnabled(false);
    cmdCancel2->setEnabled(true);
    setEditMenusEnabled(false);
    intLastKey = keyAscii;
    if (keyAscii == EnterKey) {
        if (platform::ui::GTMaskNum* target = enterTarget(box))
            target->setFocus(Qt::TabFocusReason);
    }
}

void frmBRL_SD_CSP_NEW::boxLostFocus(platform::ui::GTMaskNum* box)
{
    // After any other last key the focus stays where the user sent it.
    if (intLastKey != EnterKey)
        return;
    // The box that Enter leads to, unless the focus is already going there.
    platform::ui::GTMaskNum* target = enterTarget(box);
    if (target && !target->hasFocus() && target->isEnabled() && target->isVisible())
        target->setFocus(Qt::TabFocusReason);
}

void frmBRL_SD_CSP_NEW::boxGotFocus(platform::ui::GTMaskNum* box)
{
    // Without this reset, an Enter pressed in the previous box would still count when this one is
    // left by mouse.
    intLastKey = 0;
    box->selectAll();
}

void frmBRL_SD_CSP_NEW::SetEditMode()
{
    cmdSave->setEnabled(true);
    mnuFile_Save->setEnabled(true);
    cmdCancel->setEnabled(true);
    DisableTabOptions();
    setTabSwitchEnabled(false);
    cmdAddNew->setEnabled(false);
    cmdDelete->setEnabled(false);
    // The two lists choose the rows LoadGradeRows fetches, so a new choice now would replace the
    // values being typed.
    cboFullPeriod->setEnabled(false);
    cboGrade->setEnabled(false);
    setEditMenusEnabled(false);
    EnableNavigation(false);
    EnableSearch(false);
}

void frmBRL_SD_CSP_NEW::ClearKto3Fields()
{
    txtAVG_CLASS_ENROLL_SIZE->setValue(0);
    txt_NO_CLASSES_SIZE->setValue(0);
    // The full period always counts as 1; otherwise the 0 fails validation until a real fraction
    // is entered.
    txt_FRACTION->setValue(cboFullPeriod->currentText() == FullPeriod ? 1 : 0);
}

bool frmBRL_SD_CSP_NEW::ValidateGradesKto3()
{
    if (txtAVG_CLASS_ENROLL_SIZE->value() == 0 || txt_NO_CLASSES_SIZE->value() == 0)
        return refuse(QStringLiteral("Invalid data. Cannot save"));
    if (txtAVG_CLASS_ENROLL_SIZE->valueText().size() > 2)
        return refuse(QStringLiteral("Average Class Enrollment Size cannot have more than two digits"));
    if (txt_NO_CLASSES_SIZE->valueText().size() > 4)
        return refuse(QStringLiteral("Number of Classes of this Size cannot have more than four digits"));
    if (cboFullPeriod->currentText() == LessThanFull) {
        const double fraction = txt_FRACTION->value();
        // Both ends are excluded: 0.5 passes, 0 and 1 are refused.
        if (!(fraction > 0) || !(fraction < 1)) {
            return refuse(QStringLiteral("Fraction of period in session for less than full second period should be "
                                         "greater than 0 and less than 1"));
        }
    }
    return true;
}

// True means the caller may go on, which includes the answer No with nothing saved. False means
// the line was refused or the save did not complete.
bool frmBRL_SD_CSP_NEW::AskSaveGradesKto3()
{
    setEnabled(true);
    core::Utilities::Time_Process();
    if (platform::ui::prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
            QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question)
        != platform::ui::Answer::Yes)
        return true;
    if (!ValidateGradesKto3())
        return false;
    cmdSave_Click();
    return bKto3Saved;
}

} // namespace screens::district
