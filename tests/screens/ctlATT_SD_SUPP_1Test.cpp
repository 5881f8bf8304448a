/*
 * Tests the supplemental attendance page in two settings. The first two tests need just the page:
 * they set a grade span, call SetLEAType and read which boxes are open, or look at the static page
 * description. The last one needs the program fixture with its database and logon, because the
 * residence ids are turned into names from a table and are published in globals of core. Those
 * globals and the page carry over from case to case there, so the order of its cases matters.
 */
#include "screens/district/ATT_SD_SUPP/ctlATT_SD_SUPP_1.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "tests/app/ProgramFixture.h"

#include <QSignalSpy>

namespace {

using screens::district::ctlATT_SD_SUPP_1;

// The position in this list is also the position in the "K479" letters of openColumns, so the two
// must keep the same order.
const QStringList spanColumns{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
const QStringList lines{"RegularADA", "ExtYearSpEd", "SpEd_56366", "ExtYearSpEd_56366", "CommDaySchool"};
const QColor closedColour(192, 192, 192);

// Which span columns of lines are open, one letter per column
// ("K" TK/K-3, "4" 4-6, "7" 7-8, "9" 9-12, "-" closed); the same in every
// line, or "mixed".
QString openColumns(const ctlATT_SD_SUPP_1& page)
{
    QString result;
    for (int c = 0; c < spanColumns.size(); ++c) {
        // The first line sets the pattern and the others are compared with it, so a single box
        // that differs from its column turns the whole result into "mixed".
        const bool open = page.box(lines[0] + u'_' + spanColumns[c])->isEnabled();
        for (const QString& line : lines) {
            if (page.box(line + u'_' + spanColumns[c])->isEnabled() != open)
                return QStringLiteral("mixed");
        }
        // For the span 0 to 8 the first three columns give K, 4 and 7 and the last gives a dash,
        // so the result is "K47-".
        result += open ? QStringLiteral("K479")[c] : QChar(u'-');
    }
    return result;
}

} // namespace

// A column opens as soon as the span touches one of its grades: 6 to 7 opens both 4-6 and 7-8, and
// 3 to 3 opens the TK/K-3 column. The page is reused, so going from 0-12 to 0-8 also proves that a
// column closes again.
TEST(ctlATT_SD_SUPP_1, OpensTheSpanBoxesOfTheGradeSpanAndNeverTheTotals)
{
    ctlATT_SD_SUPP_1 page;
    const struct {
        qint16 low;
        qint16 high;
        const char* open;
    } cases[] = {
        {0, 12, "K479"},
        {0, 8, "K47-"},
        {9, 12, "---9"},
        {7, 7, "--7-"},
        {3, 3, "K---"},
        {4, 6, "-4--"},
        {6, 7, "-47-"},
        {8, 5, "----"}, // low above high: nothing opens
        {0, 6, "K4--"}, // after 0 to 12: the earlier call's boxes close again
    };
    core::clsGlobalParam GParam;
    for (const auto& c : cases) {
        GParam.GradeEditLow = c.low;
        GParam.GradeEditHigh = c.high;
        page.SetLEAType(GParam);
        EXPECT_EQ(openColumns(page), QString::fromLatin1(c.open)) << c.low << "-" << c.high;
        for (const QString& line : lines + QStringList{"ADATotal"}) {
            const platform::ui::GTMaskNum* total = page.box(line + QStringLiteral("_Total"));
            EXPECT_FALSE(total->isEnabled()) << line.toStdString();
            EXPECT_EQ(total->backColor(), closedColour) << line.toStdString();
        }
        EXPECT_FALSE(page.box(QStringLiteral("ADATotal_GradesTKTO3"))->isEnabled());
        // Position 3 of the expected letters is the 9-12 column. The comparison works both ways:
        // grey when closed, another colour when open.
        EXPECT_EQ(page.box(QStringLiteral("RegularADA_Grades9TO12"))->backColor() == closedColour, c.open[3] == '-');
        // B-1 and B-2 follow only the page as a whole.
        EXPECT_TRUE(page.box(QStringLiteral("ADA_Continuation"))->isEnabled());
        EXPECT_TRUE(page.box(QStringLiteral("ADA_Opportunity"))->isEnabled());
    }
    // Closing and opening the page as a whole brings back the span's state.
    page.setEnabled(false);
    EXPECT_FALSE(page.box(QStringLiteral("ADA_Continuation"))->isEnabled());
    page.setEnabled(true);
    // The last case was 0 to 6, so its pattern has to return without another call of SetLEAType.
    EXPECT_EQ(openColumns(page), u"K4--");
    EXPECT_TRUE(page.box(QStringLiteral("ADA_Continuation"))->isEnabled());
}

TEST(ctlATT_SD_SUPP_1, TheBoxesStandInTabOrderWithTheirColumnsAndFormat)
{
    ctlATT_SD_SUPP_1 page;
    const auto& fields = ctlATT_SD_SUPP_1::pageDescription().fields;
    // Five lines of four span boxes and a total take indexes 0 to 24, which is why
    // CommDaySchool_Total is expected at 24. The two single fields close the list at 30 and 31.
    ASSERT_EQ(fields.size(), 32u);
    EXPECT_EQ(fields.front().name, u"RegularADA_GradesTKTO3");
    EXPECT_EQ(fields[24].name, u"CommDaySchool_Total");
    EXPECT_EQ(fields[30].name, u"ADA_Continuation");
    EXPECT_EQ(fields[31].name, u"ADA_Opportunity");
    // Tab indexes start at 1 and follow the list without gaps, so a field inserted in the middle
    // shifts all those behind it.
    for (std::size_t i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].tabIndex, int(i + 1)) << fields[i].name.toStdString();
    platform::ui::GTMaskNum* box = page.box(QStringLiteral("SpEd_56366_Grades4TO6"));
    box->setValue(-1234.5);
    EXPECT_EQ(box->text(), u"(1,234.50)");
}

