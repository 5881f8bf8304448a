// The four charter attendance screens on their shared form, step by step:
// what a Delete, a Cancel and the next Save leave stored, and where each
// screen's own rules make it differ from the others.
//
// What each screen makes different in these steps:
// - charter (ATTCS): its answers are the user's and stored in its row, so a
//   stored row opens with its own answers and date, and its P-1 lock follows
//   them;
// - all-charter-district (ATTCSACD): its open single-track days box shows
//   the days its stored row holds; single-track days above 0 drop every
//   track row on Save, so a multi-track school's closed days box holds 0,
//   after Cancel and Delete as after opening; the save of a close keys and
//   counts the AttCsACD row alone;
// - funded ADA (ATTCSFUNDADA) and county-operated charter (ATTCOECS): their
//   date and days boxes are closed, so Delete and Cancel show the charter
//   status date and days again; the county-operated save goes by the track
//   chosen in the list.
// Alike on all four: after a Delete, and after a Cancel that finds no row, the
// page shows the answers, date and days of the opening of a school without a
// row; a Delete leaves no remembered track, so the next Save of a multi-track
// school asks for one and stores nothing; at P-1 a school that did not cease
// operation keeps its track page and days closed at 0 after Save, Delete and
// Cancel, as on opening.

#include "screens/charter/ATTCOECS/frmAttCoeCs.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "screens/charter/ATTCS/ctlAttCs_1.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_1.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSACD/frmAttCsACD.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/ctlTabCombo.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldBinding.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskText.h"
#include "screens/charter/common/CharterQuestionPage.h"
#include "screens/charter/common/PreSaveChecks.h"
#include "screens/charter/common/TrackEntryPage.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/PageWalk.h"
#include "tests/screens/ScreenDriver.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <map>
#include <tuple>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;
using screens::charter::CharterAttendanceForm;
using screens::charter::CharterQuestionPage;
using screens::charter::TrackEntryPage;
using Status = tests::CharterStatusAnswers;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;

// One charter attendance screen: its demo school and contact, its tables,
// a track box and a single-track box that take input.
struct Screen {
    const char* name;
    const char* formCode;
    const char* contact;
    qint32 district;
    qint32 school;
    const char* mainTable;
    const char* trackTable;
    const char* trackLine;
    const char* singleLine;
    std::function<CharterQuestionPage*(CharterAttendanceForm&)> single;
    std::function<TrackEntryPage*(CharterAttendanceForm&)> tracks;
};

void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

template <typename Form>
Screen screenOf(const char* name, const char* formCode, const char* contact, qint32 district, qint32 school,
    const char* mainTable, const char* trackTable, const char* trackLine, const char* singleLine)
{
    return {name, formCode, contact, district, school, mainTable, trackTable, trackLine, singleLine,
        [](CharterAttendanceForm& form) -> CharterQuestionPage* {
            return static_cast<Form&>(form).singleTrackPage();
        },
        [](CharterAttendanceForm& form) -> TrackEntryPage* { return static_cast<Form&>(form).multiTrackPage(); }};
}

const Screen Charter = screenOf<screens::charter::frmAttCs>("ATTCS", "ATTCS", "Marcus Ocampo", 61040, 5130031,
    "AttCs", "AttCsTrack", "RegularADA_GradesTKTO3_Track", "RegularADA_GradesTKTO3");
const Screen AllCharterDistrict = screenOf<screens::charter::frmAttCsACD>("ATTCSACD", "ATTCSACD", "Ines Halvorsen",
    61050, 5130061, "AttCsACD", "AttCsACDTrack", "RegularADA_GradesTKTO3_Res", "RegularADA_Grades7TO8_Res");
const Screen FundedAda = screenOf<screens::charter::frmAttCsFundADA>("ATTCSFUNDADA", "ATTCSFUNDADA",
    "Rafael Okonkwo", 10512, 5130021, "AttCsFundADA", "AttCsFundADATrack", "CountyCommunitySchools_GradesTKTO3",
    "CountyCommunitySchools_Grades4TO6");
const Screen CountyOperated = screenOf<screens::charter::frmAttCoeCs>("ATTCOECS", "ATTCOECS", "Rafael Okonkwo",
    10512, 5130021, "AttCoeCs", "AttCoeCsTrack", "CtyGrpHomeE", "CountyGroupHomeInstitutionPupilsElementary");

// What a charter single-track page shows of the charter status answers.
struct ShownAnswers {
    bool ceasedYes = false;
    bool ceasedNo = false;
    bool firstYearYes = false;
    bool firstYearNo = false;
    QString date;
    QString multiTrack;
    double days = 0;
    bool daysOpen = false;
    QString siteType;

    bool operator==(const ShownAnswers&) const = default;
};

