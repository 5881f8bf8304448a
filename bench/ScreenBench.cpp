// Speed of entry screens on a demo installation. The district attendance screen
// is opened, every enabled box of its pages is typed into, and the row is
// saved and edit-checked (Check/Save: the pages copied, the row written in
// slices, calculated by Sumforge, written again, keyed, its status row
// written, checked by Ruleforge). Only Check/Save is timed; 100 rounds. The
// county-operated charter attendance screen with five tracks likewise.
// The property tax screen with 500 rows of one tax type: Save is timed. The
// tax copy dialog copying 2,000 P-1 rows into P-2: the copy is timed. The
// SELPA ADA allocation screen with 50 SELPAs: its opening (the refresh of
// every row from changed county figures, then the window), the refresh on
// its own and a Save are timed apiece. After every round a benchmark that
// typed reads the typed figures back from the table and fails unless they
// were stored: a round that saved nothing is no measurement.
#include "app/modValidationCalculation.h"
#include "bench/support/BenchInstallation.h"
#include "core/clsMyAdoUtils.h"
#include "core/ctlTabCombo.h"
#include "core/Globals.h"
#include "entry/FieldGridControl.h"
#include "entry/MultiRecordEntryForm.h"
#include "entry/WideRowWriter.h"
#include "platform/component/ComponentFactory.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/settings/InstallationFolder.h"
#include "platform/settings/Settings.h"
#include "platform/ui/GTMaskNum.h"
#include "platform/ui/Prompter.h"
#include "screens/charter/ATTCOECS/ctlAttCoeCs_2.h"
#include "screens/charter/ATTCOECS/frmAttCoeCs.h"
#include "screens/charter/ATTCS/ctlAttCs_2.h"
#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSACD/ctlAttCsACD_2.h"
#include "screens/charter/ATTCSACD/frmAttCsACD.h"
#include "screens/charter/ATTCSADAALLOCATION/frmAttCsADAAllocation.h"
#include "screens/charter/ATTCSFUNDADAALLOCATION/frmAttCsFundADAAllocation.h"
#include "screens/charter/ATTCSFUNDADA/ctlAttCsFundADA_2.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"
#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"
#include "screens/charter/CS_BA/frmCS_BA.h"
#include "screens/county/AICF/frmAICF.h"
#include "screens/county/ATTCOEDISTFUNDADA/frmAttCoeDistFundADA.h"
#include "screens/county/COUNTYTOLVERNDATAADJ/frmCountyTOLVERNDataAdj.h"
#include "screens/county/INFANTFUNDING/frmInfantFunding.h"
#include "screens/dialogs/frmTaxCopy.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/ATT_SD_SUPP/frmATT_SD_SUPP.h"
#include "screens/selpa_tax/SECOSTPOOL/frmSeCostPool.h"
#include "screens/selpa_tax/SELPAADAALLOC/CountyOfficeADA.h"
#include "screens/selpa_tax/SELPAADAALLOC/frmSelpaADAAlloc.h"
#include "screens/selpa_tax/TAX/frmTax.h"

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace {

// Answers every message with OK, as a user reading "The data has passed the
// edit check process" would.
class ConfirmingPrompter final : public platform::ui::Prompter {
public:
    platform::ui::PromptResult show(const platform::ui::Prompt&) override { return {platform::ui::Answer::Ok, {}}; }
};

// A demo installation of its own, with the program pointed at it as the
// main window leaves it when it opens the screen for a school district.
// Every global starts from its start value, whatever the benchmark before
// left there (an LEA, a school, a residence), so that each benchmark opens
// its own rows whether it runs alone or after the others.
class DemoDistrict {
public:
    DemoDistrict()
    {
        core::resetGlobals();
        const QString base = bench::makeInstallation(m_folder);
        platform::component::setComponentFolder(QStringLiteral(VENTRASOL_COMPONENT_DIR));
        platform::ui::setPrompter(&m_prompter);
        app::modValidationCalculation::setErrorReportViewer([](platform::report::Report&) {});

        core::clsGlobalParam& context = core::gGlobalParam;
        context.BasePath = base;
        context.UserGroup = 3;
        context.ReportYear = 2017;
        context.ReportPeriod = 2;
        context.PeriodText = QStringLiteral("P-2");
        context.FiscalYearText = QStringLiteral("FY 2017-18");
        context.CountyID = 51;
        context.DistrictID = 61040;
        context.CountyName = QStringLiteral("Marrowmere");
        context.DistrictName = QStringLiteral("Quarry Hill Unified School District");
        context.formname = QStringLiteral("ATT_SD");
        context.FormNo = 21;
        context.FormDisplayName = QStringLiteral("Attendance School District");
        context.GradeEditHigh = 12;
        core::gPeriodMode = QStringLiteral("2");
        core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
        if (!app::modValidationCalculation::ComponentStatus(2017, 2))
            throw std::runtime_error("the components are not built");
    }
    ~DemoDistrict()
    {
        core::gAdoUtils.reset();
        platform::ui::setPrompter(nullptr);
    }

private:
    QTemporaryDir m_folder;
    ConfirmingPrompter m_prompter;
};

// What a round typed into the boxes of a row, by column: the figure each
// box held once typed.
using TypedFigures = std::vector<std::pair<QString, double>>;

// Types text into a field's number box, as the user does; gives the figure
// the box then holds.
double typeInto(entry::FieldGridControl& page, const QString& field, const QString& text)
{
    platform::ui::GTMaskNum* box = page.box(field);
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(box, text);
    return box->value();
}

// Types into every enabled box of a page, as the user does, the texts
// nextText gives in turn; gives the figures of the page's number boxes that
// are columns.
TypedFigures typeIntoPage(entry::FieldGridControl& page, const std::function<QString()>& nextText)
{
    TypedFigures typed;
    for (const entry::FieldDescription& field : page.description().fields) {
        platform::ui::GTMaskNum* box = page.box(field.name);
        if (!box || !box->isEnabled()) // a check box is no number box
            continue;
        const double figure = typeInto(page, field.name, nextText());
        if (field.kind == entry::FieldKind::Number && field.controlName.isEmpty())
            typed.emplace_back(field.name, figure);
    }
    return typed;
}

// Types a figure into every enabled box of the screen's pages; gives the
// figures of the pages bound to the screen's row.
TypedFigures typeIntoEveryBox(entry::EntryForm& screen, int round)
{
    int n = 0;
    const auto nextText = [&n, round] { return QString::number((round + ++n) % 50) + QStringLiteral(".25"); };
    TypedFigures typed;
    for (std::size_t index = 0; index < screen.pages().size(); ++index) {
        const TypedFigures figures = typeIntoPage(*screen.pages()[index], nextText);
        if (screen.description().pages[index].boundToRow)
            typed.insert(typed.end(), figures.begin(), figures.end());
    }
    return typed;
}

// The key of the row the screen shows: its LEA's row key and, on a screen of
// several records, the shown record's key.
entry::RowKeyValues shownRowKey(const entry::EntryForm& screen)
{
    entry::RowKeyValues key = screen.readKey();
    if (const auto* records = qobject_cast<const entry::MultiRecordEntryForm*>(&screen)) {
        const QStringList& columns = records->multiRecordDescription().recordKey;
        const entry::RecordKey shown = records->shownKey();
        for (qsizetype i = 0; i < columns.size() && i < qsizetype(shown.size()); ++i)
            key.emplace_back(columns[i], shown[i]);
    }
    return key;
}

// Whether the row of `table` with `key`, read back from the database, holds
// every figure typed. When it does not (nothing typed, no row, another
// figure), the benchmark is failed with the reason and the caller leaves its
// loop: a round that stored nothing must not count as a measured save.
bool storedAsTyped(benchmark::State& state, const QString& table, const entry::RowKeyValues& key,
    const TypedFigures& typed)
{
    const auto fail = [&state](const QString& reason) {
        state.SkipWithError(reason.toStdString().c_str());
        return false;
    };
    if (typed.empty())
        return fail(QStringLiteral("nothing was typed into %1: its boxes are closed").arg(table));
    QStringList columns;
    for (const auto& [column, figure] : typed)
        columns << platform::db::quoteIdentifier(column);
    QStringList conditions;
    std::vector<platform::Value> values;
    for (const auto& [column, value] : key) {
        conditions << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    const auto row = core::gAdoUtils->Conn().query(QStringLiteral("SELECT %1 FROM %2 WHERE %3")
                                                       .arg(columns.join(QStringLiteral(", ")),
                                                           platform::db::quoteIdentifier(table),
                                                           conditions.join(QStringLiteral(" AND "))),
        values);
    if (row->eof())
        return fail(QStringLiteral("no row of %1 was stored").arg(table));
    for (int i = 0; i < int(typed.size()); ++i) {
        const platform::Value stored = row->value(i);
        if (stored.isNull() || stored.toDouble() != typed[i].second)
            return fail(QStringLiteral("%1.%2 holds %3, not the typed %4")
                            .arg(table, typed[i].first, stored.toString(), QString::number(typed[i].second)));
    }
    return true;
}

// Whether the screen's save went through: the screen holds no unsaved edits
// and the row it shows is stored with every figure typed (storedAsTyped).
bool savedAsTyped(benchmark::State& state, const entry::EntryForm& screen, const TypedFigures& typed)
{
    if (screen.isDirty()) {
        state.SkipWithError("the save failed");
        return false;
    }
    return storedAsTyped(state, screen.description().formCode, shownRowKey(screen), typed);
}

void SaveAndCheckDistrictAttendance(benchmark::State& state)
{
    DemoDistrict district;
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::district::frmATT_SD::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset(); // without the close sequence and its one-second pause
        state.ResumeTiming();
    }
}

// The supplemental attendance screen with 50 districts of residence: the last
// record is typed into and Check/Save is timed (the record written, all 50
// calculated, keyed and written, the status row, all 50 checked).
void SaveAndCheckSupplementWithFiftyResidences(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.formname = QStringLiteral("ATT_SD_SUPP");
    context.FormNo = 25;
    context.FormDisplayName = QStringLiteral("Attendance Supplement School District");
    context.DistrictType = QStringLiteral("UNIF");
    for (int residence = 1; residence <= 50; ++residence) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO ATT_SD_SUPP (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, RegularADA_GradesTKTO3) VALUES (2017, 2, 51, 61040, "
                           "0, 52, ?, ?)"),
            {70000 + residence, double(residence)});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::district::frmATT_SD_SUPP::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// A multi-track charter school of the working context at Annual with five
// track rows (180 days, one value each): each round opens the screen, types
// into every open box of both pages (the lowest track shown) and times
// Check/Save.
template <typename Screen>
void timeCheckSaveWithFiveTracks(benchmark::State& state, const QString& trackTable, const QString& trackColumn)
{
    core::clsGlobalParam& context = core::gGlobalParam;
    context.ReportPeriod = 3;
    context.PeriodText = QStringLiteral("Annual");
    core::gPeriodMode = QStringLiteral("3");
    if (!app::modValidationCalculation::ComponentStatus(2017, 3))
        throw std::runtime_error("the components are not built");
    platform::db::Connection& db = core::gAdoUtils->Conn();
    db.execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                              "SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, IsMulti, NumberOfSchDayST, SiteType) "
                              "VALUES (2017, 3, 51, ?, ?, 0, 0, -1, 0, 'Site-based')"),
        {context.DistrictID, context.SchoolId});
    for (int track = 1; track <= 5; ++track)
        db.execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                                  "TrackNumber, NumberOfSchDayMT, %2) VALUES (2017, 3, 51, ?, ?, ?, 180, ?)")
                       .arg(trackTable, trackColumn),
            {context.DistrictID, context.SchoolId, track, double(track)});
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = Screen::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        screen->multiTrackPage()->setNumberOfSchDayMT(180);
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The all-charter-district screen: the main row and its 54 totals written in
// slices, the track row totalled and written, the status row, the ATTCSACD
// rules over the main row and the five tracks.
void SaveAndCheckAllCharterDistrictWithFiveTracks(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 4;
    context.DistrictID = 61050;
    context.SchoolId = 5130061;
    context.DistrictName = QStringLiteral("Saltmarsh Unified School District");
    context.SchoolName = QStringLiteral("Saltmarsh Charter Academy");
    context.formname = QStringLiteral("ATTCSACD");
    context.FormNo = 41;
    context.FormDisplayName = QStringLiteral("Attendance Charter School - All Charter District");
    timeCheckSaveWithFiveTracks<screens::charter::frmAttCsACD>(
        state, QStringLiteral("AttCsACDTrack"), QStringLiteral("RegularADA_GradesTKTO3_Res"));
}