namespace {

// The residence heading reads the LEA directory of the demo installation.
class ResidenceHeading : public tests::ProgramFixture {
protected:
    // The base set-up has to come first, as the logon and the screen selection build on what the
    // fixture prepares.
    void SetUp() override
    {
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        selectScreen(QStringLiteral("ATT_SD_SUPP"), {51, 61040, 0});
    }
};

} // namespace

// The expected globals depend on the case before. "7" and "1234" set 7 and 1234, the empty ids
// leave both alone, and "x" is no number, so the county stays 7 while the district moves on to
// 61030.
TEST_F(ResidenceHeading, ShowsTheIdsAndTheirNamesAndPublishesTheIds)
{
    ctlATT_SD_SUPP_1 page;
    QSignalSpy edits(&page, &entry::FieldGridControl::PropChanged);
    const struct {
        const char* county;
        const char* district;
        const char* countyShown;
        const char* countyName;
        const char* districtShown;
        const char* districtName;
        qint32 countyGlobal;
        qint32 districtGlobal;
    } cases[] = {
        {"51", "61010", "51", "Marrowmere", "61010", "Alder Creek Elementary School District", 51, 61010},
        {"7", "1234", "07", "", "1234", "", 7, 1234}, // no open LEA of these ids
        {"", "", "", "", "", "", 7, 1234},           // empty: the shared ids stay
        {"x", "61030", "x", "", "61030", "Marrowmere Joint Union High School District", 7, 61030},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.county);
        page.setRES_COUNTY_ID(QString::fromLatin1(c.county));
        page.setRES_SCHOOL_DISTRICT_ID(QString::fromLatin1(c.district));
        // The caption pads a one-digit county to two places, 7 as "07", while the global holds the
        // plain number. A text that is no number is shown as it came.
        EXPECT_EQ(page.caption(QStringLiteral("LBLRESCOUNTYID")), QString::fromLatin1(c.countyShown));
        EXPECT_EQ(page.caption(QStringLiteral("LBLRESCOUNTYNAME")), QString::fromLatin1(c.countyName));
        EXPECT_EQ(page.caption(QStringLiteral("LBLRESSCHOOLDISTID")), QString::fromLatin1(c.districtShown));
        EXPECT_EQ(page.caption(QStringLiteral("LBLRESSCHOOLDISTNAME")), QString::fromLatin1(c.districtName));
        EXPECT_EQ(core::gResCountyID, c.countyGlobal);
        EXPECT_EQ(core::gResSchoolDistrictID, c.districtGlobal);
        // The getter answers from the shared id and not from the caption: after the empty case the
        // caption is blank, but the getter still gives "1234".
        EXPECT_EQ(page.RES_SCHOOL_DISTRICT_ID(), QString::number(c.districtGlobal));
    }
    // Setting the residence ids is not an edit, so none of the eight setter calls may mark the
    // page as changed.
    EXPECT_EQ(edits.count(), 0);
    // A district open in another fiscal year only is named from that year.
    execute(QStringLiteral("UPDATE KIV_LEAS SET FISCAL_YEAR = 2015, SCHOOL_DISTRICT_NAME = 'Brightwater of 2015'"
                           " WHERE COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61020"));
    // The id is set after the update because the setter looks up the name. The shared county is
    // still 7 from the last case, and the district is named all the same.
    page.setRES_SCHOOL_DISTRICT_ID(QStringLiteral("61020"));
    EXPECT_EQ(page.caption(QStringLiteral("LBLRESSCHOOLDISTNAME")), u"Brightwater of 2015");
}
