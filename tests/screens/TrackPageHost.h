#pragma once

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "entry/FieldGridControl.h"
#include "tests/support/ScriptedErrorHandler.h"

#include <QComboBox>
#include <QMap>
#include <QSignalSpy>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace screens_test {

// The track list of a track page.
template <typename Page>
QComboBox* trackList(const Page& page)
{
    return page.template findChild<QComboBox*>(QStringLiteral("cboTrack"));
}

// The track boxes of a page that are open for input, in the page's order.
template <typename Page>
QStringList openBoxes(const Page& page)
{
    QStringList open;
    for (const QString& name : Page::trackBoxes())
        if (page.box(name)->isEnabled())
            open << name;
    return open;
}

// A host of a track page that keeps one figure per stored track: when the
// page asks to take a chosen track over, it refuses while `refusing` is set
// (the refusal flag set, then refused()), else takes the track over
// (takeOver(), then strTmpTrack is the chosen track). Every ask is counted.
template <typename Page>
class TrackPageHost : public ::testing::Test {
protected:
    void SetUp() override
    {
        QObject::connect(&page, &Page::MultiTrackClicked, &page, [this] {
            ++clicks;
            if (refusing) {
                core::gTrackChangeRefused = -1;
                refused();
                return;
            }
            const QString chosen = page.SelectedTrack();
            takeOver(chosen);
            page.strTmpTrack = chosen;
        });
    }
    void TearDown() override { core::gTrackChangeRefused = 0; }

    // Loads the chosen track's figures into the page.
    virtual void takeOver(const QString& chosen) = 0;
    // What the host does on a refusal besides setting the flag.
    virtual void refused() { }

    // Chooses a track in the list as the user does.
    void pick(const QString& track) { trackList(page)->setCurrentIndex(trackList(page)->findText(track)); }

    platform::errors::ScriptedErrorHandler errors;
    Page page;
    QSignalSpy propChanged{&page, &entry::FieldGridControl::PropChanged};
    QMap<QString, double> stored{{QStringLiteral("Track A"), 10.0}, {QStringLiteral("Track B"), 20.0}};
    bool refusing = false;
    int clicks = 0;
    core::clsGlobalParam context;
};

} // namespace screens_test
