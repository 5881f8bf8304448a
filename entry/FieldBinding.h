#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace platform::db {
class Recordset;
}

namespace entry {

// The controls of one entry page, in the page's own order: what a page frame
// hands to the field binding (its Controls property).
using ControlCollection = QList<QWidget*>;

// Every widget on a page, children before grandchildren in the page's child
// order: the collection of a page built from plain widgets.
ControlCollection controlsOf(const QWidget& page);

} // namespace entry

namespace entry::modCOE {

// The field binding between a page's boxes and the current row of a
// recordset, by name. A control takes part when its object name begins with
// "txt" and not with "txtDUMMY" (both compared with case); the rest of the
// name is its column. Its Tag (the property "tag": GTMaskNum and GTMaskText
// declare it, other controls carry it as a dynamic property), compared with
// case, chooses the kind:
//   "chk"      a QCheckBox; the column holds 1 checked, 0 otherwise;
//   "EXPLAIN"  a GTMaskText with a free-text explanation;
//   "Z"        a text box (GTMaskText, QLineEdit or QPlainTextEdit), a date box
//              when the column's name contains "DATE" (in any case): its text,
//              "__/__/____" when no date is given; nothing stored (Null)
//              shows as an empty text box;
//   "cbo"      a QComboBox; the text of its choice;
//   "I"        never copied;
//   any other  a GTMaskNum; its numeric value, never its shown text
//              ("(1,234.00)" is -1234).
// Every box is handled on its own: a failure (a column the recordset lacks, a
// value the box or the column does not take) goes to the central error
// handler (module "modCOE"); after Ignore the walk goes on with the next box.

// Copies the boxes into the current row (pending: the caller submits).
void SetValuesInRs(platform::db::Recordset& rs, const ControlCollection& controls);
// The same copy for a screen's own copy routine: a failing box is reported
// under the screen's module and procedure names instead.
void SetValuesInRs(platform::db::Recordset& rs, const ControlCollection& controls, const QString& module,
    const QString& procedure);

// Copies the current row into the boxes, or blanks them when Clear is true;
// then the recordset is not read and may be empty. The boxes report these
// writes as changes, like typing.
void SetValuesFromRs(platform::db::Recordset& rs, const ControlCollection& controls, bool Clear);

} // namespace entry::modCOE
