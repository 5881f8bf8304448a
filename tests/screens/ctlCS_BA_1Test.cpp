/*
 * Checks the ctlCS_BA_1 page: which boxes a reporting period opens, the order and format of its
 * fifty fields, how focus and pasting behave, and whether its texts fit. Expected field names are
 * built from a line number and a grade span instead of being read from the page, so a renamed or
 * moved field makes a test fail. SetLEAType decides which boxes are open, and the focus test calls
 * it before moving through them, since closed boxes are skipped.
 */
#include "screens/charter/CS_BA/ctlCS_BA_1.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/ui/GTMaskNum.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/screens/WidestValues.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::charter::ctlCS_BA_1;
using screens_test::focusedName;
using screens_test::PageHost;

// The order matters: the field order test uses the position in this list as the position within a
// line.
const QStringList spans{"GradesTKTO3", "Grades4TO6", "Grades7TO8", "Grades9TO12"};
// Entry n-1 belongs to line A-n. A question mark shows where the span goes when it is not at the
// end of the name.
const QStringList lineFields{"RegularADA_", "RegularADA_?_CB", "ExtYearSpEd_", "ExtYearSpEd_?_CB", "SpEd_56366_",
    "SpEd_56366_?_CB", "ExtYearSpEd_56366_", "ExtYearSpEd_56366_?_CB", "ADATotal_", "ADATotal_?_CB"};
// A closed box must have this background and an open one must not; both directions are checked.
const QColor closedColour(192, 192, 192);

// The field of line A-n (1 to 10) and a span ("Total" included).
QString field(int line, const QString& span)
{
    QString pattern = lineFields[line - 1];
    return pattern.contains(u'?') ? QString(pattern).replace(u'?', span) : pattern + span;
}

// Sets only the two values the tests vary; the rest keep their defaults.
core::clsGlobalParam context(const char* districtType, qint32 period)
{
    core::clsGlobalParam GParam;
    GParam.DistrictType = QString::fromLatin1(districtType);
    GParam.ReportPeriod = period;
    return GParam;
}

} // namespace

TEST(ctlCS_BA_1, OpensTheSpanBoxesByPeriodAloneAndNeverTheTotals)
{
    platform::errors::ScriptedErrorHandler errors;
    ctlCS_BA_1 page;
    // One page serves all eighteen combinations, so it must also close boxes that an earlier
    // period opened, as in the step from period 2 to 3.
    for (const qint32 period : {1, 2, 3}) {
        for (const char* type : {"ELEMENTARY", "ELEM", "HIGH", "UNIFIED", "Elem", ""}) {
            SCOPED_TRACE(std::string(type) + " period " + std::to_string(period));
            // The working context's period is another: the page reads the one it is given.
            core::gGlobalParam.ReportPeriod = period == 3 ? 1 : 3;
            core::clsGlobalParam GParam = context(type, period);
            page.SetLEAType(GParam);
            for (int line = 1; line <= 10; ++line) {
                for (const QString& span : spans) {
                    const bool regular = line <= 2;
                    const bool open = line <= 8 && !(regular && period == 3);
                    EXPECT_EQ(page.box(field(line, span))->isEnabled(), open) << field(line, span).toStdString();
                    EXPECT_EQ(page.box(field(line, span))->backColor() == closedColour, !open);
                }
                EXPECT_FALSE(page.box(field(line, QStringLiteral("Total")))->isEnabled());
                EXPECT_EQ(page.box(field(line, QStringLiteral("Total")))->backColor(), closedColour);
            }
        }
    }
    // The global outlives this test, so it goes back to its defaults for the tests that follow.
    core::gGlobalParam = core::clsGlobalParam();
    EXPECT_TRUE(errors.reports().empty());
}

