/*
 * Runs a page's boxes and a one-row table against SetValuesInRs and SetValuesFromRs, which copy in
 * opposite directions between controls and a recordset. A box finds its column by its object name
 * without the leading "txt", so "txtAmount" belongs to Amount, while its tag and mask mode change
 * how the value is treated. Tests set boxes or the stored row, go through save() or load(), and
 * compare with stored() or shown(). The fixture's box pointers are null until SetUp() has run.
 */
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QWidget>

#include <gtest/gtest.h>

using entry::modCOE::SetValuesFromRs;
using entry::modCOE::SetValuesInRs;
using platform::Value;
using platform::ui::GTMaskNum;
using platform::ui::GTMaskText;

namespace {

// A small entry page with one box of every kind, the two focus sentinels and
// controls that must never take part, over a table with one row.
class FieldBinding : public entry_test::EntryTestDatabase {
protected:
    // The row starts with nothing but ID and Locked filled, so a value found elsewhere was put
    // there by the test. Locked holds 5 while tests set its box to 8, which makes a copy in either
    // direction visible.
    QString schema() const override
    {
        return QStringLiteral(
            "CREATE TABLE Page (ID INTEGER PRIMARY KEY, Amount DOUBLE, Total DOUBLE, Flag INTEGER,"
            " Explanation TEXT COLLATE NOCASE, Note TEXT COLLATE NOCASE, StartDate TEXT COLLATE NOCASE,"
            " Choice TEXT COLLATE NOCASE, Locked DOUBLE, dummyLower DOUBLE);"
            "INSERT INTO Page (ID, Locked) VALUES (1, 5);");
    }

    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        amount = box<GTMaskNum>("txtAmount");
        // The "disabled" tag does not keep a box out: Total is expected to be saved and loaded
        // like Amount.
        total = box<GTMaskNum>("txtTotal", "disabled");
        flag = box<QCheckBox>("txtFlag", "chk");
        // The "EXPLAIN" tag matters on load: a stored "  keep  " shows unchanged here, while the
        // "Z" box for Note shows "  Oak  " as "Oak".
        explanation = box<GTMaskText>("txtExplanation", "EXPLAIN");
        note = box<GTMaskText>("txtNote", "Z");
        startDate = box<GTMaskText>("txtStartDate", "Z");
        // Note and StartDate share the tag "Z", so the mask mode is what makes a NULL show as
        // "__/__/____" here and as an empty text in the note box.
        startDate->setMaskMode(GTMaskText::MaskMode::Date);
        choice = box<QComboBox>("txtChoice", "cbo");
        // The list must be filled before a test selects by text, because a combo box that is not
        // editable ignores a text it does not hold. Index 0 is "Yes" and index 1 is "No".
        choice->addItems({"Yes", "No"});
        locked = box<GTMaskNum>("txtLocked", "I");
        lowerDummy = box<GTMaskNum>("txtdummyLower");
        // Page has no column for this control or the four after it, so one that wrongly took part
        // would fail instead of going unnoticed.
        box<GTMaskNum>("txtDUMMYOnReachEnd");
        box<GTMaskNum>("txtDUMMYOnReachEndFocus");
        box<QCheckBox>("chkOther", "chk");
        box<QLineEdit>("TxtUpper", "Z");
        box<QLabel>("lblName");
    }

    // The page becomes the parent and owns the control, so the returned pointer must not be
    // deleted. An empty tag is still set as a property.
    template <typename Control>
    Control* box(const char* name, const char* tag = "")
    {
        auto* control = new Control(&page);
        control->setObjectName(QString::fromLatin1(name));
        control->setProperty("tag", QString::fromLatin1(tag));
        return control;
    }

    entry::ControlCollection controls() const { return entry::controlsOf(page); }

