// The opening notices of the two charter screens that open an allocation
// screen ("&ADA Allocation"): shown once per opening of the screen, so the
// allocation screen opened and closed in between shows none of them again;
// closing the screen itself lets its next opening show them again.

#include "screens/charter/ATTCS/frmAttCs.h"
#include "screens/charter/ATTCSFUNDADA/frmAttCsFundADA.h"

#include "core/Utilities.h"
#include "entry/MultiRecordEntryForm.h"
#include "screens/charter/common/CharterAttendanceForm.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/CharterStatusAnswers.h"
#include "tests/screens/ScreenDriver.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <functional>
#include <ostream>

namespace {

using platform::ui::PromptKind;
using screens::charter::CharterAttendanceForm;

constexpr qint32 County = 51;
constexpr qint32 Year = 2017;

struct AllocatingScreen {
    const char* name;
    const char* formCode;
    const char* contact;
    qint32 district;
    qint32 school; // a demo school of a charter type that has the allocation screen
    const char* mainTable;
    const char* allocationTable;
    const char* periodMode;
    QStringList notices; // at Annual, for a multi-track school, in order
};

void PrintTo(const AllocatingScreen& screen, std::ostream* out) { *out << screen.name; }

class AllocationScreenNotices : public tests::ProgramFixture,
                                public ::testing::WithParamInterface<AllocatingScreen> {
protected:
    void SetUp() override
    {
        ProgramFixture::SetUp();
        m_pause = core::Utilities::setTimeProcessPause(0);
        const AllocatingScreen& screen = GetParam();
        logOnAs(QString::fromLatin1(screen.contact));
        setPeriod(3, QString::fromLatin1(screen.periodMode));
        selectScreen(QString::fromLatin1(screen.formCode), {County, screen.district, screen.school});
        tests::storeCharterStatus(*this, Year, 3, County, screen.district, screen.school, {.multi = 1});
        // The school's row is saved (the allocation opens only then) and
        // holds one allocation record (the allocation screen opens on it).
        const std::vector<platform::Value> key{Year, County, screen.district, screen.school};
        execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "CeaseOperationYN, FirstYearOfOperationYN, InstructionCommenceDate, IsMulti, "
                               "NumberOfSchDayST, SiteType) VALUES (?, 3, ?, ?, ?, 0, 0, '__/__/____', 1, 0, "
                               "'Site-based')")
                    .arg(QLatin1String(screen.mainTable)),
            key);
        execute(QStringLiteral("INSERT INTO %1 (FISCAL_YEAR, PERIOD_ID, COUNTY_ID, SCHOOL_DISTRICT_ID, SCHOOL_ID, "
                               "RES_COUNTY_ID, RES_SCHOOL_DISTRICT_ID) VALUES (?, 3, ?, ?, ?, 51, 61020)")
                    .arg(QLatin1String(screen.allocationTable)),
            key);
    }

    void TearDown() override
    {
        core::Utilities::setTimeProcessPause(m_pause);
        ProgramFixture::TearDown();
    }

    // Opens the screen; its notices are shown (and answered) as it becomes active.
    std::unique_ptr<CharterAttendanceForm> open()
    {
        for (qsizetype i = 0; i < GetParam().notices.size(); ++i)
            prompter.expect(PromptKind::Message);
        return openScreen<CharterAttendanceForm>();
    }

    // The prompts shown so far that are the screen's notices.
    QStringList noticesShown() const
    {
        QStringList shown;
        for (const auto& prompt : prompter.prompts()) {
            if (GetParam().notices.contains(prompt.text))
                shown << prompt.text;
        }
        return shown;
    }

    // "&ADA Allocation": the allocation screen opens modally and is closed
    // as soon as it is the active window.
    static void openAndCloseTheAllocation(CharterAttendanceForm& screen)
    {
        bool closed = false;
        int attempts = 0;
        std::function<void()> closeIt = [&] {
            auto* allocation = qobject_cast<entry::MultiRecordEntryForm*>(QApplication::activeModalWidget());
            if ((!allocation || allocation == static_cast<QWidget*>(&screen)) && ++attempts < 300) {
                QTimer::singleShot(10, closeIt);
                return;
            }
            ASSERT_NE(allocation, nullptr);
            EXPECT_EQ(allocation->windowTitle(), "ADA Allocation");
            allocation->cmdClose->click();
            closed = true;
        };
        QTimer::singleShot(0, closeIt);
        screen.cmdADA->click();
        EXPECT_TRUE(closed);
        EXPECT_TRUE(QTest::qWaitForWindowActive(&screen)) << "the screen is active again";
    }

private:
    int m_pause = 0;
};

} // namespace

TEST_P(AllocationScreenNotices, ShowOncePerOpeningWithTheAllocationScreenOpenedAndClosed)
{
    const QStringList notices = GetParam().notices;
    {
        auto screen = open();
        ASSERT_TRUE(screen);
        EXPECT_EQ(noticesShown(), notices) << "shown as the screen opens";
        ASSERT_TRUE(screen->cmdADA->isVisible());
        openAndCloseTheAllocation(*screen);
        openAndCloseTheAllocation(*screen);
        EXPECT_EQ(noticesShown(), notices) << "not again after the allocation screen";
        screen->close();
    }
    auto screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(noticesShown(), notices + notices) << "the next opening shows them again";
}

INSTANTIATE_TEST_SUITE_P(Screens, AllocationScreenNotices,
    ::testing::Values(
        AllocatingScreen{"FundedAda", "ATTCSFUNDADA", "Rafael Okonkwo", 10512, 5130021, "AttCsFundADA",
            "AttCsFundADAAllocation", "3", {CharterAttendanceForm::TrackOrderNotice}},
        AllocatingScreen{"Charter", "ATTCS", "Marcus Ocampo", 61010, 5130041, "AttCs", "AttCsADAAllocation", "3",
            {CharterAttendanceForm::TrackOrderNotice}},
        AllocatingScreen{"CharterCorrectingAnnual", "ATTCS", "Marcus Ocampo", 61010, 5130041, "AttCs",
            "AttCsADAAllocation", "PY_ANNUAL",
            {screens::charter::frmAttCs::CorrectedNotice, CharterAttendanceForm::TrackOrderNotice}}),
    [](const ::testing::TestParamInfo<AllocatingScreen>& info) { return std::string(info.param.name); });
