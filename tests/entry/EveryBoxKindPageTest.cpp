/*
 * Drives a small page with number, check, list, text, date, option and skipped fields against a
 * one-row table, checking the trip between row, binding and controls and how the controls answer
 * keyboard and mouse. The fixture builds the page on the base class's fresh installation, fills
 * its code list and opens its boxes for grades 0 to 12. From there load and save carry the row
 * through the binding, while stored reads the table on a separate connection and shown flattens a
 * page into strings for comparison. Edits made on the child widgets count as the user's; setText
 * and setValue on the page are property writes, and several tests rest on that difference.
 */
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldBinding.h"
#include "entry/FieldGridControl.h"
#include "entry/GradeCodeRule.h"
#include "platform/errors/AppError.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/GTMaskText.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using entry::modCOE::SetValuesFromRs;
using entry::modCOE::SetValuesInRs;
using platform::Value;
using platform::ui::GTMaskText;
using screens_test::focusedName;
using screens_test::PageHost;

namespace {

// A page with a field of every kind, over the table KindsPage: two number
// boxes (one for high-school grades only), a check box, a list of fixed
// entries, a list of codes from a query, a text box of at most 10
// characters, a date box, an option pair storing 1 or 2, a skipped box, a
// list that the binding leaves alone (its host moves the answer), and the
// school code and name labels that the host writes. Its enabling rule is
// the grade-code rule, after which the boxes that are open to every LEA are
// opened by name.
FieldDescription field(const char* name, FieldKind kind, int tabIndex, QRect rect)
{
    // Tag, items, query, options and control name keep their defaults. Callers set them on the
    // returned description before push_back, which stores a copy, so a later change would not
    // reach the page.
    FieldDescription d;
    d.name = QString::fromLatin1(name);
    d.kind = kind;
    d.tabIndex = tabIndex;
    d.rect = rect;
    return d;
}

const entry::PageDescription& kindsDescription()
{
    // Built on the first call and kept for the whole run, so the returned reference stays valid
    // for each page made from it.
    static const entry::PageDescription description = [] {
        entry::PageDescription page;
        page.moduleName = QStringLiteral("ctlKinds_1");
        page.frame.canvasSize = {9000, 4000};
        // The sentinel's index lies past the last field's 10, so Tab from FundChoice lands on
        // txtDUMMYOnReachEnd, where the tab-order tests end.
        page.frame.endSentinelTabIndex = 20;

        page.fields.push_back(field("Amount", FieldKind::Number, 1, {3000, 600, 1380, 300}));
        FieldDescription high = field("HighAmount", FieldKind::Number, 2, {4500, 600, 1380, 300});
        // These codes close the box for grades 0 to 8 and open it for 9 to 12 or 0 to 12; the
        // tab-order cases depend on it.
        high.tag = QStringLiteral("9;A;B;C");
        page.fields.push_back(high);
        FieldDescription flag = field("Flag", FieldKind::CheckBox, 3, {3000, 1000, 1500, 255});
        flag.caption = QStringLiteral("Certified");
        page.fields.push_back(flag);
        FieldDescription site = field("SiteType", FieldKind::List, 4, {3000, 1400, 1500, 315});
        site.items = QStringList{"Site-based", "Independent Study", "Combination"};
        page.fields.push_back(site);
        FieldDescription code = field("EdCode", FieldKind::List, 5, {4600, 1400, 1500, 315});
        // With "select *" the list takes the first column, so the column order of EdCodes in
        // schema() matters.
        code.itemsQuery = QStringLiteral("select * from EdCodes");
        page.fields.push_back(code);
        FieldDescription reason = field("Justification", FieldKind::Text, 6, {3000, 1800, 3000, 300});
        reason.maxLength = 10;
        page.fields.push_back(reason);
        page.fields.push_back(field("StartDate", FieldKind::Date, 7, {3000, 2200, 1500, 300}));
        FieldDescription basis = field("Basis", FieldKind::OptionGroup, 8, {3000, 2600, 2000, 255});
        // The counterpart of HighAmount's tag: the group is open for grades 0 to 8 and closed for
        // 9 to 12.
        basis.tag = QStringLiteral("K;O;T;3;4;5;6;7;8");
        // The number in each option is what the group's value becomes and what is stored: choosing
        // optPY gives 2. The rectangles are relative to the group's own frame, so both buttons
        // start near 0 and not at the page position.
        basis.options = {{QStringLiteral("optCY"), QStringLiteral("Current year"), 1.0, {0, 0, 900, 255}},
            {QStringLiteral("optPY"), QStringLiteral("Prior year"), 2.0, {1000, 0, 900, 255}}};
        page.fields.push_back(basis);
        page.fields.push_back(field("Counted", FieldKind::Skipped, 9, {3000, 3000, 1380, 300}));
        FieldDescription choice = field("FundChoice", FieldKind::List, 10, {3000, 3400, 1500, 315});
        // Without a control name the widget is called "txt" plus the field name. The "cbo" name is
        // what makes the binding pass this list by, and KindsPage accordingly has no FundChoice
        // column.
        choice.controlName = QStringLiteral("cboFundChoice");
        choice.tag = QStringLiteral("AM");
        choice.items = QStringList{"YES", "NO"};
        page.fields.push_back(choice);

        page.labels.push_back({QStringLiteral("lblSchoolId"), -1, QStringLiteral("School Code"), {120, 120, 1100, 300},
            false, Qt::AlignLeft, {}, true});
        page.labels.push_back({QStringLiteral("lblSchoolName"), -1, QStringLiteral("School Name"),
            {1300, 120, 5000, 300}, false, Qt::AlignLeft, {}, true});
        // Index 3 makes this label a member of an array, so its caption is reached by name and
        // index; the -1 of the two labels above marks single labels. "Amount:" ends up as the tool
        // tip.
        page.labels.push_back({QStringLiteral("lblFields"), 3, QStringLiteral("Amount"), {120, 600, 2500, 300}, true,
            Qt::AlignLeft, QStringLiteral("Amount:"), false});

        // The order matters: the grade-code rule goes first, because run last it could close again
        // the boxes opened by name. Amount, HighAmount, Basis and Counted are left as that rule
        // sets them.
        page.enablingRule = [](FieldGridControl& grid, const core::clsGlobalParam& GParam) {
            entry::applyGradeCodeRule(grid.Controls(), GParam);
            for (const char* open : {"Flag", "SiteType", "EdCode", "Justification", "StartDate", "FundChoice"})
                core::Utilities::EnableControl(grid.control(QString::fromLatin1(open)));
        };
        return page;
    }();
    return description;
}

class KindsPage : public FieldGridControl {
public:
    explicit KindsPage(QWidget* parent = nullptr)
        : FieldGridControl(kindsDescription(), parent)
    {
    }
};

// Sets just the grade range; the other members keep their defaults and take nothing from the
// global district context.
core::clsGlobalParam grades(int low, int high)
{
    core::clsGlobalParam context;
    context.GradeEditLow = low;
    context.GradeEditHigh = high;
    return context;
}

// Looks up by widget name, such as "txtFlag" or "optCY", not by field name. findChild returns null
// when either the name or the type does not match, so the type must be the widget class the page
// builds for that kind.
template <typename Control>
Control* child(const FieldGridControl& page, const char* name)
{
    return page.findChild<Control*>(QString::fromLatin1(name));
}

class EveryBoxKind : public entry_test::EntryTestDatabase {
protected:
    QString schema() const override
    {
        // The expected values of the tests come from these rows. Row 1 gives each bound column an
        // answer that differs from a blank one, and EdCodes is neither sorted nor unique, so a
        // list that sorts or drops duplicates shows up.
        return QStringLiteral(
            "CREATE TABLE KindsPage (ID INTEGER PRIMARY KEY, Amount DOUBLE, HighAmount DOUBLE, Flag INTEGER,"
            " SiteType TEXT COLLATE NOCASE, EdCode TEXT COLLATE NOCASE, Justification TEXT COLLATE NOCASE,"
            " StartDate TEXT COLLATE NOCASE, Basis INTEGER, Counted DOUBLE);"
            "INSERT INTO KindsPage VALUES (1, 1234.5, 3, 1, 'Combination', 'EC 1', 'Remote', '07/01/2017', 2, 5);"
            "CREATE TABLE EdCodes (EdCode TEXT, Description TEXT);"
            "INSERT INTO EdCodes VALUES ('EC 2', 'second'), ('EC 1', 'first'), ('EC 2', 'again');");
    }

