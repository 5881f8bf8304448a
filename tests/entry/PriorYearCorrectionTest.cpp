/*
 * Runs SetPYCorrectionMode and RecordPYCorrection against a database with two status rows and one
 * LEA directory row. The reason dialog gets its input through the core::gPY globals, so the
 * replaced opener copies them as it runs and then, if asked, writes the screen's status row as a
 * saved dialog would. The tests compare that copy, the globals left afterwards and the LEA's mark
 * read back from KIV_LEAS. The globals and the opener outlive a test, so the fixture resets them
 * around each one.
 */
#include "core/Globals.h"
#include "core/Utilities.h"
#include "app/CorrectionReasonDialog.h"
#include "entry/PriorYearCorrection.h"
#include "platform/errors/AppError.h"
#include "platform/ui/Hourglass.h"

#include "tests/entry/EntryTestDatabase.h"

#include <gtest/gtest.h>

using entry::modCOE::RecordPYCorrection;
using entry::modCOE::SetPYCorrectionMode;

namespace {

// Must match the FORM_NO of the first status row in the schema; 115 is the other screen.
constexpr qint16 AttendanceForm = 21;

// What the correction reason dialog saw when it opened.
struct DialogOpening {
    qint16 formNo = 0;
    QString note;
    qint16 reasonCode = 0;
    bool reasonRequired = false;
    bool normalPointer = false;
};

// The district's status rows of two screens and its LEA directory row; the
// correction reason dialog is replaced by one that records what it was given
// and, like the real one, marks the screen's row corrected when `saves` is set.
class PriorYearCorrection : public entry_test::EntryTestDatabase {
protected:
    // Both status rows and the LEA's mark start as 'No', so a 'Yes' read later was written during
    // the test.
    QString schema() const override
    {
        return QStringLiteral(
            "INSERT INTO KIV_LEAS (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, LEA_TYPE, PY_LEA_CORRECTED)"
            " VALUES (2017, 19, 64733, 0, 3, 'No');"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR,"
            " CERTIFICATE_NUMBER, PY_FORMS_CORRECTED, PY_REASON_CODE) VALUES (21, 19, 64733, 0, 2, 2017, 5, 'No', 0);"
            "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID, FISCAL_YEAR,"
            " CERTIFICATE_NUMBER, PY_FORMS_CORRECTED, PY_REASON_CODE) VALUES (115, 19, 64733, 0, 2, 2017, 6, 'No', 0);");
    }

    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        core::gPYCorrectionNote.clear();
        core::gPYReasonCode = 0;
        core::gPYReasonRequired = false;
        // The setter hands back the opener it replaces. The lambda captures this, so TearDown has
        // to put the old one back before the fixture goes away.
        m_previous = app::setCorrectionReasonDialogOpener([this] {
            ++dialogsShown;
            // The values are copied at the moment of opening because the call changes some of them
            // again: gPYReasonRequired is true here but false once the call has returned.
            opening = {core::gPYCorrectionFormNo, core::gPYCorrectionNote, core::gPYReasonCode,
                core::gPYReasonRequired, platform::ui::screenMouseEnabled()};
            if (saves)
                execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes', PY_REASON_CODE = 3,"
                        " PY_CORRECTION_NOTE = 'late data' WHERE FORM_NO = ?",
                    {int(core::gPYCorrectionFormNo)});
        });
    }

    void TearDown() override
    {
        app::setCorrectionReasonDialogOpener(m_previous);
        core::Utilities::ScreenMouseEnabled(true);
        core::gPeriodMode.clear();
        core::gPYCorrectionMode = false;
        EntryTestDatabase::TearDown();
    }

    // School id 0 is the one the schema's status and directory rows carry.
    bool record(qint16 recordCount, qint16 formNo = AttendanceForm, bool ask = true)
    {
        return RecordPYCorrection(recordCount, Year, Period, County, District, 0, formNo, ask);
    }
    QString leaMark() const { return scalar("SELECT PY_LEA_CORRECTED FROM KIV_LEAS").toString(); }

    int dialogsShown = 0;
    DialogOpening opening;
    bool saves = true;