void PrintTo(const ShownAnswers& a, std::ostream* out)
{
    *out << "ceased " << (a.ceasedYes ? "Yes" : a.ceasedNo ? "No" : "-") << ", first year "
         << (a.firstYearYes ? "Yes" : a.firstYearNo ? "No" : "-") << ", date " << a.date.toStdString() << ", tracks "
         << a.multiTrack.toStdString() << ", days " << a.days << (a.daysOpen ? " open" : " closed") << ", site "
         << a.siteType.toStdString();
}

class CharterScreenSteps : public tests::ProgramFixture {
protected:
    void open(const Screen& screen, qint32 period, const Status& status)
    {
        logOnAs(QString::fromLatin1(screen.contact));
        setPeriod(period);
        selectScreen(QString::fromLatin1(screen.formCode), {County, screen.district, screen.school});
        tests::storeCharterStatus(*this, Year, period, County, screen.district, screen.school, status);
        m_screen = &screen;
        m_period = period;
    }

    std::vector<Value> key() const { return {Year, m_period, County, m_screen->district, m_screen->school}; }
    QString where() const
    {
        return QStringLiteral(" WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                              "AND SCHOOL_ID = ?");
    }

    qint64 mainRows()
    {
        return scalar(QStringLiteral("SELECT COUNT(*) FROM ") + QString::fromLatin1(m_screen->mainTable) + where(),
            key())
            .toLong();
    }

    // The school's track rows: track number -> (days, the screen's track line).
    std::map<qint32, std::pair<double, double>> trackRows()
    {
        std::map<qint32, std::pair<double, double>> rows;
        const auto found = core::gAdoUtils->Conn().query(QStringLiteral("SELECT TrackNumber, NumberOfSchDayMT, ")
                + QString::fromLatin1(m_screen->trackLine) + QStringLiteral(" FROM ")
                + QString::fromLatin1(m_screen->trackTable) + where(),
            key());
        for (; !found->eof(); found->moveNext())
            rows[found->value(0).toLong()] = {found->value(1).toDouble(), found->value(2).toDouble()};
        return rows;
    }

    void insertMainRow(double singleDays = 0, int multi = 1)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {singleDays, multi});
        execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(m_screen->mainTable)
                + QStringLiteral(" (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                 "NumberOfSchDayST, IsMulti) VALUES (?, ?, ?, ?, ?, ?, ?)"),
            params);
    }

    void insertTrack(qint32 track, double days, double line)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {track, days, line});
        execute(QStringLiteral("INSERT INTO ") + QString::fromLatin1(m_screen->trackTable)
                + QStringLiteral(" (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber, "
                                 "NumberOfSchDayMT, ")
                + QString::fromLatin1(m_screen->trackLine) + QStringLiteral(") VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
            params);
    }

    std::unique_ptr<CharterAttendanceForm> openScreen()
    {
        std::unique_ptr<QDialog> window = openSelectedWindow();
        std::unique_ptr<CharterAttendanceForm> form(qobject_cast<CharterAttendanceForm*>(window.get()));
        if (form) {
            window.release();
            EXPECT_TRUE(showActive(*form));
        }
        return form;
    }
    TrackEntryPage* tracks(CharterAttendanceForm& form) const { return m_screen->tracks(form); }
    CharterQuestionPage* single(CharterAttendanceForm& form) const { return m_screen->single(form); }

    static void chooseTrack(TrackEntryPage& page, const QString& track)
    {
        auto* list = page.findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(list);
        ASSERT_TRUE(list->isEnabled());
        list->setCurrentIndex(list->findText(track));
    }

    QString lastPrompt() const
    {
        return prompter.prompts().empty() ? QStringLiteral("<no prompt>") : prompter.prompts().back().text;
    }

    // Saves Track A of a multi-track school that ceased operation: 150 days, 12 on the track line.
    void saveTrackA(CharterAttendanceForm& form)
    {
        TrackEntryPage* page = tracks(form);
        chooseTrack(*page, QStringLiteral("Track A"));
        tests::typeInto(*page, QStringLiteral("NumberOfSchDayMT"), QStringLiteral("150"));
        tests::typeInto(*page, QString::fromLatin1(m_screen->trackLine), QStringLiteral("12"));
        form.cmdRecalculate->click();
        ASSERT_FALSE(form.isDirty()) << lastPrompt().toStdString();
        ASSERT_EQ(trackRows(), (std::map<qint32, std::pair<double, double>>{{1, {150, 12}}}));
    }

    // The opening's P-1 lock holds: the track list closed with no track
    // chosen, every box of the track page and the single-track days box
    // closed and 0.
    void expectLocked(CharterAttendanceForm& form, const char* after)
    {
        TrackEntryPage* page = tracks(form);
        const auto* list = page->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(list);
        EXPECT_FALSE(list->isEnabled()) << "the track list after " << after;
        EXPECT_EQ(page->SelectedTrack(), QString()) << "after " << after;
        for (const auto* box : page->findChildren<platform::ui::GTMaskNum*>()) {
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString() << " after " << after;
            EXPECT_EQ(box->value(), 0) << box->objectName().toStdString() << " after " << after;
        }
        for (const auto* box : page->findChildren<QCheckBox*>())
            EXPECT_FALSE(box->isEnabled()) << box->objectName().toStdString() << " after " << after;
        const auto* days = single(form)->box(QStringLiteral("NumberOfSchDayST"));
        ASSERT_TRUE(days);
        EXPECT_FALSE(days->isEnabled()) << "the single-track days after " << after;
        EXPECT_EQ(days->value(), 0) << "the single-track days after " << after;
    }

    ShownAnswers shownAnswers(CharterAttendanceForm& form) const
    {
        CharterQuestionPage* page = single(form);
        const auto* days = page->box(QStringLiteral("NumberOfSchDayST"));
        return {page->optionDayYes(), page->optionDayNo(), page->optionYes(), page->optionNo(),
            page->InstructionCommenceDate(), page->Single_Multi(), page->NumberOfSchDayST(),
            days && days->isEnabledTo(page), page->Site_IS_Combo()};
    }

    const Screen* m_screen = nullptr;
    qint32 m_period = 2;
};