    // The base goes first, since it creates the tables of schema() and opens the shared connection
    // that row and save use. The list must be filled before a load, because a list shows a stored
    // text only if it holds that entry.
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<KindsPage>>();
        page()->refillList("EdCode");
        core::clsGlobalParam context = grades(0, 12);
        page()->SetLEAType(context);
    }

    KindsPage* page() const { return host->page; }

    // Reads the row anew on each call. Changes to the recordset stay in memory until save submits
    // it.
    std::unique_ptr<platform::db::Recordset> row() const
    {
        return core::clsDataAccess().GetRecordset(
            "SELECT * FROM KindsPage WHERE ID = 1", {}, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    void load(FieldGridControl& into) const
    {
        auto rs = row();
        SetValuesFromRs(*rs, into.Controls(), false);
    }
    // Starts from a fresh copy of the row, so columns the binding does not write, such as Counted,
    // go back with the values they had.
    void save(FieldGridControl& from) const
    {
        auto rs = row();
        SetValuesInRs(*rs, from.Controls());
        core::clsDataAccess().SubmitRecordset(*rs, core::gConnectionString, &core::gAdoUtils->Conn());
    }
    // The column name is pasted into the SQL text, as a name cannot be a bound parameter; pass
    // only literal column names.
    Value stored(const char* column) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM KindsPage WHERE ID = 1").arg(QString::fromLatin1(column)));
    }

    // What the page shows, one text per field, for comparing two pages.
    static QStringList shown(const FieldGridControl& page)
    {
        // Gives eleven strings in a fixed order: three numbers, the check, two lists, the text,
        // the date, the option value and the state of both buttons. The expected lists must follow
        // it. FundChoice is left out because the binding does not carry it, so two pages can
        // compare equal while it differs.
        QStringList values;
        for (const char* number : {"Amount", "HighAmount", "Counted"})
            values << QString::number(page.box(QString::fromLatin1(number))->value());
        values << QString::number(page.value("Flag")) << page.text("SiteType") << page.text("EdCode")
               << page.text("Justification") << page.text("StartDate") << QString::number(page.value("Basis"));
        for (const char* option : {"optCY", "optPY"})
            values << (child<QRadioButton>(page, option)->isChecked() ? "on" : "off");
        return values;
    }

    // Any error of the binding or the page fails the test.
    platform::errors::ScriptedErrorHandler errors;
    // Declared after the error handler and so destroyed before it, which keeps the handler in
    // place for the page's whole life. The page outlives TearDown, which has by then closed the
    // shared connection.
    std::unique_ptr<PageHost<KindsPage>> host;
};

TEST_F(EveryBoxKind, LoadsTheRowTypedValuesSaveAndReloadTheSame)
{
    // The row holds 5, so a 9 that survives the load proves the binding did not touch the box.
    page()->box("Counted")->setValue(9);
    load(*page());

    EXPECT_EQ(shown(*page()),
        QStringList({"1234.5", "3", "9", "1", "Combination", "EC 1", "Remote", "07/01/2017", "2", "off",
            "on"}))
        << "the skipped box keeps what its host gave it";

    // The user enters the page, which selects the first box's text, and
    // changes every box.
    ASSERT_TRUE(host->show());
    ASSERT_EQ(focusedName(), "txtAmount");
    // The typed 7 replaces the selected 1234.5 instead of being added to it.
    QTest::keyClicks(page()->box("Amount"), "7");
    child<QCheckBox>(*page(), "txtFlag")->setFocus();
    QTest::keyClick(child<QCheckBox>(*page(), "txtFlag"), Qt::Key_Space);
    // Up moves one entry back: from "Combination" to "Independent Study", and in the next line
    // from "EC 1" at index 1 to the first "EC 2".
    QTest::keyClick(child<QComboBox>(*page(), "txtSiteType"), Qt::Key_Up);
    QTest::keyClick(child<QComboBox>(*page(), "txtEdCode"), Qt::Key_Up);
    auto* reason = child<GTMaskText>(*page(), "txtJustification");
    reason->setFocus();
    // Focus has selected "Remote", so typing replaces it, and the box stops taking characters
    // after "Teacher le".
    QTest::keyClicks(reason, "Teacher left in May");
    auto* date = child<GTMaskText>(*page(), "txtStartDate");
    date->setFocus();
    // Home puts the cursor on the first place; the eight digits then overwrite the old date and
    // pass over the slashes, giving 08/15/2018.
    QTest::keyClick(date, Qt::Key_Home);
    QTest::keyClicks(date, "08152018");
    QTest::mouseClick(child<QRadioButton>(*page(), "optCY"), Qt::LeftButton);
    page()->setText("FundChoice", "NO");
    save(*page());

    EXPECT_EQ(stored("Amount"), Value(7.0));
    EXPECT_EQ(stored("Flag"), Value(0));
    EXPECT_EQ(stored("SiteType"), Value("Independent Study"));
    EXPECT_EQ(stored("EdCode"), Value("EC 2"));
    EXPECT_EQ(stored("Justification"), Value("Teacher le")) << "at most 10 characters";
    EXPECT_EQ(stored("StartDate"), Value("08/15/2018"));
    EXPECT_EQ(stored("Basis"), Value(1));
    EXPECT_EQ(stored("Counted"), Value(5.0)) << "a skipped box is never copied";

    // A second page shows that the answers come from the table and not from state left in the
    // first. Its Counted box gets the same 9 by hand, since no load would fill it.
    KindsPage reloaded;
    reloaded.refillList("EdCode");
    reloaded.box("Counted")->setValue(9);
    load(reloaded);
    EXPECT_EQ(shown(reloaded), shown(*page()));
    EXPECT_EQ(reloaded.text("FundChoice"), "") << "the binding leaves a \"cbo\" list alone";
    EXPECT_EQ(child<QComboBox>(reloaded, "cboFundChoice")->property("tag").toString(), "AM");
}

TEST_F(EveryBoxKind, ABlankedPageSavesEmptyAnswersAndReloadsThemEmpty)
{
    page()->box("Counted")->setValue(0);
    auto rs = row();
    // With true as the last argument the binding blanks the controls instead of showing the row's
    // values.
    SetValuesFromRs(*rs, page()->Controls(), true);
    save(*page());

    EXPECT_EQ(stored("Flag"), Value(0));
    EXPECT_EQ(stored("SiteType"), Value(""));
    EXPECT_EQ(stored("Justification"), Value(""));
    // A blank date is stored as its empty mask, neither as null nor as an empty text.
    EXPECT_EQ(stored("StartDate"), Value("__/__/____"));
    EXPECT_EQ(stored("Basis"), Value(0));

    load(*page());
    EXPECT_EQ(shown(*page()),
        QStringList({"0", "0", "0", "0", "", "", "", "__/__/____", "0", "off", "off"}))
        << "no entry and no option chosen";
}

// One stored value and what the page must show for it. column names the table column to overwrite
// and field the page field to read.
struct StoredCase {
    const char* name;
    const char* column;
    Value stored;
    const char* field;
    const char* shown;
};

// gtest finds this overload through the type's namespace, so it must stay beside the type;
// otherwise a failure would print the struct as raw bytes.
void PrintTo(const StoredCase& c, std::ostream* out) { *out << c.name; }

class StoredValues : public EveryBoxKind, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredValues, LoadAsTheBindingReadsThem)
{
    const StoredCase& c = GetParam();
    // Needs no WHERE, as the table has a single row. Writing past the binding allows values that
    // save would not produce, such as -1 for a check.
    execute(QStringLiteral("UPDATE KindsPage SET %1 = ?").arg(QString::fromLatin1(c.column)), {c.stored});
    load(*page());
    const QString field = QString::fromLatin1(c.field);
    // Checks and option groups answer through value(), the other fields used here through text().
    const bool valued = field == "Flag" || field == "Basis";
    EXPECT_EQ(valued ? QString::number(page()->value(field)) : page()->text(field), QString::fromLatin1(c.shown));
}