private:
    app::CorrectionReasonDialogOpener m_previous;
};

TEST_F(PriorYearCorrection, OnlyTheCorrectionModesRaiseTheFlag)
{
    struct Case {
        const char* mode;
        bool raised;
    };
    for (const Case& c : {Case{"PY_P2", true}, Case{"PY_ANNUAL", true}, Case{"1", false}, Case{"2", false},
             Case{"3", false}, Case{"", false}}) {
        SCOPED_TRACE(c.mode);
        core::gPeriodMode = c.mode;
        // Starting from the opposite of the expected value shows that the call writes the flag in
        // both directions, not just when it raises it.
        core::gPYCorrectionMode = !c.raised;
        SetPYCorrectionMode();
        EXPECT_EQ(core::gPYCorrectionMode, c.raised);
    }
}

TEST_F(PriorYearCorrection, ScreenWithoutRecordsOrNotAskedIsLeftAlone)
{
    EXPECT_FALSE(record(0));
    EXPECT_FALSE(record(3, AttendanceForm, false));
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(leaMark(), "No");
}

TEST_F(PriorYearCorrection, ReasonIsAskedAndMarksTheLea)
{
    // With the pointer busy beforehand, the dialog must see it normal and the caller must find it
    // busy again.
    core::Utilities::ScreenMouseEnabled(false);
    EXPECT_TRUE(record(1));
    ASSERT_EQ(dialogsShown, 1);
    EXPECT_EQ(opening.formNo, AttendanceForm);
    EXPECT_TRUE(opening.reasonRequired);
    EXPECT_TRUE(opening.normalPointer);
    EXPECT_TRUE(opening.note.isEmpty());
    EXPECT_EQ(opening.reasonCode, 0);
    EXPECT_FALSE(core::gPYReasonRequired);
    EXPECT_FALSE(platform::ui::screenMouseEnabled()) << "the busy pointer again after the dialog";
    EXPECT_EQ(leaMark(), "Yes");
}

// Reopening a screen whose reason was recorded shows that reason and note.
TEST_F(PriorYearCorrection, RecordedReasonPresetsTheDialog)
{
    // The opener writes only the status row, never the note or reason globals, so what the second
    // opening sees was loaded from the values the first one saved.
    ASSERT_TRUE(record(1));
    ASSERT_TRUE(record(1));
    EXPECT_EQ(opening.note, "late data");
    EXPECT_EQ(opening.reasonCode, 3);
}

// The mark is recomputed from the LEA's rows of the period: "No" once no
// screen is marked corrected any more.
TEST_F(PriorYearCorrection, MarkFollowsTheStatusRowsOfThePeriod)
{
    // Starting from 'Yes' with a dialog that saves nothing, a 'No' can only come from the mark
    // being written again.
    execute("UPDATE KIV_LEAS SET PY_LEA_CORRECTED = 'Yes'");
    saves = false;
    EXPECT_TRUE(record(2));
    EXPECT_EQ(leaMark(), "No");

    execute("UPDATE LEA_FORMS_STATUS SET PY_FORMS_CORRECTED = 'Yes' WHERE FORM_NO = 115");
    EXPECT_TRUE(record(2));
    EXPECT_EQ(leaMark(), "Yes") << "another screen of the LEA is marked";
}

TEST_F(PriorYearCorrection, MissingStatusRowIsThrownToTheCaller)
{
    // Form 999 has no status row; the error comes before the dialog opens and before the mark is
    // touched.
    EXPECT_THROW(record(1, 999), platform::errors::AppError);
    EXPECT_EQ(dialogsShown, 0);
    EXPECT_EQ(leaMark(), "No");
}

} // namespace