class CharterScreenStepsOnEach : public CharterScreenSteps, public ::testing::WithParamInterface<Screen> {};

INSTANTIATE_TEST_SUITE_P(Screens, CharterScreenStepsOnEach,
    ::testing::Values(Charter, AllCharterDistrict, FundedAda, CountyOperated),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// A multi-track school that ceased operation, saved with Track A, then
// deleted: the Delete leaves no remembered track, so the next Save asks for
// one and stores nothing; the track can be chosen again and is stored.
TEST_P(CharterScreenStepsOnEach, DeleteThenSaveAsksForATrackAndStoresNothing)
{
    open(GetParam(), 2, {1, 0, "__/__/____", 1, 180});
    auto form = openScreen();
    ASSERT_TRUE(form);
    saveTrackA(*form);
    ASSERT_EQ(mainRows(), 1);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    ASSERT_TRUE(trackRows().empty());
    EXPECT_EQ(form->currentTrack(), QString());
    EXPECT_EQ(tracks(*form)->strTmpTrack, QString());

    // The track's days typed again: the save still wants a track.
    tests::typeInto(*tracks(*form), QStringLiteral("NumberOfSchDayMT"), QStringLiteral("150"));
    prompter.expect(PromptKind::Message);
    form->cmdRecalculate->click();
    EXPECT_EQ(lastPrompt(), screens::charter::TrackMissing);
    EXPECT_EQ(mainRows(), 0);
    EXPECT_TRUE(trackRows().empty());

    // The track page still takes the track.
    saveTrackA(*form);
    EXPECT_EQ(mainRows(), 1);
    EXPECT_TRUE(tracks(*form)->box(QString::fromLatin1(GetParam().trackLine))->isEnabled());
}

// A stored multi-track school whose row holds single-track days from before:
// an edit of the track, Cancel, and Save keep the stored track row.
TEST_P(CharterScreenStepsOnEach, CancelThenSaveKeepsTheStoredTrackRow)
{
    open(GetParam(), 2, {1, 0, "__/__/____", 1, 180});
    insertMainRow(180);
    insertTrack(1, 150, 12);
    auto form = openScreen();
    ASSERT_TRUE(form);
    TrackEntryPage* page = tracks(*form);
    ASSERT_EQ(page->SelectedTrack(), u"Track A");
    tests::typeInto(*page, QString::fromLatin1(GetParam().trackLine), QStringLiteral("99"));
    ASSERT_TRUE(form->isDirty());

    form->cmdCancel->click();
    EXPECT_EQ(page->value(QString::fromLatin1(GetParam().trackLine)), 12);
    form->cmdRecalculate->click();
    EXPECT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    EXPECT_EQ(trackRows(), (std::map<qint32, std::pair<double, double>>{{1, {150, 12}}}));
    EXPECT_EQ(page->SelectedTrack(), u"Track A");
    EXPECT_EQ(page->value(QString::fromLatin1(GetParam().trackLine)), 12);
}

// --- the status answers after Delete and Cancel -----------------------------

class CharterStatusDateAndDays : public CharterScreenSteps,
                                 public ::testing::WithParamInterface<std::tuple<Screen, qint32>> {};

INSTANTIATE_TEST_SUITE_P(Screens, CharterStatusDateAndDays,
    ::testing::Combine(::testing::Values(Charter, AllCharterDistrict, FundedAda, CountyOperated), ::testing::Values(2, 3)),
    [](const ::testing::TestParamInfo<std::tuple<Screen, qint32>>& info) {
        return std::string(std::get<0>(info.param).name) + (std::get<1>(info.param) == 3 ? "_Annual" : "_P2");
    });

// A first-year single-track school reports the date and days of its charter
// status row: after a Cancel that finds no row and after a Delete the page
// shows them again, and the next Save passes the date and days checks and
// stores them.
TEST_P(CharterStatusDateAndDays, CancelWithoutARowAndDeleteShowTheStatusDateAndDaysAndTheNextSaveStoresThem)
{
    const auto& [screen, period] = GetParam();
    open(screen, period, {0, 1, "09/01/2017", 0, 180});
    auto form = openScreen();
    ASSERT_TRUE(form);
    CharterQuestionPage* page = single(*form);
    const QString line = QString::fromLatin1(screen.singleLine);
    const auto expectStatusShown = [&](const char* after) {
        EXPECT_EQ(page->InstructionCommenceDate(), u"09/01/2017") << "after " << after;
        EXPECT_EQ(page->NumberOfSchDayST(), 180) << "after " << after;
    };
    const auto typeAndSave = [&](double figure) {
        tests::typeInto(*page, line, QString::number(figure));
        form->cmdRecalculate->click();
        ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
        EXPECT_EQ(mainRows(), 1);
        EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"09/01/2017");
        EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 180);
        EXPECT_EQ(storedValue(line).toDouble(), figure);
    };
    expectStatusShown("opening");

    tests::typeInto(*page, line, QStringLiteral("4"));
    form->cmdCancel->click();
    expectStatusShown("Cancel");
    typeAndSave(5);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    expectStatusShown("Delete");
    typeAndSave(6);
}