// The cases cover values a page must accept without writing them that way itself. A check ticks
// for 1 alone, list entries match regardless of case and show the list's own spelling, and date
// places left open are padded, so "1_/5_/2015" shows as 01/05/2015. The names become part of the
// test names, which allow only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Kinds, StoredValues,
    ::testing::Values(StoredCase{"check_minus_one_unticked", "Flag", Value(-1), "Flag", "0"},
        StoredCase{"check_two_unticked", "Flag", Value(2), "Flag", "0"},
        StoredCase{"check_null_unticked", "Flag", Value::null(), "Flag", "0"},
        StoredCase{"list_entry_in_other_case", "SiteType", Value("site-BASED"), "SiteType", "Site-based"},
        StoredCase{"list_text_it_does_not_hold", "SiteType", Value("Online"), "SiteType", ""},
        StoredCase{"date_old_blank_form", "StartDate", Value("  /  /    "), "StartDate", "__/__/____"},
        StoredCase{"date_trailing_blank", "StartDate", Value("07/01/2017 "), "StartDate", "07/01/2017"},
        StoredCase{"text_null_shows_empty", "Justification", Value::null(), "Justification", ""},
        StoredCase{"date_unfilled_places", "StartDate", Value("1_/5_/2015"), "StartDate", "01/05/2015"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EveryBoxKind, AnOptionValueOfNoOptionChoosesNone)
{
    // The buttons stand for 1 and 2, so 3 matches neither.
    execute("UPDATE KindsPage SET Basis = 3");
    load(*page());
    EXPECT_FALSE(child<QRadioButton>(*page(), "optCY")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*page(), "optPY")->isChecked());
}

