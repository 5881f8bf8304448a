// The screens kept per district of residence as the user meets them: opened
// from the main window's list of entry screens for a district they serve,
// empty, asking for the first record.
#include "entry/MultiRecordEntryForm.h"

#include "app/frmMain.h"

#include "tests/app/MainWindowFixture.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <ostream>

namespace {

using platform::ui::PromptKind;

struct OpeningCase {
    const char* formCode;
    const char* setUp; // makes the district one the screen serves; empty: it is one
    const char* contact;
    bool listDistricts; // the contact's list starts elsewhere
    const char* district;
    qint32 districtId;
    qint32 formNo;
    const char* title;
    qint32 schoolId = 0; // the school of the highlighted row the screen opens for
    const char* notice = ""; // shown once before the prompt; empty: none
    void (app::frmMain::*period)() = nullptr; // the period chosen first; null: the installation's
};

void PrintTo(const OpeningCase& c, std::ostream* os) { *os << c.formCode; }

class ResidenceScreenFromMainWindow : public tests::MainWindowFixture,
                                      public ::testing::WithParamInterface<OpeningCase> {};

TEST_P(ResidenceScreenFromMainWindow, OpensEmptyForTheHighlightedDistrictAndAsksForTheFirstRecord)
{
    const OpeningCase& c = GetParam();
    if (*c.setUp)
        execute(QString::fromLatin1(c.setUp));
    auto& window = logOnAs(QString::fromLatin1(c.contact));
    if (c.period)
        (window.*c.period)();
    if (c.listDistricts)
        window.mnuLEA_SD_Click();
    activateLea(QString::fromLatin1(c.district));

    bool worked = false;
    QTimer::singleShot(0, [&] {
        auto* screen = visibleWindow<entry::MultiRecordEntryForm>();
        ASSERT_NE(screen, nullptr);
        EXPECT_TRUE(QTest::qWaitForWindowActive(screen)); // the prompt comes with the activation
        EXPECT_TRUE(screen->windowTitle().startsWith(QString::fromLatin1(c.title) + QStringLiteral(" \\ ")));
        EXPECT_EQ(screen->GParam.DistrictID, c.districtId);
        EXPECT_EQ(screen->GParam.FormNo, c.formNo);
        EXPECT_EQ(screen->GParam.SchoolId, c.schoolId);
        EXPECT_EQ(screen->Text2->text(), u" 0 of 0 ");
        EXPECT_TRUE(screen->cmdAddNew->isEnabled());
        EXPECT_FALSE(screen->cmdRecalculate->isEnabled());
        screen->cmdClose->click();
        worked = true;
    });
    if (*c.notice)
        prompter.expect(PromptKind::Message);
    prompter.expect(PromptKind::Message);
    openScreen(QString::fromLatin1(c.formCode));

    ASSERT_TRUE(worked);
    EXPECT_EQ(visibleWindow<entry::MultiRecordEntryForm>(), nullptr);
    EXPECT_EQ(lastPrompt(), u"Click Add New to add a new record");
    if (*c.notice) {
        ASSERT_EQ(prompter.prompts().size(), 2u);
        EXPECT_TRUE(prompter.prompts().front().text.startsWith(QString::fromLatin1(c.notice)));
    }
    EXPECT_TRUE(main().isEnabled());
}

INSTANTIATE_TEST_SUITE_P(Screens, ResidenceScreenFromMainWindow,
    ::testing::Values(
        OpeningCase{"ATT_SD_SUPP", "", "Grace Ndiaye", false, "Oxbow Unified School District", 62030, 25,
            "Attendance Supplement School District"},
        OpeningCase{"ATT_SD_BAOE", "", "Dana Whitfield", true, "Brightwater Elementary School District", 61020, 519,
            "Attendance Basic Aid Open Enrollment"},
        OpeningCase{"CHARTERPHYSICALLOCATION", "", "Priya Raman", false, "Quarry Hill Unified School District", 61040,
            514, "Charter School Physical Location", 5130031,
            "Physical location data will be considered final as of current year P-2.",
            &app::frmMain::mnuPeriod_P1_Click}),
    [](const ::testing::TestParamInfo<OpeningCase>& info) { return std::string(info.param.formCode); });

} // namespace
