// The district attendance screen as the user drives it with the mouse and the
// keyboard: clicking into a box and typing, tabbing from page to page, the
// menu shortcuts with the focus in a box, pasting, and the reach of every box
// at the screen's size.

#include "screens/district/ATT_SD/frmATT_SD.h"

#include "core/ctlTabCombo.h"
#include "entry/FieldGridControl.h"
#include "platform/ui/Beep.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/app/ProgramFixture.h"

#include <QAction>
#include <QClipboard>
#include <QDesktopServices>
#include <QDialog>
#include <QFrame>
#include <QPrintDialog>
#include <QPushButton>
#include <QScopeGuard>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QUrl>

#include <functional>
#include <memory>
#include <ostream>

namespace {

using platform::ui::Answer;
using platform::ui::GTMaskNum;
using platform::ui::PromptKind;
using screens::district::frmATT_SD;
using tests::boxOf;
using tests::shownValue;

// Records the addresses the desktop is asked to open.
class OpenedAddresses : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public slots:
    // QDesktopServices finds this method by its name through the meta-object, so it has to stay an
    // invokable slot called open that takes one QUrl.
    void open(const QUrl& url) { opened.append(url); }
};

class frmATT_SDKeyboardTest : public tests::ProgramFixture {
public:
    static constexpr qint32 County = 51;
    static constexpr qint32 District = 61040;
    static constexpr qint32 Year = 2017;

protected:
    // The district's contact works on Quarry Hill Unified's attendance at P-2.
    void SetUp() override
    {
        // The base fixture comes first, since the logon, the period and the selection build on it.
        // The last key, 0, is the SCHOOL_ID of the district's own row.
        ProgramFixture::SetUp();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(QStringLiteral("ATT_SD"), {County, District, 0});
    }

    // Opens the screen as the main window does and brings it to the front.
    std::unique_ptr<frmATT_SD> openScreen() { return ProgramFixture::openScreen<frmATT_SD>(); }

    // Gives null when nothing has the focus or when the focused widget is not a number box, so
    // callers check the result before sending keys to it.
    static GTMaskNum* focusedBox() { return qobject_cast<GTMaskNum*>(QApplication::focusWidget()); }

    // Lets the screen handle what its handlers queued, as between two key
    // strokes of the user.
    static void settle() { QCoreApplication::processEvents(); }
};

TEST_F(frmATT_SDKeyboardTest, ClickingIntoABoxAndTypingStoresWhatWasTyped)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    const struct {
        const char* field;
        const char* typed;
        double stored;
    } cases[] = {
        {"RegularADA_GradesTKTO3", "5", 5.0},
        {"RegularADA_Grades4TO6", "123.45", 123.45},
        {"ExtYearSpEd_Grades7TO8", "0.5", 0.5},
    };
    screen->cmdClose->setFocus(); // no box has the focus to begin with
    for (const auto& c : cases) {
        GTMaskNum* box = boxOf(*screen, QString::fromLatin1(c.field));
        ASSERT_NE(box, nullptr);
        ASSERT_FALSE(box->hasFocus());
        // The box starts out showing 0.00, so the typed digits have to replace that text; added to
        // it they would give another value.
        ASSERT_EQ(box->text(), u"0.00");
        // Each box is clicked in the middle and 3 pixels from its left edge, because the place of
        // the click must not decide where the digits go. On the second round the box already holds
        // the value: typing 5 into 5.00 has to give 5 again, not 55.
        for (const QPoint at : {box->rect().center(), QPoint(3, box->height() / 2)}) {
            QTest::mouseClick(box, Qt::LeftButton, {}, at);
            QTest::keyClicks(box, QString::fromLatin1(c.typed));
            EXPECT_EQ(box->value(), c.stored) << c.field << " clicked at " << at.x();
            // Taking the focus away makes the next click a fresh entry into a box, and keeps the
            // check that the next box is unfocused true.
            screen->cmdClose->setFocus();
        }
    }
    // The values are read back straight after Recalculate, with no save in between, so the click
    // itself has to store them.
    screen->cmdRecalculate->click();
    for (const auto& c : cases)
        EXPECT_EQ(storedValue(QString::fromLatin1(c.field)).toDouble(), c.stored) << c.field;
}

