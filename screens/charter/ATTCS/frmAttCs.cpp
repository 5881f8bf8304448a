/*
 * Runs the attendance entry form: it names the tables, reports and pages for the shared charter
 * form and supplies the formulas for the totals. The formulas are tables of steps built once, in
 * which later steps read columns that earlier steps have filled. On a save, the chosen track is
 * stored first, then the answers and totals of the school row, then the remaining work on the
 * track rows. The pages themselves are created by the base class through the factories in the
 * screen description, and are cast back to their own types here.
 */
#include "screens/charter/ATTCS/frmAttCs.h"

#include "core/AppTitle.h"
#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/charter/ATTCS/ctlAttCs_1.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"
#include "screens/charter/CharterGradeSpans.h"
#include "screens/charter/common/ChosenTrackSave.h"
#include "screens/charter/common/TotalsRunner.h"

#include <QStringList>

#include <algorithm>
#include <array>

namespace screens::charter {

namespace {

using formulas::FormulaStep;
using formulas::FormulaTable;
using formulas::Operation;
using platform::db::Recordset;

const QString Module = QStringLiteral("frmAttCs");
const QString SingleTrackPage = QStringLiteral("ctlAttCs_11");
const QString MultiTrackPage = QStringLiteral("ctlAttCs_22");
const std::array<const char*, 4> LineStems{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366"};
// The four columns that are added up. The total is left out on purpose, as a sum that included its
// own target would count it twice.
const std::array<const char*, 4> GradeSpans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};

// The 41 values of a track row and of the multi-track page, days first.
const QStringList& trackValueNames()
{
    // One school-days column plus 4 stems, 2 endings and 5 spans makes 41. The nesting follows the
    // lines of the track page, so the ADA names come in the same order as its boxes. charterSpans
    // is used here, not GradeSpans, because the total is stored as well.
    static const QStringList names = [] {
        QStringList list{QStringLiteral("NumberOfSchDayMT")};
        for (const char* stem : LineStems)
            for (const char* ending : {"_Track", "_CB_Track"})
                for (const CharterSpan& span : charterSpans)
                    list << QString::fromLatin1(stem) + u'_' + QString::fromLatin1(span.span)
                            + QString::fromLatin1(ending);
        return list;
    }();
    return names;
}

// For "RegularADA" and "_CB" this lists "RegularADA_GradesTKTO3_CB" up to
// "RegularADA_Grades9TO12_CB". Reversing changes the order of the operands and not the set; the
// order can matter to the last bits of a floating-point sum.
QStringList spanColumns(const QString& stem, const QString& ending, bool reversed = false)
{
    QStringList columns;
    for (const char* span : GradeSpans)
        columns << stem + u'_' + QString::fromLatin1(span) + ending;
    if (reversed)
        std::reverse(columns.begin(), columns.end());
    return columns;
}

FormulaStep sum(const QString& target, QStringList operands) { return {target, Operation::Sum, std::move(operands)}; }

// The Total column of one line: the sum of its grade-span columns.
void addLineTotal(FormulaTable& steps, const char* stem, const QString& ending, bool reversed)
{
    const QString s = QString::fromLatin1(stem);
    steps.push_back(sum(s + QStringLiteral("_Total") + ending, spanColumns(s, ending, reversed)));
}

// The Total columns of the four entry lines, in their classroom-based and
// other columns: the school's own ("" and "_CB") or a track's ("_Track" and
// "_CB_Track").
void addEntryLineTotals(FormulaTable& steps, const QString& ending, const QString& courseBasedEnding)
{
    // The reversed flag differs from line to line: it is set for the classroom-based Regular ADA
    // line and for both ExtYearSpEd lines, and clear for the other five.
    addLineTotal(steps, "RegularADA", ending, false);
    addLineTotal(steps, "RegularADA", courseBasedEnding, true);
    addLineTotal(steps, "ExtYearSpEd", ending, true);
    addLineTotal(steps, "ExtYearSpEd", courseBasedEnding, true);
    addLineTotal(steps, "SpEd_56366", ending, false);
    addLineTotal(steps, "SpEd_56366", courseBasedEnding, false);
    addLineTotal(steps, "ExtYearSpEd_56366", ending, false);
    addLineTotal(steps, "ExtYearSpEd_56366", courseBasedEnding, false);
}

// Holds one value for all instances of the form, created on first use so that it is ready whenever
// a caller sets it.
frmAttCs::AllocationScreen& allocationScreenOfAttCs()
{
    static frmAttCs::AllocationScreen screen;
    return screen;
}

} // namespace

const QString frmAttCs::CorrectedNotice = QStringLiteral(
    "When submitting a corrected report for Attendance Charter School, any previously submitted Basic Aid "
    "Supplement Charter School reports must also be included even if there are no changes. ");

// Builds 27 steps: 8 line totals, 8 column sums, 4 differences, 3 totals of the ADATotal lines,
// and 4 for the lines B-1 to B-4. The sequence must be kept, because the differences need both
// column sums and the ADATotal totals need the differences.
const FormulaTable& frmAttCs::schoolTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        const auto line = [&](const char* stem, const char* ending, bool reversed) {
            addLineTotal(steps, stem, QString::fromLatin1(ending), reversed);
        };
        addEntryLineTotals(steps, QString(), QStringLiteral("_CB"));
        // Adds down a column across the four stems, once for each ending. If the Grades4TO6 values
        // are 100, 5, 2 and 1, ADATotal_Grades4TO6 becomes 108; the "_CB" pass does the same with
        // the classroom-based values.
        for (const QString& ending : {QString(), QStringLiteral("_CB")})
            for (const char* span : GradeSpans) {
                QStringList operands;
                for (const char* stem : LineStems)
                    operands << QString::fromLatin1(stem) + u'_' + QString::fromLatin1(span) + ending;
                steps.push_back(sum(QStringLiteral("ADATotal_") + QString::fromLatin1(span) + ending, operands));
            }
        for (const char* span : GradeSpans) {
            const QString total = QStringLiteral("ADATotal_") + QString::fromLatin1(span);
            // Operand order counts in a difference: the full sum stands first and its
            // classroom-based part second. With 108 and 90 the non classroom-based column gets 18.
            steps.push_back({total + QStringLiteral("_NCB"), Operation::Difference, {total, total + QStringLiteral("_CB")}});
        }
        // These add across the ADATotal columns made above, so they must follow them. The "_NCB"
        // total is likewise a sum of the four differences.
        line("ADATotal", "", false);
        line("ADATotal", "_CB", false);
        line("ADATotal", "_NCB", false);
        // B-1 has a single entry column, so its total is a plain copy.
        steps.push_back({QStringLiteral("ADA_TransK_Total"), Operation::Copy, {QStringLiteral("ADA_TransK_GradesTKTO3")}});
        // The B-2 columns have no underscore between stem and span, so addLineTotal could not
        // compose their names and they are written out.
        steps.push_back(sum(QStringLiteral("NCBAdaTotal"),
            {QStringLiteral("NCBAdaTKTO3"), QStringLiteral("NCBAdaGrades4TO6"), QStringLiteral("NCBAdaGrades7TO8"),
                QStringLiteral("NCBAdaGrades9TO12")}));
        line("CourseBasedIndStudy", "", false);
        line("CourseBasedIndStudyNotElig", "", false);
        return steps;
    }();
    return table;
}