// A charter status row, in a period.
struct StatusCase {
    const char* name;
    qint32 period;
    Status status;
};

void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

const StatusCase FirstYearAtAnnual{"FirstYearAtAnnual", 3, {0, 1, "09/01/2017", 0, 180}};
const StatusCase MultiTrackAtAnnual{"MultiTrackAtAnnual", 3, {0, 0, "__/__/____", 1, 180}};
const StatusCase CeasedAtP2{"CeasedAtP2", 2, {1, 0, "__/__/____", 0, 150, "Combination"}};
const StatusCase OperatingAtP1{"OperatingAtP1", 1, {0, 0, "__/__/____", 0, 180}};

class CharterOpeningAnswers : public CharterScreenSteps,
                              public ::testing::WithParamInterface<std::tuple<Screen, StatusCase>> {
protected:
    // What a user can change on the single-track page: the ceased answer
    // where its buttons are open, the days and a line where their boxes are.
    void changeWhatCanChange(CharterAttendanceForm& form)
    {
        CharterQuestionPage* page = single(form);
        const QString other = page->optionDayYes() ? QStringLiteral("OpDayNo") : QStringLiteral("OpDayYes");
        if (auto* button = page->findChild<QRadioButton*>(other); button && button->isEnabled())
            button->click();
        for (const char* field : {"NumberOfSchDayST", m_screen->singleLine})
            if (auto* box = page->box(QString::fromLatin1(field)); box && box->isEnabled())
                tests::typeIntoBox(box, QString::fromLatin1(field), QStringLiteral("7"));
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, CharterOpeningAnswers,
    ::testing::Combine(::testing::Values(Charter, AllCharterDistrict, FundedAda, CountyOperated),
        ::testing::Values(FirstYearAtAnnual, MultiTrackAtAnnual, CeasedAtP2, OperatingAtP1)),
    [](const ::testing::TestParamInfo<std::tuple<Screen, StatusCase>>& info) {
        return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

// A school without its row opens with the charter status answers, date and
// days, by the rules of its period, tracks and ceased answer; a Cancel that
// finds no row and a Delete show the page as that opening does.
TEST_P(CharterOpeningAnswers, CancelWithoutARowAndDeleteShowWhatTheOpeningShows)
{
    const auto& [screen, c] = GetParam();
    open(screen, c.period, c.status);
    // A multi-track school at Annual is told the order of its tracks on opening.
    const auto noticeOnOpening = [&] {
        if (c.period == 3 && c.status.multi != 0)
            prompter.expect(PromptKind::Message);
    };
    ShownAnswers opening;
    {
        noticeOnOpening();
        auto form = openScreen();
        ASSERT_TRUE(form);
        opening = shownAnswers(*form);
        changeWhatCanChange(*form);
        form->cmdCancel->click();
        EXPECT_EQ(shownAnswers(*form), opening) << "after Cancel";
        EXPECT_FALSE(form->isDirty());
        form->cmdClose->click();
    }

    insertMainRow(0, c.status.multi);
    noticeOnOpening();
    auto form = openScreen();
    ASSERT_TRUE(form);
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    EXPECT_EQ(shownAnswers(*form), opening) << "after Delete";
}

// --- the charter screen's own answers ----------------------------------------

// The answers saved on the charter screen open again as saved; a school
// without a row opens with the charter status answers.
TEST_F(CharterScreenSteps, TheCharterScreenReopensWithTheAnswersItSaved)
{
    open(Charter, 2, {0, 0, "__/__/____", 0, 180, "Site-based"});
    {
        auto form = openScreen();
        ASSERT_TRUE(form);
        CharterQuestionPage* page = single(*form);
        EXPECT_TRUE(page->optionDayNo());
        EXPECT_EQ(page->NumberOfSchDayST(), 180);
        page->findChild<QRadioButton*>(QStringLiteral("OpDayYes"))->click();
        page->findChild<QRadioButton*>(QStringLiteral("Opt1"))->click();
        page->setInstructionCommenceDate(QStringLiteral("08/15/2017"));
        tests::typeInto(*page, QStringLiteral("NumberOfSchDayST"), QStringLiteral("150"));
        page->setSite_IS_Combo(QStringLiteral("Combination"));
        form->cmdRecalculate->click();
        ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
        form->cmdClose->click();
    }
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong() != 0, true);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 150);

    auto form = openScreen();
    ASSERT_TRUE(form);
    CharterQuestionPage* page = single(*form);
    EXPECT_TRUE(page->optionDayYes());
    EXPECT_TRUE(page->optionYes());
    EXPECT_EQ(page->InstructionCommenceDate(), u"08/15/2017");
    EXPECT_EQ(page->NumberOfSchDayST(), 150);
    EXPECT_EQ(page->Site_IS_Combo(), u"Combination");
    EXPECT_FALSE(form->isDirty());

    // An unrelated edit and Save keep the saved answers.
    tests::typeInto(*page, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("5"));
    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong() != 0, true);
    EXPECT_EQ(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong() != 0, true);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 150);
    EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"08/15/2017");
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Combination");

    // Answers changed and cancelled: the stored answers show again, and the
    // next Save keeps them.
    page->findChild<QRadioButton*>(QStringLiteral("OpDayNo"))->click();
    page->findChild<QRadioButton*>(QStringLiteral("Opt2"))->click();
    page->setSite_IS_Combo(QStringLiteral("Site-based"));
    form->cmdCancel->click();
    EXPECT_FALSE(form->isDirty());
    EXPECT_TRUE(page->optionDayYes());
    EXPECT_TRUE(page->optionYes());
    EXPECT_EQ(page->InstructionCommenceDate(), u"08/15/2017");
    EXPECT_EQ(page->NumberOfSchDayST(), 150);
    EXPECT_EQ(page->Site_IS_Combo(), u"Combination");
    tests::typeInto(*page, QStringLiteral("RegularADA_GradesTKTO3"), QStringLiteral("6"));
    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong() != 0, true);
    EXPECT_EQ(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong() != 0, true);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Combination");
}

