/*
 * Joins the single-track and multi-track pages into one attendance form. screenDescription() says
 * which pages there are and how to create them, the constructor adds the table, report and value
 * names, and CharterAttendanceForm is given both. Its overrides supply what is particular to this
 * screen: the track part of the save, the group key and the allocation screen. open() constructs
 * the form and loads it in one step.
 */
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_1.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/common/ChosenTrackSave.h"
#include "screens/charter/common/TotalsRunner.h"

namespace screens::charter {

namespace {

using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCsFundADA");
const QString SingleTrackPage = QStringLiteral("ctlAttCsFundADA_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCsFundADA_22");
const QString TrackTable = QStringLiteral("AttCsFundADATrack");

// One slot for the whole program, not one per form, so the allocation screen can be set before a
// form is open and a later change reaches forms already open.
frmAttCsFundADA::AllocationScreen& allocationScreenOfFundedAda()
{
    static frmAttCsFundADA::AllocationScreen screen;
    return screen;
}

} // namespace

const QStringList& frmAttCsFundADA::trackValueNames()
{
    // The days come first, then the 62 names of trackBoxes(), 63 in all. Taking them from the page
    // keeps this list in step with its table.
    static const QStringList names = QStringList{QStringLiteral("NumberOfSchDayMT")} + ctlAttCsFundADA_2::trackBoxes();
    return names;
}

frmAttCsFundADA::AllocationScreen frmAttCsFundADA::setAllocationScreen(AllocationScreen screen)
{
    // The former value is handed back so that a caller can put it back later.
    return std::exchange(allocationScreenOfFundedAda(), std::move(screen));
}

const frmAttCsFundADA::AllocationScreen& frmAttCsFundADA::allocationScreen() const
{
    return allocationScreenOfFundedAda();
}

entry::EntryFormDescription frmAttCsFundADA::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCSFUNDADA");
    description.formNumber = 512;
    description.moduleName = Module;
    description.windowSize = QSize(920, 660);
    // The order counts: the line after the list reaches the multi-track page as pages[1].
    description.pages = {
        {QStringLiteral("ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsFundADA_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCsFundADA_2(parent); },
            [](qint32) { return true; }, false},
    };
    // Reaching the end of the track page leaves the section where it is.
    description.pages[1].endMovesToNextSection = false;
    return charterDescription(std::move(description));
}

// The dialog offers the allocation report to a type 1 school only while it
// knows it is opened from this screen.
frmAttCsFundADA::frmAttCsFundADA(QWidget* parent)
    : CharterAttendanceForm(screenDescription(),
          {.trackTable = TrackTable,
              .trackValueNames = trackValueNames(),
              .schoolReport = QStringLiteral("AttCsFundADA"),
              .trackReport = QStringLiteral("ATTCSFUNDADATRACK"),
              .allocationReport = QStringLiteral("ATTCSFUNDADAALLOCATION"),
              .schoolReportNeedsRow = true,
              .printFormName = QStringLiteral("FRMATTCSFUNDADA"),
              .allocationTable = QStringLiteral("AttCsFundADAAllocation"),
              .allocatingCharterTypes = {1}},
          parent)
{
}

frmAttCsFundADA::~frmAttCsFundADA() = default;

std::unique_ptr<frmAttCsFundADA> frmAttCsFundADA::open(QWidget* parent)
{
    // The caller owns the form. When Form_Load() fails, the form is destroyed here and the caller
    // gets null.
    auto screen = std::make_unique<frmAttCsFundADA>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

ctlAttCsFundADA_1* frmAttCsFundADA::singleTrackPage() const
{
    // The cast is unchecked and rests on the class that screenDescription() creates for this page;
    // the two have to change together. The same goes for multiTrackPage().
    return static_cast<ctlAttCsFundADA_1*>(questionPage());
}

ctlAttCsFundADA_2* frmAttCsFundADA::multiTrackPage() const { return static_cast<ctlAttCsFundADA_2*>(trackPage()); }

// The save's work beside the page copy: the track rows brought in line with
// the answers, the answers and totals of the school row, the shown track's
// totals and every track row's key, and form 50's check date cleared.
void frmAttCsFundADA::saveTracks()
{
    Recordset& school = *recordset();
    ctlAttCsFundADA_1* single = singleTrackPage();
    ctlAttCsFundADA_2* multi = multiTrackPage();
    saveChosenTrack(m_tracks, GParam, *multi, single->Single_Multi());
    writeCharterAnswers(school, *single, bFirstYearYes);
    runTotals(school, QStringLiteral("AttCsFundADA"));
    // Comes after the answers and the totals, so that whatever both left pending in the school row
    // is written together. With no edit pending there is nothing to update.
    if (school.editMode() != platform::db::EditMode::None)
        school.update();
    // Only ever raises the flag: a false result leaves bChecksPassed as it was.
    if (finishTrackRows(m_tracks, *multi, TrackTable))
        bChecksPassed = true;
    clearBasicAidSupplementCheck(GParam);
}

qint32 frmAttCsFundADA::groupKey() { return entry::modCOE::getAttCsFUNDGroupCertKey(GParam, *recordset(), true); }

} // namespace screens::charter
