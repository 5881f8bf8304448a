#pragma once

#include "app/frmMain.h"
#include "app/modMain.h"
#include "entry/EntryForm.h"
#include "platform/value/Value.h"
#include "tests/support/FreshInstallation.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QApplication>
#include <QByteArray>
#include <QDialog>
#include <QStringList>
#include <QTemporaryDir>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <vector>

// Shows texts as texts in test failures.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

namespace tests {

// One LEA of the directory: county, district and school codes (school 0 for
// a district or county office itself).
struct Lea {
    qint32 county = 0;
    qint32 district = 0;
    qint32 school = 0;
};

// The program on a fresh demo installation, as its own user meets it: the
// program folder ($VENTRASOL_HOME), the settings ($XDG_CONFIG_HOME) and the
// single-instance mark ($XDG_RUNTIME_DIR) are folders of the test, and the
// components are the ones built. Every prompt must be scripted (prompter)
// and every trapped error expected (errors). The run is ended after the test.
// Every global of core/Globals.h is at its start value when the test starts
// (tests/support/program/GlobalsAtStartOfEachTest.cpp).
//
// A screen test logs on, puts the working context on its screen, LEA and
// period, opens the screen and drives it with the helpers of
// tests/screens/ScreenDriver.h (typeInto, shownValue, boxOf):
//
//     class frmNSSTest : public tests::ProgramFixture {
//     protected:
//         void SetUp() override
//         {
//             ProgramFixture::SetUp();
//             logOnAs(QStringLiteral("Marcus Ocampo"));
//             selectScreen(QStringLiteral("NSS"), {51, 61040, 0});
//             setPeriod(2);
//         }
//     };
//
//     TEST_F(frmNSSTest, SavesTheTypedRow)
//     {
//         auto screen = openScreen<frmNSS>();
//         ASSERT_TRUE(screen);
//         tests::typeInto(*screen, QStringLiteral("SomeColumn"), QStringLiteral("12"));
//         save(*screen);
//         EXPECT_EQ(storedValue(QStringLiteral("SomeColumn")).toDouble(), 12.0);
//         check(*screen);                     // edit-check reports land in shownErrorReports
//         const QString text = print(*screen); // the report as PDF text
//     }
class ProgramFixture : public ::testing::Test {
public:
    // Runs one statement on the installation's database (a connection of its own).
    void execute(const QString& sql, const std::vector<platform::Value>& params = {});
    // The first column of the first row of a query; Null when there is none.
    platform::Value scalar(const QString& sql, const std::vector<platform::Value>& params = {});
    // Every row of a table as text, in rowid order: to show that nothing changed.
    QStringList dump(const QString& table);
    // Drops the table or view of that name when the installation has one, so
    // that a test can put a fixture table of its own shape in its place.
    void dropTableOrView(const QString& name);

protected:
    ProgramFixture();
    ~ProgramFixture() override;

    void SetUp() override;
    void TearDown() override;

    // Runs start-up with the built components.
    app::modMain::StartOutcome start();
    // Starts and fails the test unless the logon screen opened.
    void startToLogon();
    // Logs on through the logon screen as a demo contact (starting the
    // program first when it is not running; a main window open already is
    // logged out first) and returns the main window that opened.
    app::frmMain& logOnAs(const QString& contact);

    // Puts the working context on an entry screen for an LEA as the main
    // window does when the screen's row is clicked for the highlighted LEA:
    // the LEA's directory row of the working year, the screen's catalogue row
    // and status row in the working period, the district's directory values
    // and what the screen's opening tests take from the directory. From then
    // on the edit-check reports a screen would show are kept in
    // shownErrorReports instead (see captureErrorReports). Call after logOnAs.
    void selectScreen(const QString& formCode, const Lea& lea);
    // Whether the main window would open the selected screen for its LEA:
    // every opening test passed, the charter status row included.
    bool selectedScreenOpens() const { return m_opens; }
    // From now on until the test ends, each edit-check error report a screen
    // would show in its preview window is kept in shownErrorReports instead:
    // a Check/Save that finds failures never waits for a window to close.
    void captureErrorReports();
    // Puts the working context in a period (1, 2 or 3) and period mode ("1",
    // "2", "3", "PY_P2", "PY_ANNUAL"; the period's own by default) and binds
    // the components of that period: through the main window's period items
    // when it is open (the selected screen and LEA stay selected), else
    // directly.
    void setPeriod(qint32 period, const QString& mode = QString());
    // From now on until the test ends, the pause of a little more than a
    // second the program makes after a screen closes and on logging out
    // (core::Utilities::Time_Process) takes no time: for tests that close
    // screens or log out often and are not about that pause.
    void skipPauses();

    // Opens the selected screen as the main window does (its window from the
    // screen catalogue, made and loaded anew), shows it and makes it the
    // active window; null when the screen did not open or is no Screen. The
    // test owns the screen.
    template <typename Screen = entry::EntryForm>
    std::unique_ptr<Screen> openScreen()
    {
        std::unique_ptr<QDialog> window = openSelectedWindow();
        auto* screen = qobject_cast<Screen*>(window.get());
        if (!screen)
            return nullptr;
        window.release();
        std::unique_ptr<Screen> opened(screen);
        EXPECT_TRUE(showActive(*opened));
        return opened;
    }
    // Makes the selected screen's window as the main window does, not shown; null when it did not open.
    std::unique_ptr<QDialog> openSelectedWindow();

    // The screen's commands: Save, Check/Save.
    static void save(entry::EntryForm& screen);
    static void check(entry::EntryForm& screen);
    // From now on until the test ends, the print driver writes each report it
    // would show into this PDF file instead (replacing what it held).
    void printToPdf(const QString& file);
    // Prints the screen and gives the text of the report written to the PDF
    // file (a file of the test's own unless printToPdf chose one); empty when
    // nothing was printed.
    QString print(entry::EntryForm& screen);

    // The column of the selected LEA's row in the table named by the selected
    // form code, in the working period; Null when there is no such row.
    platform::Value storedValue(const QString& column);
    // A column of the selected LEA's status row of a form in the working period.
    platform::Value statusValue(qint32 formNo, const QString& column);

    // Shows a window as its opener does and makes it the active window.
    static bool showActive(QWidget& window);
    // The visible top-level windows.
    static std::vector<QWidget*> visibleWindows();
    // The one visible top-level window of a type; null when there is none.
    template <typename Window>
    static Window* visibleWindow()
    {
        Window* found = nullptr;
        for (QWidget* widget : visibleWindows()) {
            if (auto* window = qobject_cast<Window*>(widget))
                found = window;
        }
        return found;
    }
    // Deletes the windows closed so far (as the event loop would).
    static void flushDeletedWindows();

    FreshInstallation installation;
    platform::ui::ScriptedPrompter prompter;
    platform::errors::ScriptedErrorHandler errors;
    // The edit-check error reports shown since selectScreen, each as the texts of its pages.
    std::vector<QStringList> shownErrorReports;

private:
    struct SavedVariable {
        const char* name;
        std::optional<QByteArray> value;
    };
    void setVariable(const char* name, const QString& value);

    QTemporaryDir m_folders;
    std::vector<SavedVariable> m_saved;
    Lea m_lea;
    QString m_formCode;
    bool m_opens = false;
    QString m_pdf;
    bool m_reportsCaptured = false;
    bool m_printHooked = false;
    std::optional<int> m_pause;
};

} // namespace tests
