/*
 * Checks the migrant certification page, whose one entry is a check box. The keyboard must reach
 * the box once and then leave the page, the box's state is exchanged as the text 1 or 0, and only
 * clicks raise a change. The last test measures the labels of the statement, which stand side by
 * side and must read as one line.
 */
#include "screens/district/MIGRANTCERT/ctlMigrantCert_1.h"

#include "tests/screens/PageTestSupport.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {

using screens::district::ctlMigrantCert_1;
using screens_test::focusedName;
using screens_test::PageHost;

// The object name begins with txt although the control is a check box. The result is null if the
// page has no such box, and the callers use it unchecked.
QCheckBox* certification(const ctlMigrantCert_1& page)
{
    return page.findChild<QCheckBox*>(QStringLiteral("txtMigrantCertification"));
}

} // namespace

TEST(ctlMigrantCert_1, TabAndEnterReachTheBoxBeforeThePageHandsOn)
{
    for (const Qt::Key key : {Qt::Key_Tab, Qt::Key_Return}) {
        PageHost<ctlMigrantCert_1> host;
        ASSERT_TRUE(host.show());
        QStringList visited;
        // The name is noted before each key. One visited name together with one reached end means
        // that the first key already left the page.
        for (int step = 0; step < 5 && host.reachEndCount == 0; ++step) {
            visited << focusedName();
            QTest::keyClick(QApplication::focusWidget(), key);
        }
        EXPECT_EQ(visited, QStringList{"txtMigrantCertification"}) << key;
        EXPECT_EQ(host.reachEndCount, 1);
        EXPECT_EQ(certification(*host.page)->checkState(), Qt::Unchecked) << "Enter is no tick";
    }
}

TEST(ctlMigrantCert_1, TheBoxReportsUserClicksOnlyAndItsTextIsOneOrZero)
{
    ctlMigrantCert_1 page;
    QSignalSpy changed(&page, &entry::FieldGridControl::PropChanged);
    page.setMigrantCertification(QStringLiteral("1"));
    EXPECT_EQ(page.MigrantCertification(), u"1");
    EXPECT_EQ(changed.count(), 0) << "a write is no edit";
    // Starting from a ticked box matters: reading "yes" as 0 would clear the tick and be noticed.
    page.setMigrantCertification(QStringLiteral("yes"));
    EXPECT_EQ(page.MigrantCertification(), u"1") << "a text that is no number leaves the box";
    // click() acts as a user's click, so the text goes from 1 to 0 and then back to 1, with a
    // signal each time.
    certification(page)->click();
    EXPECT_EQ(page.MigrantCertification(), u"0");
    certification(page)->click();
    EXPECT_EQ(page.MigrantCertification(), u"1");
    EXPECT_EQ(changed.count(), 2);
}

TEST(ctlMigrantCert_1, TheStatementReadsAsOneSentenceWithTheCodeInItalics)
{
    PageHost<ctlMigrantCert_1> host;
    ASSERT_TRUE(host.show());
    QLabel* code = nullptr;
    // The labels share one object name, so a particular one can be found only by its text.
    for (QLabel* label : host.page->findChildren<QLabel*>(QStringLiteral("lblFields"))) {
        if (label->text() == u"Zerirovad Code")
            code = label;
    }
    ASSERT_TRUE(code);
    EXPECT_TRUE(code->font().italic());
    // The three parts of the last line follow one another without overlapping.
    const auto labelOf = [&](const char* text) {
        QLabel* found = nullptr;
        for (QLabel* label : host.page->findChildren<QLabel*>(QStringLiteral("lblFields")))
            if (label->text() == QLatin1String(text))
                found = label;
        return found;
    };
    // The end of the drawn text, not of the label, which may be wider. The result is relative to
    // the label's parent.
    const auto textEnd = [](const QLabel* label) {
        return label->x() + label->fontMetrics().horizontalAdvance(label->text());
    };
    const QLabel* first = labelOf("migrant workers in accordance with");
    const QLabel* last = labelOf("Section 41601.5");
    ASSERT_TRUE(first && last);
    // Together the two comparisons fix the order: opening words, code in italics, section number.
    EXPECT_LT(textEnd(first), code->x());
    EXPECT_LT(textEnd(code), last->x());
}