// The charter attendance screen: the school row and its totals in slices,
// the shown track totalled, all five track rows keyed, the group number over
// both tables, the status rows, the ATTCS rules over the row and the tracks.
void SaveAndCheckCharterAttendanceWithFiveTracks(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.DistrictID = 61040;
    context.SchoolId = 5130031;
    context.formname = QStringLiteral("ATTCS");
    context.FormNo = 507;
    context.FormDisplayName = QStringLiteral("Attendance Charter School");
    timeCheckSaveWithFiveTracks<screens::charter::frmAttCs>(
        state, QStringLiteral("AttCsTrack"), QStringLiteral("RegularADA_GradesTKTO3_Track"));
}

// The county office's TOLVERN enrollment adjustments with 50 districts of
// residence: the last record is typed into and Save, or Check/Save, is timed
// (the record written, all 50 calculated, keyed and written, the status row
// and the SELPA allocation check reset; with Check/Save all 50 checked).
void SaveCountyEnrollmentAdjustmentsWithFiftyResidences(benchmark::State& state, bool check)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 2;
    context.DistrictID = 10512;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("COUNTYTOLVERNDATAADJ");
    context.FormNo = 517;
    context.FormDisplayName = QStringLiteral("COE Adjustments to TOLVERN Data");
    for (int residence = 1; residence <= 50; ++residence) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO CountyTOLVERNDataAdj (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                           " SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, InformationDayEnrollment)"
                           " VALUES (2017, 2, 51, 10512, 0, 52, ?, ?)"),
            {70000 + residence, double(residence)});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::county::frmCountyTOLVERNDataAdj::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        (check ? screen->cmdEditCheck : screen->cmdRecalculate)->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The county office's district-funded county programs with 50 districts of
