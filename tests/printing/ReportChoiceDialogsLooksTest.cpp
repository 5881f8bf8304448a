/*
 * Shows the two report choice dialogs on screen and checks that no text in them is cut off.
 * General texts are judged by the shared helper cutTexts, buttons and group box titles by the
 * function here, which compares the width each needs with the width it has. An empty list means
 * that everything fits.
 */
#include "core/clsGlobalParam.h"
#include "printing/PrintChoiceDialogs.h"
#include "printing/calculation/frmRevReport.h"
#include "tests/printing/CertificationRunFixture.h"
#include "tests/support/TextFits.h"

#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QStyleOption>
#include <QTest>

namespace printing_test {

namespace {

using ::testing::IsEmpty;

// The buttons and group box titles of a dialog that are narrower than their text.
QStringList cutButtonTexts(const QWidget& root)
{
    // Each entry gives the widget's name, its text, and the width needed against the width it has,
    // so a failed test tells which widget to widen and by how much.
    QStringList cuts;
    const auto note = [&cuts](const QWidget& widget, const QString& text, int needed) {
        if (needed > widget.width())
            cuts << QStringLiteral("%1 \"%2\": %3 > %4").arg(widget.objectName(), text).arg(needed).arg(widget.width());
    };
    for (const QAbstractButton* button : root.findChildren<QAbstractButton*>()) {
        // Visibility is asked relative to the dialog, so a button hidden within it is left out.
        if (!button->isVisibleTo(&root))
            continue;
        if (const auto* push = qobject_cast<const QPushButton*>(button)) {
            // The text and the frame and margin the style draws around it.
            const QStyle* style = push->style();
            // The ampersand that marks a shortcut key is not drawn, so it is dropped before
            // measuring. The frame counts twice, once for each side.
            const int needed = push->fontMetrics().horizontalAdvance(QString(push->text()).remove(u'&'))
                + style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, push)
                + 2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, push);
            note(*push, push->text(), needed);
        } else {
            // For check boxes and radio buttons the size hint already includes the indicator
            // beside the text.
            note(*button, button->text(), button->sizeHint().width());
        }
    }
    for (const QGroupBox* box : root.findChildren<QGroupBox*>()) {
        if (box->isVisibleTo(&root))
            note(*box, box->title(), box->minimumSizeHint().width());
    }
    return cuts;
}

class ReportChoiceDialogsLooks : public CertificationRunFixture {};

TEST_F(ReportChoiceDialogsLooks, BothDialogsShowEveryTextWhole)
{
    app::frmMain& window = logOnAs("Dana Whitfield");
    // Gives the chooser a program to list; the assertion on the list below keeps the check from
    // passing on an empty one.
    execute("INSERT INTO OZR_MULV_FORMS (FORM_NO, FORM_DISPLAY_NAME, FORM_NAME, FORM_TITLE1) VALUES "
            "(681, 'Supplemental', 'SUPPINS', 'Supplemental')");
    core::clsGlobalParam gp = window.GParam;
    gp.LogonUserGroup = 3;
    printing::calculation::frmRevReport chooser(&window, gp, 21);
    ASSERT_GT(chooser.lstPrograms->count(), 0);
    chooser.show();
    // Widths are compared only once the window is really on screen, after its layout has been
    // applied.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chooser));
    EXPECT_THAT(tests::cutTexts(chooser), IsEmpty());
    EXPECT_THAT(cutButtonTexts(chooser), IsEmpty());
    chooser.close();

    printing::frmInfantFundingPrintChoice choice(&window);
    choice.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&choice));
    EXPECT_THAT(tests::cutTexts(choice), IsEmpty());
    EXPECT_THAT(cutButtonTexts(choice), IsEmpty());
    choice.close();
}

} // namespace

} // namespace printing_test
