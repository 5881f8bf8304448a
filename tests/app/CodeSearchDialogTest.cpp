/*
 * Drives the code search dialog with key events and checks what its controls hold afterwards. The
 * search type is set before the dialog is shown, and it decides the caption, the length limit and
 * whether the box takes digits only. A typed code travels from the text box to SearchCode when
 * Return accepts the dialog; ExitMode then tells an accepted search (0) from a cancelled one (-1).
 */
#include "app/frmSearch.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace {

using app::frmSearch;

std::unique_ptr<frmSearch> shownFor(qint16 type)
{
    auto dialog = std::make_unique<frmSearch>();
    dialog->SearchType = type;
    dialog->show();
    return dialog;
}

TEST(CodeSearch, EachSearchTypeAsksForItsCodeWithItsLengthAndKeys)
{
    // The limit counts kept characters, not typed ones: for type 13, 6x1.0104 loses the x and the
    // point, and of the digits 610104 the first five stay, 61010. Type 15 shares its caption and
    // limit with type 3 but takes digits only.
    const struct {
        qint16 type;
        const char* label;
        int maxLength;
        const char* typed;
        const char* kept;
    } cases[] = {
        {0, "NPS Certification Code", 20, "Ab-12.x/7", "Ab-12.x/7"},
        {1, "NPA Certification Code", 20, "NPA 0042", "NPA 0042"},
        {2, "LCI State License Number", 20, "LCI-123456789012345678", "LCI-1234567890123456"},
        {12, "County Id", 2, "a1-+2 3", "12"},
        {13, "School District Id", 5, "6x1.0104", "61010"},
        {14, "Charter School Id", 7, "51300411", "5130041"},
        {16, "ROC/P Id", 5, "R69510", "69510"},
        {15, "<<Caption && Length Thru code>>", 20, "ID 15-7", "157"},
        {3, "<<Caption && Length Thru code>>", 20, "Any text 3", "Any text 3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        const auto dialog = shownFor(c.type);
        EXPECT_EQ(dialog->windowTitle(), "Find");
        EXPECT_EQ(dialog->lblFind->text(), QString::fromLatin1(c.label));
        EXPECT_EQ(dialog->txtcode->maxLength(), c.maxLength);
        EXPECT_FALSE(dialog->cmdOK->isEnabled());
        QTest::keyClicks(dialog->txtcode, QString::fromLatin1(c.typed));
        EXPECT_EQ(dialog->txtcode->text(), QString::fromLatin1(c.kept));
    }
}

TEST(CodeSearch, BackspaceAndEditingKeysStillWorkInAnIdSearch)
{
    // 6101 loses its last digit to Backspace and its first to Home and Delete, which leaves 10.
    const auto dialog = shownFor(13);
    QTest::keyClicks(dialog->txtcode, QStringLiteral("6101"));
    QTest::keyClick(dialog->txtcode, Qt::Key_Backspace);
    QTest::keyClick(dialog->txtcode, Qt::Key_Home);
    QTest::keyClick(dialog->txtcode, Qt::Key_Delete);
    EXPECT_EQ(dialog->txtcode->text(), "10");
    QTest::keyClick(dialog->txtcode, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(dialog->txtcode->text(), "10");
}

// A code pasted with a NUL in it comes in without the NUL; an id search
// still refuses the paste key, as every key that types no digit.
TEST(CodeSearch, APasteWithANulComesInWithoutItAndAnIdSearchStillRefusesThePasteKey)
{
    QApplication::clipboard()->setText(QStringLiteral("NPS-10") + QChar(0) + QStringLiteral("02"));
    const auto codes = shownFor(0);
    QTest::keySequence(codes->txtcode, QKeySequence::Paste);
    EXPECT_EQ(codes->txtcode->text(), "NPS-1002");

    QApplication::clipboard()->setText(QStringLiteral("610") + QChar(0) + QStringLiteral("10"));
    const auto ids = shownFor(13);
    // One digit goes in first, so that a refused paste can be told from one that replaced or
    // emptied the text.
    QTest::keyClicks(ids->txtcode, QStringLiteral("6"));
    QTest::keySequence(ids->txtcode, QKeySequence::Paste);
    EXPECT_EQ(ids->txtcode->text(), "6");
}

TEST(CodeSearch, OkReturnsTheCodeAsTypedOnceItHoldsMoreThanSpaces)
{
    const auto dialog = shownFor(0);
    QTest::keyClick(dialog->txtcode, Qt::Key_Return); // the default button is disabled
    EXPECT_TRUE(dialog->isVisible());
    QTest::keyClicks(dialog->txtcode, QStringLiteral("   "));
    EXPECT_FALSE(dialog->cmdOK->isEnabled());
    // The three blanks are still in the box, so the code becomes three blanks, 42 and a blank; it
    // is returned untrimmed.
    QTest::keyClicks(dialog->txtcode, QStringLiteral("42 "));
    EXPECT_TRUE(dialog->cmdOK->isEnabled());
    QTest::keyClick(dialog->txtcode, Qt::Key_Return);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->ExitMode, 0);
    EXPECT_EQ(dialog->SearchCode, "   42 ");
}

TEST(CodeSearch, EscCancelsAndLeavesTheCodeEmpty)
{
    const auto dialog = shownFor(2);
    // The text typed here must not reach SearchCode when the dialog is cancelled.
    QTest::keyClicks(dialog->txtcode, QStringLiteral("LCI9"));
    QTest::keyClick(dialog->txtcode, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->ExitMode, -1);
    EXPECT_TRUE(dialog->SearchCode.isEmpty());
}

} // namespace
