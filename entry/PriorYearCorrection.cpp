/*
 * Carries one screen's correction reason through the shared gPY globals and then rebuilds the mark
 * of the whole LEA. The status row fills the globals, the dialog runs on them, and only after it
 * closes are the marked rows counted and the result written to KIV_LEAS. That order matters,
 * because a count taken earlier would miss any mark stored while the dialog was open.
 */
#include "entry/PriorYearCorrection.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "app/CorrectionReasonDialog.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"

namespace entry::modCOE {

namespace {

const QString Corrected = QStringLiteral("Yes");

// Clears gPYReasonRequired however the dialog ends.
class ReasonRequired {
public:
    ReasonRequired() { core::gPYReasonRequired = true; }
    ~ReasonRequired() { core::gPYReasonRequired = false; }
    // A copy's destructor would clear the flag while the first object still needs it.
    ReasonRequired(const ReasonRequired&) = delete;
    ReasonRequired& operator=(const ReasonRequired&) = delete;
};

} // namespace

// Only the first two characters count, case included: "PY_P2" gives "PY" and raises the flag,
// while "P2" clears it.
void SetPYCorrectionMode() { core::gPYCorrectionMode = core::gPeriodMode.left(2) == QLatin1String("PY"); }

bool RecordPYCorrection(qint16 RecordCount, qint32 FiscalYear, qint32 Period, qint32 County, qint32 District,
    qint32 School, qint16 FormNo, bool Ask, bool RestorePointer)
{
    if (!Ask || RecordCount == 0)
        return false;
    platform::db::Connection& connection = sharedConnection();

    auto status = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT * FROM LEA_FORMS_STATUS WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                       "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND SCHOOL_ID = ? AND FORM_NO = ?"),
        {County, District, FiscalYear, Period, School, FormNo}, core::gConnectionString, &connection);
    // Thrown before any of the shared correction values is changed.
    if (status->recordCount() < 1)
        throw platform::errors::AppError(3021, QStringLiteral("No status row of form %1 for this LEA and period").arg(FormNo));
    status->moveFirst();
    // Only a row already marked replaces the note and reason code; for any other row both globals
    // keep their values.
    if (status->value(QStringLiteral("PY_FORMS_CORRECTED")).toString().compare(Corrected, Qt::CaseInsensitive) == 0) {
        core::gPYCorrectionNote = status->value(QStringLiteral("PY_CORRECTION_NOTE")).toString();
        core::gPYReasonCode = qint16(status->value(QStringLiteral("PY_REASON_CODE")).toLong());
    }
    // The dialog call takes no arguments, so the form number has to be in its global beforehand.
    core::gPYCorrectionFormNo = FormNo;
    {
        const ReasonRequired required;
        if (RestorePointer)
            core::Utilities::ScreenMouseEnabled(true);
        app::showCorrectionReasonDialog();
        core::Utilities::ScreenMouseEnabled(false);
    }

    // No form number in the condition: if this form is unmarked but another form of the LEA is
    // marked, the count is 1 and the LEA stays "Yes".
    const int corrected = connection
                              .scalar(QStringLiteral("SELECT COUNT(*) FROM LEA_FORMS_STATUS WHERE PY_FORMS_CORRECTED = ? "
                                                     "AND FISCAL_YEAR = ? AND COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                                     "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
                                  {Corrected, FiscalYear, County, District, Period, School})
                              .toLong();
    connection.execute(QStringLiteral("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = ? WHERE FISCAL_YEAR = ? AND COUNTY_ID = ? "
                                      "AND SCHOOL_DISTRICT_ID = ? AND SCHOOL_ID = ?"),
        {corrected >= 1 ? Corrected : QStringLiteral("No"), FiscalYear, County, District, School});
    // True means that the dialog was shown; its outcome is not looked at here.
    return true;
}

} // namespace entry::modCOE