TEST_F(frmATT_SDKeyboardTest, TheFirstKeyAfterTabbingToTheNextPageReachesItsFirstBox)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The order matters: each case starts on the page the one before it arrived at, 1 to 2, 2 to 3
    // and 3 back to 1. A box on a hidden page would not take the focus at once.
    const struct {
        const char* lastOfPage;
        const char* firstOfNext;
        const char* secondOfNext;
        qint16 nextSection;
    } cases[] = {
        {"CommDaySchool_Grades9TO12", "ADA_IndStudy_GradesTKTO3", "ADA_IndStudy_Grades4TO6", 2},
        {"ADA_Opportunity_Total", "PY_AttCharterSchool_RegularADA_GradesTKTO3",
            "PY_AttCharterSchool_RegularADA_Grades4TO6", 3},
        {"GainLoss_ExtYearSpEd_Grades9TO12", "RegularADA_GradesTKTO3", "RegularADA_Grades4TO6", 1},
    };
    int typed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lastOfPage);
        boxOf(*screen, QString::fromLatin1(c.lastOfPage))->setFocus(Qt::TabFocusReason);
        ASSERT_NE(focusedBox(), nullptr);
        QTest::keyClick(focusedBox(), Qt::Key_Tab);
        // The page change may finish in queued handlers, so they run before the next key is sent.
        settle();
        EXPECT_EQ(screen->ctlTabCombo1->CurrentIndex(), c.nextSection);
        // Two values typed one after the other land in the page's first two boxes.
        for (const char* field : {c.firstOfNext, c.secondOfNext}) {
            // The number grows across all cases, giving 1 and 2, then 3 and 4, then 5 and 6, so a
            // key that lands in the wrong box shows up as a wrong value.
            ++typed;
            ASSERT_NE(QApplication::focusWidget(), nullptr);
            EXPECT_EQ(QApplication::focusWidget()->objectName(), QStringLiteral("txt") + QString::fromLatin1(field));
            QTest::keyClicks(QApplication::focusWidget(), QString::number(typed));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            settle();
            EXPECT_EQ(shownValue(*screen, QString::fromLatin1(field)), typed) << field;
        }
    }
}

// --- the menu shortcuts with the focus in a box ---------------------------------------

class frmATT_SDShortcutTest;

struct ShortcutCase {
    const char* name;
    QKeyCombination key;
    // A pointer to member lets the table name a menu item before any screen exists; the test
    // applies it to the screen it has opened. expectPrompts may be null for a command that asks
    // nothing, and dialogShown is empty when no dialog came up.
    QAction* entry::EntryForm::*item;
    // Scripts what the command asks and checks what it did.
    std::function<void(frmATT_SDShortcutTest&)> expectPrompts;
    std::function<void(frmATT_SDShortcutTest&, frmATT_SD&, const QString& dialogShown)> check;
};

// GoogleTest finds this by argument lookup and prints the case's name; without it the failure text
// would show the raw bytes of the struct.
void PrintTo(const ShortcutCase& c, std::ostream* out) { *out << c.name; }

// The case table's lambdas are not members of the fixture, so the using lines make the names they
// need public here.
class frmATT_SDShortcutTest : public frmATT_SDKeyboardTest, public ::testing::WithParamInterface<ShortcutCase> {
public:
    using ProgramFixture::prompter;
    using ProgramFixture::statusValue;
    using ProgramFixture::storedValue;
};