// After a Delete the charter screen has no row: it shows the charter status
// answers, as the opening of a school without a row does, and the next Save
// stores them.
TEST_F(CharterScreenSteps, TheCharterScreenShowsTheStatusAnswersAfterADelete)
{
    open(Charter, 2, {0, 1, "08/15/2017", 0, 180, "Site-based"});
    auto form = openScreen();
    ASSERT_TRUE(form);
    CharterQuestionPage* page = single(*form);
    ASSERT_TRUE(page->optionYes());
    ASSERT_EQ(page->InstructionCommenceDate(), u"08/15/2017");
    page->findChild<QRadioButton*>(QStringLiteral("OpDayYes"))->click();
    page->findChild<QRadioButton*>(QStringLiteral("Opt2"))->click();
    tests::typeInto(*page, QStringLiteral("NumberOfSchDayST"), QStringLiteral("150"));
    page->setSite_IS_Combo(QStringLiteral("Combination"));
    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    ASSERT_EQ(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong(), 0);

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    EXPECT_FALSE(form->isDirty());
    EXPECT_TRUE(page->optionDayNo());
    EXPECT_TRUE(page->optionYes());
    EXPECT_EQ(page->InstructionCommenceDate(), u"08/15/2017");
    EXPECT_EQ(page->Single_Multi(), u"NO");
    EXPECT_EQ(page->NumberOfSchDayST(), 180);
    EXPECT_EQ(page->Site_IS_Combo(), u"Site-based");

    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    ASSERT_EQ(mainRows(), 1);
    EXPECT_EQ(storedValue(QStringLiteral("CeaseOperationYN")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("FirstYearOfOperationYN")).toLong(), -1);
    EXPECT_EQ(storedValue(QStringLiteral("InstructionCommenceDate")).toString(), u"08/15/2017");
    EXPECT_EQ(storedValue(QStringLiteral("IsMulti")).toLong(), 0);
    EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), 180);
    EXPECT_EQ(storedValue(QStringLiteral("SiteType")).toString(), u"Site-based");
}

// --- the county-operated charter save at P-1 -------------------------------