TEST_F(EveryBoxKind, ListsHoldTheirEntriesThenTheQuerysInTheOrderRead)
{
    auto* codes = child<QComboBox>(*page(), "txtEdCode");
    QStringList entries;
    for (int i = 0; i < codes->count(); ++i)
        entries << codes->itemText(i);
    EXPECT_EQ(entries, QStringList({"EC 2", "EC 1", "EC 2"})) << "the first column, duplicates kept";
    EXPECT_EQ(codes->currentIndex(), -1);

    // The spy runs through both refills that follow. The setText between them raises nothing, so
    // the final count of one belongs to the second refill alone.
    QSignalSpy propChanged(page(), &FieldGridControl::PropChanged);
    page()->refillList("EdCode");
    EXPECT_EQ(propChanged.count(), 0) << "nothing was chosen, nothing changed";
    page()->setText("EdCode", "EC 1");
    page()->refillList("EdCode");
    EXPECT_EQ(codes->count(), 3) << "a refill starts afresh";
    EXPECT_EQ(codes->currentIndex(), -1);
    EXPECT_EQ(propChanged.count(), 1) << "once, for the choice it took away";

    page()->setText("SiteType", "Combination");
    // A list without a query gets its three fixed entries back and also loses its choice.
    page()->refillList("SiteType");
    EXPECT_EQ(child<QComboBox>(*page(), "txtSiteType")->count(), 3);
    EXPECT_EQ(page()->text("SiteType"), "");
}

