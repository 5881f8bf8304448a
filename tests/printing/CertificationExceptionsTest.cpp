/*
 * Adds certification exception notes to the demo database, then checks which ones a contact's
 * report selects and what the report prints. A test first logs a contact on in period 2, because
 * the scope comes from the logon. It then either reads the rows of the notes query through
 * selected() or runs the report, which the base fixture turns into a PDF whose text is searched.
 * Prompts go to a scripted prompter, so an expected message is announced before the step that
 * raises it.
 */
#include "printing/CertificationExceptionScope.h"
#include "printing/CertificationRuns.h"

#include "core/clsMyAdoUtils.h"
#include "platform/db/Recordset.h"
#include "tests/printing/CertificationRunFixture.h"

namespace printing_test {

namespace {

using platform::ui::PromptKind;
using printing::ExceptionMember;
using printing::ExceptionScope;

class CertificationExceptions : public CertificationRunFixture {
protected:
    void SetUp() override
    {
        CertificationRunFixture::SetUp();
        // Each note is named by its type and LEA; the answers of the first
        // note of each type are yes, no and empty.
        const struct {
            // School 0 makes a district-level note. The name holds the type's letter and the
            // school code, or the district code when the school is 0, so the SELPA note of school
            // 5130041 is S-5130041. C-2016 is the exception: the LEA of C-10512 one year earlier,
            // which the fiscal year has to leave out.
            qint32 county, district, school, year;
            const char* type;
            const char* name;
        } notes[] = {
            {51, 10512, 0, 2017, "COUNTY", "C-10512"},
            {51, 61040, 0, 2017, "COUNTY", "C-61040"},
            {51, 10512, 0, 2016, "COUNTY", "C-2016"},
            {51, 61010, 0, 2017, "DISTRICT", "D-61010"},
            {51, 61040, 0, 2017, "DISTRICT", "D-61040"},
            {51, 61040, 5130031, 2017, "CHARTER", "H-5130031"},
            {51, 61010, 5130041, 2017, "CHARTER", "H-5130041"},
            {51, 61040, 0, 2017, "CHARTER", "H-61040"},
            {51, 61010, 0, 2017, "SELPA", "S-61010"},
            {51, 61010, 5130041, 2017, "SELPA", "S-5130041"},
            {51, 61040, 0, 2017, "SELPA", "S-61040"},
            {51, 61040, 5199001, 2017, "SELPA", "S-5199001"},
            {53, 10530, 0, 2017, "SELPA", "S-10530"},
            {51, 10512, 0, 2017, "TAX", "T-10512"},
            {51, 61040, 0, 2017, "TAX", "T-61040"},
        };
        for (const auto& n : notes) {
            execute("INSERT INTO MulvLeaNotes (County_id, School_District_id, SCHOOL_ID, Fiscal_Year, period_id, TYPE, "
                    "Qn1, Qn2, Qn3, Qn4, Qn1Comments, Qn2Comments, SCHOOL_DISTRICT_NAME, SCHOOL_NAME) "
                    "VALUES (?, ?, ?, ?, ?, ?, 1, 0, NULL, 1, 'First comment', 'Second comment', ?, 'School')",
                {n.county, n.district, n.school, n.year, 2, QString::fromLatin1(n.type), QString::fromLatin1(n.name)});
        }
    }

    // The notes a member's report selects for the logged-on user, by name.
    QStringList selected(ExceptionMember member)
    {
        const auto query = printing::notesQuery(member, ExceptionScope::ofLogon(main().GParam));
        // A query that is not built comes back as a marker text, which keeps it apart from a query
        // that runs and finds nothing. The two end differently for the user: the first silently,
        // the second with a message.
        if (!query)
            return {QStringLiteral("(no report)")};
        QStringList names;
        auto rows = core::gAdoUtils->getNewRecordSet(query->sql, query->params);
        // The names keep the order of the recordset, so comparing them with an expected list
        // checks the sorting too.
        for (; !rows->eof(); rows->moveNext())
            names.append(rows->value("SCHOOL_DISTRICT_NAME").toString());
        return names;
    }

