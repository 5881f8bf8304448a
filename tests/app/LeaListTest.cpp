#include "app/mainwindow/LeaListQuery.h"
#include "app/mainwindow/PyLeaCorrected.h"
#include "core/Globals.h"
#include "platform/db/Connection.h"
#include "tests/app/MainWindowFixture.h"

#include <QLabel>

#include <map>
#include <string>
#include <vector>

namespace {

using app::frmMain;

// The LEA list's scope by logged-on group and kind on show, on the demo directory.
class LeaListScope : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(installation.isValid());
        connection.open(installation.databasePath());
    }

    // The LEAs listed, each as its district name, with the school name after a slash when it has one.
    QString listed(const app::LeaListScope& scope)
    {
        const app::SqlQuery query = app::leaListQuery(connection, scope);
        const auto rows = connection.query(query.sql, query.params);
        EXPECT_EQ(rows->fieldCount(), app::isSelpaList(scope.userGroup) ? 18 : 16);
        QStringList names;
        for (; !rows->eof(); rows->moveNext()) {
            QString name = rows->value("DISTRICT_NAME").toString();
            if (!rows->value("SCHOOL_NAME").toString().isEmpty())
                name += '/' + rows->value("SCHOOL_NAME").toString();
            names.append(name);
        }
        return names.join(", ");
    }

    // The same, in name order: rows of one region come in no particular order.
    QString listedSorted(const app::LeaListScope& scope)
    {
        QStringList names = listed(scope).split(", ");
        names.sort();
        return names.join(", ");
    }

    tests::FreshInstallation installation;
    platform::db::Connection connection;
};

QString sorted(const QString& names)
{
    QStringList list = names.split(", ");
    list.sort();
    return list.join(", ");
}

TEST_F(LeaListScope, EachGroupSeesTheLeasItReportsForAndAPairWithoutScopeSeesNone)
{
    connection.execute("UPDATE KIV_LEAS SET CS_BA_CHARTER_FILL_BY_DIST = -1 WHERE SCHOOL_ID = 5130071");
    const struct {
        const char* pair;
        app::LeaListScope scope;
        const char* leas;
    } cases[] = {
        {"county office, COE", {2, 2, 51, 10512, 0, 2017, "", 0, false, ""},
            "Marrowmere County Office of Zerirovad"},
        {"county office, districts", {2, 3, 51, 10512, 0, 2017, "", 0, false, ""},
            "Alder Creek Elementary School District, Brightwater Elementary School District, Marrowmere Joint Union "
            "High "
            "School District, Quarry Hill Unified School District, Saltmarsh Unified School District"},
        // A charter school whose basic aid supplement its district fills is left out.
        {"county office, charters", {2, 4, 51, 10512, 0, 2017, "", 0, false, ""},
            "Alder Creek Elementary School District/Alder Creek Arts Charter, Marrowmere County Office of "
            "Zerirovad/Marrowmere Community Charter, Marrowmere Joint Union High School District/Harbor Light Charter "
            "High, Quarry Hill Unified School District/Quarry Hill Discovery Charter, Saltmarsh Unified School "
            "District/Saltmarsh Charter Academy"},
        {"county office, auditor", {2, 7, 51, 10512, 0, 2017, "", 0, false, ""},
            "Marrowmere County Office of Zerirovad"},
        {"county office, SELPA of its own", {2, 5, 53, 10530, 0, 2017, "", 51, false, ""},
            "Greywater County Office of Zerirovad"},
        {"district, itself", {3, 3, 51, 61040, 0, 2017, "5101", 0, true, "UNIF"},
            "Quarry Hill Unified School District"},
        {"district, its charters", {3, 4, 51, 61040, 0, 2017, "5101", 0, true, "UNIF"},
            "Quarry Hill Unified School District/Quarry Hill Discovery Charter"},
        {"district outside a SELPA unit, SELPA", {3, 5, 52, 62040, 0, 2017, "5101", 0, false, "ELEM"},
            "Lantern Valley Elementary School District"},
        {"district, SELPA kind SELPA AU", {3, 5, 52, 62040, 0, 2017, "5101", 0, false, "SELPA AU"}, ""},
        {"charter school", {4, 4, 51, 61040, 5130031, 2017, "", 0, false, ""},
            "Quarry Hill Unified School District/Quarry Hill Discovery Charter"},
        {"county auditor", {7, 7, 51, 10512, 0, 2017, "", 0, false, ""},
            "Marrowmere County Office of Zerirovad"},
        // Pairs without a scope of their own list nothing.
        {"charter school, SELPA", {4, 5, 51, 61040, 5130031, 2017, "5101", 0, false, ""}, ""},
        {"county auditor, SELPA", {7, 5, 51, 10512, 0, 2017, "", 0, false, ""}, ""},
        {"SELPA, districts", {5, 3, 51, 61040, 5199001, 2017, "5101", 0, true, ""}, ""},
        {"district, COE", {3, 2, 51, 61040, 0, 2017, "5101", 0, true, ""}, ""},
        {"other group", {6, 6, 51, 69510, 0, 2017, "", 0, false, ""}, ""},
        {"another year", {3, 3, 51, 61040, 0, 2016, "", 0, false, ""}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pair);
        EXPECT_EQ(listed(c.scope), c.leas);
    }
}

