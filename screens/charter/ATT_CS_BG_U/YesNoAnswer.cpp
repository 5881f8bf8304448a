/*
 * Turns the number in an option group's value box into Yes and No signals. The box holds 1 for
 * Yes, 2 for No and 0 for no answer, and it is the only place the answer is kept. User clicks and
 * writes by code both arrive through its changed signal, and m_byCode tells them apart while a
 * write runs.
 */
#include "screens/charter/ATT_CS_BG_U/YesNoAnswer.h"

#include "entry/FieldGridControl.h"
#include "platform/errors/Trap.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

namespace screens::charter {

entry::FieldDescription YesNoAnswer::group(const QString& field, const QString& valueName, int tabIndex, QRect rect,
    const QString& yesName, QRect yesRect, const QString& noName, QRect noRect)
{
    entry::FieldDescription answer;
    answer.name = field;
    answer.controlName = valueName;
    answer.kind = entry::FieldKind::OptionGroup;
    answer.tabIndex = tabIndex;
    answer.rect = rect;
    answer.hasProperty = false;
    answer.options = {{yesName, QStringLiteral("Yes"), yesValue, yesRect}, {noName, QStringLiteral("No"), noValue, noRect}};
    return answer;
}

YesNoAnswer::YesNoAnswer(
    entry::FieldGridControl& page, const QString& field, const QString& yesClick, const QString& noClick)
    : QObject(&page)
    , m_page(page)
    , m_value(static_cast<platform::ui::GTMaskNum*>(page.control(field)))
{
    // Clearing the answer to 0 matches neither branch, so it raises no click.
    connect(m_value, &platform::ui::GTMaskNum::changed, this, [this, yesClick, noClick] {
        const QString module = m_page.description().moduleName;
        if (yes())
            platform::errors::guardSlot(module, yesClick, [this] { emit yesClicked(); });
        else if (no())
            platform::errors::guardSlot(module, noClick, [this] { emit noClicked(); });
    });
}

bool YesNoAnswer::yes() const { return m_value->value() == yesValue; }
bool YesNoAnswer::no() const { return m_value->value() == noValue; }
void YesNoAnswer::setYes(bool chosen) { choose(yesValue, chosen); }
void YesNoAnswer::setNo(bool chosen) { choose(noValue, chosen); }

void YesNoAnswer::choose(double answer, bool chosen)
{
    const bool wasChosen = m_value->value() == answer;
    // Writing the state already held does nothing, so a click is not repeated. With No chosen,
    // setYes(false) also stops here and leaves No in place.
    if (chosen == wasChosen)
        return;
    // The earlier flag is restored rather than set to false, so a write made inside a click
    // handler does not end the outer write's by-code state.
    const bool outer = m_byCode;
    m_byCode = true;
    m_value->setValue(chosen ? answer : 0.0);
    m_byCode = outer;
}

void YesNoAnswer::opensDate(const QString& dateField)
{
    QWidget* date = m_page.control(dateField);
    connect(this, &YesNoAnswer::yesClicked, this, [date] { platform::ui::enableControl(date); });
    connect(this, &YesNoAnswer::noClicked, this, [this, date, dateField] {
        platform::ui::disableControl(date);
        const QString empty = QString::fromLatin1(platform::ui::GTMaskText::emptyDate);
        // A write by code empties the date through the page, while a user's click empties the box
        // itself, so the change counts as the user's edit.
        if (m_byCode)
            m_page.setText(dateField, empty);
        else
            static_cast<platform::ui::GTMaskText*>(date)->setText(empty);
    });
}

} // namespace screens::charter
