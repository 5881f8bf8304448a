/*
 * Tests the district's total ADA and RefreshNSSRows, which asks a question and then zeroes groups
 * of small school figures. A refresh that goes through also gives each row a new key, derives the
 * certificate number from the keys in sort order and stores it in the screen's status row. The
 * fixture fills all figures with 7.5, the keys with 11 and the certificate number with 99, so any
 * value that was touched stands out. Scripted prompters and error handlers supply the answers and
 * record what was asked or reported.
 */
#include "app/GetSortOrder.h"
#include "entry/CertificateKeys.h"
#include "entry/SmallSchoolSupport.h"
#include "platform/db/Recordset.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QStringList>

#include <gtest/gtest.h>

using namespace entry::modCOE;
using platform::Value;
using platform::ui::Answer;
using platform::ui::PromptKind;

namespace {

// This list and the next one decide what each mode is expected to zero: the elementary mode this
// one, the high school mode the next, and the combined mode both. Each holds the current figures
// and their PY_ counterparts. The schema and the mode test also use the lists to fill the columns,
// so a field added here is covered in all three places.
const QStringList ElementaryFields = {"NumberOfFTTeachers", "RegularADA_GradesTKTO3", "RegularADA_Grades4TO6",
    "RegularADA_Grades7TO8", "RegularADA_Total", "ExtYearSpEd_GradesTKTO3", "ExtYearSpEd_Grades4TO6",
    "ExtYearSpEd_Grades7TO8", "ExtYearSpEd_Total", "ADATotal_GradesTKTO3", "ADATotal_Grades4TO6",
    "ADATotal_Grades7TO8", "ADATotal_Total", "PY_NumberofFTTeachers", "PY_RegularADA_GradesTKTO3",
    "PY_RegularADA_Grades4TO6", "PY_RegularADA_Grades7TO8", "PY_RegularADA_Total", "PY_ExtYearSpEd_GradesTKTO3",
    "PY_ExtYearSpEd_Grades4TO6", "PY_ExtYearSpEd_Grades7TO8", "PY_ExtYearSpEd_Total", "PY_ADATotal_GradesTKTO3",
    "PY_ADATotal_Grades4TO6", "PY_ADATotal_Grades7TO8", "PY_ADATotal_Total"};
const QStringList HighSchoolFields = {"NumberOfFTEEmployees", "RegularADA_Grades9TO12", "ExtYearSpEd_Grades9TO12",
    "ADATotal_Grades9TO12", "PY_NumberOfFTEEmployees", "PY_RegularADA_Grades9TO12", "PY_ExtYearSpEd_Grades9TO12",
    "PY_ADATotal_Grades9TO12"};

const QString Question = QStringLiteral(
    "Saving zero data for Extended Year Special Zerirovad ADA\r\nwill zero out all Necessary Small School "
    "records.\r\nDo you wish to continue?");

// A district with two small schools, stored against key order (school
// 1996032 first), every figure 7.5, and the small school screen's status row,
// certified and checked with 2 errors and 1 warning.
class SmallSchoolSupport : public entry_test::EntryTestDatabase {
protected:
    // Each piece of figures starts with a comma because it is appended to the SET clause that
    // already holds CERT_KEY. That update has no WHERE, so the row of period 1 gets the same
    // values and can later show that other periods are left alone.
    QString schema() const override
    {
        QString figures;
        for (const QString& field : ElementaryFields + HighSchoolFields)
            figures += QStringLiteral(", %1 = 7.5").arg(field);
        return QStringLiteral(
                   "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN,"
                   " EdCodeNSES) VALUES (2017, 2, 19, 64733, 1996032, -1, '42283');"
                   "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN)"
                   " VALUES (2017, 2, 19, 64733, 1996016, -1);"
                   "INSERT INTO NSS (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, FundAsNSSYN)"
                   " VALUES (2017, 1, 19, 64733, 1996016, -1);"
                   "UPDATE NSS SET CERT_KEY = 11")
            + figures
            + QStringLiteral(
                ";"
                "INSERT INTO LEA_FORMS_STATUS (FORM_NO, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, PERIOD_ID,"
                " FISCAL_YEAR, NUM_RECORD, NUM_ERROR, NUM_WARNING, CERTIFICATE_NUMBER, LAST_MODIFIED_DATE)"
                " VALUES (115, 19, 64733, 0, 2, 2017, 2, 2, 1, 99, '2017-09-01T08:00:00');"
                "INSERT INTO ATT_SD (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID,"
                " RegularADA_GradesTKTO3, RegularADA_Grades4TO6, RegularADA_Grades7TO8, RegularADA_Grades9TO12,"
                " CommDaySchool_GradesTKTO3, CommDaySchool_Grades4TO6, CommDaySchool_Grades7TO8,"
                " CommDaySchool_Grades9TO12) VALUES (2017, 2, 19, 64733, 0, 100.25, 200, 300, 400, 1, 2, 3, 4.5);");
    }

