// The text import takes a program's rows at an LEA exactly where the main
// window, logged on as the same user through the logon screen in a fresh
// installation, lists the program's screen for that LEA: for every contact
// of the demo installation and a district user of 51-61010, at each period,
// in each kind of LEA list the LEA menu offers, at each LEA of the list, for
// every program of the catalogue. A program whose district keeps the rows of
// its schools is asked at the district or county office only (its school
// rows are the district's to take); the content check's own rules of the
// SELPA programs are tested with the content check.
#include "core/clsMyAdoUtils.h"
#include "exchange/text_import/TextImportScope.h"
#include "platform/db/Recordset.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QSet>

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace {

using platform::Value;

const char* const Contacts[] = {"Dana Whitfield", "Marcus Ocampo", "Priya Raman", "Helen Stroud", "Tomas Lindqvist",
    "Grace Ndiaye", "Owen Marchetti", "Iris Calloway", "Ines Halvorsen", "Rafael Okonkwo", "Alder Creek Clerk"};

class TextImportScopeAgreement : public tests::MainWindowFixture, public ::testing::WithParamInterface<const char*> {
protected:
    // A district user of 51-61010 beside the demo contacts, added before the logon screen opens.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        execute("INSERT INTO CONTACTS (id, CONTACT, USER_GROUP, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FISCAL_YEAR) "
                "VALUES (91, 'Alder Creek Clerk', 3, 51, 61010, 0, 2017)");
        startToLogon();
    }
};

TEST_P(TextImportScopeAgreement, TheImportTakesAProgramAtAnLeaExactlyWhereTheMainWindowListsItsScreen)
{
    const QString contact = QLatin1String(GetParam());
    skipPauses();
    // Every contact of the demo installation is one of the table's.
    const QStringList table(std::begin(Contacts), std::end(Contacts));
    for (const QString& row : dump("CONTACTS"))
        EXPECT_TRUE(std::any_of(table.begin(), table.end(), [&row](const QString& name) { return row.contains(name); }))
            << row.toStdString();

    app::frmMain& window = logOnAs(contact);
    QStringList programs;
    const auto forms = core::gAdoUtils->Conn().query(QStringLiteral("SELECT FORM_NAME FROM OZR_MULV_FORMS ORDER BY FORM_NO"));
    for (; !forms->eof(); forms->moveNext())
        programs << forms->value(0).toString().toUpper();
    ASSERT_FALSE(programs.isEmpty());

    const app::MainMenus& m = window.menus;
    QStringList disagreements;
    int compared = 0;
    for (const qint32 period : {1, 2, 3}) {
        setPeriod(period);
        // The screens each LEA's rows list in any of the user's lists, by the LEA.
        std::map<std::tuple<qint32, qint32, qint32>, QSet<QString>> listedAt;
        for (QAction* kind : {m.mnuLEA_COE, m.mnuLEA_SD, m.mnuLEA_Charter, m.mnuLEA_COE_Auditor, m.mnuSELPA}) {
            if (!kind->isVisible() || !kind->isEnabled())
                continue;
            kind->trigger();
            platform::ui::RecordsetGrid* leas = window.dgLEA;
            const QStringList counties = column(leas, QStringLiteral("COUNTY_ID"));
            const QStringList districts = column(leas, QStringLiteral("DISTRICT_ID"));
            const QStringList schools = column(leas, QStringLiteral("SCHOOL_ID"));
            for (int row = 0; row < counties.size(); ++row) {
                click(leas, row, -1);
                QSet<QString>& listed = listedAt[{counties[row].toInt(), districts[row].toInt(), schools[row].toInt()}];
                for (const QString& form : column(window.dgForms, QStringLiteral("FORM_NAME")))
                    listed.insert(form.toUpper());
            }
        }
        for (const QString& program : programs) {
            const exchange::TextImportScope scope(core::gGlobalParam, program, core::gAdoUtils->Conn());
            for (const auto& [lea, listed] : listedAt) {
                const auto [county, district, school] = lea;
                if (school != 0 && exchange::keepsRowsOfItsSchools(program))
                    continue;
                const bool taken = !scope.refusal(Value(county), Value(district), Value(school));
                ++compared;
                if (taken != listed.contains(program)) {
                    disagreements << QStringLiteral("P-%1 %2 at %3: %4")
                                         .arg(period)
                                         .arg(program, exchange::leaCodeText(Value(county), Value(district), Value(school)),
                                             taken ? QStringLiteral("taken, not listed") : QStringLiteral("listed, refused"));
                }
            }
        }
    }
    EXPECT_GT(compared, 0);
    EXPECT_TRUE(disagreements.isEmpty()) << disagreements.join(QLatin1Char('\n')).toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryContact, TextImportScopeAgreement, ::testing::ValuesIn(Contacts),
    [](const ::testing::TestParamInfo<const char*>& info) {
        std::string name = info.param;
        std::erase(name, ' ');
        return name;
    });

} // namespace