// At P-1 a multi-track school that did not cease operation finds its track
// page locked and no track chosen: a Save keeps every stored track row, its
// days too, and adds none.
TEST_F(CharterScreenSteps, TheCountyOperatedP1SaveOfALockedTrackPageKeepsTheStoredRows)
{
    open(CountyOperated, 1, {0, 0, "__/__/____", 1, 180});
    insertMainRow();
    insertTrack(1, 150, 12);
    insertTrack(3, 140, 7);
    auto form = openScreen();
    ASSERT_TRUE(form);
    TrackEntryPage* page = tracks(*form);
    ASSERT_EQ(page->SelectedTrack(), QString());
    ASSERT_FALSE(page->box(QStringLiteral("CtyGrpHomeE"))->isEnabled());
    tests::typeInto(*single(*form), QStringLiteral("CountyGroupHomeInstitutionPupilsElementary"), QStringLiteral("3"));
    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    EXPECT_EQ(storedValue(QStringLiteral("CountyGroupHomeInstitutionPupilsElementary")).toDouble(), 3);
    EXPECT_EQ(trackRows(), (std::map<qint32, std::pair<double, double>>{{1, {150, 12}}, {3, {140, 7}}}));
}

// --- the P-1 lock after Save, Delete and Cancel ------------------------------

class CharterP1Lock : public CharterScreenSteps, public ::testing::WithParamInterface<Screen> {
protected:
    // What a user can do to the track page: choose Track A where the list
    // is open and type 9 into every open box.
    void typeTrackFigures(CharterAttendanceForm& form)
    {
        TrackEntryPage* page = tracks(form);
        auto* list = page->findChild<QComboBox*>(QStringLiteral("cboTrack"));
        ASSERT_TRUE(list);
        if (list->isEnabled())
            list->setCurrentIndex(list->findText(QStringLiteral("Track A")));
        for (auto* box : page->findChildren<platform::ui::GTMaskNum*>())
            if (box->isEnabled())
                tests::typeIntoBox(box, box->objectName(), QStringLiteral("9"));
    }
};

INSTANTIATE_TEST_SUITE_P(Screens, CharterP1Lock, ::testing::Values(Charter, AllCharterDistrict, FundedAda, CountyOperated),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// At P-1 a multi-track school that did not cease operation reports no days
// and no tracks: Save, Delete and Cancel leave the track page and the days
// closed at 0, as the opening does, and no Save stores a track row.
TEST_P(CharterP1Lock, SaveDeleteAndCancelKeepTheTrackPageLocked)
{
    open(GetParam(), 1, {0, 0, "__/__/____", 1, 180});
    auto form = openScreen();
    ASSERT_TRUE(form);
    expectLocked(*form, "opening");

    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    ASSERT_EQ(mainRows(), 1);
    expectLocked(*form, "Save");

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    expectLocked(*form, "Delete");

    typeTrackFigures(*form);
    form->cmdRecalculate->click();
    EXPECT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    EXPECT_EQ(mainRows(), 1);
    EXPECT_TRUE(trackRows().empty());
    expectLocked(*form, "Save after Delete");

    typeTrackFigures(*form);
    form->cmdCancel->click();
    expectLocked(*form, "Cancel");
    form->cmdRecalculate->click();
    EXPECT_TRUE(trackRows().empty());
}

// A school that holds a P-1 track row (as an imported file may bring): the
// Save and Cancel show it no more than the opening does, and nothing typed
// afterwards reaches it.
TEST_P(CharterP1Lock, SaveAndCancelKeepAStoredTrackRowLocked)
{
    open(GetParam(), 1, {0, 0, "__/__/____", 1, 180});
    insertMainRow();
    insertTrack(1, 150, 12);
    auto form = openScreen();
    ASSERT_TRUE(form);
    expectLocked(*form, "opening");

    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    expectLocked(*form, "Save");
    typeTrackFigures(*form);
    form->cmdRecalculate->click();
    for (const auto& [track, values] : trackRows())
        EXPECT_TRUE(values.first != 9 && values.second != 9) << "Track " << track << " took a typed figure";
    expectLocked(*form, "the second Save");

    form->cmdCancel->click();
    expectLocked(*form, "Cancel");
}

// --- the charter screen's P-1 lock and its own answers ------------------------

// The charter screen's own row at P-1 against a status row that says the
// opposite (as an import or a later change of the status screen brings).
struct OwnRowCase {
    const char* name;
    Status status;
    int rowCeased;
    int rowMulti;
    double rowDays;
    // The school's stored Track 1: its days and its track line; 0 days: none.
    double trackDays;
    double trackLine;
};

void PrintTo(const OwnRowCase& c, std::ostream* out) { *out << c.name; }

class CharterOwnAnswersAtP1 : public CharterScreenSteps, public ::testing::WithParamInterface<OwnRowCase> {
protected:
    void insertOwnRow(const OwnRowCase& c)
    {
        std::vector<Value> params = key();
        params.insert(params.end(), {c.rowCeased, c.rowMulti, c.rowDays});
        execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, ?, ?, ?, ?, ?, 0, '__/__/____', ?, ?, "
                               "'Site-based')"),
            params);
        if (c.trackDays > 0)
            insertTrack(1, c.trackDays, c.trackLine);
    }

    // What the page shows agrees with its ceased answer: "Yes" shows the
    // row's days (or its track) open, "No" locks them.
    void expectAgreeing(CharterAttendanceForm& form, const OwnRowCase& c, const char* after)
    {
        CharterQuestionPage* page = single(form);
        if (!page->optionDayYes()) {
            EXPECT_TRUE(page->optionDayNo()) << after;
            expectLocked(form, after);
            return;
        }
        const auto* days = page->box(QStringLiteral("NumberOfSchDayST"));
        if (c.rowMulti == 0) {
            EXPECT_TRUE(days->isEnabled()) << "the single-track days after " << after;
            EXPECT_EQ(days->value(), c.rowDays) << "the single-track days after " << after;
            return;
        }
        TrackEntryPage* trackPage = tracks(form);
        EXPECT_EQ(trackPage->SelectedTrack(), u"Track A") << after;
        const auto* trackDays = trackPage->box(QStringLiteral("NumberOfSchDayMT"));
        EXPECT_TRUE(trackDays->isEnabled()) << "the track days after " << after;
        EXPECT_EQ(trackDays->value(), c.trackDays) << "the track days after " << after;
        EXPECT_TRUE(trackPage->box(QString::fromLatin1(Charter.trackLine))->isEnabled()) << after;
    }
};

