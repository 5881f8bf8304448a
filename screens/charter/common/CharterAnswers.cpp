/*
 * Loads a charter school's answers from its CharterStatus row and shows them on a question page.
 * read() looks up the row for the context's school, year and period and leaves the conversion to
 * fromRow(), which also serves callers that already hold a row. showCharterAnswers() then sets the
 * page from the converted answers alone, without going back to the database.
 */
#include "screens/charter/common/CharterAnswers.h"

#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/clsGlobalParam.h"
#include "entry/SharedConnection.h"
#include "platform/db/Recordset.h"
#include "screens/charter/common/CharterQuestionPage.h"

namespace screens::charter {

namespace {

// Null and empty count as false and any number but zero as true, so -1 is a yes just as 1 is.
bool isTrue(const platform::Value& value) { return !value.isEmptyOrNull() && value.toDouble() != 0.0; }

} // namespace

// There is no blank answer here: a null IsMulti becomes false and so NO.
QString CharterAnswers::multiTrackAnswer() const { return multiTrack ? MultiTrackYes : MultiTrackNo; }

CharterAnswers CharterAnswers::read(const core::clsGlobalParam& GParam)
{
    // The values are bound by position, so their order must follow the WHERE clause.
    const auto status = core::clsDataAccess().GetRecordset(
        QStringLiteral("SELECT * FROM CharterStatus WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                       "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
        {GParam.CountyID, GParam.DistrictID, GParam.ReportYear, GParam.ReportPeriod, GParam.SchoolId},
        core::gConnectionString, &entry::sharedConnection());
    // No row is not an error: the caller gets default answers.
    if (status->eof())
        return {};
    return fromRow(*status);
}

CharterAnswers CharterAnswers::fromRow(const platform::db::Recordset& row)
{
    CharterAnswers answers;
    const auto answer = [&](const char* column) { return row.value(QString::fromLatin1(column)); };
    answers.ceased = isTrue(answer("CeaseOperationYN"));
    answers.firstYear = isTrue(answer("FirstYearOfOperationYN"));
    answers.multiTrack = isTrue(answer("IsMulti"));
    answers.commenceDate = answer("InstructionCommenceDate");
    answers.days = core::Utilities::FieldToDouble(answer("NumberOfSchDayST"));
    // Only these exact spellings, case included, are taken over; with other text siteType keeps
    // its default.
    const QString siteType = answer("SiteType").toString();
    if (siteType == u"Site-based" || siteType == u"Independent Study" || siteType == u"Combination")
        answers.siteType = siteType;
    return answers;
}

void showCharterAnswers(CharterQuestionPage& page, const CharterAnswers& answers)
{
    // One of the two options is set in every case, so an answer never stored shows as no.
    if (answers.ceased)
        page.setOptionDayYes(true);
    else
        page.setOptionDayNo(true);
    if (answers.firstYear)
        page.setOptionYes(true);
    else
        page.setOptionNo(true);
    // The status row's date in every case: without one the box shows the empty mask.
    const platform::Value& date = answers.commenceDate;
    // A date of spaces alone is trimmed to nothing and treated like a missing one.
    const QString dateText = date.isEmptyOrNull() ? QString() : date.toString().trimmed();
    page.setInstructionCommenceDate(dateText.isEmpty() ? QStringLiteral("__/__/____") : dateText);
    page.setSingle_Multi(answers.multiTrackAnswer());
    page.setNumberOfSchDayST(answers.days);
    page.setSite_IS_Combo(answers.siteType);
}

} // namespace screens::charter
