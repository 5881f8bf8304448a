#pragma once

#include "entry/EntryForm.h"
#include "platform/value/Value.h"
#include "screens/charter/common/TrackEntryPage.h"
#include "tests/app/ProgramFixture.h"
#include "tests/support/ScriptedErrorHandler.h"
#include "tests/support/ScriptedPrompter.h"

#include <QComboBox>
#include <QPushButton>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace tests {

// The texts a charter track page's list offers, in their order.
inline QStringList offeredTracks(const entry::FieldGridControl& page)
{
    QStringList texts;
    if (const auto* list = page.findChild<QComboBox*>(QStringLiteral("cboTrack")))
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
    return texts;
}

// Delete on a charter screen with nothing saved that shows Track B: no track
// stays chosen, every track is still offered, and choosing Track B again
// takes it, for the save to write.
template <typename Screen>
void deleteNothingAndChooseTrackBAgain(Screen& screen, platform::ui::ScriptedPrompter& prompter)
{
    ASSERT_EQ(screen.multiTrackPage()->SelectedTrack(), u"Track B");
    prompter.expect(platform::ui::PromptKind::Message);
    screen.cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"No record(s) to delete");
    EXPECT_EQ(screen.multiTrackPage()->SelectedTrack(), QString());
    EXPECT_EQ(screen.currentTrack(), QString());
    EXPECT_EQ(offeredTracks(*screen.multiTrackPage()), screens::charter::TrackEntryPage::trackNames());

    auto* list = screen.multiTrackPage()->template findChild<QComboBox*>(QStringLiteral("cboTrack"));
    ASSERT_TRUE(list);
    list->setCurrentIndex(list->findText(QStringLiteral("Track B")));
    EXPECT_EQ(screen.currentTrack(), u"Track B");
    screen.cmdRecalculate->click();
    EXPECT_FALSE(screen.isDirty()) << prompter.prompts().back().text.toStdString();
}

// Delete answered Yes while the deletion of the screen's note (stored here
// for the key: fiscal year, county, district, school, period) is refused: the
// delete is rolled back and says so.
inline void deleteWithTheNoteRefused(ProgramFixture& program, entry::EntryForm& screen, const QString& formName,
    const std::vector<platform::Value>& noteKey, platform::ui::ScriptedPrompter& prompter,
    platform::errors::ScriptedErrorHandler& errors)
{
    std::vector<platform::Value> note = noteKey;
    note.emplace_back(formName);
    program.execute(QStringLiteral("INSERT INTO MULV_FORM_NOTES (FISCAL_YEAR, COUNTY_ID, SCHOOL_DISTRICT_ID, "
                                   "SCHOOL_ID, PERIOD_ID, FORM_NAME, FORM_NOTE) VALUES (?, ?, ?, ?, ?, ?, 'a note')"),
        note);
    program.execute(
        QStringLiteral("CREATE TRIGGER refuse BEFORE DELETE ON MULV_FORM_NOTES BEGIN SELECT RAISE(ABORT, 'no'); END"));
    errors.expect(platform::errors::ErrorAction::Ignore);
    prompter.expect(platform::ui::PromptKind::YesNo, platform::ui::Answer::Yes);
    prompter.expect(platform::ui::PromptKind::Message);
    screen.cmdDelete->click();
    EXPECT_EQ(prompter.prompts().back().text, u"The data could not be deleted.");
}

} // namespace tests
