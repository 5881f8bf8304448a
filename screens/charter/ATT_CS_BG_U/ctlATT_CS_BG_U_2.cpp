/*
 * Joins the two Yes/No questions of the school page to its date box and to the signals its host
 * listens for. Each question is a YesNoAnswer that the page owns, and the option getters and
 * setters pass straight through to it. A setter can therefore raise the same signals as a click.
 * applyLEAType decides which controls take input, from the current line type, the report period
 * and the first-year answer.
 */
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_2.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantPageParts.h"
#include "screens/charter/ATT_CS_BG_U/YesNoAnswer.h"

#include <QRadioButton>

namespace screens::charter {

namespace {

const QString dateField = QStringLiteral("Dater");

} // namespace

ctlATT_CS_BG_U_2::ctlATT_CS_BG_U_2(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
    , m_firstYear(new YesNoAnswer(
          *this, QStringLiteral("OptionFirstYear"), QStringLiteral("Opt1_Click"), QStringLiteral("Opt2_Click")))
    , m_ceased(new YesNoAnswer(
          *this, QStringLiteral("OptionDay"), QStringLiteral("OpDayYes_Click"), QStringLiteral("OpDayNo_Click")))
{
    setObjectName(QStringLiteral("ctlATT_CS_BG_U_2"));
    closeDisplayBoxes(*this);
    // This is connected before the page's own signals. Qt runs slots in the order of connection,
    // so the date box is already opened, or closed and emptied, when the host hears OptionYes or
    // OptionNo.
    m_firstYear->opensDate(dateField);
    connect(m_firstYear, &YesNoAnswer::yesClicked, this, &ctlATT_CS_BG_U_2::OptionYes);
    connect(m_firstYear, &YesNoAnswer::noClicked, this, &ctlATT_CS_BG_U_2::OptionNo);
    connect(m_ceased, &YesNoAnswer::yesClicked, this, &ctlATT_CS_BG_U_2::OptionDayYes);
    connect(m_ceased, &YesNoAnswer::noClicked, this, &ctlATT_CS_BG_U_2::OptionDayNo);
}

// Finds a button by its object name. Callers use the result untested, so the names they pass must
// be those of existing buttons.
QRadioButton* ctlATT_CS_BG_U_2::option(const QString& name) const { return findChild<QRadioButton*>(name); }

void ctlATT_CS_BG_U_2::applyLEAType(const core::clsGlobalParam& GParam)
{
    const bool supplemental = core::gBlockGrantType == 2;
    for (QWidget* control : Controls()) {
        const QString tag = control->property("tag").toString();
        // Controls with other tags keep the state they have.
        if (tag != QLatin1String("2") && tag != QLatin1String("Z"))
            continue;
        if (supplemental)
            platform::ui::enableControl(control);
        else
            platform::ui::disableControl(control);
    }
    for (const char* name : {"Opt1", "Opt2"})
        option(QString::fromLatin1(name))->setEnabled(supplemental);
    // This must follow the loop, so that the first-year answer has the last word on the date box:
    // a No closes it even if the loop has just opened it. With neither answer, the loop's result
    // stands.
    if (supplemental) {
        if (m_firstYear->yes())
            platform::ui::enableControl(control(dateField));
        if (m_firstYear->no())
            platform::ui::disableControl(control(dateField));
    }
    // The cease-operation question takes input on a type 2 line in periods other than 3; in period
    // 3 both of its buttons are closed, though an answer already given is kept.
    const bool ceasedOpen = supplemental && GParam.ReportPeriod != 3;
    for (const char* name : {"OpDayYes", "OpDayNo"})
        option(QString::fromLatin1(name))->setEnabled(ceasedOpen);
}

void ctlATT_CS_BG_U_2::ctlATT_CS_BG_U_22_Disable() { setEnabled(false); }
void ctlATT_CS_BG_U_2::ctlATT_CS_BG_U_22_Enable() { setEnabled(true); }

bool ctlATT_CS_BG_U_2::optionYes() const { return m_firstYear->yes(); }
// Passing true for an answer not yet chosen runs its click, so the date box follows; passing false
// clears that answer without a signal.
void ctlATT_CS_BG_U_2::setOptionYes(bool newOptionYes) { m_firstYear->setYes(newOptionYes); }
bool ctlATT_CS_BG_U_2::optionNo() const { return m_firstYear->no(); }
void ctlATT_CS_BG_U_2::setOptionNo(bool newOptionNo) { m_firstYear->setNo(newOptionNo); }
bool ctlATT_CS_BG_U_2::optionDayYes() const { return m_ceased->yes(); }
void ctlATT_CS_BG_U_2::setOptionDayYes(bool newOptionDayYes) { m_ceased->setYes(newOptionDayYes); }
bool ctlATT_CS_BG_U_2::optionDayNo() const { return m_ceased->no(); }
void ctlATT_CS_BG_U_2::setOptionDayNo(bool newOptionDayNo) { m_ceased->setNo(newOptionDayNo); }

QString ctlATT_CS_BG_U_2::Dater() const { return text(dateField); }
void ctlATT_CS_BG_U_2::setDater(const QString& newDater) { setText(dateField, newDater); }

void ctlATT_CS_BG_U_2::MoveToFirstTextBox()
{
    platform::ui::GTMaskNum* first = box(QStringLiteral("ELEM_SUMMERSCHL_GRADEK12_CORE"));
    // The focus stays where it is when the box is closed or hidden.
    if (first->isEnabled() && first->isVisible())
        first->setFocus(Qt::OtherFocusReason);
}

} // namespace screens::charter