// residence: the last record is typed into and Check/Save is timed (the
// record written, all 50 calculated, keyed and written, the status row, the
// SELPA allocation check reset, all 50 checked). Compare with the supplement
// screen's fifty residences.
void SaveAndCheckDistrictFundedProgramsWithFiftyResidences(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 2;
    context.DistrictID = 10512;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("ATTCOEDISTFUNDADA");
    context.FormNo = 23;
    context.FormDisplayName = QStringLiteral("Attendance District Funded County Programs");
    for (int residence = 1; residence <= 50; ++residence) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID,"
                           " SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, Other_GradesTKTO3)"
                           " VALUES (2017, 2, 51, 10512, 0, 52, ?, ?)"),
            {70000 + residence, double(residence)});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::county::frmAttCoeDistFundADA::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The county-operated charter attendance screen of a school that ceased
// operation and reports five tracks: every open box of both pages is typed
// into (the lowest track is shown, with days a year can hold) and Check/Save
// is timed (the main row in slices, calculated, the shown track with its
// totals, all five track rows keyed, the group number over both tables, the
// status row, the rules over the main row and the tracks).
void SaveAndCheckCountyOperatedCharterWithFiveTracks(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 2;
    context.DistrictID = 10512;
    context.SchoolId = 5130021;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("ATTCOECS");
    context.FormNo = 511;
    context.FormDisplayName = QStringLiteral("Attendance COE Charter School");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    connection.execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, "
                                      "IsMulti, NumberOfSchDayST, SiteType) VALUES (2017, 2, 51, 10512, 5130021, 1, 0, "
                                      "1, 0, 'Site-based')"));
    for (int track = 1; track <= 5; ++track)
        connection.execute(QStringLiteral("INSERT INTO AttCoeCsTrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber, NumberOfSchDayMT, CtyGrpHomeE) "
                                          "VALUES (2017, 2, 51, 10512, 5130021, ?, 120, ?)"),
            {track, double(track)});
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::charter::frmAttCoeCs::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        typeInto(*screen->multiTrackPage(), QStringLiteral("NumberOfSchDayMT"), QString::number(100 + round));
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The charter basic aid supplement with 50 districts of residence, after the
// charter attendance screen passed its check: the last record is typed into
// and Check/Save is timed (the record written, all 50 calculated, keyed and
// written, the status row, the charter attendance test, all 50 checked
// against the charter's own attendance). Goal: below 20 ms a round.
void SaveAndCheckCharterBasicAidWithFiftyResidences(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 4;
    context.SchoolId = 5130031;
    context.formname = QStringLiteral("CS_BA");
    context.FormNo = 50;
    context.FormDisplayName = QStringLiteral("Basic Aid Supplement Charter School");
    context.DistrictType = QStringLiteral("UNIFIED");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    for (int residence = 1; residence <= 50; ++residence) {
        connection.execute(
            QStringLiteral("INSERT INTO CS_BA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, RegularADA_GradesTKTO3) VALUES (2017, 2, 51, 61040, "
                           "5130031, 52, ?, ?)"),
            {70000 + residence, double(residence)});
    }
    connection.execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                      "SCHOOL_ID) VALUES (2017, 2, 51, 61040, 5130031)"));
    // The charter's own attendance covers every sum: the check passes.
    for (auto columns = connection.query(QStringLiteral("SELECT name FROM pragma_table_info('AttCs')"));
         !columns->eof(); columns->moveNext()) {
        const QString column = columns->value(0).toString();
        for (const char* stem : {"RegularADA_", "ExtYearSpEd_", "SpEd_56366_"}) {
            if (column.startsWith(QLatin1String(stem)) && !column.endsWith(QLatin1String("_Track")))
                connection.execute(QStringLiteral("UPDATE AttCs SET %1 = 100000").arg(column));
        }
    }
    connection.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, CERTIFICATE_NUMBER, "
                                      "LAST_MODIFIED_DATE, LAST_EDIT_CHECK_DATE) VALUES (2017, 2, 51, 61040, 5130031, "
                                      "507, 1, 0, 1, '2017-10-02T09:00:00', '2017-10-02T09:00:00')"));
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::charter::frmCS_BA::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        // One figure in every box, so that each classroom-based line stays
        // within its line and the check passes.
        const QString figure = QString::number(++round % 50) + QStringLiteral(".25");
        const TypedFigures typed = typeIntoPage(*screen->recordPage(), [&figure] { return figure; });
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        if (core::gAdoUtils->Conn().scalar(QStringLiteral("SELECT COUNT(*) FROM Error_Log")).toLong() != 0)
            throw std::runtime_error("the check failed");
        screen.reset();
        state.ResumeTiming();
    }
}

