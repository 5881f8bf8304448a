/*
 * Copies values between the widgets of a page and the current row of a recordset, in both
 * directions. Each widget says by itself how it is bound: its object name gives the column and its
 * "tag" property the kind of box, so no table of fields is kept here. Saving, loading and blanking
 * walk the same collection of widgets, work out each binding again and then choose the conversion
 * by its kind. Saving only sets column values on the recordset; calling update or writing to the
 * database is left to the caller. Each box runs under its own error trap.
 */
#include "entry/FieldBinding.h"

#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <QWidget>

#include <optional>

namespace entry {

// The search goes through nested containers too, so labels and frames are in the result;
// boundBoxOf sorts them out by name. The pointers stay owned by the page and must not be used
// after it is destroyed.
ControlCollection controlsOf(const QWidget& page) { return page.findChildren<QWidget*>(); }

} // namespace entry

namespace entry::modCOE {

namespace {

using platform::Value;
using platform::ui::GTMaskNum;
using platform::ui::GTMaskText;

const QString Module = QStringLiteral("modCOE");
const QString EmptyDate = QString::fromLatin1(GTMaskText::emptyDate);
const QString OldEmptyDate = QStringLiteral("  /  /    ");

enum class BoxKind { CheckBox, Explanation, PlainText, Date, List, NotCopied, Number };

struct BoundBox {
    QWidget* control;
    QString column;
    BoxKind kind;
};

// Example: "txtSTART_DATE" with tag "Z" is bound to column START_DATE as a Date, while "txtTOTAL"
// without a tag is bound to TOTAL as a Number. The "txt" prefix is case-sensitive; the search for
// DATE is not, and it matches anywhere in the column name.
std::optional<BoundBox> boundBoxOf(QWidget* control)
{
    const QString name = control->objectName();
    if (!name.startsWith(QLatin1String("txt")) || name.startsWith(QLatin1String("txtDUMMY")))
        return std::nullopt;
    const QString column = name.mid(3);
    const QString tag = control->property("tag").toString();
    // A missing or unknown tag leaves Number, and such a box must then be a GTMaskNum or its step
    // ends in a type mismatch error.
    BoxKind kind = BoxKind::Number;
    if (tag == QLatin1String("chk"))
        kind = BoxKind::CheckBox;
    else if (tag == QLatin1String("EXPLAIN"))
        kind = BoxKind::Explanation;
    else if (tag == QLatin1String("Z"))
        kind = column.toUpper().contains(QLatin1String("DATE")) ? BoxKind::Date : BoxKind::PlainText;
    else if (tag == QLatin1String("cbo"))
        kind = BoxKind::List;
    else if (tag == QLatin1String("I"))
        kind = BoxKind::NotCopied;
    return BoundBox{control, column, kind};
}

// Marked noreturn so that textOf may end with this call and still need no return value.
[[noreturn]] void wrongControl(const BoundBox& box, const char* expected)
{
    throw platform::errors::AppError(13,
        QStringLiteral("Type mismatch: %1 is not %2").arg(box.control->objectName(), QString::fromLatin1(expected)));
}

template <typename Control>
Control* controlAs(const BoundBox& box, const char* expected)
{
    auto* control = qobject_cast<Control*>(box.control);
    if (!control)
        wrongControl(box, expected);
    return control;
}

QString textOf(const BoundBox& box)
{
    // The masked box is tried before QLineEdit, so that its own text() is the one called.
    if (auto* masked = qobject_cast<GTMaskText*>(box.control))
        return masked->text();
    if (auto* line = qobject_cast<QLineEdit*>(box.control))
        return line->text();
    if (auto* plain = qobject_cast<QPlainTextEdit*>(box.control))
        return plain->toPlainText();
    if (auto* list = qobject_cast<QComboBox*>(box.control))
        return list->currentText();
    wrongControl(box, "a text box");
}

void setTextOf(const BoundBox& box, const QString& text)
{
    if (auto* masked = qobject_cast<GTMaskText*>(box.control)) {
        masked->setText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(box.control)) {
        line->setText(text);
    } else if (auto* plain = qobject_cast<QPlainTextEdit*>(box.control)) {
        // Filled by the screen, not typed: the page reports no edit.
        const QSignalBlocker quiet(plain);
        plain->setPlainText(text);
    } else if (auto* list = qobject_cast<QComboBox*>(box.control)) {
        // The entry of that text; an editable list shows a text it does not hold.
        const int index = list->findText(text, Qt::MatchFixedString);
        // The whole text must match, but upper and lower case count as equal: "abc" selects the
        // entry "ABC". A text not found gives -1, which leaves the list without a selection.
        list->setCurrentIndex(index);
        if (index < 0 && list->isEditable())
            list->setEditText(text);
    } else {
        wrongControl(box, "a text box");
    }
}

// Text with its leading blanks removed; trailing blanks stay.
QString withoutLeadingBlanks(const QString& text)
{
    // Only the space character counts; a leading tab or line break stays.
    qsizetype first = 0;
    while (first < text.size() && text.at(first) == u' ')
        ++first;
    return text.mid(first);
}

// A stored date shown in a date box: a date value as MM/DD/YYYY, a text as it is.
QString dateBoxText(const Value& value)
{
    if (value.type() == Value::Type::Date)
        return value.toDateTime().toString(QStringLiteral("MM/dd/yyyy"));
    return value.toString().trimmed();
}

void saveBox(platform::db::Recordset& rs, const BoundBox& box)
{
    switch (box.kind) {
    case BoxKind::NotCopied:
        return;
    case BoxKind::CheckBox:
        // Only a fully checked box stores 1; a partially checked one stores 0 like an unchecked
        // one.
        rs.setValue(box.column, controlAs<QCheckBox>(box, "a check box")->checkState() == Qt::Checked ? 1 : 0);
        return;
    case BoxKind::Explanation: {
        // The masked text box gives no text (Null) when it is empty; the
        // column then holds a single blank.
        const QString text = textOf(box);
        rs.setValue(box.column, text.isEmpty() ? QStringLiteral(" ") : withoutLeadingBlanks(text));
        return;
    }
    case BoxKind::PlainText:
    case BoxKind::Date:
    case BoxKind::List:
        rs.setValue(box.column, textOf(box));
        return;
    case BoxKind::Number:
        rs.setValue(box.column, controlAs<GTMaskNum>(box, "a number box")->value());
        return;
    }
}

void blankBox(const BoundBox& box)
{
    switch (box.kind) {
    case BoxKind::NotCopied:
        return;
    case BoxKind::CheckBox:
        controlAs<QCheckBox>(box, "a check box")->setCheckState(Qt::Unchecked);
        return;
    case BoxKind::Date:
        setTextOf(box, EmptyDate);
        return;
    case BoxKind::Explanation:
    case BoxKind::PlainText:
        setTextOf(box, QString());
        return;
    case BoxKind::List:
        // No entry is selected here, whereas loadBox looks for the entry "0" when the column is
        // Null, so a cleared list and one loaded from Null can look different.
        controlAs<QComboBox>(box, "a list")->setCurrentIndex(-1);
        return;
    case BoxKind::Number:
        controlAs<GTMaskNum>(box, "a number box")->setValue(0.0);
        return;
    }
}

void loadBox(platform::db::Recordset& rs, const BoundBox& box)
{
    // Leaves before the column is read, so a box of this kind may name a column the recordset does
    // not have.
    if (box.kind == BoxKind::NotCopied)
        return;
    const Value value = rs.value(box.column);
    // Dates and explanations are settled before the general test for Null: a date has several
    // stored forms that mean empty, and an explanation is shown untrimmed.
    if (box.kind == BoxKind::Date) {
        const QString text = value.toString();
        setTextOf(box, value.isEmptyOrNull() || text.isEmpty() || text == OldEmptyDate ? EmptyDate : dateBoxText(value));
        return;
    }
    if (box.kind == BoxKind::Explanation) {
        setTextOf(box, value.toString());
        return;
    }
    if (value.isEmptyOrNull()) {
        // Nothing stored shows as nothing: a text box never shows (and a
        // later save never stores) a text the user did not type.
        if (box.kind == BoxKind::CheckBox)
            controlAs<QCheckBox>(box, "a check box")->setCheckState(Qt::Unchecked);
        else if (box.kind == BoxKind::Number)
            controlAs<GTMaskNum>(box, "a number box")->setValue(0.0);
        else if (box.kind == BoxKind::List)
            setTextOf(box, QStringLiteral("0"));
        else
            setTextOf(box, QString());
        return;
    }
    switch (box.kind) {
    case BoxKind::PlainText:
    case BoxKind::List:
        // Blanks at both ends are dropped for display, and a later save copies the text from the
        // box, not the stored one.
        setTextOf(box, value.toString().trimmed());
        return;
    case BoxKind::CheckBox: {
        // The comparison may give no result, which is not equal to 0, so a value that cannot be
        // compared with 1 shows as unchecked, as do 0 and 2.
        const std::optional<int> order = Value::compare(value, Value(1));
        controlAs<QCheckBox>(box, "a check box")->setCheckState(order == 0 ? Qt::Checked : Qt::Unchecked);
        return;
    }
    case BoxKind::Number: {
        auto* number = controlAs<GTMaskNum>(box, "a number box");
        // Tested before the box is touched, so a value that is not numeric leaves the number shown
        // before in place.
        if (!value.isNumeric())
            throw platform::errors::AppError(13,
                QStringLiteral("Type mismatch: %1 holds \"%2\", not a number").arg(box.column, value.toString()));
        number->setValue(value.toDouble());
        return;
    }
    default:
        return;
    }
}

template <typename Action>
void forEachBoundBox(const ControlCollection& controls, const QString& module, const QString& procedure, Action action)
{
    for (QWidget* control : controls) {
        if (!control)
            continue;
        const std::optional<BoundBox> box = boundBoxOf(control);
        // One trap for each box, its answer unused: once the trap returns from a failing box, the
        // loop goes on with the next.
        if (box)
            platform::errors::trap(module, procedure, [&] { action(*box); });
    }
}

} // namespace

void SetValuesInRs(platform::db::Recordset& rs, const ControlCollection& controls)
{
    SetValuesInRs(rs, controls, Module, QStringLiteral("SetValuesInRs"));
}

// For callers that want errors reported under their own module and procedure names.
void SetValuesInRs(platform::db::Recordset& rs, const ControlCollection& controls, const QString& module,
    const QString& procedure)
{
    forEachBoundBox(controls, module, procedure, [&](const BoundBox& box) { saveBox(rs, box); });
}

// With Clear set the recordset is neither read nor changed, so it needs no current row; otherwise
// the caller must have placed it on the row to show.
void SetValuesFromRs(platform::db::Recordset& rs, const ControlCollection& controls, bool Clear)
{
    forEachBoundBox(controls, Module, QStringLiteral("SetValuesFromRs"), [&](const BoundBox& box) {
        if (Clear)
            blankBox(box);
        else
            loadBox(rs, box);
    });
}

} // namespace entry::modCOE
