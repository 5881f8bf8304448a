/*
 * Runs the track list of a charter page and opens, closes and resets the boxes that belong to a
 * track. A change of the list, by the user or by code, goes through trackChosen, which opens the
 * boxes and raises MultiTrackClicked so that the host can load the track or refuse it. strTmpTrack
 * holds the track last taken over and keeps this exchange from looping: a choice equal to it is
 * ignored. Code that must move the list silently therefore blocks its signals.
 */
#include "screens/charter/common/TrackEntryPage.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "platform/errors/Trap.h"
#include "platform/ui/GTMaskNum.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

namespace screens::charter {

namespace {

using entry::FieldDescription;
using entry::FieldKind;

const QString selectorField = QStringLiteral("Track");
const QString daysField = QStringLiteral("NumberOfSchDayMT");

// A name the description lacks counts as taking no input, so its box would be treated like a
// Total.
bool takesInput(const entry::PageDescription& description, const QString& name)
{
    for (const FieldDescription& field : description.fields)
        if (field.name == name)
            return field.tabStop;
    return false;
}

} // namespace

const QStringList& TrackEntryPage::trackNames()
{
    static const QStringList names{"Track A", "Track B", "Track C", "Track D", "Track E"};
    return names;
}

FieldDescription TrackEntryPage::trackList(QRect rect)
{
    // The list is moved by the page itself, never by the field binding, and
    // a choice is no edit of the track's figures.
    FieldDescription selector;
    selector.name = selectorField;
    selector.controlName = QStringLiteral("cboTrack");
    selector.kind = FieldKind::List;
    selector.items = trackNames();
    selector.tabIndex = 0;
    selector.rect = rect;
    selector.hasProperty = false;
    return selector;
}

FieldDescription TrackEntryPage::trackDays(QRect rect)
{
    FieldDescription days;
    days.name = daysField;
    days.tabIndex = 1;
    days.rect = rect;
    days.format = QStringLiteral("#,##0");
    days.decimals = 0;
    days.digits = 3;
    days.backColor = Qt::white;
    return days;
}

TrackEntryPage::TrackEntryPage(
    const entry::PageDescription& layout, const QStringList& trackBoxes, QWidget* parent)
    : FieldGridControl(layout, parent)
{
    for (const QString& name : trackBoxes) {
        const bool span = takesInput(layout, name);
        m_trackBoxes.push_back({control(name), box(name), span});
        // EnableTrackControls passes over boxes that are not spans, so a Total closed here stays
        // closed for the life of the page.
        if (!span)
            control(name)->setEnabled(false);
    }
    // The list is emptied before the signal is connected, so building the page does not count as a
    // choice.
    selector()->setCurrentIndex(-1);
    connect(selector(), &QComboBox::currentIndexChanged, this, [this] {
        platform::errors::guardSlot(description().moduleName, QStringLiteral("cboTrack_Click"), [this] { trackChosen(); });
    });
}

// The cast relies on the page's description holding the field that trackList builds, whose kind is
// List.
QComboBox* TrackEntryPage::selector() const { return static_cast<QComboBox*>(control(selectorField)); }

void TrackEntryPage::trackChosen()
{
    const QString chosen = selector()->currentText();
    // This also ends the nested call that occurs when a refused choice is set back to the track
    // already taken over.
    if (chosen == strTmpTrack)
        return;
    if (chosen.isEmpty()) {
        ResetTrackControls();
    } else {
        EnableTrackControls();
        // The refusal flag is read right after the signal, so the host's slot has to run within
        // the emit, as a direct connection does. Say Track B was taken over and the user picks
        // Track C: on a refusal the list goes back to B, the nested call returns at once, and
        // strTmpTrack is B again. With no earlier track there is nothing to go back to, and the
        // list stays where the host left it.
        emit MultiTrackClicked();
        // The host refused: show the track it kept. After an accepted change
        // the host has taken the new track over already.
        if (core::gTrackChangeRefused != 0 && !strTmpTrack.isEmpty())
            selector()->setCurrentIndex(selector()->findText(strTmpTrack));
    }
    // The list is read again instead of using `chosen`, because the host or a refusal may have
    // moved it meanwhile.
    strTmpTrack = selector()->currentText();
}

// strTmpTrack is left alone here. When an empty choice leads here, trackChosen empties it
// afterwards; any other caller that wants the same track to count again has to empty it itself.
void TrackEntryPage::ResetTrackControls()
{
    for (const TrackBox& track : m_trackBoxes)
        track.control->setEnabled(false);
    selector()->setEnabled(false);
    {
        // Emptying and filling the list chooses nothing.
        const QSignalBlocker quiet(selector());
        selector()->clear();
        selector()->addItems(trackNames());
        selector()->setCurrentIndex(-1);
    }
    for (const TrackBox& track : m_trackBoxes) {
        if (track.box)
            track.box->setValue(0.0);
        else
            static_cast<QAbstractButton*>(track.control)->setChecked(false);
    }
}

void TrackEntryPage::EnableTrackControls()
{
    for (const TrackBox& track : m_trackBoxes)
        if (track.span)
            track.control->setEnabled(true);
    selector()->setEnabled(true);
}

void TrackEntryPage::SetControlEnable(core::clsGlobalParam& /*GParam*/)
{
    platform::errors::trap(description().moduleName, QStringLiteral("SetControlEnable"), [this] { EnableTrackControls(); });
}

void TrackEntryPage::SetControlDisable(core::clsGlobalParam& /*GParam*/)
{
    platform::errors::trap(description().moduleName, QStringLiteral("SetControlDisable"), [this] { ResetTrackControls(); });
}

void TrackEntryPage::SetControlDaysDisable(core::clsGlobalParam& /*GParam*/)
{
    platform::errors::trap(description().moduleName, QStringLiteral("SetControlDaysDisable"), [this] {
        // Only the days box is affected; the track boxes and the list keep their state.
        box(daysField)->setEnabled(false);
        box(daysField)->setValue(0.0);
    });
}

void TrackEntryPage::SetControlDaysEnable(core::clsGlobalParam& /*GParam*/)
{
    platform::errors::trap(description().moduleName, QStringLiteral("SetControlDaysEnable"),
        [this] { box(daysField)->setEnabled(true); });
}

double TrackEntryPage::NumberOfSchDayMT() const { return value(daysField); }

void TrackEntryPage::setNumberOfSchDayMT(double newNumberOfSchDayMT) { setValue(daysField, newNumberOfSchDayMT); }

QString TrackEntryPage::SelectedTrack() const { return selector()->currentText(); }

void TrackEntryPage::setSelectedTrack(const QString& newSelectedTrack)
{
    const int index = selector()->findText(newSelectedTrack);
    // findText gives -1 for an unknown text, and setting that would clear the choice. Choosing the
    // entry already shown raises no signal, so the host is not asked to load it again.
    if (index >= 0 && !newSelectedTrack.isEmpty())
        selector()->setCurrentIndex(index);
}

void TrackEntryPage::ClearTrackChoice()
{
    {
        const QSignalBlocker quiet(selector());
        selector()->setCurrentIndex(-1);
    }
    // With the signals blocked trackChosen does not run, so the text is emptied by hand; otherwise
    // choosing the same track next would be ignored.
    strTmpTrack.clear();
}

} // namespace screens::charter
