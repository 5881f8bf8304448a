/*
 * Checks that deleting a charter school's allocation rows brings the status row of the calling
 * screen up to date. The fixture stores the school's attendance row, a status row with outdated
 * values and two form notes, and description() builds the allocation screen with a hook that
 * computes the group number. The test deletes a record on that screen, then storedGroup() computes
 * the number and the record count again from the database with the same function, and both are
 * compared with the status row.
 */
#include "entry/MultiRecordEntryForm.h"

#include "core/Globals.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "entry/MultiTableGroupKeys.h"
#include "platform/db/Recordset.h"
#include "screens/charter/ATTCSADAALLOCATION/ctlAttCsADAAllocation_1.h"
#include "screens/dialogs/ResidenceRecords.h"
#include "tests/app/ProgramFixture.h"

#include <QDateTime>
#include <QPushButton>

#include <memory>

namespace {

using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;

constexpr qint32 County = 51;
constexpr qint32 District = 61010;
constexpr qint32 School = 5130041; // a charter school of type 5, which allocates its ADA
constexpr qint32 CallingForm = 507; // the charter attendance screen, whose status row keeps the group

// The allocation rows of a charter school under the charter attendance
// screen: one table of the group AttCs, AttCsTrack, AttCsADAAllocation, kept
// in the calling screen's status row.
class MultiTableGroupDelete : public tests::ProgramFixture {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2);
        selectScreen(QStringLiteral("ATTCS"), {County, District, School});
        execute(QStringLiteral("INSERT INTO AttCs (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID) "
                               "VALUES (2017, 2, ?, ?, ?)"),
            {County, District, School});
        // Removes a status row that may already be there, so the insert below leaves one with
        // known values.
        execute(QStringLiteral("DELETE FROM LEA_FORMS_STATUS WHERE FORM_NO = ?"), {CallingForm});
        // The count of 3 and the old date differ from what the deletes must write, 2 or 1 records
        // and the present time, so a status row left untouched fails the test.
        execute(QStringLiteral("INSERT INTO LEA_FORMS_STATUS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                               "SCHOOL_ID, FORM_NO, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, "
                               "LAST_MODIFIED_DATE) VALUES (2017, 2, ?, ?, ?, ?, 3, 0, 0, 99, '2017-01-05T10:00:00')"),
            {County, District, School, CallingForm});
        for (const char* form : {"ATTCS", "AttCsADAAllocation"})
            execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (county_id, school_district_id, school_id, "
                                   "fiscal_year, period_id, form_name, form_note) VALUES (?, ?, ?, 2017, 2, ?, 'kept')"),
                {County, District, School, QString::fromLatin1(form)});
    }

    void storeAllocations(std::initializer_list<std::pair<qint32, qint32>> residences)
    {
        for (const auto& [county, district] : residences)
            execute(QStringLiteral("INSERT INTO AttCsADAAllocation (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, "
                                   "SCHOOL_DISTRICT_ID, SCHOOL_ID, RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID, "
                                   "RegularADA_Grades4TO6) VALUES (2017, 2, ?, ?, ?, ?, ?, 4.5)"),
                {County, District, School, county, district});
    }

    static entry::MultiRecordEntryFormDescription description()
    {
        entry::MultiRecordEntryFormDescription d;
        d.form.formCode = QStringLiteral("AttCsADAAllocation");
        d.form.moduleName = QStringLiteral("AttCsADAAllocation");
        d.form.windowSize = QSize(900, 600);
        d.form.rowKey = entry::leaPeriodRowKey();
        d.form.pages = {{QStringLiteral("ADA"), QStringLiteral("ctlAttCsADAAllocation_11"),
            [](QWidget* parent) { return new screens::charter::ctlAttCsADAAllocation_1(parent); }}};
        d.form.hasCommands = false;
        d.form.runsCalculation = false;
        // Works on the screen's own context and rows. storedGroup() calls the same function with a
        // copied context and freshly read rows, so the two results must agree.
        d.form.hooks.groupCertKey = [](entry::EntryForm& screen) {
            return entry::modCOE::getAttCsALLGroupCertKey(screen.GParam, *screen.recordset(), false);
        };
        screens::dialogs::describeResidenceRecords(
            d, {QStringLiteral("Res_County_Name"), QStringLiteral("Res_School_District_Name")});
        // Emptied after describeResidenceRecords(), so this value stands whatever that call has
        // set.
        d.listedDistrict = {};
        d.multiTableGroup = true;
        return d;
    }

    // The group number of the rows stored, as the calling screen counts them.
    std::pair<qint32, qint32> storedGroup()
    {
        // A copy, so the count left in NumRecord does not change the program's own context.
        core::clsGlobalParam context;
        core::gGlobalParam.CopyTo(context);
        auto rows = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT * FROM AttCsADAAllocation WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND "
                           "SCHOOL_ID = ? AND FISCAL_YEAR = 2017 AND PERIOD_ID = 2"),
            {County, District, School}, core::gConnectionString, &core::gAdoUtils->Conn());
        const qint32 number = entry::modCOE::getAttCsALLGroupCertKey(context, *rows, false);
        // NumRecord is read only after the call, which fills it: with one allocation left it is 2,
        // the school's own row and that one.
        return {number, context.NumRecord};
    }

    Value status(const char* column) { return statusValue(CallingForm, QString::fromLatin1(column)); }
};

} // namespace

TEST_F(MultiTableGroupDelete, EveryDeleteWritesTheGroupIntoTheCallingScreensRowAndKeepsItsNote)
{
    const struct {
        const char* name;
        std::initializer_list<std::pair<qint32, qint32>> stored;
        qint64 left;
        const char* counter;
    } cases[] = {
        {"one of two", {{52, 62001}, {51, 61040}}, 1, "1 of 1"},
        {"the last", {{52, 62001}}, 0, " 0 of 0 "},
    };
    // The cases share the status row: the first must bring its count from 3 to 2 and the second
    // from 2 to 1, so each delete has to write.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        execute(QStringLiteral("DELETE FROM AttCsADAAllocation"));
        storeAllocations(c.stored);
        auto screen = std::make_unique<entry::MultiRecordEntryForm>(description());
        ASSERT_TRUE(screen->Form_Load());
        ASSERT_TRUE(showActive(*screen));
        EXPECT_FALSE(screen->cmdEditCheck->isVisible());
        // One second early, to leave room for a stored time without fractions of a second.
        const QDateTime before = QDateTime::currentDateTime().addSecs(-1);

        // The confirmation comes first, and only the delete that empties the table brings a second
        // prompt. scriptDone() below checks that the scripted prompts were used up.
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        if (c.left == 0)
            prompter.expect(PromptKind::Message); // "Click Add New to add a new record"
        screen->cmdDelete->click();

        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM AttCsADAAllocation")).toLong(), c.left);
        EXPECT_EQ(screen->Text2->text(), QString::fromLatin1(c.counter));
        // Computed after the delete, so the number and the count describe the rows that are left.
        const auto [number, records] = storedGroup();
        EXPECT_EQ(records, 1 + c.left) << "the school's own row and the allocations left";
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), number);
        EXPECT_EQ(status("NUM_RECORD").toLong(), records);
        EXPECT_GE(status("LAST_MODIFIED_DATE").toDateTime(), before);
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM MULV_FORM_NOTES WHERE form_note = 'kept'")).toLong(), 2)
            << "no note goes with a delete";
        EXPECT_TRUE(prompter.scriptDone());
        // No prompt is scripted for closing, since a finished delete leaves nothing to save.
        ASSERT_TRUE(screen->close());
    }
}