TEST(ctlCS_BA_1, HoldsFiftyFieldsInTabOrderThatShowNegativesInParentheses)
{
    ctlCS_BA_1 page;
    const auto& fields = ctlCS_BA_1::pageDescription().fields;
    ASSERT_EQ(fields.size(), 50u);
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const int line = int(i / 5) + 1;
        const QString span = i % 5 == 4 ? QStringLiteral("Total") : spans[int(i % 5)];
        EXPECT_EQ(fields[i].name, field(line, span));
        EXPECT_EQ(fields[i].tabIndex, int(i + 1));
    }
    QSignalSpy edits(&page, &entry::FieldGridControl::PropChanged);
    page.setValue(QStringLiteral("SpEd_56366_Total"), -1234.5);
    EXPECT_EQ(page.box(QStringLiteral("SpEd_56366_Total"))->text(), u"(1,234.50)");
    EXPECT_EQ(edits.count(), 0);
    platform::ui::GTMaskNum* box = page.box(QStringLiteral("SpEd_56366_Grades4TO6"));
    box->setValueText(QString());
    EXPECT_EQ(page.value(QStringLiteral("SpEd_56366_Grades4TO6")), 0.0); // a box left empty reads as 0
}

TEST(ctlCS_BA_1, TabAndEnterPassOverTheClosedBoxes)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlCS_BA_1> host({1000, 560});
    core::clsGlobalParam P2 = context("UNIFIED", 2);
    host.page->SetLEAType(P2);
    ASSERT_TRUE(host.show());
    // Attached after SetLEAType, so only what happens from here on is counted. Moving the focus
    // must add nothing.
    QSignalSpy edits(host.page, &entry::FieldGridControl::PropChanged);

    // Focus given to the sentinel passes on to the first open box, which is how the test enters
    // the page from its start.
    host.page->startSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedName(), u"txtRegularADA_GradesTKTO3");
    host.box(QStringLiteral("RegularADA_Grades9TO12"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(focusedName(), u"txtRegularADA_GradesTKTO3_CB") << "the Total is passed over";
    host.box(QStringLiteral("ExtYearSpEd_Grades9TO12"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(focusedName(), u"txtExtYearSpEd_GradesTKTO3_CB") << "Enter moves on as Tab does";
    host.box(QStringLiteral("ExtYearSpEd_56366_Grades9TO12_CB"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(host.reachEndCount, 1) << "A-9 and A-10 take no focus";
    EXPECT_EQ(edits.count(), 0);

    // A keystroke is an edit; the host's write before it was not.
    host.page->setValue(QStringLiteral("SpEd_56366_Grades4TO6"), 2);
    host.box(QStringLiteral("SpEd_56366_Grades4TO6"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_5);
    EXPECT_EQ(edits.count(), 1);
    // A figure pasted as the page shows it reads back as the number.
    QApplication::clipboard()->setText(QStringLiteral("(1,234.50)"));
    // Selecting everything first makes the paste replace the old contents instead of adding to
    // them.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(host.page->value(QStringLiteral("SpEd_56366_Grades4TO6")), -1234.5);

    core::clsGlobalParam annual = context("UNIFIED", 3);
    host.page->SetLEAType(annual);
    host.page->startSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedName(), u"txtExtYearSpEd_GradesTKTO3") << "at Annual the first stop is A-3";
}

TEST(ctlCS_BA_1, EveryTextShowsWhole)
{
    // The page gets 900 units of width here against 1000 in the focus test, and it has to hold the
    // widest figures and a long district name together. An empty list from cutTexts means that no
    // text was cut.
    PageHost<ctlCS_BA_1> host({900, 560});
    screens_test::fillWidest(*host.page);
    host.page->setCaption(QStringLiteral("lblRES_COUNTY_ID"), QStringLiteral("58"));
    host.page->setCaption(QStringLiteral("lblRES_COUNTY_NAME"), QStringLiteral("Marrowmere"));
    host.page->setCaption(QStringLiteral("lblRES_SCHOOL_DISTRICT_ID"), QStringLiteral("61030"));
    host.page->setCaption(
        QStringLiteral("lblRES_SCHOOL_DISTRICT_NAME"), QStringLiteral("Marrowmere Joint Union High School District"));
    ASSERT_TRUE(host.show());
    EXPECT_EQ(tests::cutTexts(*host.page), QStringList());
}