INSTANTIATE_TEST_SUITE_P(Rows, CharterOwnAnswersAtP1,
    ::testing::Values(OwnRowCase{"CeasedAgainstOperating", {0, 0, "__/__/____", 0, 180}, -1, 0, 150, 0, 0},
        OwnRowCase{"CeasedMultiTrackAgainstOperating", {0, 0, "__/__/____", 1, 180}, -1, -1, 0, 150, 12},
        OwnRowCase{"OperatingAgainstCeased", {1, 0, "__/__/____", 0, 150}, 0, 0, 150, 0, 0}),
    [](const ::testing::TestParamInfo<OwnRowCase>& info) { return std::string(info.param.name); });

// At P-1 the charter screen locks the days and tracks by the answers it
// shows, its own row's: on opening, after a Save of a typed figure (which
// passes), after a Cancel and, with the status answers shown, after a Delete.
TEST_P(CharterOwnAnswersAtP1, TheLockFollowsTheAnswersShown)
{
    const OwnRowCase& c = GetParam();
    open(Charter, 1, c.status);
    insertOwnRow(c);
    auto form = openScreen();
    ASSERT_TRUE(form);
    EXPECT_EQ(single(*form)->optionDayYes(), c.rowCeased != 0);
    expectAgreeing(*form, c, "opening");

    if (c.trackDays > 0)
        tests::typeInto(*tracks(*form), QString::fromLatin1(Charter.trackLine), QStringLiteral("13"));
    else
        tests::typeInto(*single(*form), QString::fromLatin1(Charter.singleLine), QStringLiteral("13"));
    form->cmdRecalculate->click();
    ASSERT_FALSE(form->isDirty()) << lastPrompt().toStdString();
    if (c.rowCeased != 0 && c.rowMulti == 0) {
        EXPECT_EQ(storedValue(QStringLiteral("NumberOfSchDayST")).toDouble(), c.rowDays);
    }
    if (c.trackDays > 0) {
        EXPECT_EQ(trackRows(), (std::map<qint32, std::pair<double, double>>{{1, {c.trackDays, 13}}}));
    }
    EXPECT_EQ(storedValue(QString::fromLatin1(Charter.singleLine)).toDouble(), c.trackDays > 0 ? 0 : 13);
    expectAgreeing(*form, c, "Save");

    form->cmdCancel->click();
    expectAgreeing(*form, c, "Cancel");

    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdDelete->click();
    ASSERT_EQ(mainRows(), 0);
    EXPECT_EQ(single(*form)->optionDayYes(), c.status.ceased != 0);
    if (!single(*form)->optionDayYes())
        expectLocked(*form, "Delete");
}

// --- where the track page's end leads ----------------------------------------

class CharterTrackPageEnd : public CharterScreenSteps, public ::testing::WithParamInterface<Screen> {};

INSTANTIATE_TEST_SUITE_P(Screens, CharterTrackPageEnd,
    ::testing::Values(Charter, AllCharterDistrict, FundedAda, CountyOperated),
    [](const ::testing::TestParamInfo<Screen>& info) { return std::string(info.param.name); });

