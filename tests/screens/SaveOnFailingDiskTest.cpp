// A screen's save on a failing disk: every write and every sync of the save,
// one at a time, fails as an I/O error or a full disk would. Nothing of the
// save is ever stored half; Retry stores it whole once the fault is gone;
// Ignore leaves nothing, keeps the typing and the screen dirty, and the
// close asks. The single-row district attendance screen (the frame's save)
// and the class size screen (a save of its own over a live recordset, with
// the keys and the status row of a shared routine).
#include "app/GetSortOrder.h"
#include "core/Globals.h"
#include "core/clsMyCRC32.h"
#include "entry/CertificateKeys.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/BRL_SD_CSP_NEW/frmBRL_SD_CSP_NEW.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"
#include "tests/support/AnsweringErrorHandler.h"
#include "tests/support/AnsweringPrompter.h"
#include "tests/support/FailingWrites.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <functional>
#include <memory>

namespace {

using platform::errors::ErrorAction;
using platform::ui::Answer;
using testsupport::AnsweringErrorHandler;
using testsupport::AnsweringPrompter;
using testsupport::FailingWrites;

const QString NotSaved = QStringLiteral("The data could not be saved. The screen keeps what you entered.");
const QString SaveQuestion = QStringLiteral("Do you want to save the data?");

// One screen under test, driven as the user drives it.
class Driven {
public:
    virtual ~Driven() = default;
    // Types a figure of its own into the screen (a new line on the class size screen).
    virtual void type(int figure) = 0;
    virtual void save() = 0;
    // Deletes the row (the line) on screen.
    virtual void remove() = 0;
    virtual bool showsTyped(int figure) const = 0;
    virtual bool dirty() const = 0;
    virtual bool close() = 0;
};

class DrivenAttendance final : public Driven {
public:
    explicit DrivenAttendance(std::unique_ptr<screens::district::frmATT_SD> screen)
        : m_screen(std::move(screen))
    {
    }
    void type(int figure) override
    {
        tests::typeInto(*m_screen, QStringLiteral("RegularADA_GradesTKTO3"), QString::number(figure));
    }
    void save() override { m_screen->cmdRecalculate->click(); }
    void remove() override { m_screen->cmdDelete->click(); }
    bool showsTyped(int figure) const override
    {
        return tests::shownValue(*m_screen, QStringLiteral("RegularADA_GradesTKTO3")) == figure;
    }
    bool dirty() const override { return m_screen->isDirty(); }
    bool close() override { return m_screen->close(); }

private:
    std::unique_ptr<screens::district::frmATT_SD> m_screen;
};

class DrivenClassSize final : public Driven {
public:
    DrivenClassSize()
        : m_screen(screens::district::frmBRL_SD_CSP_NEW::open())
    {
        m_screen->show();
        m_screen->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(m_screen.get()));
        m_screen->cboGrade->setCurrentIndex(1); // Grades 1-3
        m_screen->cboFullPeriod->setCurrentIndex(0); // Full Second Period
    }
    // A new line: the figure as its class size, 2 classes of it.
    void type(int figure) override
    {
        m_screen->cmdAddNew->click();
        typeInBox(m_screen->txtAVG_CLASS_ENROLL_SIZE, QString::number(figure));
        typeInBox(m_screen->txt_NO_CLASSES_SIZE, QStringLiteral("2"));
    }
    void save() override { m_screen->cmdSave->click(); }
    void remove() override { m_screen->cmdDelete->click(); }
    bool showsTyped(int figure) const override
    {
        return m_screen->Text2->text() == u"New" && m_screen->txtAVG_CLASS_ENROLL_SIZE->value() == figure
            && m_screen->txt_NO_CLASSES_SIZE->value() == 2 && m_screen->cmdSave->isEnabled();
    }
    bool dirty() const override { return m_screen->dataChanged(); }
    bool close() override { return m_screen->close(); }

private:
    static void typeInBox(platform::ui::GTMaskNum* box, const QString& text)
    {
        if (box->hasFocus())
            box->clearFocus();
        box->setFocus(Qt::TabFocusReason);
        QTest::keyClicks(box, text);
    }