// Consists of the eight line totals alone, since a track row has no ADATotal or B columns. The
// endings passed in are the suffixes that the track page puts on its box names.
const FormulaTable& frmAttCs::trackTotals()
{
    static const FormulaTable table = [] {
        FormulaTable steps;
        addEntryLineTotals(steps, QStringLiteral("_Track"), QStringLiteral("_CB_Track"));
        return steps;
    }();
    return table;
}

// Returns the previous value so that a caller can put it back later. The change reaches forms that
// are already open, because they read the shared value on each request.
frmAttCs::AllocationScreen frmAttCs::setAllocationScreen(AllocationScreen screen)
{
    return std::exchange(allocationScreenOfAttCs(), std::move(screen));
}

const frmAttCs::AllocationScreen& frmAttCs::allocationScreen() const { return allocationScreenOfAttCs(); }

entry::EntryFormDescription frmAttCs::screenDescription()
{
    entry::EntryFormDescription description;
    description.formCode = QStringLiteral("ATTCS");
    description.formNumber = 507;
    description.moduleName = Module;
    // Wide enough for the pages' Total column without scrolling.
    description.windowSize = QSize(1000, 660);
    // Each factory creates its page with the parent it is given, and Qt's parent then owns it. The
    // order matters: the setting below addresses the track page by position 1.
    description.pages = {
        {QStringLiteral("Regular ADA"), SingleTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCs_1(parent); }},
        {QStringLiteral("Multi Track"), MultiTrackPage,
            [](QWidget* parent) -> entry::FieldGridControl* { return new ctlAttCs_2(parent); },
            [](qint32) { return true; }, false},
    };
    // Reaching the end of the track page leaves the section where it is.
    description.pages[1].endMovesToNextSection = false;
    return charterDescription(std::move(description));
}