    void logOnInP2(const QString& contact)
    {
        app::frmMain& window = logOnAs(contact);
        // The inserted notes belong to period 2, so the window is switched if the logon leaves it
        // in another one.
        if (window.GParam.ReportPeriod != 2)
            window.mnuPeriod_P2_Click();
    }
};

TEST_F(CertificationExceptions, EachMemberSelectsTheNotesOfTheLoggedOnUsersScope)
{
    using M = ExceptionMember;
    // The expected names run by county, district and school code: H-5130041 of district 61010
    // comes before H-5130031 of district 61040, and S-10530 of county 53 ends its lists. H-61040
    // is in no list, being a CHARTER note with school 0.
    const struct {
        const char* contact;
        M member;
        QStringList notes;
    } cases[] = {
        {"Dana Whitfield", M::County, {"C-10512"}},
        {"Dana Whitfield", M::District, {"D-61010", "D-61040"}},
        {"Dana Whitfield", M::Charter, {"H-5130041", "H-5130031"}},
        // Every SELPA note of the county, and the district-level notes of the other county it administers.
        {"Dana Whitfield", M::Selpa, {"S-61010", "S-5130041", "S-61040", "S-5199001", "S-10530"}},
        {"Dana Whitfield", M::Tax, {"T-10512"}},
        {"Marcus Ocampo", M::District, {"D-61040"}},
        {"Marcus Ocampo", M::Charter, {"H-5130031"}},
        // The administrative unit: its own notes and its region's district-level notes.
        {"Marcus Ocampo", M::Selpa, {"S-61010", "S-61040", "S-5199001", "S-10530"}},
        {"Priya Raman", M::Charter, {"H-5130031"}},
        // The SELPA: its members' district-level notes and its own.
        {"Helen Stroud", M::Selpa, {"S-61010", "S-5199001", "S-10530"}},
        {"Tomas Lindqvist", M::Tax, {"T-10512"}},
        {"Tomas Lindqvist", M::Selpa, {}},
        // A group the item is not offered to selects nothing.
        {"Priya Raman", M::District, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.contact) + " " + std::to_string(int(c.member)));
        logOnInP2(QString::fromLatin1(c.contact));
        EXPECT_EQ(selected(c.member), c.notes);
        // With the window's and the global LEA on an LEA of another county, the scope stays the logon's.
        for (core::clsGlobalParam* context : {&main().GParam, &core::gGlobalParam}) {
            context->CountyID = 52;
            context->DistrictID = 62030;
            context->SchoolId = 0;
        }
        EXPECT_EQ(selected(c.member), c.notes);
    }
}

TEST_F(CertificationExceptions, ASelpaWithoutMembersGetsNoReportAndNoMessage)
{
    logOnInP2("Helen Stroud");
    // Only the global parameters get this region, while selected() passes the window's GParam, so
    // the result rests on the scope reading the region from the global object. The quote would end
    // an SQL text literal early if the region were pasted into a statement.
    core::gGlobalParam.AURegion = QStringLiteral("51'01"); // a region of no LEA, with a quote in it
    EXPECT_EQ(selected(ExceptionMember::Selpa), QStringList{"(no report)"});
    main().mnuCertSELPA_Click();
    EXPECT_TRUE(pdfs.isEmpty());
    EXPECT_TRUE(prompter.prompts().empty());
    expectRunEnded();
}

TEST_F(CertificationExceptions, NoNotesInScopeShowsNoReport)
{
    logOnInP2("Tomas Lindqvist");
    // The message appears while trigger() runs, so it is queued first. This contact's SELPA query
    // is built but selects no row, unlike the unbuilt query of the test above.
    prompter.expect(PromptKind::Message);
    main().menus.mnuCertSELPA->trigger();
    EXPECT_EQ(lastPrompt(), "No records to print");
    EXPECT_TRUE(pdfs.isEmpty());
    expectRunEnded();
}

TEST_F(CertificationExceptions, ACharterSchoolsOwnReportIsHeadedByItsDirectoryRow)
{
    logOnInP2("Priya Raman");
    main().menus.mnuCertCharter->trigger();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    EXPECT_EQ(tests::firstMissingInOrder(text,
                  {"Certification Exception Report - CHARTER", "County: Marrowmere",
                      "District: Quarry Hill Unified School District : Quarry Hill",
                      "CDS CODE 51 61040 5130031 0802", "61040 H-5130031 5130031", "YES", "First comment"}),
        "");
    // The charter school's own report shows the stored district code, without the county.
    EXPECT_FALSE(text.contains("51 61040 H-5130031"));
    expectRunEnded();
}

TEST_F(CertificationExceptions, ALongDistrictAndSchoolNameIsPrintedWhole)
{
    const QString school = QStringLiteral("Quarry Hill Academy of Environmental Science and Community Leadership");
    // The heading takes the school's name from this directory row; the note itself only holds
    // 'School'.
    execute("UPDATE KIV_LEAS SET SCHOOL_NAME = ? WHERE SCHOOL_ID = 5130031", {school});
    logOnInP2("Priya Raman");
    main().menus.mnuCertCharter->trigger();
    ASSERT_EQ(pdfs.size(), 1);
    const QString text = printedTexts()[0];
    // A long name may wrap in the PDF, so it is searched word by word: 7 pieces up to the second
    // colon, the 9 words of the school's name, then the CDS line that has to follow them.
    QStringList expected = QStringLiteral("District: Quarry Hill Unified School District : ").split(' ', Qt::SkipEmptyParts)
        + school.split(' ');
    expected << "CDS CODE 51 61040 5130031";
    EXPECT_EQ(tests::firstMissingInOrder(text, expected), "") << text.toStdString();
    expectRunEnded();
}

TEST_F(CertificationExceptions, EveryReportPreviewsInLandscapeAndPutsThePrinterBack)
{
    logOnInP2("Dana Whitfield");
    main().mnu_PY_P2_Click();
    // The page counts equal the lengths of Dana Whitfield's lists in the scope test: 1, 2, 2, 5
    // and 1.
    const struct {
        ExceptionMember member;
        const char* heading;
        const char* firstQuestion;
        int pages;
    } cases[] = {
        {ExceptionMember::County, "Certification Exception Report - COUNTY",
            "1.Have you modified any of the data", 1},
        {ExceptionMember::District, "Certification Exception Report - DISTRICT",
            "1. Do you wish to note any exceptions", 2},
        {ExceptionMember::Charter, "Certification Exception Report - CHARTER",
            "1. Do you wish to note any exceptions", 2},
        {ExceptionMember::Selpa, "Certification Exception Report - SELPA", "1. Do you wish to note any exceptions", 5},
        {ExceptionMember::Tax, "Certification Exception Report - TAX", "1. Do you wish to note any exceptions", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading);
        // With the list cleared, nextPdf() starts at report1.pdf again. Zeroing the orientation
        // keeps the previous case's value from passing for this one.
        pdfs.clear();
        orientationWhileShown = 0;
        printing::printCertificationExceptions(main(), c.member);
        ASSERT_EQ(pdfs.size(), 1);
        EXPECT_EQ(orientationWhileShown, 2);
        EXPECT_EQ(platform::report::printerService().orientation(), 1);
        EXPECT_EQ(tests::pdfPageCount(pdfs[0]), c.pages); // a page per LEA
        const QString text = printedTexts()[0];
        // The heading names the logged-on county office even where the notes are of other LEAs,
        // such as 61010 and 61040 in the district report.
        EXPECT_EQ(tests::firstMissingInOrder(text,
                      {c.heading, "County: Marrowmere", "Fiscal Year: 2017-18", "District: Marrowmere County Office",
                          "P-2", "CDS CODE 51 10512", c.firstQuestion, "YES", "Comments", "First comment",
                          "Norvania Davevododi of Zerirovad", "Allotrix Gatherix - Corrections", "Page 1 of"}),
            "");
        EXPECT_TRUE(windowCaption.startsWith(
            "Certification Exception Report \\ Fiscal Year:  2017-18 \\ P-2 \\ County : Marrowmere \\ District : "))
            << windowCaption.toStdString();
        expectRunEnded();
    }
    // The four questions of the county report: yes, no, no for an empty answer, yes.
    printing::printCertificationExceptions(main(), ExceptionMember::County);
    // The list still holds the last case's PDF, so the county report is at its end. Searching in
    // order ties an answer to its question: the second NO has to come after question 3.
    EXPECT_EQ(tests::firstMissingInOrder(printedTexts().back(),
                  {"51 10512", "C-10512", "1.Have you modified", "YES", "2. Do you wish", "NO", "Second comment",
                      "3. Has any school district", "NO", "4. Have you modified", "YES"}),
        "");
}

} // namespace

} // namespace printing_test