TEST_F(EveryBoxKind, AFailingListQueryGoesToTheCentralHandler)
{
    execute("DROP TABLE EdCodes");
    // Takes the report in place of the fixture's handler, which would fail the test. The expected
    // answer has to be queued before the refill raises the error.
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);
    page()->refillList("EdCode");
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "ctlKinds_1");
    EXPECT_EQ(handler.reports()[0].procedure, "ClearCombo");
    // The three entries of SetUp survive, so a refill may not drop the old ones before its query
    // has succeeded.
    EXPECT_EQ(child<QComboBox>(*page(), "txtEdCode")->count(), 3) << "the list keeps its entries";
}

// Each kind's edit by the user raises PropChanged; its property write does not.
struct EditCase {
    // write runs first and sets a known starting value, from which edit must then make a real
    // change.
    const char* field;
    std::function<void(KindsPage&)> edit;
    std::function<void(KindsPage&)> write;
};

TEST_F(EveryBoxKind, UserEditsRaisePropChangedAndPropertyWritesDoNot)
{
    ASSERT_TRUE(host->show());
    const std::vector<EditCase> cases{
        {"Flag", [](KindsPage& p) { QTest::mouseClick(child<QCheckBox>(p, "txtFlag"), Qt::LeftButton); },
            [](KindsPage& p) { p.setValue("Flag", 1); }},
        {"SiteType", [](KindsPage& p) { QTest::keyClick(child<QComboBox>(p, "txtSiteType"), Qt::Key_Up); },
            [](KindsPage& p) { p.setText("SiteType", "Combination"); }},
        {"Justification", [](KindsPage& p) { QTest::keyClicks(child<GTMaskText>(p, "txtJustification"), "x"); },
            [](KindsPage& p) { p.setText("Justification", "Moved"); }},
        {"StartDate",
            [](KindsPage& p) {
                auto* date = child<GTMaskText>(p, "txtStartDate");
                date->setFocus();
                QTest::keyClick(date, Qt::Key_Home);
                // A single key, so that one change is counted. It turns 12/31/2018 into
                // 02/31/2018, which shows that the box accepts a day the calendar lacks.
                QTest::keyClicks(date, "0");
            },
            [](KindsPage& p) { p.setText("StartDate", "12/31/2018"); }},
        {"Basis", [](KindsPage& p) { QTest::mouseClick(child<QRadioButton>(p, "optPY"), Qt::LeftButton); },
            [](KindsPage& p) { p.setValue("Basis", 1); }},
    };
    for (const EditCase& c : cases) {
        // New spies for each field start the counts at zero. PropChanged stands for user edits,
        // while propertyChanged reports the property write and carries the field's name.
        QSignalSpy propChanged(page(), &FieldGridControl::PropChanged);
        QSignalSpy notices(page(), &FieldGridControl::propertyChanged);
        c.write(*page());
        EXPECT_EQ(propChanged.count(), 0) << c.field;
        // Must be an ASSERT, because the next line reads the first notice.
        ASSERT_EQ(notices.count(), 1) << c.field;
        EXPECT_EQ(notices.at(0).at(0).toString(), QString::fromLatin1(c.field));
        c.edit(*page());
        EXPECT_EQ(propChanged.count(), 1) << c.field;
    }
    EXPECT_EQ(page()->value("Flag"), 0.0) << "the click took the tick away again";
    EXPECT_EQ(page()->text("StartDate"), "02/31/2018");
    EXPECT_EQ(page()->text("SiteType"), "Independent Study");
    EXPECT_EQ(page()->text("Justification"), "Movedx");
    EXPECT_TRUE(child<QRadioButton>(*page(), "optPY")->isChecked());
    EXPECT_FALSE(child<QRadioButton>(*page(), "optCY")->isChecked());
    EXPECT_EQ(page()->value("Basis"), 2.0);
}