TEST_P(frmATT_SDShortcutTest, RunsItsCommandAndLeavesTheBoxAsItWas)
{
    const ShortcutCase& c = GetParam();
    OpenedAddresses addresses;
    // Sends https addresses to the recorder instead of a browser. The guard unregisters it on
    // every way out, including a failed ASSERT, and runs before addresses is destroyed because it
    // was declared later.
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &addresses, "open");
    const auto unsetHandler = qScopeGuard([] { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    GTMaskNum* box = boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"));
    box->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(box, "12.5");
    // With the cursor in the middle and nothing selected, an editing key handled by the box would
    // show. In a Qt line edit, for example, Ctrl+K deletes to the end, which would leave 12 of
    // 12.5.
    box->setCursorPosition(2);
    QSignalSpy triggered(screen.get()->*c.item, &QAction::triggered);

    // A dialog the command opens is closed at once; its class is recorded.
    QString dialogShown;
    QTimer closer;
    // A modal dialog holds up keyClick in its own event loop, so the test cannot close it from the
    // next statement. The zero-interval timer keeps firing inside that loop and rejects it there.
    // The screen itself is left out, as it can be the active modal widget too.
    QObject::connect(&closer, &QTimer::timeout, &closer, [&] {
        auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (dialog && dialog != screen.get()) {
            dialogShown = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
        }
    });
    closer.start(0);
    if (c.expectPrompts)
        c.expectPrompts(*this);

    QTest::keyClick(box, c.key.key(), c.key.keyboardModifiers());
    settle();
    // Stopped before the checks and the closing below, so that it cannot reject anything they
    // bring up.
    closer.stop();

    EXPECT_EQ(triggered.count(), 1);
    // Ctrl+E has already closed the screen here, yet the box is still read, so closing must hide
    // the screen and not delete it.
    EXPECT_EQ(box->valueText(), u"12.5") << "the box's own editing key did not run";
    c.check(*this, *screen, dialogShown);
    // Ctrl+E leaves nothing to close. After Ctrl+S and Ctrl+K the screen is clean and must close
    // without a question; a prompt is scripted just for a screen still dirty.
    if (screen->isVisible()) {
        // What is left to close the screen: the question to save, answered No.
        if (screen->isDirty())
            prompter.expect(PromptKind::YesNo, Answer::No);
        EXPECT_TRUE(screen->close());
    }
    EXPECT_EQ(addresses.opened.size(), c.item == &entry::EntryForm::mnuHelp_Help ? 1 : 0);
}

// Each row gives name, key, menu item, prompts and check. The name becomes part of the test's
// name, so it must be unique and use just letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(EntryScreenMenus, frmATT_SDShortcutTest,
    ::testing::Values(
        ShortcutCase{"CtrlS_Save", Qt::CTRL | Qt::Key_S, &entry::EntryForm::mnuFile_Save, nullptr,
            [](frmATT_SDShortcutTest& t, frmATT_SD& screen, const QString&) {
                EXPECT_FALSE(screen.isDirty());
                // The focus never left the box, so the command has to take over the 12.5 still
                // being edited before it stores the row.
                EXPECT_EQ(t.storedValue(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
            }},
        ShortcutCase{"CtrlK_CheckSave", Qt::CTRL | Qt::Key_K, &entry::EntryForm::mnuFile_SaveAndCheck,
            [](frmATT_SDShortcutTest& t) { t.prompter.expect(PromptKind::Message); },
            [](frmATT_SDShortcutTest& t, frmATT_SD& screen, const QString&) {
                EXPECT_FALSE(screen.isDirty());
                EXPECT_EQ(t.storedValue(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 12.5);
                EXPECT_FALSE(t.statusValue(21, QStringLiteral("LAST_EDIT_CHECK_DATE")).isNull());
                ASSERT_EQ(t.prompter.prompts().size(), 1u);
                EXPECT_EQ(t.prompter.prompts()[0].text, u"The data has passed the edit check process");
            }},
        ShortcutCase{"CtrlP_Print", Qt::CTRL | Qt::Key_P, &entry::EntryForm::mnuFile_Print,
            [](frmATT_SDShortcutTest& t) { t.prompter.expect(PromptKind::Message); },
            [](frmATT_SDShortcutTest& t, frmATT_SD&, const QString&) {
                // The size is asserted before the first prompt is read, since indexing an empty
                // list would be undefined. The typed 12.5 is unsaved, which is why printing is
                // refused.
                ASSERT_EQ(t.prompter.prompts().size(), 1u);
                EXPECT_EQ(t.prompter.prompts()[0].text, u"Current record not saved and cannot be printed");
            }},
        ShortcutCase{"CtrlU_PrinterSetup", Qt::CTRL | Qt::Key_U, &entry::EntryForm::mnuPrinterSetup, nullptr,
            [](frmATT_SDShortcutTest&, frmATT_SD& screen, const QString& dialogShown) {
                EXPECT_EQ(dialogShown, u"QPrintDialog");
                EXPECT_TRUE(screen.isDirty());
            }},
        ShortcutCase{"CtrlE_Close", Qt::CTRL | Qt::Key_E, &entry::EntryForm::mnuFile_Close,
            [](frmATT_SDShortcutTest& t) { t.prompter.expect(PromptKind::YesNo, Answer::No); },
            [](frmATT_SDShortcutTest& t, frmATT_SD& screen, const QString&) {
                EXPECT_FALSE(screen.isVisible());
                ASSERT_EQ(t.prompter.prompts().size(), 1u);
                EXPECT_EQ(t.prompter.prompts()[0].text, u"Do you want to save the data?");
            }},
        ShortcutCase{"CtrlN_AddNote", Qt::CTRL | Qt::Key_N, &entry::EntryForm::mnuNote_Add, nullptr,
            [](frmATT_SDShortcutTest&, frmATT_SD&, const QString& dialogShown) {
                EXPECT_EQ(dialogShown, u"app::frmFormNote");
            }},
        ShortcutCase{"F1_Help", QKeyCombination(Qt::Key_F1), &entry::EntryForm::mnuHelp_Help, nullptr,
            [](frmATT_SDShortcutTest&, frmATT_SD& screen, const QString&) { EXPECT_TRUE(screen.isDirty()); }}),
    [](const auto& info) { return std::string(info.param.name); });

// --- pasting -------------------------------------------------------------------------------

TEST_F(frmATT_SDKeyboardTest, APastedNumberInItsShownFormIsTakenAnythingElseBeeps)
{
    int beeps = 0;
    // Beeps are counted instead of sounded, and the guard puts the former sink back before the
    // counter it refers to goes out of scope.
    const platform::ui::BeepSink previous = platform::ui::setBeepSink([&beeps] { ++beeps; });
    const auto restore = qScopeGuard([&previous] { platform::ui::setBeepSink(previous); });
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    GTMaskNum* box = boxOf(*screen, QStringLiteral("RegularADA_GradesTKTO3"));
    box->setFocus(Qt::TabFocusReason);

    QApplication::clipboard()->setText(QStringLiteral("1,234.56"));
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->value(), 1234.56);
    EXPECT_TRUE(screen->isDirty());
    EXPECT_EQ(beeps, 0);

    // The refused texts are a number in brackets, one with eight whole digits, one with three
    // decimals and plain text. Everything is selected first, so a paste wrongly accepted would
    // replace 1234.56 and be noticed.
    for (const char* refused : {"(1,234.56)", "12,345,678.00", "1,234.567", "n/a"}) {
        box->selectAll();
        QApplication::clipboard()->setText(QString::fromLatin1(refused));
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(box->value(), 1234.56) << refused;
    }
    // One beep for each of the four refused texts; the accepted paste added none.
    EXPECT_EQ(beeps, 4);
    screen->cmdRecalculate->click();
    EXPECT_EQ(storedValue(QStringLiteral("RegularADA_GradesTKTO3")).toDouble(), 1234.56);
}

// --- every box within reach ------------------------------------------------------------------

// At the screen's own size, every enabled box of every page can be scrolled
// whole into the part of the viewport that the bars leave free.
TEST_F(frmATT_SDKeyboardTest, EveryEnabledBoxOfEveryPageCanBeScrolledWholeIntoView)
{
    auto screen = openScreen();
    ASSERT_TRUE(screen);
    // The result holds for this size alone: a larger window could bring boxes into view that the
    // bars cannot reach here.
    ASSERT_EQ(screen->size(), QSize(900, 560));
    for (entry::FieldGridControl* page : screen->pages()) {
        SCOPED_TRACE(page->objectName().toStdString());
        while (!page->isVisible())
            screen->ctlTabCombo1->NextControl();
        settle();
        const QFrame* viewport = page->viewport();
        QScrollBar* across = page->horizontalBar();
        QScrollBar* down = page->verticalBar();
        // The bars lie over the viewport, so the strips they cover are cut off. QRect's right and
        // bottom are the last pixels inside, hence the - 1: a bar starting at x 880 leaves 879 as
        // the last free column.
        QRect free = viewport->contentsRect();
        if (down->isVisibleTo(viewport))
            free.setRight(down->geometry().left() - 1);
        if (across->isVisibleTo(viewport))
            free.setBottom(across->geometry().top() - 1);
        for (const entry::FieldDescription& field : page->description().fields) {
            GTMaskNum* box = page->box(field.name);
            if (!box->isEnabled())
                continue;
            // The positions of the bars on show that bring the box's far
            // edges to the free area's far edges, as far as the bars go.
            const QRect onCanvas = box->geometry();
            // A box ending at canvas pixel 979 with 860 pixels free needs 980 - 860 = 120; one
            // that already fits gives a negative number and stays at 0. setValue stops at the
            // bar's maximum, so a range that is too short leaves the box cut off and fails the
            // check below.
            if (across->isVisibleTo(viewport))
                across->setValue(qMax(0, onCanvas.right() + 1 - free.width()));
            if (down->isVisibleTo(viewport))
                down->setValue(qMax(0, onCanvas.bottom() + 1 - free.height()));
            // Mapped after the scrolling, so the check uses where the box really ended up and not
            // the position asked for.
            const QRect shown(box->mapTo(viewport, QPoint(0, 0)), box->size());
            EXPECT_TRUE(free.contains(shown)) << field.name.toStdString() << ": shown at " << shown.x() << ","
                                              << shown.y() << " " << shown.width() << "x" << shown.height()
                                              << ", free " << free.right() << "," << free.bottom();
        }
        across->setValue(0);
        down->setValue(0);
    }
}

} // namespace

#include "frmATT_SDKeyboardTest.moc"