    // The period defaults to the one under test; passing 1 reads the row that a refresh must not
    // touch.
    Value nss(const QString& field, qint32 school, qint32 period = Period) const
    {
        return scalar(QStringLiteral("SELECT %1 FROM NSS WHERE SCHOOL_ID = ? AND PERIOD_ID = ?").arg(field),
            {school, period});
    }
    // The cast to text lets one helper serve both numbers and dates; callers convert the result as
    // they need.
    Value status(const char* column) const
    {
        return scalar(QStringLiteral("SELECT CAST(%1 AS TEXT) FROM LEA_FORMS_STATUS WHERE FORM_NO = 115")
                          .arg(QString::fromLatin1(column)));
    }
    // The district's rows as the small school screen reads them.
    std::unique_ptr<platform::db::Recordset> districtRows() const
    {
        // There is no ORDER BY, so the key order has to come from the sort clause given to
        // GetGroupCertKey and not from this query.
        return query("SELECT * FROM NSS WHERE FISCAL_YEAR = ? AND PERIOD_ID = ? AND COUNTY_ID = ? "
                     "AND SCHOOL_DISTRICT_ID = ?",
            {Year, Period, County, District});
    }
};

TEST_F(SmallSchoolSupport, DistrictTotalAdaIsExactAndZeroWithoutACompleteRow)
{
    core::clsGlobalParam context = districtContext();
    // The regular spans give 100.25 + 200 + 300 + 400 = 1000.25 and the community day spans 1 + 2
    // + 3 + 4.5 = 10.5, together 1010.75.
    EXPECT_EQ(GetDistrictTotalADA(context).toString(), "1010.75");

    // Totals that a sum of doubles misses by a hair at either bound.
    const struct {
        const char* spans;
        const char* total;
    } exact[] = {
        {"342.79, 20.7, 30.44, 492.37, 688.23, 415.23, 275.52, 235.72", "2501"},
        {"0.1, 0.2, -0.3, 0, 0, 0, 0, 0", "0"},
        {"0.1, 0, 0, 0, 0, 0, 0, -0.11", "-0.01"},
    };
    // In doubles 0.1 + 0.2 - 0.3 leaves about 5.6e-17 and not 0, which would fail the second case;
    // hence the comparison with a Decimal built from text.
    for (const auto& c : exact) {
        SCOPED_TRACE(c.spans);
        const QStringList spans = QString::fromLatin1(c.spans).split(QStringLiteral(", "));
        // The figures are put into the statement as literals. Each case needs exactly eight of
        // them, separated by a comma and one space, because spans is indexed from 0 to 7.
        execute(QStringLiteral("UPDATE ATT_SD SET RegularADA_GradesTKTO3 = %1, RegularADA_Grades4TO6 = %2, "
                               "RegularADA_Grades7TO8 = %3, RegularADA_Grades9TO12 = %4, "
                               "CommDaySchool_GradesTKTO3 = %5, CommDaySchool_Grades4TO6 = %6, "
                               "CommDaySchool_Grades7TO8 = %7, CommDaySchool_Grades9TO12 = %8")
                    .arg(spans[0], spans[1], spans[2], spans[3], spans[4], spans[5], spans[6], spans[7]));
        EXPECT_EQ(GetDistrictTotalADA(context), platform::Decimal::fromString(QString::fromLatin1(c.total)));
    }

    execute("UPDATE ATT_SD SET CommDaySchool_Grades7TO8 = NULL");
    EXPECT_TRUE(GetDistrictTotalADA(context).isZero()) << "an empty column empties the sum";

    // The context given decides the row, not the global one.
    execute("UPDATE ATT_SD SET CommDaySchool_Grades7TO8 = 3");
    // The local context still names district 64733, so changing only the global must leave the
    // total alone. The same change made in the context then finds no row and gives zero.
    core::gGlobalParam.DistrictID = 64725;
    EXPECT_FALSE(GetDistrictTotalADA(context).isZero());
    context.DistrictID = 64725;
    EXPECT_TRUE(GetDistrictTotalADA(context).isZero()) << "no row for the district";
}

TEST_F(SmallSchoolSupport, NoCertifiedStatusRowAsksNothingAndChangesNothing)
{
    // A status row without a certificate number counts as not certified. The answer is still true;
    // false is kept for a declined question or a failed write, as the tests below show.
    execute("UPDATE LEA_FORMS_STATUS SET CERTIFICATE_NUMBER = NULL");
    platform::ui::ScriptedPrompter prompter; // any question fails the test
    EXPECT_TRUE(RefreshNSSRows(districtContext(), Question, NSSZeroBoth));
    EXPECT_EQ(nss("RegularADA_Grades9TO12", 1996016).toDouble(), 7.5);
}

TEST_F(SmallSchoolSupport, DeclinedQuestionChangesNothing)
{
    platform::ui::ScriptedPrompter prompter;
    prompter.expect(PromptKind::YesNo, Answer::No);
    EXPECT_FALSE(RefreshNSSRows(districtContext(), Question, NSSZeroBoth));
    ASSERT_EQ(prompter.prompts().size(), 1u);
    EXPECT_EQ(prompter.prompts()[0].title, "TQ Gatherix");
    EXPECT_EQ(prompter.prompts()[0].text, Question);
    EXPECT_EQ(prompter.prompts()[0].icon, platform::ui::PromptIcon::Warning);
    // One figure and the certificate number stand for both tables the refresh writes to.
    EXPECT_EQ(nss("NumberOfFTTeachers", 1996032).toDouble(), 7.5);
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), 99);
}