TEST_F(EveryBoxKind, PropertyWritesOfTheKinds)
{
    page()->setValue("Flag", 3);
    EXPECT_EQ(page()->value("Flag"), 0.0) << "ticked only for 1";
    page()->setValue("Flag", 2);
    EXPECT_EQ(page()->value("Flag"), 2.0) << "greyed for 2";
    EXPECT_EQ(child<QCheckBox>(*page(), "txtFlag")->checkState(), Qt::PartiallyChecked);
    page()->setValue("Flag", 1);
    EXPECT_TRUE(child<QCheckBox>(*page(), "txtFlag")->isChecked());
    page()->setText("Justification", "A reason too long");
    EXPECT_EQ(page()->text("Justification"), "A reason t");
    page()->setText("StartDate", "");
    EXPECT_EQ(page()->text("StartDate"), "__/__/____");
    page()->setText("Flag", "1");
    // setValue does not reach a date box, nor does setText reach a check box; likewise text() of
    // the number box Amount reads as empty.
    page()->setValue("StartDate", 3);
    EXPECT_EQ(page()->value("Flag"), 1.0) << "a write of the other type leaves a box alone";
    EXPECT_EQ(page()->text("StartDate"), "__/__/____");
    EXPECT_EQ(page()->text("Amount"), "");
}

// Tab runs through the enabled boxes in tab order and leaves the closed ones
// out; an option group is one stop, at its chosen button (the first while
// none is chosen).
struct TabCase {
    const char* name;
    int low;
    int high;
    double basis;
    QStringList order;
};

void PrintTo(const TabCase& c, std::ostream* out) { *out << c.name; }

// Each case sets the grade range and the chosen option, then compares the whole path of the focus.
class TabOrder : public EveryBoxKind, public ::testing::WithParamInterface<TabCase> {};

TEST_P(TabOrder, PassesTheOpenBoxesOfEveryKind)
{
    const TabCase& c = GetParam();
    core::clsGlobalParam context = grades(c.low, c.high);
    page()->SetLEAType(context);
    // Decides where the group is entered: 0 chooses none and stops at optCY, 2 stops at optPY. In
    // the high-school case the group is closed, so its 1 has no effect on the path.
    page()->setValue("Basis", c.basis);
    ASSERT_TRUE(host->show());
    QStringList order{focusedName()};
    // The first name is where the focus stands after show, so a path of ten names takes nine Tabs.
    // The last one reaches the sentinel, which must report the end exactly once.
    for (int i = 1; i < c.order.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        order << focusedName();
    }
    EXPECT_EQ(order, c.order);
    EXPECT_EQ(host->reachEndCount, 1);
}