// The charter block-grant screen with its resident and non-resident lines
// (about 250 columns each) and the school's row: the figures of the shown
// line are typed and Check/Save is timed (the save checks, the line and the
// school's row written slice by slice, both lines' days cleared and written,
// the dependent resets, both lines keyed and written again, the status row,
// the edit check). Goal: below 20 ms a round.
void SaveAndCheckBlockGrantBothLines(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 4;
    context.SchoolId = 5130031;
    context.formname = QStringLiteral("ATT_CS_BG_U");
    context.FormNo = 45;
    context.FormDisplayName = QStringLiteral("Attendance Charter School Block Grant");
    context.DistrictType = QStringLiteral("UNIFIED");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    for (const int type : {1, 11, 2}) {
        connection.execute(QStringLiteral("INSERT INTO ATT_CS_BG_U (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TYPE, "
                                          "FORM_NO, Kinder1, OptionDay, Dater) VALUES (2017, 2, 51, 61040, 5130031, 51, "
                                          "61040, ?, 45, 1, 0, '__/__/____')"),
            {type});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::charter::frmATT_CS_BG_U::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The SELPA's extraordinary cost pool with 2,000 students: the last student's
// total is changed and Save is timed (the record written, every record's key,
// the group number and the status row; no calculation). A new student needs
// the main window's LEA list for its SELPA county, which this bench has not:
// the edit of a stored one does the same work but the insert. Goal: below 20 ms.
void SaveCostPoolStudentBesideTwoThousand(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 5;
    context.SchoolId = 5199001;
    context.ReportPeriod = 3;
    context.formname = QStringLiteral("SECOSTPOOL");
    context.FormNo = 100;
    context.FormDisplayName = QStringLiteral("Extraordinary Cost Pool");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    for (int student = 1; student <= 2000; ++student) {
        connection.execute(
            QStringLiteral("INSERT INTO SeCostPool (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "SelpaLocation, Name, LicenseNumber, UserAdded, StudentBirthDate, StudentPlacementDate, "
                           "PELDRINStudentID, TotalNonPubSinglePlace) VALUES (2017, 3, 51, 61040, 5199001, 51, "
                           "'Bayleaf Learning Center', 'NPS-1001', 0, '03/14/2004', '09/01/2017', ?, ?)"),
            {QStringLiteral("S%1").arg(student, 5, 10, QLatin1Char('0')), double(student)});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::selpa_tax::frmSeCostPool::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const QString total = QStringLiteral("TotalNonPubSinglePlace");
        const TypedFigures typed{
            {total, typeInto(*screen->recordPage(), total, QString::number(++round) + QStringLiteral(".50"))}};
        state.ResumeTiming();

        screen->cmdRecalculate->click();

        state.PauseTiming();
        if (screen->isDirty())
            throw std::runtime_error("the save failed");
        // The last student; the screen's record key is the provider, the same for all.
        entry::RowKeyValues key = screen->readKey();
        key.emplace_back(QStringLiteral("PELDRINStudentID"), QStringLiteral("S02000"));
        if (!storedAsTyped(state, QStringLiteral("SeCostPool"), key, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}


// The SELPA's infant funding screen with 50 allocation rows stored: the units
// page is typed into and Check/Save is timed (the main row written, the later
// periods reset, calculated, keyed, the certificate number over the three
// tables, the status row, the row checked).
void SaveAndCheckInfantFundingWithFiftyAllocations(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.SchoolId = 5199001;
    context.DistrictName = QStringLiteral("Marrowmere Regional SELPA");
    context.formname = QStringLiteral("INFANTFUNDING");
    context.FormNo = 102;
    context.FormDisplayName = QStringLiteral("Infant Funding");
    for (int partner = 1; partner <= 50; ++partner) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, CERT_KEY) VALUES (2017, 2, 51, "
                           "61040, 5199001, ?, 0, ?, ?)"),
            {70000 + partner, double(partner), partner});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::county::frmInfantFunding::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        ++round;
        int n = 0;
        const TypedFigures typed = typeIntoPage(*screen->pages().front(),
            [&n, round] { return QString::number((round + ++n) % 50) + QStringLiteral(".25"); });
        state.ResumeTiming();

        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}


// The SELPA's infant funding screen with 200 allocation and 50 transfer rows
// stored: the last allocation row is typed into and its Save, or Check/Save,
// is timed (the row written, the later periods reset, the certificate number
// over the three tables, the status row; with Check/Save the screen checked).
void SaveInfantFundingAllocationRow(benchmark::State& state, bool check)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.SchoolId = 5199001;
    context.DistrictName = QStringLiteral("Marrowmere Regional SELPA");
    context.formname = QStringLiteral("INFANTFUNDING");
    context.FormNo = 102;
    context.FormDisplayName = QStringLiteral("Infant Funding");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    connection.execute(QStringLiteral("INSERT INTO InfantFunding (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, InAllocDIS, InOpDIS, CERT_KEY) "
                                      "VALUES (2017, 2, 51, 61040, 5199001, 1, 1, 1)"));
    for (int partner = 1; partner <= 200; ++partner) {
        connection.execute(
            QStringLiteral("INSERT INTO InfantFundingAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, SelpaAuDist, SelpaAuDistSchoolId, P1AllocSDC1Se, CERT_KEY) VALUES (2017, 2, 51, "
                           "61040, 5199001, ?, 0, ?, ?)"),
            {70000 + partner, double(partner), partner});
    }
    for (int partner = 1; partner <= 50; ++partner) {
        connection.execute(
            QStringLiteral("INSERT INTO InfantFundingTransfer (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                           "SCHOOL_ID, SelpaAU, SelpaAuSchoolId, SelpaDist, SelpaDistSchoolId, TrType, TrSDC1, CERT_KEY) "
                           "VALUES (2017, 2, 51, 61040, 5199001, 62030, 5299001, ?, 0, ?, 1, ?)"),
            {80000 + partner, 1 + partner % 2, partner});
    }
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::county::frmInfantFunding::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->ctlTabCombo1->findChild<QTabBar*>()->setCurrentIndex(1);
        screen->cmdMoveLast2->click();
        const QString allocation = QStringLiteral("P2AllocDIS");
        const TypedFigures typed{{allocation,
            typeInto(*screen->pages()[1], allocation, QString::number(++round % 50) + QStringLiteral(".25"))}};
        state.ResumeTiming();

        (check ? screen->cmdEditCheck2 : screen->cmdRecalculate2)->click();

        state.PauseTiming();
        if (screen->isDirty())
            throw std::runtime_error("the save failed");
        // The last of the 200 allocation rows.
        entry::RowKeyValues key = screen->readKey();
        key.emplace_back(QStringLiteral("SelpaAuDist"), 70200);
        if (!storedAsTyped(state, QStringLiteral("InfantFundingAllocation"), key, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The charter funded ADA screen of a type 1 charter with five tracks and 50
// districts of residence allocated: the pages are typed into and Save, then
// Check/Save, are timed (the school row and the shown track with their
// totals, every track keyed, the allocation check, the rule set over the
// school, its tracks and its 50 allocation rows). Goal: below 20 ms a round.
void SaveAndCheckCharterFundedAdaWithFiveTracksAndFiftyAllocations(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 4;
    context.DistrictID = 10512;
    context.SchoolId = 5130021;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("ATTCSFUNDADA");
    context.FormNo = 512;
    context.FormDisplayName = QStringLiteral("Attendance Charter Funded County Programs");
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    connection.execute(QStringLiteral("INSERT INTO CharterStatus (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, CeaseOperationYN, FirstYearOfOperationYN, "
                                      "IsMulti, NumberOfSchDayST, SiteType) VALUES (2017, 2, 51, 10512, 5130021, 1, 0, "
                                      "1, 0, 'Site-based')"));
    for (int track = 1; track <= 5; ++track)
        connection.execute(QStringLiteral("INSERT INTO AttCsFundADATrack (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, TrackNumber, NumberOfSchDayMT, "
                                          "CountyCommunitySchools_GradesTKTO3) VALUES (2017, 2, 51, 10512, 5130021, ?, "
                                          "120, ?)"),
            {track, double(track)});
    for (int residence = 1; residence <= 50; ++residence)
        connection.execute(QStringLiteral("INSERT INTO AttCsFundADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                          "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                                          "CountyCommunitySchools_GradesTKTO3) VALUES (2017, 2, 51, 10512, 5130021, "
                                          "51, ?, 0.1)"),
            {70000 + residence});
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::charter::frmAttCsFundADA::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        typeInto(*screen->multiTrackPage(), QStringLiteral("NumberOfSchDayMT"), QString::number(100 + round));
        state.ResumeTiming();

        screen->cmdRecalculate->click();
        screen->cmdEditCheck->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// What tells the two charter allocation screens apart in their benchmark:
// the calling screen (its table, form code and number) and the allocation
// table with the screen that shows it.
struct CharterAllocationBench {
    const char* callerTable;
    const char* formName;
    qint32 formNumber;
    const char* formDisplayName;
    qint32 district;
    qint32 school;
    const char* allocationTable;
    const char* firstColumn;
    std::unique_ptr<entry::MultiRecordEntryForm> (*open)();
};

template <typename Screen>
std::unique_ptr<entry::MultiRecordEntryForm> openAllocationScreen()
{
    return Screen::open();
}

const CharterAllocationBench AdaAllocation{"AttCs", "ATTCS", 507, "Attendance Charter School", 61010, 5130041,
    "AttCsADAAllocation", "RegularADA_GradesTKTO3", &openAllocationScreen<screens::charter::frmAttCsADAAllocation>};
const CharterAllocationBench FundedAdaAllocation{"AttCsFundADA", "ATTCSFUNDADA", 512,
    "Attendance Charter Funded County Programs", 10512, 5130021, "AttCsFundADAAllocation",
    "CountyCommunitySchools_GradesTKTO3", &openAllocationScreen<screens::charter::frmAttCsFundADAAllocation>};

// A charter allocation with 50 districts of residence: the 50th is typed
// into and Save is timed (the row written with its 18 or 20 totals, every
// row's key, the group number over the school's three tables and the
// calling screen's status row; no calculation). Goal: below 20 ms.
void SaveFiftiethCharterAllocation(benchmark::State& state, const CharterAllocationBench& twin)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 2;
    context.DistrictID = twin.district;
    context.SchoolId = twin.school;
    context.formname = QString::fromLatin1(twin.formName);
    context.FormNo = twin.formNumber;
    context.FormDisplayName = QString::fromLatin1(twin.formDisplayName);
    platform::db::Connection& connection = core::gAdoUtils->Conn();
    connection.execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                      "SCHOOL_ID, CERT_KEY) VALUES (2017, 2, 51, ?, ?, 1)")
                           .arg(QLatin1String(twin.callerTable)),
        {twin.district, twin.school});
    connection.execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                      "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, CERTIFICATE_NUMBER, "
                                      "LAST_MODIFIED_DATE) VALUES (2017, 2, 51, ?, ?, ?, 1, 0, 1, "
                                      "'2017-10-02T09:00:00')"),
        {twin.district, twin.school, twin.formNumber});
    const auto insertAllocations = [&connection, &twin] {
        connection.execute(QStringLiteral("DELETE FROM ") + QLatin1String(twin.allocationTable));
        for (int residence = 1; residence <= 50; ++residence) {
            connection.execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                              "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                                              "%2, CERT_KEY) VALUES (2017, 2, 51, ?, ?, 52, ?, ?, ?)")
                                   .arg(QLatin1String(twin.allocationTable), QLatin1String(twin.firstColumn)),
                {twin.district, twin.school, 70000 + residence, double(residence), residence});
        }
    };
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        insertAllocations();
        auto screen = twin.open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdRecalculate->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        if (screen->GParam.NumRecord != 51)
            throw std::runtime_error("the save failed");
        screen.reset();
        state.ResumeTiming();
    }
}

