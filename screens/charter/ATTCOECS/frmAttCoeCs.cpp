/*
 * Sets up the county-operated charter attendance screen on the shared charter form and supplies
 * what differs from it: two pages, the track table and its columns, one message text and the save
 * of the track rows. screenDescription names the pages and the factories that create them, and the
 * constructor passes it to the base with the track settings. Callers get a loaded screen through
 * open. On a save, saveTracks works on the chosen track, the main row and the track keys in that
 * order, sharing the base's recordsets and the bChecksPassed flag.
 */
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"

#include "core/Globals.h"
#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_1.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "screens/charter/common/ChosenTrackSave.h"

#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaTable;
using formulas::Operation;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCoeCs");
// The page names given to the screen description are not the class names: the page registered as
// ctlAttCoeCs_22 is an object of class ctlAttCoeCs_2.
const QString SingleTrackPage = QStringLiteral("ctlAttCoeCs_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCoeCs_22");
const QString TrackTable = QStringLiteral("AttCoeCsTrack");

// These stems repeat those in the table of ctlAttCoeCs_2. A different spelling would still
// compile, but the totals would then name columns that the page does not have.
const std::array<const char*, 6> TrackLines{
    "CtyGrpHome", "ClassCtyGrpHome", "JuvHallsHomes", "ClassJuvHallsHomes", "CommSchlProbation",
    "ClassCommSchlProbation"};

} // namespace

const QString frmAttCoeCs::ZeroSchoolDays = QStringLiteral("Number of school days cannot equal zero");

const FormulaTable& frmAttCoeCs::trackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        for (const char* line : TrackLines) {
            const QString stem = QString::fromLatin1(line);
            steps.push_back({stem + u'T', Operation::Sum, {stem + u'E', stem + u'H'}});
        }
        return steps;
    }();
    return table;
}

const QStringList& frmAttCoeCs::trackValueNames()
{
    // The days come first and the eighteen line boxes follow in page order, nineteen names in all.
    // Taking them from the page keeps a new line there from being forgotten here.
    static const QStringList names = QStringList{QStringLiteral("NumberOfSchDayMT")} + ctlAttCoeCs_2::trackBoxes();
    return names;
}

entry::EntryFormDescription frmAttCoeCs::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCOECS");
    description.formNumber = 511;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    description.pages = {
        {QStringLiteral("Elementary and High School ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoeCs_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCoeCs_2(parent); },
            [](qint32) { return true; }, false},
    };
    // Reaching the end of the track page leaves the section where it is.
    description.pages[1].endMovesToNextSection = false;
    // The pages are complete before the shared charter settings are applied. runsCalculation is
    // set afterwards, so its value holds whatever charterDescription put there.
    description = charterDescription(std::move(description));
    // The main row's totals are the calculation's.
    description.runsCalculation = true;
    return description;
}

frmAttCoeCs::frmAttCoeCs(QWidget* parent)
    : CharterAttendanceForm(screenDescription(),
          {.trackTable = TrackTable,
              .trackValueNames = trackValueNames(),
              .schoolReport = QStringLiteral("ATTCOECS"),
              .trackReport = QStringLiteral("ATTCOECSTRACK")},
          parent)
{
}

frmAttCoeCs::~frmAttCoeCs() = default;

std::unique_ptr<frmAttCoeCs> frmAttCoeCs::open(QWidget* parent)
{
    // The screen is handed out only once Form_Load has succeeded. Otherwise the unique_ptr
    // destroys it and the caller gets null, which it must test for.
    auto screen = std::make_unique<frmAttCoeCs>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

// The casts here and in multiTrackPage are unchecked. They rely on the page factories in
// screenDescription, so a factory that creates another class needs a matching change here.
ctlAttCoeCs_1* frmAttCoeCs::singleTrackPage() const { return static_cast<ctlAttCoeCs_1*>(questionPage()); }

ctlAttCoeCs_2* frmAttCoeCs::multiTrackPage() const { return static_cast<ctlAttCoeCs_2*>(trackPage()); }

void frmAttCoeCs::answerChanged(bool /*ceasedNo*/)
{
    // The global is cleared before the rules run, so they start from 0 and not from a track left
    // over from the previous answer. The argument is ignored because every answer is handled
    // alike.
    core::gMultiTrackInUse = 0;
    applyAnswerRules();
}

std::vector<PreSaveRule> frmAttCoeCs::saveRules()
{
    std::vector<PreSaveRule> rules = CharterAttendanceForm::saveRules();
    // The rule is found by its message text, with the qualified name meaning the shared constant
    // and the plain one this class's own. If the base stopped using that constant, nothing would
    // match and its text would stay.
    for (PreSaveRule& rule : rules)
        if (rule.message == screens::charter::ZeroSchoolDays)
            rule.message = ZeroSchoolDays;
    return rules;
}

// The save's work beside the page copy: the track rows brought in line with
// the answers (the track written is the one chosen in the list; with none
// chosen, as on a locked P-1 page, every track row stays as stored), the
// answers of the main row, the shown track's totals and every track row's key.
void frmAttCoeCs::saveTracks()
{
    // The reference needs an open main recordset, as there is no test for null.
    Recordset& school = *recordset();
    ctlAttCoeCs_1* single = singleTrackPage();
    ctlAttCoeCs_2* multi = multiTrackPage();
    saveChosenTrack(m_tracks, GParam, *multi, single->Single_Multi());
    writeCharterAnswers(school, *single, bFirstYearYes);
    // The main row is submitted only while an edit is pending on it, and before finishTrackRows
    // handles the track rows.
    if (school.editMode() != platform::db::EditMode::None)
        school.update();
    // The flag is only ever raised here; a false result leaves it as it was.
    if (finishTrackRows(m_tracks, *multi, TrackTable))
        bChecksPassed = true;
}

void frmAttCoeCs::SetValuesInformRs(platform::db::Recordset& rsData, const entry::ControlCollection& ControlList) const
{
    entry::modCOE::SetValuesInRs(rsData, ControlList, Module, QStringLiteral("SetValuesInformRs"));
}

qint32 frmAttCoeCs::groupKey() { return entry::modCOE::getAttCoeCsGroupCertKey(GParam, *recordset()); }

} // namespace screens::charter
