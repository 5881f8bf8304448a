/*
 * Runs the days-of-operation page: it keeps the track mode, the track list and the boxes that
 * belong to each mode in step. A click or a host's write changes the value of the mode field,
 * whose change signal leads through trackModeChosen to the single-track or multi-track handler;
 * these open and close boxes and then tell the host. Picking a track signals the host, which may
 * refuse the switch, and strPrevTrack remembers the track to go back to. applyLEAType sets the
 * starting state from the row type, the period and the figures already loaded, so the figures have
 * to be in place before it runs.
 */
#include "screens/charter/ATT_CS_BG_U/ctlATT_CS_BG_U_3.h"

#include "core/Globals.h"
#include "core/clsGlobalParam.h"
#include "entry/FocusSentinel.h"
#include "platform/errors/Trap.h"
#include "platform/ui/ControlEnabling.h"
#include "platform/ui/GTMaskNum.h"
#include "screens/charter/ATT_CS_BG_U/TrackQuantity.h"
#include "screens/charter/common/TrackEntryPage.h"

#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>

namespace screens::charter {

namespace {

const QString singleDays = QStringLiteral("NumberOfSchDayST");
const QString multiDays = QStringLiteral("NumberOfSchDayMT");
const QString modeField = QStringLiteral("TrackMode");
const QString listField = QStringLiteral("Track");
// These must match the values that the page description gives optSingleTrack and optMultiTrack; 0
// means that neither is chosen.
constexpr double singleMode = 1.0;
constexpr double multiMode = 2.0;

// A control without the property gives an empty text, which matches neither "S" nor "M", so the
// tag rules pass it by.
QString tagOf(const QWidget* control) { return control->property("tag").toString(); }

// Types 1 and 11 are treated alike: they are the rows for which the track options and the waiver
// can open.
bool isResidentLine() { return core::gBlockGrantType == 1 || core::gBlockGrantType == 11; }

} // namespace

ctlATT_CS_BG_U_3::ctlATT_CS_BG_U_3(QWidget* parent)
    : FieldGridControl(pageDescription(), parent)
{
    setObjectName(QStringLiteral("ctlATT_CS_BG_U_3"));
    const QString module = description().moduleName;
    // Listens to the mode's value and not to the two buttons, so a click and a write by
    // setSingleTrack or setMultiTrack take the same path.
    connect(static_cast<platform::ui::GTMaskNum*>(control(modeField)), &platform::ui::GTMaskNum::changed, this,
        [this] { trackModeChosen(); });
    connect(trackList(), &QComboBox::currentIndexChanged, this,
        [this, module] { platform::errors::guardSlot(module, QStringLiteral("cboTrack_Click"), [this] { cboTrack_Click(); }); });
    // A click on the waiver is an edit like any box's; greyed by the host,
    // it is ticked or not after the click.
    connect(waiver(), &QCheckBox::clicked, this, [this, module] {
        platform::errors::guardSlot(module, QStringLiteral("chkQ47_Click"), [this] {
            if (waiver()->checkState() == Qt::PartiallyChecked)
                waiver()->setCheckState(Qt::Checked);
            // The third state goes after the click, so that later clicks only switch between
            // ticked and not ticked.
            waiver()->setTristate(false);
            emit propertyChanged(QStringLiteral("Q47"));
            emit PropChanged();
        });
    });
    // The page's end raises OnReachEnd only once a track mode is chosen.
    disconnect(endSentinel(), &entry::FocusSentinel::focusEntered, this, nullptr);
    // The disconnect above drops every link from this signal to the page, so it has to run before
    // this connect or it would remove the new link too.
    connect(endSentinel(), &entry::FocusSentinel::focusEntered, this, [this, module] {
        platform::errors::guardSlot(module, QStringLiteral("txtDUMMYOnReachEnd_GotFocus"), [this] { reachedEnd(); });
    });
}

// Finds the button by its object name; an unknown name gives null, which the callers here do not
// test for.
QRadioButton* ctlATT_CS_BG_U_3::option(const QString& name) const { return findChild<QRadioButton*>(name); }
QComboBox* ctlATT_CS_BG_U_3::trackList() const { return static_cast<QComboBox*>(control(listField)); }
QCheckBox* ctlATT_CS_BG_U_3::waiver() const { return findChild<QCheckBox*>(QStringLiteral("chkQ47")); }

// Works in passes, and later ones override earlier ones: first the "txt" boxes by row type, then
// the tagged controls by the loaded days and track, then the options, waiver and list, and last
// the controls of the chosen mode.
void ctlATT_CS_BG_U_3::applyLEAType(const core::clsGlobalParam& GParam)
{
    const bool daysRequired = core::gDaysOfOperationRequired != 0;
    const entry::ControlCollection controls = Controls();
    // Row type 0 leaves the boxes as they are. The end sentinel is skipped because it is no box to
    // fill and must still take the focus.
    if (core::gBlockGrantType != 0) {
        for (QWidget* box : controls) {
            if (!box->objectName().startsWith(QLatin1String("txt")) || qobject_cast<entry::FocusSentinel*>(box))
                continue;
            if (core::gBlockGrantType == 2)
                platform::ui::disableControl(box);
            else if (isResidentLine() && (GParam.ReportPeriod == 3 || daysRequired))
                platform::ui::enableControl(box);
            else
                platform::ui::disableControl(box);
        }
    }
    if (GParam.ReportPeriod == 3 || daysRequired) {
        for (QWidget* control : controls) {
            // Rounding decides whether there are days: 0.4 counts as none, 0.6 as one. If there
            // are, setSingleTrack runs the single-track handler unless that mode was already set;
            // this empties the list, and the test further down then closes the "M" controls.
            if (qRound(NumberOfSchDayST()) > 0) {
                if (tagOf(control).contains(u'S')) {
                    control->setEnabled(true);
                    setSingleTrack(true);
                }
            } else {
                box(singleDays)->setEnabled(false);
            }
            if (trackList()->currentText().isEmpty() && tagOf(control).contains(u'M'))
                control->setEnabled(false);
        }
    }
    QRadioButton* single = option(QStringLiteral("optSingleTrack"));
    QRadioButton* multi = option(QStringLiteral("optMultiTrack"));
    // All four are closed first, so a row or period that fails the next test leaves the options
    // and the waiver closed.
    for (QWidget* control : QList<QWidget*>{single, multi, waiver(), trackList()})
        control->setEnabled(false);
    if (isResidentLine() && (core::gGlobalParam.ReportPeriod == 3 || daysRequired)) {
        single->setEnabled(true);
        multi->setEnabled(true);
        waiver()->setEnabled(true);
        if (!trackList()->currentText().isEmpty())
            trackList()->setEnabled(true);
    }
    if (SingleTrack())
        box(singleDays)->setEnabled(true);
    // In multi-track mode the list keeps its pick; otherwise it is refilled and shows no track.
    if (MultiTrack())
        trackList()->setEnabled(true);
    else
        fillTrackList();
}

// Asks the buttons which mode holds. When the mode goes back to 0 neither is checked, so clearing
// a choice runs no handler and leaves the boxes open or closed as they were.
void ctlATT_CS_BG_U_3::trackModeChosen()
{
    const QString module = description().moduleName;
    if (SingleTrack())
        platform::errors::guardSlot(module, QStringLiteral("optSingleTrack_Click"), [this] { optSingleTrack_Click(); });
    else if (MultiTrack())
        platform::errors::guardSlot(module, QStringLiteral("optMultiTrack_Click"), [this] { optMultiTrack_Click(); });
}

void ctlATT_CS_BG_U_3::optSingleTrack_Click()
{
    // Forgets the old track, so that a refusal after a later return to multi-track cannot bring it
    // back. The multi-track boxes are closed here but keep their figures.
    strPrevTrack.clear();
    fillTrackList();
    trackList()->setEnabled(false);
    setMultiTrackBoxesEnabled(false);
    box(singleDays)->setEnabled(true);
    emit SingleTrackCheck();
}

void ctlATT_CS_BG_U_3::optMultiTrack_Click()
{
    trackList()->setEnabled(true);
    // The boxes stay closed until a track is picked, since their figures belong to one track.
    setMultiTrackBoxesEnabled(!trackList()->currentText().isEmpty());
    // Days left above 0 would make the next applyLEAType choose single track again.
    setNumberOfSchDayST(0.0);
    box(singleDays)->setEnabled(false);
    emit MultiTrackCheck();
}

void ctlATT_CS_BG_U_3::cboTrack_Click()
{
    const QString chosen = trackList()->currentText();
    if (!chosen.isEmpty() && MultiTrack()) {
        // The refusal flag is read right after this signal, so the host has to handle it directly,
        // not through a queued connection.
        emit MultiTrackClicked();
        EnableByTrackTag(1);
        // The host refused the switch: show its track again, which asks the
        // host once more; putting back the shown track asks nothing.
        if (core::gTrackChangeRefused != 0 && !strPrevTrack.isEmpty() && strPrevTrack != chosen) {
            // With "Track A" shown, "Track B" picked and the switch refused, this line runs the
            // handler again for "Track A". That inner run finds no difference from strPrevTrack
            // and stores it, so the outer one returns without storing "Track B". On a first pick
            // strPrevTrack is empty and there is nothing to go back to.
            trackList()->setCurrentIndex(trackList()->findText(strPrevTrack));
            return;
        }
    } else {
        EnableByTrackTag(0);
    }
    strPrevTrack = trackList()->currentText();
}

// The list carries "M" as well, so mode 0 closes it together with the boxes. A tag holding both
// letters would count as "S", and a mode other than 0 or 1 closes both kinds.
void ctlATT_CS_BG_U_3::EnableByTrackTag(int TrackMode)
{
    for (QWidget* control : Controls()) {
        const QString tag = tagOf(control);
        if (tag.contains(u'S'))
            control->setEnabled(TrackMode == 0);
        else if (tag.contains(u'M'))
            control->setEnabled(TrackMode == 1);
    }
}

void ctlATT_CS_BG_U_3::reachedEnd()
{
    if (core::gBlockGrantType != 2 && (SingleTrack() || MultiTrack()))
        emit OnReachEnd();
}

void ctlATT_CS_BG_U_3::fillTrackList()
{
    // Refilling picks nothing and runs no click.
    const QSignalBlocker quiet(trackList());
    trackList()->clear();
    trackList()->addItems(TrackEntryPage::trackNames());
    // QComboBox selects the first entry when items are added to an empty list, so the pick has to
    // be removed afterwards.
    trackList()->setCurrentIndex(-1);
}

// Goes by the names in TrackQuantity and not by tag, so the list can stay open while the boxes are
// closed.
void ctlATT_CS_BG_U_3::setMultiTrackBoxesEnabled(bool enabled)
{
    for (const QString& name : TrackQuantity())
        box(name)->setEnabled(enabled);
}

double ctlATT_CS_BG_U_3::NumberOfSchDayST() const { return value(singleDays); }
void ctlATT_CS_BG_U_3::setNumberOfSchDayST(double newNumberOfSchDayST) { setValue(singleDays, newNumberOfSchDayST); }
double ctlATT_CS_BG_U_3::NumberOfSchDayMT() const { return value(multiDays); }
void ctlATT_CS_BG_U_3::setNumberOfSchDayMT(double newNumberOfSchDayMT) { setValue(multiDays, newNumberOfSchDayMT); }

bool ctlATT_CS_BG_U_3::SingleTrack() const { return option(QStringLiteral("optSingleTrack"))->isChecked(); }
bool ctlATT_CS_BG_U_3::MultiTrack() const { return option(QStringLiteral("optMultiTrack"))->isChecked(); }

// Writes the mode only when it differs, so a repeated true runs no handler. False clears only its
// own choice: in mode 2, setSingleTrack(false) leaves the 2 in place.
void ctlATT_CS_BG_U_3::setSingleTrack(bool newSingleTrack)
{
    auto* mode = static_cast<platform::ui::GTMaskNum*>(control(modeField));
    if (newSingleTrack && mode->value() != singleMode)
        mode->setValue(singleMode);
    else if (!newSingleTrack && mode->value() == singleMode)
        mode->setValue(0.0);
}

void ctlATT_CS_BG_U_3::setMultiTrack(bool newMultiTrack)
{
    auto* mode = static_cast<platform::ui::GTMaskNum*>(control(modeField));
    if (newMultiTrack && mode->value() != multiMode)
        mode->setValue(multiMode);
    else if (!newMultiTrack && mode->value() == multiMode)
        mode->setValue(0.0);
}

QString ctlATT_CS_BG_U_3::SelectedTrack() const { return trackList()->currentText(); }

// A different track runs cboTrack_Click at once, with its signal to the host and a possible return
// to the old track.
void ctlATT_CS_BG_U_3::setSelectedTrack(const QString& newSelectedTrack)
{
    const int index = trackList()->findText(newSelectedTrack);
    if (!newSelectedTrack.isEmpty() && index >= 0)
        trackList()->setCurrentIndex(index);
}

qint16 ctlATT_CS_BG_U_3::Q47() const
{
    switch (waiver()->checkState()) {
    case Qt::Checked:
        return 1;
    case Qt::PartiallyChecked:
        return 2;
    default:
        return 0;
    }
}

// setCheckState does not raise clicked, so a write by the host is not reported as an edit. The
// third state is allowed only while the box is greyed.
void ctlATT_CS_BG_U_3::setQ47(qint16 newQ47)
{
    if (newQ47 == 2) {
        waiver()->setTristate(true);
        waiver()->setCheckState(Qt::PartiallyChecked);
    } else if (newQ47 == 0 || newQ47 == 1) {
        waiver()->setCheckState(newQ47 == 1 ? Qt::Checked : Qt::Unchecked);
        waiver()->setTristate(false);
    }
}

// Setting the mode to 0 runs no click handler, so the track list keeps its pick and the boxes stay
// open or closed as they were.
void ctlATT_CS_BG_U_3::clearDaysOfOperation()
{
    setNumberOfSchDayST(0.0);
    setSingleTrack(false);
    setNumberOfSchDayMT(0.0);
    setMultiTrack(false);
    setQ47(0);
    setSBEAppWa(0);
}

void ctlATT_CS_BG_U_3::ctlATT_CS_BG_U_33_Disable() { setEnabled(false); }
void ctlATT_CS_BG_U_3::ctlATT_CS_BG_U_33_Enable() { setEnabled(true); }

} // namespace screens::charter