// The designated initializers must follow the order in which the members are declared, or the code
// does not compile. The value names listed here have to agree with the track table's columns and
// the page's boxes.
frmAttCs::frmAttCs(QWidget* parent)
    : CharterAttendanceForm(screenDescription(),
          {.trackTable = QStringLiteral("AttCsTrack"),
              .trackValueNames = trackValueNames(),
              .schoolReport = QStringLiteral("AttCs"),
              .trackReport = QStringLiteral("ATTCSTRACK"),
              .allocationReport = QStringLiteral("ATTCSADAALLOCATION"),
              .allocationTable = QStringLiteral("AttCsADAAllocation"),
              .allocatingCharterTypes = {7, 5}},
          parent)
{
}

frmAttCs::~frmAttCs() = default;

// Gives null when loading fails, and the half-opened form is destroyed on the way out. On success
// the caller owns the form even if a parent was passed, so the pointer must be released before
// that parent is destroyed.
std::unique_ptr<frmAttCs> frmAttCs::open(QWidget* parent)
{
    auto screen = std::make_unique<frmAttCs>(parent);
    if (!screen->Form_Load())
        return nullptr;
    return screen;
}

// The cast is unchecked and relies on the first factory in screenDescription creating a
// ctlAttCs_1; the same holds for the track page below and the second factory.
ctlAttCs_1* frmAttCs::singleTrackPage() const { return static_cast<ctlAttCs_1*>(questionPage()); }

ctlAttCs_2* frmAttCs::multiTrackPage() const { return static_cast<ctlAttCs_2*>(trackPage()); }

CharterAnswers frmAttCs::openingAnswers() const
{
    return hasStoredRow() ? CharterAnswers::fromRow(*recordset()) : m_answers;
}

void frmAttCs::showStatusAnswers() { showOpeningAnswers(); }

void frmAttCs::showNotices()
{
    if (correctionPeriodChosen())
        platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), CorrectedNotice);
    showTrackOrderNotice();
}

// The save's work beside the page copy: the track rows brought in line with
// the answers, the answers and totals of the school row, the shown track's
// totals and every track row's key, and form 50's check date cleared.
void frmAttCs::saveTracks()
{
    Recordset& school = *recordset();
    ctlAttCs_1* single = singleTrackPage();
    ctlAttCs_2* multi = multiTrackPage();
    // Comes first so that the track rows already fit the single or multi answer on the page before
    // the rest of the save uses them.
    saveChosenTrack(m_tracks, GParam, *multi, single->Single_Multi());
    writeCharterAnswers(school, *single, bFirstYearYes);
    // Works on the row's columns, so it has to run while the edit is still open and before the
    // update, or the stored row would keep its old totals.
    runTotals(school, QStringLiteral("AttCs"));
    // An update needs an edit or a new row in progress; with neither there is nothing to write.
    if (school.editMode() != platform::db::EditMode::None)
        school.update();
    // A true result raises the flag, while a false one leaves it as it was and does not clear it.
    if (finishTrackRows(m_tracks, *multi, QStringLiteral("AttCsTrack")))
        bChecksPassed = true;
    clearBasicAidSupplementCheck(GParam);
}

void frmAttCs::showTracksAfterSave()
{
    showTracks([this] { m_tracks.showFirst(*multiTrackPage()); });
}

qint32 frmAttCs::groupKey() { return entry::modCOE::getAttCsALLGroupCertKey(GParam, *recordset(), true); }

void frmAttCs::cmdEditCheck_Click()
{
    CharterAttendanceForm::cmdEditCheck_Click();
    // Checked after the base class has saved. The isRead test goes before empty, so tracks that
    // have not been read are not mistaken for a school without tracks. Unsaved changes or failed
    // checks leave the page as it is.
    if (!isDirty() && bChecksPassed && m_tracks.isRead() && m_tracks.empty())
        multiTrackPage()->SetControlDisable(GParam);
}

} // namespace screens::charter
