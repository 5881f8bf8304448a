/*
 * Describes a page of entry boxes once and opens or closes those boxes according to a yes or no
 * answer held in a hidden check box. The constructor closes every tagged control; later a caller
 * stores the answer with setOptYes and then runs SetLEAType, which applies openWhileAnsweredYes.
 * Closing works by tag, so a control without one is passed over by both closing loops.
 */
#include "screens/district/ATT_SD_BAOE/ctlATT_SD_BAOE_1.h"

#include "core/Utilities.h"
#include "entry/GradeCodeRule.h"
#include "screens/district/ATT_SD/BasicAidPageLines.h"

#include <QWidget>

namespace screens::district {

namespace {

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::PageDescription;

const QString Question = QStringLiteral("OptYes");
// Passed as the tag of the entry boxes, so it serves the grade-code rule and also marks them for
// hasTag.
const QString EveryGrade = QStringLiteral("K;O;T;3;4;5;6;7;8;9;A;B;C");

bool hasTag(const QWidget* control)
{
    // A control without the property yields an empty string and so counts as untagged.
    return !control->property("tag").toString().isEmpty();
}

bool answeredYes(const FieldGridControl& page)
{
    // Any value other than exactly 1 counts as no.
    return page.value(Question) == 1.0;
}

// The grade-code rule, then the answer: unticked closes every tagged control,
// ticked opens the question box itself.
void openWhileAnsweredYes(FieldGridControl& page, const core::clsGlobalParam& GParam)
{
    const entry::ControlCollection controls = page.Controls();
    // This must run first: a no then closes whatever the grade rule opened, while a yes leaves its
    // decisions standing.
    entry::applyGradeCodeRule(controls, GParam);
    if (answeredYes(page)) {
        core::Utilities::EnableControl(page.control(Question));
        return;
    }
    for (QWidget* control : controls) {
        if (control && hasTag(control))
            core::Utilities::DisableControl(control);
    }
}

PageDescription makeDescription()
{
    PageDescription page;
    page.moduleName = QStringLiteral("ctlATT_SD_BAOE_1");
    page.frame.canvasSize = {13155, 7215};
    page.frame.endSentinelTabIndex = 57;
    page.propertyNamesInCapitals = false;
    page.enablingRule = &openWhileAnsweredYes;

    // The question box comes before every field box.
    FieldDescription question;
    question.name = Question;
    question.kind = entry::FieldKind::CheckBox;
    question.rect = {4575, 720, 200, 200};
    question.tabStop = false;
    page.fields.push_back(question);

    page.labels = entry::ResidencePage::headingLabels(120, 1001, 1002);
    addBasicAidLines(page, {.headingTop = 1200, .sectionAShift = 240, .otherHeadingTop = 5040,
                               .otherBoxTops = {5340, 6000, 6600}, .otherCaptionTops = {5340, 6060, 6630},
                               .entryTag = EveryGrade});
    return page;
}

} // namespace

const PageDescription& ctlATT_SD_BAOE_1::pageDescription()
{
    // One description is built on first use and shared by all pages of this class.
    static const PageDescription description = makeDescription();
    return description;
}

ctlATT_SD_BAOE_1::ctlATT_SD_BAOE_1(QWidget* parent)
    : ResidencePage(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_SD_BAOE_1"));
    // The user answers in the question Add New asks; the box only keeps the answer.
    QWidget* question = control(Question);
    question->setToolTip(
        QStringLiteral("Is the ADA reported below for pupils enrolled in your district for at least two years?"));
    question->setVisible(false);
    // No answer has been given yet, so the boxes start closed.
    DisableControls();
}

QString ctlATT_SD_BAOE_1::OptYes() const
{
    return answeredYes(*this) ? QStringLiteral("1") : QStringLiteral("0");
}

void ctlATT_SD_BAOE_1::setOptYes(const QString& newOptYes)
{
    bool number = false;
    // Spaces around the digit are accepted, so " 1 " sets yes; empty text, "yes" or "2" changes
    // nothing. The other boxes are not reopened here, which is why the caller runs SetLEAType
    // afterwards.
    const int answer = newOptYes.trimmed().toInt(&number);
    if (number && (answer == 0 || answer == 1))
        setValue(Question, answer);
}

void ctlATT_SD_BAOE_1::EnableDisableYesNo(bool blnEnableTrueOrFalse)
{
    control(Question)->setEnabled(blnEnableTrueOrFalse);
}

void ctlATT_SD_BAOE_1::DisableControls()
{
    // Closes without looking at the answer, which stays as stored.
    for (QWidget* control : Controls()) {
        if (control && hasTag(control))
            core::Utilities::DisableControl(control);
    }
}

} // namespace screens::district