// Each mode zeroes its fields in every row of the district and period, keys
// every row again and renews the screen's certificate number in key order.
TEST_F(SmallSchoolSupport, ModesZeroTheirFieldsAndRenewKeysAndCertificateNumber)
{
    struct Case {
        qint32 mode;
        bool elementaryZeroed;
        bool highSchoolZeroed;
    };
    for (const Case& c : {Case{NSSZeroElementary, true, false}, Case{NSSZeroHighSchool, false, true},
             Case{NSSZeroBoth, true, true}}) {
        SCOPED_TRACE(c.mode);
        // The previous pass left zeros and new keys behind, so figures and keys are put back
        // before each mode; otherwise a field zeroed by an earlier mode would look wrong in the
        // next.
        execute("UPDATE NSS SET CERT_KEY = 11");
        for (const QString& field : ElementaryFields + HighSchoolFields)
            execute(QStringLiteral("UPDATE NSS SET %1 = 7.5").arg(field));

        // A new prompter for each pass allows exactly one question per refresh.
        platform::ui::ScriptedPrompter prompter;
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        EXPECT_TRUE(RefreshNSSRows(districtContext(), Question, c.mode));

        for (const qint32 school : {1996016, 1996032}) {
            for (const QString& field : ElementaryFields)
                EXPECT_EQ(nss(field, school).toDouble(), c.elementaryZeroed ? 0.0 : 7.5) << qPrintable(field);
            for (const QString& field : HighSchoolFields)
                EXPECT_EQ(nss(field, school).toDouble(), c.highSchoolZeroed ? 0.0 : 7.5) << qPrintable(field);
        }
        EXPECT_EQ(nss("NumberOfFTTeachers", 1996016, 1).toDouble(), 7.5) << "another period is left alone";

        auto rows = districtRows();
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            // The clone is placed on the same row and keyed there, so that rows keeps its own
            // place in the loop while the stored key is compared with a newly computed one.
            auto rekeyed = rows->clone();
            rekeyed->setAbsolutePosition(rows->absolutePosition());
            entry::modCOE::SetCertKeysInRs("NSS", *rekeyed, true);
            EXPECT_EQ(rows->value("CERT_KEY").toLong(), rekeyed->value("CERT_KEY").toLong());
        }
        // The expected number is computed from the stored keys with the sort clause the program
        // uses for NSS. School 1996032 was inserted first, so taking the rows as stored could give
        // another number, and the descending order below confirms that the example can tell the
        // two apart.
        const qint32 inKeyOrder = GetGroupCertKey(*rows, app::modMain::GetSortOrder(districtContext(), "NSS"));
        EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), inKeyOrder);
        EXPECT_NE(GetGroupCertKey(*rows, " Order by SCHOOL_ID DESC"), inKeyOrder) << "the order counts";

        // Both dates must hold the same new time, while the error and warning counts stay as
        // seeded. The record count is 2 because only the two rows of the period are counted.
        EXPECT_EQ(status("LAST_MODIFIED_DATE").toString(), status("LAST_EDIT_CHECK_DATE").toString());
        EXPECT_NE(status("LAST_MODIFIED_DATE").toString(), "2017-09-01T08:00:00");
        EXPECT_EQ(status("NUM_ERROR").toLong(), 2);
        EXPECT_EQ(status("NUM_WARNING").toLong(), 1);
        EXPECT_EQ(status("NUM_RECORD").toLong(), 2);
    }
}