// The Marrowmere county office as the main window leaves it for the tax screen.
void useCountyOffice()
{
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 7;
    context.DistrictID = 10512;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("TAX");
    context.FormNo = 29;
    context.FormDisplayName = QStringLiteral("Taxes");
}

void insertTaxRows(int period, int count)
{
    for (int residence = 1; residence <= count; ++residence) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO Tax (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, TaxType, Secured) VALUES (2017, ?, 51, 10512, 0, "
                           "52, ?, 1, ?)"),
            {period, 70000 + residence, double(residence)});
    }
}

void SaveTaxesWithFiveHundredRows(benchmark::State& state)
{
    DemoDistrict district;
    useCountyOffice();
    insertTaxRows(2, 500);
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::selpa_tax::frmTax::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cboTaxType->setCurrentIndex(1);
        screen->cboTaxType_Click();
        screen->cmdMoveLast->click();
        const QString secured = QStringLiteral("Secured");
        const TypedFigures typed{{secured, typeInto(*screen->recordPage(), secured, QString::number(++round))}};
        state.ResumeTiming();

        screen->cmdRecalculate->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

// The county office with 50 SELPA rows at P-2 and its district-funded
// programs ADA, as the main window leaves it for the SELPA ADA allocation.
void useSelpaAllocationOfFiftyUnits()
{
    useCountyOffice();
    core::gGlobalParam.formname = QStringLiteral("SELPAADAALLOC");
    core::gGlobalParam.FormNo = 88;
    core::gGlobalParam.FormDisplayName = QStringLiteral("SELPA ADA Allocation");
    auto& db = core::gAdoUtils->Conn();
    db.execute(QStringLiteral("INSERT INTO AttCoeDistFundADA (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                              "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, ADATotal_Total) VALUES (2017, 2, 51, 10512, 51, "
                              "61040, 1)"));
    db.execute(QStringLiteral("INSERT OR IGNORE INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                              "SCHOOL_DISTRICT_ID, SCHOOL_ID, FORM_NO) VALUES (2017, 2, 51, 10512, 0, 88)"));
    for (int unit = 1; unit <= 50; ++unit)
        db.execute(QStringLiteral("INSERT INTO SelpaADAAlloc (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                  "SCHOOL_ID, RES_SCHOOL_DISTRICT_ID, ResSchoolDistName, AttCOEAllocated) "
                                  "VALUES (2017, 2, 51, 10512, ?, ?, 'SELPA', ?)"),
            {5100000 + unit, 60000 + unit, double(unit)});
}

void changeDistrictFundedADA(int round)
{
    core::gAdoUtils->Conn().execute(
        QStringLiteral("UPDATE AttCoeDistFundADA SET ADATotal_Total = ? WHERE COUNTY_ID = 51"), {double(round)});
}

void OpenSelpaAllocationOfFiftyUnits(benchmark::State& state)
{
    DemoDistrict district;
    useSelpaAllocationOfFiftyUnits();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeDistrictFundedADA(++round);
        state.ResumeTiming();

        auto screen = screens::selpa_tax::frmSelpaADAAlloc::open();

        state.PauseTiming();
        if (!screen || screen->recordPage()->value(QStringLiteral("AttCoeDistFundADA")) != double(round))
            throw std::runtime_error("the screen did not open refreshed");
        screen.reset();
        state.ResumeTiming();
    }
}