TEST_F(LeaListScope, SelpaListsCoverTheRegionOfTheUnit)
{
    const QString region
        = "Marrowmere County Office of Zerirovad, Alder Creek Elementary School District, Brightwater Elementary "
          "School "
          "District, Marrowmere Joint Union High School District, Quarry Hill Unified School District, Saltmarsh "
          "Unified School District, Marrowmere Regional SELPA, Lantern Valley Elementary School District, Greywater "
          "County Office of Zerirovad";
    // The SELPA itself, the district that administers it, and the county office of its AU county.
    EXPECT_EQ(listedSorted({5, 5, 51, 61040, 5199001, 2017, "5101", 0, true, ""}), sorted(region));
    EXPECT_EQ(listedSorted({3, 5, 51, 61040, 0, 2017, "5101", 0, true, "UNIF"}), sorted(region));
    EXPECT_EQ(listedSorted({2, 5, 51, 10512, 0, 2017, "", 0, false, ""}), sorted(region));
    // An administering district without a SELPA row of its own falls back to its region.
    connection.execute("UPDATE KIV_LEAS SET STAT_TYPE = 'CLOSED' WHERE SCHOOL_ID = 5199001");
    EXPECT_EQ(listedSorted({3, 5, 51, 61040, 0, 2017, "5201", 0, true, "UNIF"}),
        "Fenwick County Office of Zerirovad, Fenwick County SELPA, Fenwick Elementary School District, Fenwick Union "
        "High School District, Oxbow Unified School District");
    // The region list is ordered by region.
    connection.execute("UPDATE KIV_LEAS SET SELPA_AU_REGION = '5100', SELPA_DISTRICTREGION = '5100' "
                       "WHERE SCHOOL_DISTRICT_ID = 62040");
    EXPECT_TRUE(listed({2, 5, 51, 10512, 0, 2017, "", 0, false, ""})
                    .startsWith("Lantern Valley Elementary School District, "));
}

// The correction marks of the LEAs of a list.
class CorrectionMarks : public LeaListScope {
protected:
    void markCorrected(qint32 form, qint32 district, qint32 school, qint32 period = 2)
    {
        connection.execute(
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, "
            "FISCAL_YEAR, CERTIFICATE_NUMBER, PY_FORMS_CORRECTED) VALUES (?, 51, ?, ?, ?, 2017, 1, 'Yes')",
            {form, district, school, period});
    }

    QString marks()
    {
        const auto rows
            = connection.query("SELECT SCHOOL_DISTRICT_ID, SCHOOL_ID FROM KIV_LEAS WHERE FISCAL_YEAR = 2017 "
                               "AND PY_LEA_CORRECTED = 'Yes' ORDER BY 1, 2");
        QStringList corrected;
        for (; !rows->eof(); rows->moveNext())
            corrected.append(rows->value(0).toString() + '/' + rows->value(1).toString());
        return corrected.join(' ');
    }