    std::unique_ptr<screens::district::frmBRL_SD_CSP_NEW> m_screen;
};

// How the disk fails during the save: from the n-th write or sync on.
struct DiskFault {
    const char* name;
    bool sync;
    FailingWrites::Fault fault;
    FailingWrites::Times times;
};

const DiskFault Faults[] = {
    {"a write failing", false, FailingWrites::Fault::IoError, FailingWrites::Times::Once},
    {"the disk full", false, FailingWrites::Fault::DiskFull, FailingWrites::Times::FromThere},
    {"a sync failing", true, FailingWrites::Fault::IoError, FailingWrites::Times::Once},
};

void arm(const DiskFault& fault, int n)
{
    FailingWrites& disk = FailingWrites::instance();
    if (fault.sync)
        disk.failSync(n, fault.fault, fault.times);
    else
        disk.failWrite(n, fault.fault, fault.times);
}

class SaveOnFailingDiskTest : public tests::ProgramFixture, public ::testing::WithParamInterface<const char*> {
protected:
    void SetUp() override
    {
        FailingWrites::instance(); // before the program's connections open
        ProgramFixture::SetUp();
        skipPauses();
        logOnAs(QStringLiteral("Marcus Ocampo"));
        setPeriod(2, QStringLiteral("2"));
        selectScreen(formCode(), {51, 61040, 0});
        if (classSize()) {
            core::clsGlobalParam& context = core::gGlobalParam;
            context.formname = formCode();
            context.FormNo = 24;
            context.GradeEditLow = 0;
            context.GradeEditHigh = 12;
            context.SmallDistrict = false;
        }
    }
    void TearDown() override
    {
        FailingWrites::instance().heal();
        ProgramFixture::TearDown();
    }

    QString formCode() const { return QString::fromLatin1(GetParam()); }
    bool classSize() const { return formCode() == u"BRL_SD_CSP_NEW"; }
    qint32 formNo() const { return classSize() ? 24 : 21; }

    std::unique_ptr<Driven> open()
    {
        if (classSize())
            return std::make_unique<DrivenClassSize>();
        return std::make_unique<DrivenAttendance>(ProgramFixture::openScreen<screens::district::frmATT_SD>());
    }

    // The screen's rows and every status row.
    QStringList stored() { return dump(formCode()) + dump(QStringLiteral("LEA_FORMS_STATUS")); }