void RefreshSelpaAllocationOfFiftyUnits(benchmark::State& state)
{
    DemoDistrict district;
    useSelpaAllocationOfFiftyUnits();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        changeDistrictFundedADA(++round);
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        state.ResumeTiming();

        if (!screens::selpa_tax::UpdateCOEADA(context))
            throw std::runtime_error("the refresh failed");
    }
}

void SaveSelpaAllocationOfFiftyUnits(benchmark::State& state)
{
    DemoDistrict district;
    useSelpaAllocationOfFiftyUnits();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto screen = screens::selpa_tax::frmSelpaADAAlloc::open();
        if (!screen)
            throw std::runtime_error("the screen did not open");
        screen->show();
        screen->cmdMoveLast->click();
        const QString allocated = QStringLiteral("AttCOEAllocated");
        const TypedFigures typed{{allocated, typeInto(*screen->recordPage(), allocated, QString::number(++round))}};
        state.ResumeTiming();

        screen->cmdRecalculate->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        screen.reset();
        state.ResumeTiming();
    }
}

void CopyTwoThousandTaxRowsIntoP2(benchmark::State& state)
{
    DemoDistrict district;
    useCountyOffice();
    // 2,000 P-1 rows, one per district of residence listed in the directory.
    for (int residence = 1; residence <= 2000; ++residence) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                           "SCHOOL_DISTRICT_NAME, LEA_TYPE, STAT_TYPE) VALUES (2017, 52, ?, 0, ?, 3, 'OPEN')"),
            {70000 + residence, QStringLiteral("District %1").arg(residence)});
    }
    insertTaxRows(1, 2000);
    for (auto _ : state) {
        state.PauseTiming();
        screens::dialogs::frmTaxCopy dialog;
        if (!dialog.Form_Load() || dialog.lstSchools->count() != 2000)
            throw std::runtime_error("the dialog did not list the districts");
        dialog.cmdRightAll->click();
        state.ResumeTiming();

        dialog.cmdAddNew->click();

        state.PauseTiming();
        if (!core::gTaxCopyStatus)
            throw std::runtime_error("the copy failed");
        core::gTaxCopyStatus = false;
        state.ResumeTiming();
    }
}

