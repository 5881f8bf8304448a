#pragma once

#include "app/CorrectionReasonDialog.h"
#include "core/Globals.h"
#include "tests/app/ProgramFixture.h"
#include "tests/screens/ScreenDriver.h"

#include <QPushButton>

#include <functional>

namespace tests {

// Counts the correction reasons asked while it lives, in place of the dialog.
class CorrectionReasonCounter {
public:
    CorrectionReasonCounter()
        : m_previous(app::setCorrectionReasonDialogOpener([this] { ++asked; }))
    {
    }
    ~CorrectionReasonCounter() { app::setCorrectionReasonDialogOpener(m_previous); }
    CorrectionReasonCounter(const CorrectionReasonCounter&) = delete;
    CorrectionReasonCounter& operator=(const CorrectionReasonCounter&) = delete;

    int asked = 0;

private:
    app::CorrectionReasonDialogOpener m_previous;
};

// The program fixture for a one-record screen whose close asks the
// correction reason in a corrected period; call the checks after setPeriod
// has chosen one.
class CorrectedCloseFixture : public ProgramFixture {
protected:
    // Each way to the close asks the reason once per save it leaves pending:
    // none without a save, one after a save, one for the save the close
    // makes, two for both. Each close leaves the correction mode off;
    // afterClose runs after each one that saved.
    template <typename Screen>
    void expectReasonPerPendingSave(const QString& field, const std::function<void()>& afterClose = {})
    {
        CorrectionReasonCounter reasons;
        const struct {
            const char* steps;
            bool saveFirst;
            bool editAfter;
            int reasonsAsked;
        } cases[] = {
            {"close without a save", false, false, 0},
            {"save, close", true, false, 1},
            {"edit, close saving", false, true, 1},
            {"save, edit, close saving", true, true, 2},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.steps);
            reasons.asked = 0;
            auto screen = openScreen<Screen>();
            ASSERT_TRUE(screen);
            if (c.saveFirst) {
                typeInto(*screen, field, QStringLiteral("2"));
                save(*screen);
            }
            if (c.editAfter) {
                typeInto(*screen, field, QStringLiteral("5"));
                prompter.expect(platform::ui::PromptKind::YesNo, platform::ui::Answer::Yes);
            }
            EXPECT_TRUE(screen->close());
            EXPECT_EQ(reasons.asked, c.reasonsAsked);
            EXPECT_FALSE(core::gPYCorrectionMode);
            if (afterClose && (c.saveFirst || c.editAfter))
                afterClose();
        }
    }

    // A save, then a delete that empties the screen: the close asks nothing
    // and leaves the reset status row.
    template <typename Screen>
    void expectEmptiedScreenClosesWithoutReason(const QString& field, qint32 formNo)
    {
        CorrectionReasonCounter reasons;
        auto screen = openScreen<Screen>();
        ASSERT_TRUE(screen);
        typeInto(*screen, field, QStringLiteral("4"));
        save(*screen);
        prompter.expect(platform::ui::PromptKind::YesNo, platform::ui::Answer::Yes);
        screen->cmdDelete->click();
        const QStringList statusBefore = dump(QStringLiteral("LEA_FORMS_STATUS"));
        EXPECT_TRUE(screen->close());
        EXPECT_EQ(reasons.asked, 0);
        EXPECT_EQ(dump(QStringLiteral("LEA_FORMS_STATUS")), statusBefore);
        EXPECT_TRUE(statusValue(formNo, QStringLiteral("LAST_MODIFIED_DATE")).isNull());
    }
};

} // namespace tests
