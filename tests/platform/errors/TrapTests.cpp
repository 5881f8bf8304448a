/*
 * Checks trap(), which runs a step, turns whatever it throws into a report and follows the
 * installed handler's answer: Retry runs the step again, Ignore returns false, Abort ends the
 * program. The tests script the answers with a ScriptedErrorHandler, which is in force while it
 * lives and records reports and terminations, so that an abort surfaces as a ProgramAborted
 * exception instead of ending the test process. The last tests cover abortProgram() without that
 * hook, and guardSlot(), which keeps exceptions from reaching Qt's signal code.
 */
#include "platform/errors/AppError.h"
#include "platform/errors/ProgramAbort.h"
#include "platform/errors/Trap.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QObject>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace platform::errors;

namespace {

// A step that fails the first `failures` times it runs.
struct FlakyStep {
    // With 0 the step never fails. With 2, runs 1 and 2 throw and run 3 gets through.
    int failures = 0;
    int runs = 0;
    void operator()()
    {
        ++runs;
        if (runs <= failures)
            throw AppError(3021, QStringLiteral("No current record."));
    }
};

TEST(Trap, RetryRunsTheStepAgainUntilItSucceeds)
{
    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Retry).expect(ErrorAction::Retry);
    FlakyStep step{.failures = 2};

    // std::ref keeps the counting in this object; runs counted in a copy would leave step.runs at
    // 0.
    EXPECT_TRUE(trap(QStringLiteral("modMain"), QStringLiteral("SaveSettings"), std::ref(step)));
    EXPECT_EQ(step.runs, 3);
    EXPECT_EQ(handler.reports().size(), 2u);
    EXPECT_TRUE(handler.terminations().empty());
}

TEST(Trap, IgnoreGoesOnWithTheNextStep)
{
    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Ignore);
    QStringList done;

    const bool first = trap("modCOE", "SetValuesInRs", [&] { done << "first"; });
    const bool second = trap("modCOE", "SetValuesInRs", [&] {
        // The throw leaves the step before its next statement, so "second" must be missing from
        // the list below.
        throw AppError(13, QStringLiteral("Type mismatch"));
        done << "second";
    });
    const bool third = trap("modCOE", "SetValuesInRs", [&] { done << "third"; });

    EXPECT_TRUE(first);
    EXPECT_FALSE(second);
    EXPECT_TRUE(third);
    EXPECT_EQ(done, QStringList({"first", "third"}));
}

TEST(Trap, AbortEndsTheProgramAndRunsNothingAfterTheStep)
{
    ScriptedErrorHandler handler;
    handler.expect(ErrorAction::Abort);
    bool after = false;

    // The outer trap must pass the abort on, not report it as a new error.
    EXPECT_THROW(trap("frmMain", "Form_Load",
                     [&] {
                         // A plain standard exception, answered with Abort. The inner trap throws
                         // ProgramAborted, which skips the assignment after it and leaves through
                         // the outer trap.
                         trap("frmMain", "Form_Load", [] { throw std::runtime_error("disk full"); });
                         after = true;
                     }),
        ProgramAborted);
    EXPECT_FALSE(after);
    // The scripted hook records exit code 1 instead of ending the process.
    EXPECT_EQ(handler.terminations(), std::vector<int>{1});
    EXPECT_EQ(handler.reports().size(), 1u);
}

TEST(Trap, ReportsNumberDescriptionAndWhere)
{
    struct Case {
        const char* name;
        std::function<void()> failing;
        // The number expected in the report: AppError carries its own, while the other thrown
        // types get UnexpectedErrorNumber.
        int number;
        QString description;
    };
    // The bytes c3 a4 are one character in UTF-8, so what() has to be read as UTF-8. A thrown int
    // carries no text at all and gets a fixed description.
    const Case cases[] = {
        {"AppError", [] { throw AppError(94, QStringLiteral("Invalid use of Null")); }, 94, "Invalid use of Null"},
        {"std::exception", [] { throw std::out_of_range("Subscript out of range"); }, UnexpectedErrorNumber,
            "Subscript out of range"},
        {"non-ASCII what()", [] { throw std::runtime_error("Datei \xc3\xa4 fehlt"); }, UnexpectedErrorNumber,
            QString::fromUtf8("Datei \xc3\xa4 fehlt")},
        {"other type", [] { throw 42; }, UnexpectedErrorNumber, "Unknown error"},
    };
    for (const Case& c : cases) {
        // A handler for each case, so the count of one report holds for every round.
        ScriptedErrorHandler handler;
        handler.expect(ErrorAction::Ignore);
        // Names the line of the trap() call, which has to stay directly below this one. The
        // report's line is where trap() was called, not where the exception was thrown.
        const int line = __LINE__ + 1;
        trap(QStringLiteral("clsDataAccess"), QStringLiteral("GetRecordset"), c.failing);

        ASSERT_EQ(handler.reports().size(), 1u) << c.name;
        const ErrorReport& report = handler.reports().front();
        EXPECT_EQ(report.number, c.number) << c.name;
        EXPECT_EQ(report.description, c.description) << c.name;
        // The call passes no project, so this comes from the report itself.
        EXPECT_EQ(report.project, QStringLiteral("Gatherix")) << c.name;
        EXPECT_EQ(report.module, QStringLiteral("clsDataAccess")) << c.name;
        EXPECT_EQ(report.procedure, QStringLiteral("GetRecordset")) << c.name;
        EXPECT_EQ(report.line, line) << c.name;
    }
}

TEST(ProgramAbortDeathTest, WithoutAHookTheProcessEnds)
{
    // This style starts the test program anew for the child instead of only forking, so the child
    // doesn't inherit a process whose other threads have vanished.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(abortProgram(), ::testing::ExitedWithCode(1), "");
}

// Fails while handling a failure, the one case in which no answer comes back.
class ThrowingHandler final : public ErrorHandler {
public:
    ErrorAction handle(const ErrorReport&) override { throw std::runtime_error("handler failed"); }
};

// Q_OBJECT in a source file needs the moc output included at the end of that same file.
class Sender : public QObject {
    Q_OBJECT
signals:
    void fired();
};

TEST(GuardSlot, NoExceptionEscapesASlot)
{
    Sender sender;
    int handled = 0;
    // Three signals reach this slot, each answered differently: Ignore, Abort and a handler that
    // throws. None may let an exception out, not even ProgramAborted.
    QObject::connect(&sender, &Sender::fired, [&] {
        guardSlot("frmMain", "mnuExit_Click", [&] {
            ++handled;
            throw std::runtime_error("boom");
        });
    });

    {
        ScriptedErrorHandler handler;
        handler.expect(ErrorAction::Ignore).expect(ErrorAction::Abort);
        EXPECT_NO_THROW(emit sender.fired());
        EXPECT_NO_THROW(emit sender.fired());
        EXPECT_EQ(handler.terminations(), std::vector<int>{1});
    }
    {
        ScriptedErrorHandler scripted; // keeps the terminate hook harmless
        ThrowingHandler throwing;
        ErrorHandler* previous = setErrorHandler(&throwing);
        EXPECT_NO_THROW(emit sender.fired());
        // Put back before throwing and scripted go out of scope, or the installed pointer would
        // outlive its object.
        setErrorHandler(previous);
    }
    EXPECT_EQ(handled, 3);
}

} // namespace

#include "TrapTests.moc"
