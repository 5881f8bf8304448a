#include "entry/FieldGridControl.h"
#include "platform/ui/GTMaskText.h"

#include "tests/entry/EntryTestDatabase.h"
#include "tests/screens/PageTestSupport.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using entry::FieldDescription;
using entry::FieldGridControl;
using entry::FieldKind;
using screens_test::PageHost;

namespace {

// A page of the two kinds of text box: a line and a box of several lines.
const entry::PageDescription& textBoxes()
{
    static const entry::PageDescription description = [] {
        entry::PageDescription page;
        page.moduleName = QStringLiteral("ctlTexts_1");
        page.frame.canvasSize = {9000, 3000};
        page.frame.endSentinelTabIndex = 3;
        FieldDescription line;
        line.name = QStringLiteral("Reason");
        line.kind = FieldKind::Text;
        line.tabIndex = 1;
        line.rect = {300, 300, 3000, 300};
        page.fields.push_back(line);
        FieldDescription lines = line;
        lines.name = QStringLiteral("Explanation");
        lines.kind = FieldKind::MultiLineText;
        lines.tabIndex = 2;
        lines.rect = {300, 900, 6000, 1200};
        page.fields.push_back(lines);
        return page;
    }();
    return description;
}

class TextsPage : public FieldGridControl {
public:
    explicit TextsPage(QWidget* parent = nullptr)
        : FieldGridControl(textBoxes(), parent)
    {
    }
};

class TextBoxInput : public entry_test::EntryTestDatabase {
protected:
    void SetUp() override
    {
        EntryTestDatabase::SetUp();
        host = std::make_unique<PageHost<TextsPage>>();
        ASSERT_TRUE(host->show());
    }

    platform::errors::ScriptedErrorHandler errors;
    std::unique_ptr<PageHost<TextsPage>> host;
};

const QString Nul(QChar(0));

// No text the program stores holds a NUL: a text box of either kind drops
// each one the user puts in, pasted or typed through an input method, and
// keeps the rest of what came in, the cursor after it.
TEST_F(TextBoxInput, ATextBoxOfEitherKindDropsTheNulsTheUserPutsIn)
{
    const struct {
        const char* name;
        std::function<void(QWidget*)> put;
    } ways[] = {
        {"pasted",
            [](QWidget* box) {
                QApplication::clipboard()->setText(QStringLiteral("pasted") + Nul + QStringLiteral("nul") + Nul);
                QTest::keySequence(box, QKeySequence::Paste);
            }},
        {"typed through an input method",
            [](QWidget* box) {
                QInputMethodEvent typed;
                typed.setCommitString(Nul + QStringLiteral("pasted") + Nul + Nul + QStringLiteral("nul"));
                QApplication::sendEvent(box, &typed);
            }},
    };
    for (const char* field : {"Reason", "Explanation"}) {
        for (const auto& way : ways) {
            SCOPED_TRACE(std::string(field) + ", " + way.name);
            TextsPage& page = *host->page;
            page.setText(QString::fromLatin1(field), QStringLiteral("a "));
            QWidget* box = page.control(QString::fromLatin1(field));
            box->setFocus();
            if (auto* line = qobject_cast<QLineEdit*>(box))
                line->end(false);
            else
                qobject_cast<QPlainTextEdit*>(box)->moveCursor(QTextCursor::End);
            way.put(box);
            EXPECT_EQ(page.text(QString::fromLatin1(field)), QStringLiteral("a pastednul"));
            const int cursor = qobject_cast<QLineEdit*>(box) ? qobject_cast<QLineEdit*>(box)->cursorPosition()
                                                             : qobject_cast<QPlainTextEdit*>(box)->textCursor().position();
            EXPECT_EQ(cursor, 11);
        }
    }
}

} // namespace