    // Queries anew on each call, so load() sees what the table holds now and not an earlier copy.
    std::unique_ptr<platform::db::Recordset> pageRow() const
    {
        return core::clsDataAccess().GetRecordset("SELECT * FROM Page WHERE ID = 1", {}, core::gConnectionString,
            &core::gAdoUtils->Conn());
    }
    // Both steps are needed: the first fills the fetched recordset, the second hands it to the
    // database, which stored() then queries directly.
    void save() const
    {
        auto rs = pageRow();
        SetValuesInRs(*rs, controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // The last argument false copies from the row; true would blank the boxes instead.
    void load() const
    {
        auto rs = pageRow();
        SetValuesFromRs(*rs, controls(), false);
    }
    // The column name goes into the SQL text because a placeholder can stand for a value but not
    // for an identifier.
    Value stored(const char* column) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM Page WHERE ID = 1").arg(QString::fromLatin1(column)));
    }

    QWidget page;
    GTMaskNum* amount = nullptr;
    GTMaskNum* total = nullptr;
    QCheckBox* flag = nullptr;
    GTMaskText* explanation = nullptr;
    GTMaskText* note = nullptr;
    GTMaskText* startDate = nullptr;
    QComboBox* choice = nullptr;
    GTMaskNum* locked = nullptr;
    GTMaskNum* lowerDummy = nullptr;
};

// Every kind of box into the row and back: the number box hands over its
// value, not the formatted text it shows.
TEST_F(FieldBinding, EveryBoxKindRoundTripsThroughTheRecord)
{
    // A negative amount makes text and value differ clearly: "(1,234.00)" against -1234. Saving
    // the text would therefore fail the check on Amount.
    amount->setValue(-1234);
    ASSERT_EQ(amount->text(), "(1,234.00)");
    total->setValue(12.5);
    flag->setChecked(true);
    explanation->setText("  two sides  ");
    note->setText("Oak Grove");
    startDate->setText("07/01/2017");
    choice->setCurrentText("No");
    locked->setValue(8);
    lowerDummy->setValue(3);
    save();

    EXPECT_EQ(stored("Amount"), Value(-1234.0));
    EXPECT_EQ(stored("Total"), Value(12.5));
    EXPECT_EQ(stored("Flag"), Value(1));
    EXPECT_EQ(stored("Explanation"), Value("two sides  ")) << "leading blanks go, trailing ones stay";
    EXPECT_EQ(stored("Note"), Value("Oak Grove"));
    EXPECT_EQ(stored("StartDate"), Value("07/01/2017"));
    EXPECT_EQ(stored("Choice"), Value("No"));
    EXPECT_EQ(stored("Locked"), Value(5.0)) << "an \"I\" box is never copied";
    EXPECT_EQ(stored("dummyLower"), Value(3.0)) << "only \"txtDUMMY\" with its case is a sentinel";

    // Blanks the boxes before loading. Without this they would still hold the typed values, and
    // the checks below would pass even if load() did nothing.
    auto rs = pageRow();
    SetValuesFromRs(*rs, controls(), true);
    ASSERT_EQ(amount->valueText(), "0");
    // Created after the blanking, so that change is not counted and the single signal belongs to
    // the load.
    QSignalSpy amountChanges(amount, &GTMaskNum::changed);
    load();
    EXPECT_EQ(amountChanges.count(), 1) << "a load reports its writes like typing";
    EXPECT_EQ(amount->value(), -1234.0);
    EXPECT_EQ(amount->text(), "(1,234.00)");
    EXPECT_EQ(total->value(), 12.5);
    EXPECT_TRUE(flag->isChecked());
    EXPECT_EQ(explanation->text(), "two sides  ");
    EXPECT_EQ(note->text(), "Oak Grove");
    EXPECT_EQ(startDate->text(), "07/01/2017");
    EXPECT_EQ(choice->currentText(), "No");
    // Still the 8 set above: neither the blanking nor the load replaced it with the stored 5.
    EXPECT_EQ(locked->value(), 8.0);
    EXPECT_EQ(lowerDummy->value(), 3.0);
}

TEST_F(FieldBinding, EmptyAndGrayedBoxesSaveTheirStandIns)
{
    // Qt's isChecked() is true for a partially checked box, so the stored 0 shows that being
    // grayed is told apart from being checked.
    flag->setCheckState(Qt::PartiallyChecked);
    explanation->setText("");
    amount->setValueText("");
    save();
    EXPECT_EQ(stored("Flag"), Value(0)) << "a grayed check box";
    EXPECT_EQ(stored("Explanation"), Value(" ")) << "an explanation box without text";
    // This box has not been touched since SetUp(), so the empty mask itself is stored as text, not
    // NULL.
    EXPECT_EQ(stored("StartDate"), Value("__/__/____")) << "a date box without a date";
    EXPECT_EQ(stored("Amount"), Value(0.0)) << "a number box without text";
}

// What a box shows for a stored value.
QString shown(QWidget* control)
{
    // Turns every kind of box into text so that one table can hold the expectations for all of
    // them. A grayed check box counts as "unchecked", and number boxes give valueText(), hence
    // "2.5" without the display format.
    if (auto* check = qobject_cast<QCheckBox*>(control))
        return check->checkState() == Qt::Checked ? "checked" : "unchecked";
    if (auto* number = qobject_cast<GTMaskNum*>(control))
        return number->valueText();
    if (auto* text = qobject_cast<GTMaskText*>(control))
        return text->text();
    // A list without a selection gets its own marker, which keeps it apart from a selected entry
    // with an empty text.
    if (auto* list = qobject_cast<QComboBox*>(control))
        return list->currentIndex() < 0 ? "<no choice>" : list->currentText();
    return "?";
}

TEST_F(FieldBinding, StoredValuesShowByTheKindOfBox)
{
    struct Case {
        const char* column;
        // Pasted into the UPDATE as an SQL literal, so texts carry their own quotes and NULL is
        // written bare.
        const char* storedSql;
        const char* shown;
    };
    // The less obvious rows: a flag of -1 is not checked, since 1 is what checks the box; a date
    // of blanks and slashes counts as empty; "1_/5_/2015" loses its underscores and is padded to
    // "01/05/2015".
    const Case cases[] = {
        {"Flag", "1", "checked"},
        {"Flag", "0", "unchecked"},
        {"Flag", "-1", "unchecked"},
        {"Flag", "NULL", "unchecked"},
        {"Amount", "NULL", "0"},
        {"Amount", "2.5", "2.5"},
        {"Note", "NULL", ""},
        {"Note", "'  Oak  '", "Oak"},
        {"Explanation", "NULL", ""},
        {"Explanation", "'  keep  '", "  keep  "},
        {"StartDate", "NULL", "__/__/____"},
        {"StartDate", "''", "__/__/____"},
        {"StartDate", "'  /  /    '", "__/__/____"},
        {"StartDate", "'07/01/2017 '", "07/01/2017"},
        {"StartDate", "'1_/5_/2015'", "01/05/2015"},
        {"Choice", "'Yes'", "Yes"},
        {"Choice", "NULL", "<no choice>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " = " + c.storedSql);
        QWidget* control = page.findChild<QWidget*>(QStringLiteral("txt") + c.column);
        ASSERT_NE(control, nullptr);
        // Apart from the flag, the boxes start with values that no case expects, so a load that
        // skipped one would show. The checked flag serves the cases that must clear it.
        flag->setChecked(true);
        amount->setValue(99);
        note->setText("before");
        explanation->setText("before");
        startDate->setText("12/31/2016");
        choice->setCurrentIndex(1);
        // Changes one column and leaves the results of earlier cases in the row, which is why a
        // case looks at its own box alone.
        execute(QStringLiteral("UPDATE Page SET %1 = %2").arg(c.column, c.storedSql));
        load();
        EXPECT_EQ(shown(control), QString::fromLatin1(c.shown));
    }
}

// Blanking reads nothing, so it works on a recordset without rows.
TEST_F(FieldBinding, BlankingNeverTouchesTheRecordset)
{
    flag->setChecked(true);
    amount->setValue(99);
    note->setText("before");
    explanation->setText("before");
    startDate->setText("12/31/2016");
    choice->setCurrentIndex(1);
    locked->setValue(8);
    // The single row has ID 1, so this query finds nothing and there is no current row to read
    // from.
    auto none = core::gAdoUtils->Conn().query("SELECT * FROM Page WHERE ID = 0");
    ASSERT_TRUE(none->eof());
    SetValuesFromRs(*none, controls(), true);
    EXPECT_EQ(shown(flag), "unchecked");
    EXPECT_EQ(shown(amount), "0");
    EXPECT_EQ(shown(note), "");
    EXPECT_EQ(shown(explanation), "");
    EXPECT_EQ(shown(startDate), "__/__/____");
    EXPECT_EQ(shown(choice), "<no choice>");
    EXPECT_EQ(shown(locked), "8");
}

// A page whose only "txt" controls are the sentinels reads and writes nothing
// (a recordset without fields would refuse any access).
TEST_F(FieldBinding, SentinelsAndOtherControlsNeverTakePart)
{
    platform::errors::ScriptedErrorHandler handler; // a box that took part would be reported
    QWidget sentinelsOnly;
    // All are number boxes holding 7, so the name alone can keep them out. "TxtAmount" fails by
    // the case of its first letter, "chkFlag" and "lblTitle" by their prefix.
    for (const char* name : {"txtDUMMYOnReachEnd", "txtDUMMYOnReachEndFocus", "chkFlag", "TxtAmount", "lblTitle"}) {
        auto* control = new GTMaskNum(&sentinelsOnly);
        control->setObjectName(QString::fromLatin1(name));
        control->setValue(7);
    }
    auto noFields = platform::db::Recordset::createInMemory({});
    // Adds a row so that a missing row cannot be the reason why nothing was copied.
    noFields->addNew();
    SetValuesInRs(*noFields, entry::controlsOf(sentinelsOnly));
    SetValuesFromRs(*noFields, entry::controlsOf(sentinelsOnly), false);
    EXPECT_TRUE(handler.reports().empty());
    for (const GTMaskNum* control : sentinelsOnly.findChildren<GTMaskNum*>())
        EXPECT_EQ(control->value(), 7.0) << control->objectName().toStdString();
}

// Each box is handled on its own: a box without a column, or a number box
// over a text that is no number, is reported and the others still copy.
TEST_F(FieldBinding, FailingBoxIsReportedAndTheOthersStillCopy)
{
    box<GTMaskNum>("txtMissing");
    amount->setValue(4.25);
    platform::errors::ScriptedErrorHandler handler;
    // Two reports are foreseen, one from the save below and one from the later load. Ignore lets
    // the copying go on to the remaining boxes.
    handler.expect(platform::errors::ErrorAction::Ignore).expect(platform::errors::ErrorAction::Ignore);
    save();
    EXPECT_EQ(stored("Amount"), Value(4.25));

    execute("UPDATE Page SET Note = 'abc', Amount = 6");
    auto rs = pageRow();
    // A separate page is needed because the fixture binds Note to a text box. Here a number box
    // named "txtNote" meets the stored "abc", while "txtAmount" beside it must still receive 6.
    QWidget numberOverText;
    auto* wrong = new GTMaskNum(&numberOverText);
    wrong->setObjectName("txtNote");
    auto* right = new GTMaskNum(&numberOverText);
    right->setObjectName("txtAmount");
    SetValuesFromRs(*rs, entry::controlsOf(numberOverText), false);
    EXPECT_EQ(right->value(), 6.0);

    ASSERT_EQ(handler.reports().size(), 2u);
    EXPECT_EQ(handler.reports()[0].module, "modCOE");
    EXPECT_EQ(handler.reports()[0].procedure, "SetValuesInRs");
    EXPECT_EQ(handler.reports()[1].procedure, "SetValuesFromRs");
}

} // namespace
