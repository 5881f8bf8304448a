/*
 * Checks the cost pool page for one student: moving through its entries by keyboard, typing in its
 * masked dates and length-limited ID, and fitting long texts. The school's details are only shown,
 * so they must stay out of the focus order. Fields are addressed by plain name, while the focused
 * widget reports that name with txt in front.
 */
#include "screens/selpa_tax/SECOSTPOOL/ctlSeCostPool_1.h"

#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/TextFits.h"

#include <QApplication>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::selpa_tax::ctlSeCostPool_1;
using screens_test::focusedName;
using screens_test::PageHost;

// The expected order of focus. The test walks neighbouring pairs, so a new entry has to be
// inserted at its place.
const QStringList entryOrder{"StudentBirthDate", "StudentPlacementDate", "PELDRINStudentID", "TotalNonPubSinglePlace"};

} // namespace

TEST(ctlSeCostPool_1, EnterMovesOnAsTabAcrossTheEntriesAndTheSchoolTakesNoFocus)
{
    platform::errors::ScriptedErrorHandler errors;
    PageHost<ctlSeCostPool_1> host({760, 420});
    ASSERT_TRUE(host.show());
    // Focus arriving at the start sentinel by Tab is handed on to the first control that accepts
    // it, as when a user enters the page.
    host.page->startSentinel()->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(focusedName(), u"txtStudentBirthDate") << "the school's lines are passed over";
    for (qsizetype i = 0; i + 1 < entryOrder.size(); ++i) {
        SCOPED_TRACE(entryOrder[i].toStdString());
        // The focus is set anew for each pair, so one wrong move does not spoil the pairs after
        // it.
        host.page->control(entryOrder[i])->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        EXPECT_EQ(focusedName(), QStringLiteral("txt") + entryOrder[i + 1]);
    }
    // The loop ended with the focus on the last entry, so this Return has to leave the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    EXPECT_EQ(host.reachEndCount, 1);
    for (const auto& value : ctlSeCostPool_1::schoolValues()) {
        const QWidget* label = host.page->findChild<QWidget*>(QString::fromLatin1(value.label));
        ASSERT_TRUE(label) << value.label;
        EXPECT_EQ(label->focusPolicy(), Qt::NoFocus) << value.label;
    }
    EXPECT_TRUE(errors.reports().empty());
}

TEST(ctlSeCostPool_1, ASlashMovesToTheNextPartOfADateAndIsNeverTyped)
{
    PageHost<ctlSeCostPool_1> host({760, 420});
    ASSERT_TRUE(host.show());
    QSignalSpy edits(host.page, &entry::FieldGridControl::PropChanged);
    for (const char* field : {"StudentBirthDate", "StudentPlacementDate"}) {
        auto* date = qobject_cast<QLineEdit*>(host.page->control(QString::fromLatin1(field)));
        ASSERT_TRUE(date) << field;
        // Each pair is the cursor before and after the slash. The month fills positions 0 and 1,
        // the day 3 and 4, the year 6 to 9, so 1 goes to 3 and 5 goes to 6. Within the year there
        // is no next part and the cursor stays.
        const std::vector<std::pair<int, int>> jumps{{0, 3}, {1, 3}, {2, 3}, {3, 6}, {5, 6}, {6, 6}, {9, 9}};
        for (const auto& [from, to] : jumps) {
            SCOPED_TRACE(std::string(field) + " from " + std::to_string(from));
            date->setFocus();
            date->setCursorPosition(from);
            QTest::keyClick(date, Qt::Key_Slash);
            EXPECT_EQ(date->cursorPosition(), to);
            EXPECT_EQ(host.page->text(QString::fromLatin1(field)), u"__/__/____");
        }
    }
    // Counted before the ID is typed, since moving the cursor is no edit but typing is.
    EXPECT_EQ(edits.count(), 0);
    auto* id = qobject_cast<QLineEdit*>(host.page->control(QStringLiteral("PELDRINStudentID")));
    ASSERT_TRUE(id);
    id->setFocus();
    // Sixteen characters are sent and the first twelve are kept, hyphen and space included.
    QTest::keyClicks(id, QStringLiteral("AB-123 456789XYZ"));
    EXPECT_EQ(host.page->text(QStringLiteral("PELDRINStudentID")), u"AB-123 45678");
    EXPECT_GT(edits.count(), 0);
}

TEST(ctlSeCostPool_1, ShowsTheSchoolAndEveryTextWhole)
{
    PageHost<ctlSeCostPool_1> host({760, 420});
    // Long values are chosen on purpose, since the check at the end looks for texts cut off by
    // their boxes.
    host.page->showSchool({QStringLiteral("Harborview Academy of the Arts and Sciences for Exceptional Learners North"),
        QStringLiteral("1200 Cannery Row, Suite 400"), QStringLiteral("Marrowmere Heights"), QStringLiteral("CA"),
        QStringLiteral("95001-1234"), QStringLiteral("NPS-20-000123")});
    host.page->setValue(QStringLiteral("TotalNonPubSinglePlace"), -1200000);
    // Twelve wide letters fill the ID to its limit, close to the widest text it can hold.
    host.page->setText(QStringLiteral("PELDRINStudentID"), QStringLiteral("WWWWWWWWWWWW"));
    host.page->setText(QStringLiteral("StudentBirthDate"), QStringLiteral("12/31/2015"));
    ASSERT_TRUE(host.show());
    EXPECT_EQ(host.page->schoolValue(QStringLiteral("zip")), u"95001-1234");
    // A negative amount appears in brackets, with thousands separators and two decimals.
    EXPECT_EQ(host.page->box(QStringLiteral("TotalNonPubSinglePlace"))->text(), u"(1,200,000.00)");
    EXPECT_EQ(tests::cutTexts(*host.page), QStringList());
}