// Tab past the track page's last box stays on the track page; so does a
// click on its section while every box of it is closed (P-1, not ceased).
TEST_P(CharterTrackPageEnd, TheTrackPagesEndMovesNowhere)
{
    open(GetParam(), 2, {1, 0, "__/__/____", 1, 180});
    insertTrack(1, 150, 12);
    {
        auto form = openScreen();
        ASSERT_TRUE(form);
        TrackEntryPage* page = tracks(*form);
        auto* tabs = form->ctlTabCombo1->findChild<QTabBar*>();
        ASSERT_TRUE(tabs);
        tabs->setCurrentIndex(1);
        QCoreApplication::processEvents();
        ASSERT_EQ(form->ctlTabCombo1->CurrentIndex(), 2);
        const QStringList stops = screens_test::tabStopsFromData(*page);
        ASSERT_FALSE(stops.isEmpty());
        QWidget* last = page->findChild<QWidget*>(stops.last());
        ASSERT_TRUE(last);
        last->setFocus(Qt::TabFocusReason);
        QTest::keyClick(last, Qt::Key_Tab);
        QCoreApplication::processEvents();
        EXPECT_EQ(form->ctlTabCombo1->CurrentIndex(), 2) << "Tab past " << stops.last().toStdString();
        EXPECT_TRUE(page->isVisible());
        form->cmdClose->click();
    }

    execute(QStringLiteral("DELETE FROM CharterStatus"));
    open(GetParam(), 1, {0, 0, "__/__/____", 1, 180});
    auto form = openScreen();
    ASSERT_TRUE(form);
    TrackEntryPage* page = tracks(*form);
    ASSERT_TRUE(screens_test::tabStopsFromData(*page).isEmpty());
    form->ctlTabCombo1->findChild<QTabBar*>()->setCurrentIndex(1);
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents();
    EXPECT_EQ(form->ctlTabCombo1->CurrentIndex(), 2);
    EXPECT_TRUE(page->isVisible());
}

// --- the all-charter-district closing save -----------------------------------

// The save of a close keys and counts the AttCsACD row alone, whatever track
// rows the school has.
TEST_F(CharterScreenSteps, TheAllCharterDistrictClosingSaveKeysAndCountsItsMainRowAlone)
{
    open(AllCharterDistrict, 2, {1, 0, "__/__/____", 1, 180});
    insertTrack(1, 150, 12);
    insertTrack(2, 140, 4);
    auto form = openScreen();
    ASSERT_TRUE(form);
    tests::typeInto(*tracks(*form), QString::fromLatin1(AllCharterDistrict.trackLine), QStringLiteral("13"));
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    form->cmdClose->click();
    ASSERT_FALSE(form->isVisible());
    ASSERT_EQ(trackRows(), (std::map<qint32, std::pair<double, double>>{{1, {150, 13}}, {2, {140, 4}}}));

    auto rows = core::gAdoUtils->Conn().query(QStringLiteral("SELECT * FROM AttCsACD") + where(), key());
    ASSERT_EQ(rows->recordCount(), 1);
    const qint32 alone = entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(form->GParam, "AttCsACD"));
    EXPECT_EQ(statusValue(41, QStringLiteral("CERTIFICATE_NUMBER")).toLong(), alone);
    EXPECT_EQ(statusValue(41, QStringLiteral("NUM_RECORD")).toLong(), 1);
}

// --- the county-operated charter's own copy of a page into a row -------------

// SetValuesInformRs copies as the shared routine does: an explanation loses
// its leading blanks only, a grayed check box stores 0; a box without a
// column is reported under the screen's own name.
TEST_F(CharterScreenSteps, TheCountyOperatedCopyOfAPageIntoARowFollowsTheSharedRule)
{
    open(CountyOperated, 2, {});
    auto form = openScreen();
    ASSERT_TRUE(form);
    auto& screen = static_cast<screens::charter::frmAttCoeCs&>(*form);

    QWidget page;
    auto* explanation = new platform::ui::GTMaskText(&page);
    explanation->setObjectName(QStringLiteral("txtExplanation"));
    explanation->setProperty("tag", QStringLiteral("EXPLAIN"));
    explanation->setText(QStringLiteral("  two ends  "));
    auto* flag = new QCheckBox(&page);
    flag->setObjectName(QStringLiteral("txtFlag"));
    flag->setProperty("tag", QStringLiteral("chk"));
    flag->setTristate(true);
    flag->setCheckState(Qt::PartiallyChecked);
    auto row = platform::db::Recordset::createInMemory(
        {{QStringLiteral("Explanation"), platform::db::FieldType::Text}, {QStringLiteral("Flag"), platform::db::FieldType::Long}});
    row->addNew();
    screen.SetValuesInformRs(*row, entry::controlsOf(page));
    EXPECT_EQ(row->value(QStringLiteral("Explanation")), Value(QStringLiteral("two ends  ")));
    EXPECT_EQ(row->value(QStringLiteral("Flag")), Value(0));

    auto* missing = new platform::ui::GTMaskNum(&page);
    missing->setObjectName(QStringLiteral("txtMissing"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    screen.SetValuesInformRs(*row, entry::controlsOf(page));
    ASSERT_FALSE(errors.reports().empty());
    EXPECT_EQ(errors.reports().back().module, u"frmAttCoeCs");
    EXPECT_EQ(errors.reports().back().procedure, u"SetValuesInformRs");
}

} // namespace
