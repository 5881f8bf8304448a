/*
 * Runs a block-grant page with two yes/no questions, whether the school ceased operation and
 * whether it is in its first year, and a date tied to the second. Each question is held by a
 * YesNoAnswer, whose clicks are passed on as the page's own signals and whose state the option
 * properties read and write. applyLEAType opens the date by the first-year answer and, in period
 * 3, locks the cease question, so that answer should be loaded before it runs.
 */
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"

#include "core/clsGlobalParam.h"
#include "platform/ui/ControlEnabling.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"
#include "screens/charter/ATT_CS_BG_U/YesNoAnswer.h"

#include <QRadioButton>

namespace screens::charter {

namespace {

const QString dateField = QStringLiteral("Dater");

} // namespace

// The base class gets the description first, so the controls exist by the time the answers are
// made and option() looks for a button.
ctlAttCsBgu::ctlAttCsBgu(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
    , m_ceased(new YesNoAnswer(*this, QStringLiteral("OptionDay"), QStringLiteral("OpDayYes_Click"),
          QStringLiteral("OpDayNo_Click")))
    , m_firstYear(new YesNoAnswer(*this, QStringLiteral("OptionFirstYear"), QStringLiteral("OptFirstYearYes_Click"),
          QStringLiteral("OptFirstYearNo_Click")))
{
    setObjectName(QStringLiteral("ctlAttCsBgu"));
    closeDisplayBoxes(*this);
    // A second Yes button that only applyLEAType brings into view; it starts hidden and is not
    // enabled here, so it cannot be clicked.
    QRadioButton* annualYes = option(QStringLiteral("OptYesforAnnual"));
    annualYes->setEnabled(false);
    annualYes->setVisible(false);

    m_firstYear->opensDate(dateField);
    connect(m_firstYear, &YesNoAnswer::yesClicked, this, &ctlAttCsBgu::OptionFirstYearYes);
    connect(m_firstYear, &YesNoAnswer::noClicked, this, &ctlAttCsBgu::OptionFirstYearNo);
    connect(m_ceased, &YesNoAnswer::yesClicked, this, &ctlAttCsBgu::OptionDayYes);
    connect(m_ceased, &YesNoAnswer::noClicked, this, &ctlAttCsBgu::OptionDayNo);

    // Line A-1, the date box and line A-9 (the first High School box, reached
    // from the bottom of the Elementary column) show the top of the page.
    for (const char* field : {"Kinder1", "Dater", "G9to121"})
        scrollToTopOnFocus(*this, QString::fromLatin1(field));
}

QRadioButton* ctlAttCsBgu::option(const QString& name) const { return findChild<QRadioButton*>(name); }

void ctlAttCsBgu::applyLEAType(const core::clsGlobalParam& GParam)
{
    QWidget* date = control(dateField);
    // The date can be filled only with a first-year Yes; with No or no answer it is closed.
    if (m_firstYear->yes())
        EnableControl(date);
    else
        platform::ui::disableControl(date);
    // In period 3 the cease question is for reading only: both buttons are closed, and the
    // disabled annual button takes the place of Yes.
    if (GParam.ReportPeriod == 3) {
        QRadioButton* yes = option(QStringLiteral("OpDayYes"));
        QRadioButton* annualYes = option(QStringLiteral("OptYesforAnnual"));
        yes->setEnabled(false);
        option(QStringLiteral("OpDayNo"))->setEnabled(false);
        // Copies the place of the Yes button before that one is hidden, so a change to its
        // position in the layout carries over.
        annualYes->setGeometry(yes->geometry());
        yes->setVisible(false);
        annualYes->setVisible(true);
    }
}

void ctlAttCsBgu::EnableControl(QWidget* ctl) { platform::ui::enableControl(ctl); }

void ctlAttCsBgu::ctlAttCsBgu1_Enable() { setEnabled(true); }
void ctlAttCsBgu::ctlAttCsBgu1_Disable() { setEnabled(false); }

// A named way to the one box "G1to31", for callers that should not depend on its field name.
double ctlAttCsBgu::Grades1to3Elementary() const { return value(QStringLiteral("G1to31")); }
void ctlAttCsBgu::setGrades1to3Elementary(double newGrades1to3Elementary)
{
    setValue(QStringLiteral("G1to31"), newGrades1to3Elementary);
}

QString ctlAttCsBgu::Dater() const { return text(dateField); }
void ctlAttCsBgu::setDater(const QString& newDater) { setText(dateField, newDater); }

bool ctlAttCsBgu::optionDayYes() const { return m_ceased->yes(); }
// The setters hand the value to the answer object and keep no copy, so the getters report what the
// answer holds at that moment.
void ctlAttCsBgu::setOptionDayYes(bool newOptionDayYes) { m_ceased->setYes(newOptionDayYes); }
bool ctlAttCsBgu::optionDayNo() const { return m_ceased->no(); }
void ctlAttCsBgu::setOptionDayNo(bool newOptionDayNo) { m_ceased->setNo(newOptionDayNo); }
bool ctlAttCsBgu::optionFirstYearYes() const { return m_firstYear->yes(); }
void ctlAttCsBgu::setOptionFirstYearYes(bool newOptionFirstYearYes) { m_firstYear->setYes(newOptionFirstYearYes); }
bool ctlAttCsBgu::optionFirstYearNo() const { return m_firstYear->no(); }
void ctlAttCsBgu::setOptionFirstYearNo(bool newOptionFirstYearNo) { m_firstYear->setNo(newOptionFirstYearNo); }

} // namespace screens::charter