    // The typed figure is stored, every row of the LEA with the key of what
    // it holds, and the status row with their count and group number.
    void expectStoredWhole(int figure)
    {
        const QString column
            = classSize() ? QStringLiteral("AVG_CLASS_ENROLL_SIZE") : QStringLiteral("RegularADA_GradesTKTO3");
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2 = ?").arg(formCode(), column), {figure})
                      .toLong(),
            1);
        platform::db::Connection connection;
        connection.open(installation.databasePath());
        auto rows = connection.query(QStringLiteral("SELECT * FROM %1 WHERE FISCAL_YEAR = 2017 AND PERIOD_ID = 2 "
                                                    "AND COUNTY_ID = 51 AND SCHOOL_DISTRICT_ID = 61040")
                                         .arg(formCode()));
        for (rows->moveFirst(); !rows->eof(); rows->moveNext()) {
            EXPECT_EQ(rows->value(QStringLiteral("CERT_KEY")).toLong(),
                core::clsMyCRC32().GetCRC32(entry::modCOE::fcnGetStringForCertKey(formCode(), *rows)));
        }
        EXPECT_EQ(statusValue(formNo(), QStringLiteral("NUM_RECORD")).toLong(), rows->recordCount());
        EXPECT_EQ(statusValue(formNo(), QStringLiteral("CERTIFICATE_NUMBER")).toLong(),
            entry::modCOE::GetGroupCertKey(*rows, app::modMain::GetSortOrder(core::gGlobalParam, formCode())));
        EXPECT_FALSE(statusValue(formNo(), QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    }

    // Saves a new figure with the n-th write or sync of the save failing and
    // the error answered; false once the save made fewer than n of them.
    // Checks what holds for every answer: when the box shows, the save has
    // stored nothing.
    template <typename AfterFailure>
    bool saveFailingAt(const DiskFault& fault, int n, ErrorAction answer, AfterFailure afterFailure)
    {
        SCOPED_TRACE(testing::Message() << fault.name << " at " << n);
        const int figure = 10 + n;
        AnsweringPrompter prompts;
        auto screen = open();
        screen->type(figure);
        prompts.texts.clear(); // what opening and typing showed
        const QStringList before = stored();
        AnsweringErrorHandler handler(answer, [this] { return stored(); });
        arm(fault, n);
        screen->save();
        const bool failed = !handler.reports.empty() || FailingWrites::instance().failures() > 0;
        FailingWrites::instance().heal();
        if (!failed) {
            EXPECT_TRUE(handler.reports.empty());
            screen->close();
            return false;
        }
        for (const QStringList& whenAsked : handler.storedWhenAsked)
            EXPECT_EQ(whenAsked, before) << "nothing of the save is stored when the box shows";
        if (handler.reports.empty()) {
            // A failure SQLite overcame by itself: the save is stored, and said to be.
            EXPECT_FALSE(prompts.texts.contains(NotSaved));
            expectStoredWhole(figure);
            EXPECT_FALSE(screen->dirty());
        } else {
            EXPECT_EQ(handler.reports.size(), 1u) << handler.reports.back().description.toStdString();
            afterFailure(*screen, figure, before, prompts);
        }
        prompts.answer = Answer::No;
        screen->close();
        return true;
    }
};

// Retry, with the fault gone, runs the save again from its start: it stores
// the rows, their keys and the status row, and the screen is clean.
TEST_P(SaveOnFailingDiskTest, RetryStoresTheSaveWholeOnceTheFaultIsGone)
{
    for (const DiskFault& fault : Faults) {
        execute(QStringLiteral("DELETE FROM ") + formCode()); // each kind of fault saves its figures anew
        int n = 1;
        while (saveFailingAt(fault, n, ErrorAction::Retry,
            [this](Driven& screen, int figure, const QStringList&, const AnsweringPrompter& prompts) {
                EXPECT_EQ(prompts.texts, QStringList{}) << prompts.texts.join(u'/').toStdString();
                expectStoredWhole(figure);
                EXPECT_FALSE(screen.dirty());
            }))
            ++n;
        EXPECT_GT(n, 1) << fault.name << ": the save wrote";
    }
}

// Ignore: nothing of the save is stored, the screen says so, keeps the
// typing and stays dirty; Close asks, and Yes saves it once the fault is
// gone, No leaves the database as the failed save left it.
TEST_P(SaveOnFailingDiskTest, IgnoreStoresNothingKeepsTheTypingAndCloseAsks)
{
    for (const DiskFault& fault : Faults) {
        execute(QStringLiteral("DELETE FROM ") + formCode());
        int n = 1;
        while (saveFailingAt(fault, n, ErrorAction::Ignore,
            [&](Driven& screen, int figure, const QStringList& before, AnsweringPrompter& prompts) {
                EXPECT_EQ(stored(), before);
                const QStringList rowsBefore = dump(formCode());
                EXPECT_EQ(prompts.texts, QStringList{NotSaved}) << prompts.texts.join(u'/').toStdString();
                EXPECT_TRUE(screen.showsTyped(figure));
                EXPECT_TRUE(screen.dirty());
                const bool yes = n % 2 == 0;
                prompts.answer = yes ? Answer::Yes : Answer::No;
                EXPECT_TRUE(screen.close());
                EXPECT_EQ(prompts.texts.size(), 2);
                EXPECT_EQ(prompts.texts.value(1), SaveQuestion);
                if (yes)
                    expectStoredWhole(figure);
                else
                    EXPECT_EQ(dump(formCode()), rowsBefore);
            }))
            ++n;
        EXPECT_GT(n, 1) << fault.name << ": the save wrote";
    }
}

// A delete whose transaction the database ends at any of its writes: Retry,
// with the fault gone, runs it again from its start, and the row is gone;
// nothing of it is stored while the box shows.
TEST_P(SaveOnFailingDiskTest, RetryDeletesWholeOnceTheFaultIsGone)
{
    const DiskFault& fault = Faults[0];
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        execute(QStringLiteral("DELETE FROM ") + formCode());
        AnsweringPrompter prompts; // Yes to the delete question
        auto screen = open();
        screen->type(50);
        screen->save();
        ASSERT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + formCode()).toLong(), 1);
        const QStringList before = stored();
        prompts.texts.clear();
        AnsweringErrorHandler handler(ErrorAction::Retry, [this] { return stored(); });
        arm(fault, n);
        screen->remove();
        const bool failed = !handler.reports.empty() || FailingWrites::instance().failures() > 0;
        FailingWrites::instance().heal();
        for (const QStringList& whenAsked : handler.storedWhenAsked)
            EXPECT_EQ(whenAsked, before) << "nothing of the delete is stored when the box shows";
        EXPECT_LE(handler.reports.size(), 1u);
        EXPECT_FALSE(prompts.texts.contains(QStringLiteral("The data could not be deleted.")))
            << prompts.texts.join(u'/').toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM ") + formCode()).toLong(), 0);
        prompts.answer = Answer::No;
        screen->close();
        if (!failed)
            break;
    }
}

