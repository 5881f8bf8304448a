// The saving half of the block-grant screen: the save checks, the writing of
// the lines and the school's row, the days-of-operation reset, the dependent
// status resets and the Annual gate of Check/Save.

#include "screens/charter/ATT_CS_BG_U/frmATT_CS_BG_U.h"

#include "app/modMainDialogs.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "entry/FieldBinding.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompter.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantRows.h"
#include "screens/charter/ATT_CS_BG_U/BlockGrantSaveChecks.h"
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"
#include "screens/charter/ATT_CS_BG_U/ctlAttCsBgu.h"

#include <QDateTime>
#include <QStringList>

namespace screens::charter {

namespace {

using platform::Value;
using platform::db::Recordset;
namespace rows = BlockGrantRows;

// These are the PERIOD_ID values of LEA_FORMS_STATUS. resetAnnualCheck writes the 3 straight into
// its SQL text, so a change here has to be made there too.
constexpr qint32 Annual = 3;
constexpr qint32 SecondPeriod = 2;

QString appTitle() { return QString::fromLatin1(core::kAppTitle); }
void tell(const QString& text) { platform::ui::prompter().message(appTitle(), text); }

// This form's status row of another period of the LEA; null when there is none.
std::unique_ptr<Recordset> statusRow(const core::clsGlobalParam& GParam, qint32 period)
{
    // Callers read the result by column position: 0 is the last edit check, 1 the error count, 2
    // the record count, 3 the last change. Keep the SELECT order when adding a column.
    auto row = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT LAST_EDIT_CHECK_DATE, NUM_ERROR, NUM_RECORD, LAST_MODIFIED_DATE FROM LEA_FORMS_STATUS "
                       "WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? AND FORM_NO = 45 "
                       "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {GParam.ReportYear, period, GParam.CountyID, GParam.DistrictID, GParam.SchoolId}, core::gConnectionString,
        &entry::sharedConnection());
    if (row->eof() || row->recordCount() < 1)
        return nullptr;
    return row;
}

// An empty or null column becomes an invalid QDateTime, which annualGate tests with isValid().
QDateTime dateOf(const Value& value) { return value.isEmptyOrNull() ? QDateTime() : value.toDateTime(); }

} // namespace

// Gathers the answers of both pages and the globals into one state and leaves the decision to
// blockGrantSaveRefusal; nothing is written here.
bool frmATT_CS_BG_U::saveChecks()
{
    ctlAttCsBgu* first = gradeSpanPage();
    ctlATT_CS_BG_U_3* days = daysPage();
    BlockGrantSaveState state;
    state.firstYearYes = first->optionFirstYearYes();
    state.firstYearNo = first->optionFirstYearNo();
    state.ceasedYes = first->optionDayYes();
    state.ceasedNo = first->optionDayNo();
    state.Dater = first->Dater();
    state.singleTrack = days->SingleTrack();
    state.multiTrack = days->MultiTrack();
    state.NumberOfSchDayST = days->NumberOfSchDayST();
    state.NumberOfSchDayMT = days->NumberOfSchDayMT();
    state.programPeriod = core::gGlobalParam.ReportPeriod;
    state.screenPeriod = GParam.ReportPeriod;
    state.rowType = core::gBlockGrantType;
    state.ceaseOperationYes = core::gCeaseOperationYes != 0;
    // Passed as a function so that the status query runs only if a check asks for it. The answer
    // is yes when the P-2 row has a record count that is not null, so a count of 0 is also a yes.
    state.secondPeriodCounted = [this] {
        const auto row = statusRow(GParam, SecondPeriod);
        return row && !row->value(2).isNull();
    };
    const std::optional<QString> refusal = blockGrantSaveRefusal(state);
    if (!refusal)
        return true;
    core::Utilities::ScreenMouseEnabled(true);
    // This case is recognised by the opening words of the message. If that text is reworded in the
    // checks, the wait message stays up and the screen is not enabled again here.
    if (refusal->startsWith(QLatin1String("Data not available"))) {
        app::modMain::ShowWaitMsg(QString());
        setEnabled(true);
    }
    tell(*refusal);
    return false;
}

void frmATT_CS_BG_U::bSaveRecord()
{
    // Asked before addPendingRecord, because afterwards the line is part of rsEntry and the two
    // cases could no longer be told apart here.
    const bool adding = isNewRecordPending();
    addPendingRecord();
    Recordset& line = *rsEntry;
    // A stored line brings its own residence into the globals; for a new line they are left as
    // they stand.
    if (!adding) {
        core::gNewRecResCountyID = line.value(QStringLiteral("RES_COUNTY_ID")).toLong();
        core::gNewRecResDistrictID = line.value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")).toLong();
    }
    ctlATT_CS_BG_U_3* days = daysPage();
    entry::modCOE::SetValuesInRs(line, gradeSpanPage()->Controls());
    line.setValue(QStringLiteral("ChkQ47"), int(days->Q47()));
    const bool ceased = core::gCeaseOperationYes != 0;
    rows::daysPageIntoLine(line, *days, GParam.ReportPeriod == Annual || ceased);
    // The track figures are taken over only for a line that is not the school's own row, and only
    // when the school ceased operation.
    rows::trackPageIntoLine(line, *days, core::gBlockGrantType != rows::SchoolRow && ceased);
    // Without the cease-operation answer Yes the reset below writes every
    // line, this one too.
    if (!gradeSpanPage()->optionDayNo() || !hasRecords())
        writeLine(ceased ? 1 : 0, true);
    // Runs on each save, whether the line was written just above or is still to be written by the
    // reset below.
    resetDependentChecks();
    // ClearDaysOfOperation remembers gBlockGrantType and puts it back at its end, so the value
    // must fit the current line before that call.
    SetBlockGrantType();
    ClearDaysOfOperation();
    SetBlockGrantType();
}