INSTANTIATE_TEST_SUITE_P(Districts, TabOrder,
    ::testing::Values(TabCase{"unified", 0, 12, 0,
                          {"txtAmount", "txtHighAmount", "txtFlag", "txtSiteType", "txtEdCode", "txtJustification",
                              "txtStartDate", "optCY", "cboFundChoice", "txtDUMMYOnReachEnd"}},
        TabCase{"elementary_prior_year_chosen", 0, 8, 2,
            {"txtAmount", "txtFlag", "txtSiteType", "txtEdCode", "txtJustification", "txtStartDate", "optPY",
                "cboFundChoice", "txtDUMMYOnReachEnd"}},
        TabCase{"high", 9, 12, 1,
            {"txtAmount", "txtHighAmount", "txtFlag", "txtSiteType", "txtEdCode", "txtJustification",
                "txtStartDate", "cboFundChoice", "txtDUMMYOnReachEnd"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EveryBoxKind, TheEnablingRuleReachesEveryKind)
{
    core::clsGlobalParam high = grades(9, 12);
    page()->SetLEAType(high);
    EXPECT_FALSE(child<QFrame>(*page(), "fraBasis")->isEnabled());
    EXPECT_FALSE(child<QRadioButton>(*page(), "optCY")->isEnabled()) << "the buttons close with their group";
    EXPECT_FALSE(page()->box("Counted")->isEnabled()) << "a skipped box carries \"I\", no grade code";
    EXPECT_TRUE(page()->box("HighAmount")->isEnabled());
    for (const char* open : {"Flag", "SiteType", "EdCode", "Justification", "StartDate", "FundChoice"})
        EXPECT_TRUE(page()->control(QString::fromLatin1(open))->isEnabled()) << open;

    // The same page is switched from one range to the other, so the rule must open boxes again as
    // well as close them.
    core::clsGlobalParam elementary = grades(0, 8);
    page()->SetLEAType(elementary);
    EXPECT_TRUE(child<QRadioButton>(*page(), "optPY")->isEnabled());
    EXPECT_FALSE(page()->box("HighAmount")->isEnabled());
}

TEST_F(EveryBoxKind, EnterInABoxOfAnyKindMovesOnAsTab)
{
    ASSERT_TRUE(host->show());
    // Each step sets its own starting focus, so one wrong move does not upset the next. From optCY
    // Enter leaves the group instead of going on to optPY.
    const std::vector<std::pair<const char*, const char*>> steps{{"txtFlag", "txtSiteType"},
        {"txtSiteType", "txtEdCode"}, {"txtJustification", "txtStartDate"}, {"txtStartDate", "optCY"},
        {"optCY", "cboFundChoice"}, {"cboFundChoice", "txtDUMMYOnReachEnd"}};
    for (const auto& [from, to] : steps) {
        auto* control = child<QWidget>(*page(), from);
        control->setFocus(Qt::TabFocusReason);
        QTest::keyClick(control, Qt::Key_Return);
        EXPECT_EQ(focusedName(), QString::fromLatin1(to)) << from;
    }
    EXPECT_EQ(page()->value("Flag"), 0.0) << "Enter does not tick";
}

// An error in the page's answer to a change goes to the central handler
// under the page's module and the control's handler name.
TEST_F(EveryBoxKind, ChangeHandlersReportErrorsUnderTheControlsName)
{
    // Each edit below raises PropChanged, and this slot then throws. The page has to catch the
    // error inside its own change handler, or it would escape from edit() and fail the test.
    QObject::connect(page(), &FieldGridControl::PropChanged, page(),
        [] { throw platform::errors::AppError(5, QStringLiteral("Invalid procedure call")); });
    // Works on the child widgets, since writes through the page would not raise PropChanged. The
    // option button reports under its group's name, txtBasis, and a date box reports _Change where
    // the others report _Click.
    const std::vector<std::pair<std::function<void()>, const char*>> edits{
        {[this] { child<QCheckBox>(*page(), "txtFlag")->click(); }, "txtFlag_Click"},
        {[this] { child<QComboBox>(*page(), "txtSiteType")->setCurrentIndex(1); }, "txtSiteType_Click"},
        {[this] { child<GTMaskText>(*page(), "txtStartDate")->setText("01/02/2003"); }, "txtStartDate_Change"},
        {[this] { child<QRadioButton>(*page(), "optPY")->click(); }, "txtBasis_Click"},
        {[this] { child<QComboBox>(*page(), "cboFundChoice")->setCurrentIndex(0); }, "cboFundChoice_Click"},
    };
    for (const auto& [edit, procedure] : edits) {
        // One handler for each edit, so reports()[0] belongs to that edit.
        platform::errors::ScriptedErrorHandler handler;
        handler.expect(platform::errors::ErrorAction::Ignore);
        edit();
        ASSERT_EQ(handler.reports().size(), 1u) << procedure;
        EXPECT_EQ(handler.reports()[0].module, "ctlKinds_1");
        EXPECT_EQ(handler.reports()[0].procedure, QString::fromLatin1(procedure));
    }
}

TEST_F(EveryBoxKind, ArrowKeysChooseWithinAnOptionGroup)
{
    ASSERT_TRUE(host->show());
    page()->setValue("Basis", 1);
    child<QRadioButton>(*page(), "optCY")->setFocus(Qt::TabFocusReason);
    // The arrow both moves the focus and chooses the button it reaches, so the group's value goes
    // from 1 to 2.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(focusedName(), "optPY");
    EXPECT_EQ(page()->value("Basis"), 2.0);
}

TEST_F(EveryBoxKind, CaptionedButtonsShowTheirWholeCaption)
{
    // The option buttons are designed 900 twips wide, too narrow for their captions here.
    auto* prior = child<QRadioButton>(*page(), "optPY");
    // At 1440 twips to the inch the design gives 900 / 1440 = 0.625 inch, so the page must widen
    // the button beyond its design, and the frame around it as well.
    EXPECT_GE(prior->width(), prior->sizeHint().width());
    EXPECT_GE(child<QFrame>(*page(), "fraBasis")->width(), prior->x() + prior->width()) << "the frame clips nothing";
    auto* flag = child<QCheckBox>(*page(), "txtFlag");
    EXPECT_GE(flag->width(), flag->sizeHint().width());
}

TEST_F(EveryBoxKind, AFocusedTextOrDateBoxHasItsWholeTextSelected)
{
    ASSERT_TRUE(host->show());
    page()->setText("StartDate", "07/01/2017");
    auto* date = child<GTMaskText>(*page(), "txtStartDate");
    // Selection must come with any focus, not just with Tab, hence the neutral focus reason.
    date->setFocus(Qt::OtherFocusReason);
    EXPECT_EQ(date->selectedText(), "07/01/2017");
}

TEST_F(EveryBoxKind, LabelsTakeTheirCaptionsAtRunTime)
{
    auto* name = child<QLabel>(*page(), "lblSchoolName");
    page()->setCaption("lblSchoolId", "0012345");
    page()->setCaption("lblSchoolName", "A school with a name much longer than the label was designed for");
    EXPECT_EQ(page()->caption("lblSchoolId"), "0012345");
    EXPECT_GE(name->width(), name->fontMetrics().horizontalAdvance(name->text())) << "sized to its text";
    // Leaves 3 pixels of play over the measured text width.
    EXPECT_LE(name->width(), name->fontMetrics().horizontalAdvance(name->text()) + 3) << "and no wider";
    // An empty caption may shrink the label but must not move it.
    const int top = name->y();
    page()->setCaption("lblSchoolName", "");
    EXPECT_EQ(page()->caption("lblSchoolName"), "");
    EXPECT_EQ(name->y(), top);

    EXPECT_EQ(page()->caption("lblFields", 3), "Amount");
    EXPECT_EQ(child<QLabel>(*page(), "lblFields")->toolTip(), "Amount:");
    // Without the index the name finds no single label, so the write changes nothing. Reading an
    // unknown label gives an empty text and no error.
    page()->setCaption("lblFields", "single");
    EXPECT_EQ(page()->caption("lblFields", 3), "Amount") << "a member of an array is named with its index";
    EXPECT_EQ(page()->caption("lblNoSuch"), "");
}

} // namespace