    core::clsGlobalParam contextOf(qint32 logon, qint32 kind, qint32 district, qint32 school = 0)
    {
        core::clsGlobalParam context;
        context.LogonUserGroup = logon;
        context.UserGroup = kind;
        context.CountyID = 51;
        context.DistrictID = district;
        context.SchoolId = school;
        context.ReportPeriod = 2;
        context.AURegion = "5101";
        return context;
    }
};

TEST_F(CorrectionMarks, CountOnlyTheFormsOfTheListedKindInThePeriod)
{
    markCorrected(510, 61010, 0); // AICF: a district form and a county office form
    markCorrected(29, 61020, 0); // a tax form, outside the district group
    markCorrected(21, 61030, 0, 1); // another period
    markCorrected(21, 61040, 0);
    markCorrected(41, 61040, 5130031); // a charter form
    markCorrected(26, 10512, 0);
    markCorrected(29, 10512, 0);
    connection.execute(
        "UPDATE KIV_LEAS SET PY_LEA_CORRECTED = 'Yes' WHERE SCHOOL_DISTRICT_ID = 61030 AND SCHOOL_ID = 0");

    const struct {
        const char* list;
        core::clsGlobalParam context;
        app::LeaKindChecks checks;
        const char* corrected;
    } cases[] = {
        {"county office users' districts", contextOf(2, 3, 10512), {false, true, false, false, false},
            "61010/0 61040/0"},
        {"county office users' charters", contextOf(2, 4, 10512), {false, false, true, false, false},
            "61010/0 61040/0 61040/5130031"},
        {"county office, COE kind", contextOf(2, 2, 10512), {true, false, false, false, false},
            "10512/0 61010/0 61040/0 61040/5130031"},
        {"county office, auditor kind: the tax forms", contextOf(7, 7, 10512), {false, false, false, true, false},
            "10512/0 61010/0 61040/0 61040/5130031"},
        {"charter user: every form", contextOf(4, 4, 61040, 5130031), {false, false, true, false, false},
            "10512/0 61010/0 61040/0 61040/5130031"},
        {"district user with no kind checked: nothing changes", contextOf(3, 3, 61040), {},
            "10512/0 61010/0 61040/0 61040/5130031"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        app::PyLeaCorrected::recomputeForList(connection, c.context, c.context, c.checks);
        EXPECT_EQ(marks(), c.corrected);
    }
    EXPECT_TRUE(app::PyLeaCorrected::recomputeForLea(connection, 2017, 2, 51, 61020, 0));
    EXPECT_FALSE(app::PyLeaCorrected::recomputeForLea(connection, 2017, 3, 51, 61020, 0));
}

// The marks are those of the user's own LEAs, whichever LEA a row change
// made the working context's.
TEST_F(CorrectionMarks, AreTheUsersOwnLeasWhicheverRowWasHighlighted)
{
    markCorrected(21, 61040, 0);
    markCorrected(26, 10512, 0);
    markCorrected(21, 61010, 0); // the highlighted district's rows are not the list's
    const struct {
        const char* list;
        core::clsGlobalParam highlighted;
        core::clsGlobalParam own;
        app::LeaKindChecks checks;
    } cases[] = {
        {"a district user's district after a row of the SELPA list", contextOf(3, 3, 61010), contextOf(3, 3, 61040),
            {false, true, false, false, false}},
        {"a county office user's office after a district's row", contextOf(2, 2, 61010), contextOf(2, 2, 10512),
            {true, false, false, false, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        app::PyLeaCorrected::recomputeForList(connection, c.highlighted, c.own, c.checks);
    }
    EXPECT_EQ(marks(), "10512/0 61040/0");
}

// What each demo contact sees when the main window opens.
class LeaListOnScreen : public tests::MainWindowFixture { };

TEST_F(LeaListOnScreen, EachDemoContactSeesTheLeasOfItsGroup)
{
    const struct {
        const char* contact;
        const char* caption;
        const char* leas;
    } cases[] = {
        {"Dana Whitfield", "County Offices of Zerirovad", "Marrowmere County Office of Zerirovad"},
        {"Owen Marchetti", "County Offices of Zerirovad", "Greywater County Office of Zerirovad"},
        {"Marcus Ocampo", "District(s)", "Quarry Hill Unified School District"},
        {"Grace Ndiaye", "District(s)", "Oxbow Unified School District"},
        {"Iris Calloway", "District(s)", "Lantern Valley Elementary School District"},
        {"Priya Raman", "Charter School(s)", "Quarry Hill Unified School District"},
        {"Tomas Lindqvist", "County Auditor", "Marrowmere County Office of Zerirovad"},
        {"Helen Stroud", "SELPA LEA(s)",
            "Marrowmere County Office of Zerirovad, Alder Creek Elementary School District, Brightwater Elementary "
            "School District, Marrowmere Joint Union High School District, Quarry Hill Unified School District, "
            "Saltmarsh Unified School District, Marrowmere Regional SELPA, Lantern Valley Elementary School District, "
            "Greywater County Office of Zerirovad"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contact);
        frmMain& window = logOnAs(c.contact);
        EXPECT_EQ(sorted(column(window.dgLEA, "DISTRICT_NAME").join(", ")), sorted(c.leas));
        EXPECT_EQ(window.lblLeaList->text(), c.caption);
        // The highlighted LEA is the first row, and the working context follows it.
        EXPECT_EQ(window.dgLEA->currentVisibleRow(), 0);
        EXPECT_EQ(core::gGlobalParam.DistrictID, window.rsDist()->value("DISTRICT_ID").toLong());
        // The SELPA list shows its own columns and hides the general list's.
        const bool selpa = core::gGlobalParam.UserGroup == 5;
        EXPECT_EQ(window.dgLEA->columnWidthTwips("SELPA_ID") > 0, selpa);
        EXPECT_EQ(window.dgLEA->columnWidthTwips("SCHOOL_NAME") > 0, !selpa);
        EXPECT_EQ(window.dgLEA->columnWidthTwips("DISTRICT_TYPE") > 0, !selpa);
    }
    EXPECT_TRUE(prompter.prompts().empty());
}

// A change of the LEA list's row makes that LEA the working context's.
TEST_F(LeaListOnScreen, TheRowChangeCopiesTheHighlightedLeaIntoTheWorkingContext)
{
    execute("UPDATE KIV_LEAS SET SCHOOL_DISTRICT_NAME = NULL, DISTRICT_TYPE = NULL WHERE SCHOOL_DISTRICT_ID = 61020 "
            "AND SCHOOL_ID = 0");
    frmMain& window = logOnAs("Dana Whitfield");
    window.mnuLEA_SD_Click();
    platform::db::Recordset& list = *window.rsDist();
    const struct {
        int position;
        qint32 district;
        const char* type;
        const char* name;
    } cases[] = {
        {2, 61010, "ELEM", "Alder Creek Elementary School District"},
        {1, 61020, "", "Alder Creek Elementary School District"}, // a null name keeps the previous one
        {3, 61030, "HIGH", "Marrowmere Joint Union High School District"},
        {4, 61040, "UNIF", "Quarry Hill Unified School District"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        list.setAbsolutePosition(c.position);
        EXPECT_EQ(core::gGlobalParam.DistrictID, c.district);
        EXPECT_EQ(core::gGlobalParam.SchoolId, 0);
        EXPECT_EQ(core::gGlobalParam.DistrictType, c.type);
        EXPECT_EQ(core::gGlobalParam.DistrictName, c.name);
        EXPECT_EQ(core::gGlobalParam.LocCountyID, 51);
        // The entry-screen list is that district's.
        EXPECT_EQ(window.rsForm() ? window.rsForm()->recordCount() : 0, 7);
    }
    // Charter schools keep their whole district type; a walk in bulk changes nothing.
    window.mnuLEA_Charter_Click();
    window.rsDist()->setAbsolutePosition(2);
    EXPECT_EQ(core::gGlobalParam.SchoolId, 5130021);
    EXPECT_EQ(core::gGlobalParam.DistrictType, "UNIFIED");
    window.mblnLEABathMode = true;
    window.rsDist()->setAbsolutePosition(3);
    window.mblnLEABathMode = false;
    EXPECT_EQ(core::gGlobalParam.SchoolId, 5130021);
}

// The LEAs one list of a contact holds: the LEA menu's kind and, in name
// order, the LEAs as the grid shows them.
struct KindList {
    qint32 kind;
    QString leas;
};

// A contact's lists in the order they are shown, and the one whose rows are
// highlighted in turn.
struct ListWalk {
    std::string name;
    const char* contact;
    std::vector<KindList> lists;
    size_t walked;
};

void PrintTo(const ListWalk& walk, std::ostream* os)
{
    *os << walk.contact << ", kind " << walk.lists[walk.walked].kind;
}

// The lists of each kind a user can show hold the LEAs it reports for in
// that kind, whatever row of any list was highlighted before, and a new list
// puts the working context on its first row. Each case highlights the rows
// of one list and after each shows every list of the contact.
class LeaListAfterHighlights : public tests::MainWindowFixture, public ::testing::WithParamInterface<ListWalk> {
protected:
    // The LEAs the list shows, each as its district name with the school name
    // after a slash when it has one, in name order. Read from the grid, so the
    // list's current row stays where it is.
    static QString shownLeas(frmMain& window)
    {
        const QStringList districts = column(window.dgLEA, "DISTRICT_NAME");
        const QStringList schools = column(window.dgLEA, "SCHOOL_NAME");
        QStringList names;
        for (qsizetype row = 0; row < districts.size(); ++row)
            names.append(schools[row].isEmpty() ? districts[row] : districts[row] + '/' + schools[row]);
        names.sort();
        return names.join(", ");
    }

    // Shows the kind and checks its list and the working context.
    void showAndCheck(frmMain& window, qint32 kind, const QString& leas)
    {
        SCOPED_TRACE(testing::Message() << "kind " << kind);
        (window.*kindItem(kind))();
        EXPECT_EQ(core::gGlobalParam.UserGroup, kind);
        EXPECT_EQ(shownLeas(window), leas);
        platform::db::Recordset* list = window.rsDist();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(window.menus.mnuPeriod->isEnabled(), list->recordCount() > 0);
        if (list->recordCount() == 0)
            return;
        EXPECT_EQ(list->absolutePosition(), 1);
        EXPECT_EQ(core::gGlobalParam.CountyID, list->value("COUNTY_ID").toLong());
        EXPECT_EQ(core::gGlobalParam.DistrictID, list->value("DISTRICT_ID").toLong());
        EXPECT_EQ(core::gGlobalParam.SchoolId, list->value("SCHOOL_ID").toLong());
    }

    // The LEA menu item that shows a kind.
    using KindItem = void (frmMain::*)();
    static KindItem kindItem(qint32 kind)
    {
        switch (kind) {
        case 2:
            return &frmMain::mnuLEA_COE_Click;
        case 3:
            return &frmMain::mnuLEA_SD_Click;
        case 4:
            return &frmMain::mnuLEA_Charter_Click;
        case 5:
            return &frmMain::mnuSelpa_Click;
        default:
            return &frmMain::mnuLEA_COE_Auditor_Click;
        }
    }
};

TEST_P(LeaListAfterHighlights, EveryListHoldsTheLeasTheUserReportsForAndStartsOnItsFirstRow)
{
    const ListWalk& walk = GetParam();
    const KindList& highlighted = walk.lists[walk.walked];
    frmMain& window = logOnAs(walk.contact);
    showAndCheck(window, highlighted.kind, highlighted.leas);
    const int rows = window.rsDist() ? window.rsDist()->recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        SCOPED_TRACE(testing::Message() << "after row " << row + 1 << " of kind " << highlighted.kind);
        showAndCheck(window, highlighted.kind, highlighted.leas);
        click(window.dgLEA, row, -1);
        ASSERT_EQ(window.rsDist()->absolutePosition(), row + 1);
        for (const KindList& shown : walk.lists)
            showAndCheck(window, shown.kind, shown.leas);
    }
    EXPECT_TRUE(prompter.prompts().empty());
}

// Each contact's lists, one walk for each list.
std::vector<ListWalk> listWalks()
{
    const QString marrowmereRegion
        = sorted("Marrowmere County Office of Zerirovad, Alder Creek Elementary School District, Brightwater "
                 "Elementary School District, Marrowmere Joint Union High School District, Quarry Hill Unified School "
                 "District, Saltmarsh Unified School District, Marrowmere Regional SELPA, Lantern Valley Elementary "
                 "School District, Greywater County Office of Zerirovad");
    const QString marrowmereOffice = "Marrowmere County Office of Zerirovad";
    const QString greywaterOffice = "Greywater County Office of Zerirovad";
    const struct {
        const char* contact;
        std::vector<KindList> lists;
    } contacts[] = {
        {"Marcus Ocampo", // a district that administers its SELPA
            {{3, "Quarry Hill Unified School District"},
                {4, "Quarry Hill Unified School District/Quarry Hill Discovery Charter"}, {5, marrowmereRegion}}},
        {"Grace Ndiaye", // the same in the other county
            {{3, "Oxbow Unified School District"}, {4, "Oxbow Unified School District/Oxbow Charter Academy"},
                {5,
                    sorted("Fenwick County Office of Zerirovad, Fenwick Elementary School District, Fenwick Union "
                           "High School District, Oxbow Unified School District, Fenwick County SELPA")}}},
        {"Iris Calloway", // a district whose SELPA another county administers
            {{3, "Lantern Valley Elementary School District"}, {4, ""},
                {5, "Lantern Valley Elementary School District"}}},
        {"Priya Raman", {{4, "Quarry Hill Unified School District/Quarry Hill Discovery Charter"}}},
        {"Rafael Okonkwo", {{4, "Marrowmere County Office of Zerirovad/Marrowmere Community Charter"}}},
        {"Ines Halvorsen", {{4, "Saltmarsh Unified School District/Saltmarsh Charter Academy"}}},
        {"Dana Whitfield",
            {{2, marrowmereOffice},
                {3,
                    "Alder Creek Elementary School District, Brightwater Elementary School District, Marrowmere Joint "
                    "Union High School District, Quarry Hill Unified School District, Saltmarsh Unified School "
                    "District"},
                {4,
                    "Alder Creek Elementary School District/Alder Creek Arts Charter, Marrowmere County Office of "
                    "Zerirovad/Marrowmere Community Charter, Marrowmere Joint Union High School District/Harbor "
                    "Light Charter High, Quarry Hill Unified School District/Quarry Hill Discovery Charter, "
                    "Saltmarsh Unified School District/Saltmarsh Charter Academy"},
                {7, marrowmereOffice}, {5, marrowmereRegion}}},
        {"Owen Marchetti", // a county office whose SELPA another county administers
            {{2, greywaterOffice}, {3, ""}, {4, ""}, {7, greywaterOffice}, {5, greywaterOffice}}},
        {"Helen Stroud", {{5, marrowmereRegion}}},
        {"Tomas Lindqvist", {{7, marrowmereOffice}}},
    };
    // The kinds by the LEA menu's items.
    const std::map<qint32, std::string> kindNames{
        {2, "COE"}, {3, "SchoolDistrict"}, {4, "CharterSchool"}, {5, "SELPA"}, {7, "CountyAuditor"}};
    std::vector<ListWalk> walks;
    for (const auto& c : contacts) {
        std::string contact = c.contact;
        std::erase(contact, ' ');
        for (size_t walked = 0; walked < c.lists.size(); ++walked)
            walks.push_back({contact + "_AfterEach" + kindNames.at(c.lists[walked].kind) + "Row", c.contact,
                c.lists, walked});
    }
    return walks;
}

INSTANTIATE_TEST_SUITE_P(Contacts, LeaListAfterHighlights, ::testing::ValuesIn(listWalks()),
    [](const testing::TestParamInfo<ListWalk>& info) { return info.param.name; });

} // namespace