TEST_F(SmallSchoolSupport, UnknownModeOrNoRowsAsksAndChangesNothing)
{
    {
        // The braces end this prompter's life before the next one is created.
        platform::ui::ScriptedPrompter prompter;
        prompter.expect(PromptKind::YesNo, Answer::Yes);
        // Mode 3 is none of the known modes. The question is still asked and the answer is true,
        // but the key of 11 shows that no row was keyed again.
        EXPECT_TRUE(RefreshNSSRows(districtContext(), Question, 3));
        EXPECT_EQ(nss("CERT_KEY", 1996016).toLong(), 11);
    }
    // With no rows there is nothing to derive a number from, so the status row keeps its 99 and
    // its old date even though the user said yes.
    execute("DELETE FROM NSS");
    platform::ui::ScriptedPrompter prompter;
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    EXPECT_TRUE(RefreshNSSRows(districtContext(), Question, NSSZeroBoth));
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), 99);
    EXPECT_EQ(status("LAST_MODIFIED_DATE").toString(), "2017-09-01T08:00:00");
}

// The rows and the status row are one write: when the status row is refused,
// the small school rows keep every figure and key they had.
TEST_F(SmallSchoolSupport, FailedWriteLeavesTheRowsAsTheyWere)
{
    // The trigger makes every update of the status table fail, so figures and keys written before
    // that point have to be rolled back with it.
    execute("CREATE TRIGGER RefuseStatus BEFORE UPDATE ON LEA_FORMS_STATUS BEGIN SELECT RAISE(ABORT, 'refused'); END");
    platform::ui::ScriptedPrompter prompter;
    prompter.expect(PromptKind::YesNo, Answer::Yes);
    platform::errors::ScriptedErrorHandler handler;
    handler.expect(platform::errors::ErrorAction::Ignore);

    EXPECT_FALSE(RefreshNSSRows(districtContext(), Question, NSSZeroBoth));
    ASSERT_EQ(handler.reports().size(), 1u);
    EXPECT_EQ(handler.reports()[0].module, "modCOE");
    EXPECT_EQ(handler.reports()[0].procedure, "RefreshNSSRows");
    // One field from each list and the key are checked in both rows, because the combined mode
    // would have changed all three.
    for (const qint32 school : {1996016, 1996032}) {
        EXPECT_EQ(nss("NumberOfFTTeachers", school).toDouble(), 7.5);
        EXPECT_EQ(nss("ADATotal_Grades9TO12", school).toDouble(), 7.5);
        EXPECT_EQ(nss("CERT_KEY", school).toLong(), 11);
    }
    EXPECT_EQ(status("CERTIFICATE_NUMBER").toLong(), 99);
}

} // namespace