void frmATT_CS_BG_U::writeLine(qint16 optionDay, bool withSchoolRow)
{
    Recordset& line = *rsEntry;
    ctlAttCsBgu* first = gradeSpanPage();
    // The date counts only with first year Yes. With any other answer the empty date is stored,
    // even if the page still holds one.
    const QString dater = first->optionFirstYearYes() ? first->Dater() : rows::EmptyDate;
    line.setValue(QStringLiteral("OptionDay"), int(optionDay));
    line.setValue(QStringLiteral("Dater"), dater);
    // An open edit is closed into rsEntry first, so that SplitAndUpdateTable and the school's row
    // work from the finished line.
    if (line.editMode() != platform::db::EditMode::None)
        line.update();
    SplitAndUpdateTable();
    if (withSchoolRow)
        rows::writeSchoolRow(entry::sharedConnection(), line, optionDay, dater);
}

void frmATT_CS_BG_U::ClearDaysOfOperation()
{
    // Positions count from 1. The 0 for a screen without lines makes the test at the end skip the
    // move, so rsEntry is not touched then.
    const int position = hasRecords() ? rsEntry->absolutePosition() : 0;
    if (gradeSpanPage()->optionDayNo() && hasRecords()) {
        // A school that did not cease operation reports no days: every line
        // is stored without them.
        const qint16 shown = core::gBlockGrantType;
        ctlATT_CS_BG_U_3* days = daysPage();
        // The lines of one residence share the school's row: it is written once.
        QStringList schoolRows;
        for (rsEntry->moveFirst(); !rsEntry->eof(); rsEntry->moveNext()) {
            // The page is emptied together with the line, so that the screen does not go on
            // showing days the table no longer has.
            days->clearDaysOfOperation();
            rows::clearDaysOfOperation(*rsEntry);
            SetBlockGrantType();
            // County 1, district 2 and form 45 give the key "1/2/45". The first line with a key
            // writes the school's row; a later line with the same key finds it in the list and
            // skips that.
            const QString residence = rsEntry->value(QStringLiteral("RES_COUNTY_ID")).toString() + u'/'
                + rsEntry->value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")).toString() + u'/'
                + rsEntry->value(QStringLiteral("FORM_NO")).toString();
            writeLine(0, !schoolRows.contains(residence));
            schoolRows << residence;
        }
        core::gBlockGrantType = shown;
    }
    if (position >= 1 && position <= rsEntry->recordCount())
        rsEntry->setAbsolutePosition(position);
    daysPage()->SetLEAType(GParam);
}

// Only the check date is cleared, and the error counts of form 50 stay. When form 50 has no status
// row, the UPDATE simply changes nothing.
void frmATT_CS_BG_U::resetDependentChecks()
{
    // The basic aid supplement of the same LEA and period is checked against
    // these lines: its edit check is due again.
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET LAST_EDIT_CHECK_DATE = NULL WHERE FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ? "
                       "AND FORM_NO = 50"),
        {GParam.ReportYear, GParam.ReportPeriod, GParam.CountyID, GParam.DistrictID, GParam.SchoolId});
}

void frmATT_CS_BG_U::resetAnnualCheck()
{
    // A P-2 save makes the Annual edit check of this form due again.
    if (GParam.ReportPeriod != SecondPeriod)
        return;
    const auto annual = statusRow(GParam, Annual);
    // An Annual row without a record count is left alone.
    if (!annual || annual->value(2).isNull())
        return;
    // The school comes before the district in this WHERE clause, unlike in statusRow, and the
    // parameters follow that order.
    entry::sharedConnection().execute(
        QStringLiteral("UPDATE LEA_FORMS_STATUS SET NUM_ERROR = 0, NUM_WARNING = 0, LAST_EDIT_CHECK_DATE = NULL "
                       "WHERE FISCAL_YEAR = ? AND PERIOD_ID = 3 AND COUNTY_ID = ? AND FORM_NO = 45 "
                       "AND SCHOOL_ID = ? AND SCHOOL_DISTRICT_ID = ?"),
        {GParam.ReportYear, GParam.CountyID, GParam.SchoolId, GParam.DistrictID});
}

// True lets Check/Save go on. The modified date is stamped before the period is looked at, so it
// is set for the other periods too.
bool frmATT_CS_BG_U::annualGate()
{
    GParam.LastModifiedDate = QDateTime::currentDateTime();
    if (GParam.ReportPeriod != Annual)
        return true;
    const auto second = statusRow(GParam, SecondPeriod);
    if (!second)
        return true;
    if (!second->value(2).isNull()) {
        const QDateTime checked = dateOf(second->value(0));
        const Value errors = second->value(1);
        const QDateTime modified = dateOf(second->value(3));
        // P-2 has passed only with a check date, an error count of 0 and no change after the
        // check. Checked at 10:00 and changed at 10:05 fails; equal times pass. A missing error
        // count is a failure, while a missing change date is not.
        const bool failed = !checked.isValid() || errors.isEmptyOrNull() || errors.toDouble() > 0.0
            || (modified.isValid() && checked < modified);
        if (!failed)
            return true;
        app::modMain::ShowWaitMsg(QString());
        GParam.NumError = 0;
        entry::modCOE::UpdateCOEFormsStatus(GParam, false);
        tell(PriorPeriodNotPassed);
        return false;
    }
    // With a P-2 row that has no record count, only a multi-track school is stopped.
    if (!daysPage()->MultiTrack())
        return true;
    app::modMain::ShowWaitMsg(QString());
    tell(NoSecondPeriodData);
    return false;
}

} // namespace screens::charter