// Check/Save whose check cannot write its results: the save stands, the
// check has not passed and writes nothing - no date, no counts, Error_Log
// as it was - and the user is told.
TEST_P(SaveOnFailingDiskTest, ACheckThatCannotWriteItsResultsWritesNothingAndSaysSo)
{
    if (classSize())
        GTEST_SKIP() << "the class size screen has no edit check";
    const auto storedWithLog = [this] { return stored() + dump(QStringLiteral("Error_Log")); };
    int checkFailures = 0;
    for (int n = 1;; ++n) {
        SCOPED_TRACE(testing::Message() << "write " << n);
        AnsweringPrompter prompts;
        auto screen = ProgramFixture::openScreen<screens::district::frmATT_SD>();
        tests::typeInto(*screen, QStringLiteral("RegularADA_GradesTKTO3"), QString::number(10 + n));
        prompts.texts.clear();
        const QStringList logBefore = dump(QStringLiteral("Error_Log"));
        AnsweringErrorHandler handler(ErrorAction::Ignore, storedWithLog);
        arm(Faults[0], n);
        screen->cmdEditCheck->click();
        const bool failed = !handler.reports.empty() || FailingWrites::instance().failures() > 0;
        FailingWrites::instance().heal();
        if (!failed)
            break;
        if (!handler.reports.empty() && handler.reports.front().procedure == u"Validate") {
            ++checkFailures;
            EXPECT_EQ(handler.reports.size(), 1u);
            EXPECT_EQ(storedWithLog(), handler.storedWhenAsked.front()) << "nothing of the check written";
            EXPECT_EQ(dump(QStringLiteral("Error_Log")), logBefore);
            EXPECT_FALSE(prompts.texts.contains(QStringLiteral("The data has passed the edit check process")));
            EXPECT_TRUE(prompts.texts.contains(
                QStringLiteral("The edit check could not be completed. The data has not been checked.")));
            expectStoredWhole(10 + n);
            EXPECT_FALSE(screen->isDirty());
        }
        prompts.answer = Answer::No;
        screen->close();
    }
    EXPECT_GE(checkFailures, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, SaveOnFailingDiskTest, ::testing::Values("ATT_SD", "BRL_SD_CSP_NEW"),
    [](const auto& info) { return std::string(info.param); });

} // namespace
