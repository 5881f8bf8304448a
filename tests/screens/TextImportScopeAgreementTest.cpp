// The text import takes a program's rows at an LEA exactly where the main
// window, logged on as the same user through the logon screen in a fresh
// installation, lists the program's screen for that LEA and a double-click
// on it opens the screen: for every contact of the demo installation and a
// district user of 51-61010, at each period, in each kind of LEA list the
// LEA menu offers, at each LEA of the list, for every program of the
// catalogue. What the double-click decides is the verdict the main window's
// opener computes for the highlighted rows; one real double-click per
// program and verdict shows that the window does as its verdict says. The
// verdict's tests of what the user has entered (the Annual small-school
// figures, a filled Charter Status) and a program the opener does not know
// decide no import. A program whose district keeps the rows of its schools
// is asked at the district or county office only (its school rows are the
// district's to take); the content check's own rules of the SELPA programs
// are tested with the content check.
#include "app/mainwindow/EntryScreenOpening.h"
#include "core/clsMyAdoUtils.h"
#include "exchange/text_import/TextImportScope.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "tests/app/MainWindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QHash>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <iterator>
#include <map>
#include <tuple>

namespace {

using platform::Value;

const char* const Contacts[] = {"Dana Whitfield", "Marcus Ocampo", "Priya Raman", "Helen Stroud", "Tomas Lindqvist",
    "Grace Ndiaye", "Owen Marchetti", "Iris Calloway", "Ines Halvorsen", "Rafael Okonkwo", "Alder Creek Clerk"};

// Answers every prompt of a screen's opening and closing with its default
// button and keeps the texts.
class AnsweringPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const platform::ui::Prompt& prompt) override
    {
        texts << prompt.text;
        return {platform::ui::defaultAnswerOf(prompt), {}};
    }
    QStringList texts;
};

const QString NotApplicable = QStringLiteral("This entry screen is not applicable for ");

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

    // Double-clicks the screen's row of the entry-screen list as the user
    // does, closing whatever window the opening shows, and tells whether the
    // main window said the screen is not applicable (and opened nothing).
    bool saysNotApplicable(const QString& formCode)
    {
        AnsweringPrompter answering;
        platform::ui::Prompter* scripted = platform::ui::setPrompter(&answering);
        bool opened = false;
        QTimer poll;
        poll.setInterval(10);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget()) {
                opened = true;
                closeModalWindows();
            }
        });
        poll.start();
        openScreen(formCode);
        poll.stop();
        platform::ui::setPrompter(scripted);
        const bool said = std::any_of(answering.texts.begin(), answering.texts.end(),
            [](const QString& text) { return text.startsWith(NotApplicable); });
        EXPECT_FALSE(said && opened) << formCode.toStdString() << " opened after it was said not applicable";
        return said;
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
    // The programs whose verdict a double-click has shown, by verdict.
    QSet<QString> clicked[2];
    for (const qint32 period : {1, 2, 3}) {
        setPeriod(period);
        // Whether each screen that an LEA's rows list in any of the user's
        // lists opens there in one of them, by the LEA.
        std::map<std::tuple<qint32, qint32, qint32>, QHash<QString, bool>> opensAt;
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
                QHash<QString, bool>& opens
                    = opensAt[{counties[row].toInt(), districts[row].toInt(), schools[row].toInt()}];
                const QStringList listed = column(window.dgForms, QStringLiteral("FORM_NAME"));
                for (int form = 0; form < listed.size(); ++form) {
                    const QString program = listed[form].toUpper();
                    window.rsForm()->setAbsolutePosition(form + 1);
                    const app::OpeningVerdict verdict = window.testCurrentScreen();
                    const bool open = !verdict.known || verdict.applicable || verdict.smallSchoolRefused;
                    opens[program] = opens.value(program) || open;
                    if (clicked[open].contains(program))
                        continue;
                    clicked[open].insert(program);
                    if (saysNotApplicable(listed[form]) == open) {
                        disagreements << QStringLiteral("P-%1 %2 at row %3 of the list: the verdict %4, the double-click %5")
                                             .arg(period)
                                             .arg(program)
                                             .arg(row)
                                             .arg(open ? QStringLiteral("opens") : QStringLiteral("refuses"),
                                                 open ? QStringLiteral("refused") : QStringLiteral("did not refuse"));
                    }
                    // The double-click read the lists anew.
                    click(leas, row, -1);
                }
            }
        }
        platform::db::Connection& connection = core::gAdoUtils->Conn();
        for (const QString& program : programs) {
            exchange::TextImportScope scope(core::gGlobalParam, program, connection);
            for (const auto& [lea, opens] : opensAt) {
                const auto [county, district, school] = lea;
                if (school != 0 && exchange::keepsRowsOfItsSchools(program))
                    continue;
                const Value c(county), d(district), s(school);
                if (const auto opening = scope.unaskedOpening(c, d, s))
                    scope.askOpening(connection, *opening);
                const std::optional<QString> refusal = scope.refusal(c, d, s);
                const bool taken = !refusal;
                const bool listed = opens.contains(program);
                const bool expected = opens.value(program);
                ++compared;
                const bool closedSaid = refusal && refusal->contains(QStringLiteral(" is not applicable for LEA "));
                if (taken != expected || (listed && !expected && !closedSaid)) {
                    disagreements << QStringLiteral("P-%1 %2 at %3: %4, %5")
                                         .arg(period)
                                         .arg(program, exchange::leaCodeText(c, d, s),
                                             !listed ? QStringLiteral("not listed")
                                                 : expected ? QStringLiteral("opens") : QStringLiteral("does not open"),
                                             refusal.value_or(QStringLiteral("taken")));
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