// The adults in correctional facilities screen of a county office, saved by
// a county office user while the county has 1,000 school rows: each save
// writes the county office's row and numbers it with all the school rows.
void SaveCountyOfficeCorrectionalFacilitiesOverAThousandSchools(benchmark::State& state)
{
    DemoDistrict district;
    core::clsGlobalParam& context = core::gGlobalParam;
    context.UserGroup = 2;
    context.LogonUserGroup = 2;
    context.DistrictID = 10512;
    context.DistrictName = QStringLiteral("Marrowmere County Office of Zerirovad");
    context.formname = QStringLiteral("AICF");
    context.FormNo = 510;
    context.FormDisplayName = QStringLiteral("Adults in Correctional Facilities");
    for (int school = 1; school <= 1000; ++school) {
        core::gAdoUtils->Conn().execute(
            QStringLiteral("INSERT INTO AICF (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                           " AdultsInCorrectionalFacilities, AICFParticipation, CERT_KEY)"
                           " VALUES (2017, 2, 51, ?, ?, ?, 1, ?)"),
            {60000 + school % 40, 5100000 + school, double(school), school});
    }
    auto screen = screens::county::frmAICF::open();
    if (!screen)
        throw std::runtime_error("the screen did not open");
    screen->show();
    int round = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const TypedFigures typed = typeIntoEveryBox(*screen, ++round);
        state.ResumeTiming();

        screen->cmdRecalculate->click();

        state.PauseTiming();
        if (!savedAsTyped(state, *screen, typed))
            break;
        if (screen->GParam.NumRecord != 1001)
            throw std::runtime_error("the save failed");
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(SaveTaxesWithFiveHundredRows)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(CopyTwoThousandTaxRowsIntoP2)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(OpenSelpaAllocationOfFiftyUnits)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(RefreshSelpaAllocationOfFiftyUnits)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveSelpaAllocationOfFiftyUnits)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveCountyEnrollmentAdjustmentsWithFiftyResidences, Save, false)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveCountyEnrollmentAdjustmentsWithFiftyResidences, CheckSave, true)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCountyOfficeCorrectionalFacilitiesOverAThousandSchools)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckDistrictAttendance)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckAllCharterDistrictWithFiveTracks)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckCharterAttendanceWithFiveTracks)->Iterations(50)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckCountyOperatedCharterWithFiveTracks)->Iterations(100)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckSupplementWithFiftyResidences)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckDistrictFundedProgramsWithFiftyResidences)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckCharterBasicAidWithFiftyResidences)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckBlockGrantBothLines)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveCostPoolStudentBesideTwoThousand)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckInfantFundingWithFiftyAllocations)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveInfantFundingAllocationRow, Save, false)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveInfantFundingAllocationRow, CheckSave, true)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(SaveAndCheckCharterFundedAdaWithFiveTracksAndFiftyAllocations)
    ->Iterations(50)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFiftiethCharterAllocation, Ada, AdaAllocation)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SaveFiftiethCharterAllocation, FundedAda, FundedAdaAllocation)
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
