/*
 * Keeps a tab strip and a combo box as two views of one list of sections and shows the host page
 * of the chosen entry. A choice runs through tabChosen or comboChosen to showSection, which hides
 * the registered pages, shows and focuses one, and then TabClick goes out. The strip, the combo
 * and m_pages are filled and emptied together, so one 0-based index serves all three. Selection
 * changes that are not choices run under m_quiet. Pages are found only once the host form is set.
 */
#include "core/ctlTabCombo.h"

#include "platform/errors/Trap.h"
#include "platform/ui/Twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QResizeEvent>
#include <QStyle>
#include <QTabBar>
#include <QToolButton>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace core {

namespace {

const QString Module = QStringLiteral("ctlTabCombo");

// Layout in twips.
constexpr int LeftEdgeTwips = 50;
// Taken off the width to leave room for the mode button: a switcher 6000 twips wide gets a strip
// of 5500, and the button starts at 5500.
constexpr int RightRoomTwips = 500;
constexpr int HeightTwips = 315;

// Keeps a flag set for the life of the guard.
class QuietSelection {
public:
    explicit QuietSelection(bool& flag)
        : m_flag(flag)
        , m_saved(flag)
    {
        m_flag = true;
    }
    // Puts back the value found, not false, so that a guard inside another does not end the outer
    // one's quiet early.
    ~QuietSelection() { m_flag = m_saved; }
    QuietSelection(const QuietSelection&) = delete;
    QuietSelection& operator=(const QuietSelection&) = delete;

private:
    // A reference to the owner's flag, which must outlive the guard.
    bool& m_flag;
    bool m_saved;
};

// A control of the page that Tab reaches is enabled and shown.
bool hasTabStop(const QWidget& page)
{
    const QList<QWidget*> controls = page.findChildren<QWidget*>();
    return std::any_of(controls.begin(), controls.end(), [&page](const QWidget* control) {
        // isVisibleTo leaves the page's own state out: the pages not on show are hidden, and
        // isVisible would be false for all their controls.
        return (control->focusPolicy() & Qt::TabFocus) && control->isEnabled() && control->isVisibleTo(&page);
    });
}

} // namespace

ctlTabCombo::ctlTabCombo(QWidget* parent)
    : QWidget(parent)
    , tabCtl(new QTabBar(this))
    , cboCtl(new QComboBox(this))
    , cmdCombo(new QToolButton(this))
    , cmdTab(new QToolButton(this))
{
    tabCtl->setObjectName(QStringLiteral("tabCtl"));
    cboCtl->setObjectName(QStringLiteral("cboCtl"));
    cmdCombo->setObjectName(QStringLiteral("cmdCombo"));
    cmdTab->setObjectName(QStringLiteral("cmdTab"));
    tabCtl->setExpanding(false);
    tabCtl->setDrawBase(false);
    cmdCombo->setIcon(style()->standardIcon(QStyle::SP_TitleBarUnshadeButton));
    cmdCombo->setToolTip(tr("Show the sections as a list"));
    cmdTab->setIcon(style()->standardIcon(QStyle::SP_TitleBarShadeButton));
    cmdTab->setToolTip(tr("Show the sections as tabs"));
    // The buttons and controls shown at the start must match m_mode, which begins as "Tab".
    cboCtl->hide();
    cmdTab->hide();
    setFixedHeight(platform::ui::twipsToPixels(HeightTwips, platform::ui::screenScale(this)));

    // currentChanged also fires when code moves the selection or adds the first tab, hence the
    // test of m_quiet.
    connect(tabCtl, &QTabBar::currentChanged, this, [this](int) {
        if (!m_quiet)
            tabChosen();
    });
    // A click on the tab already selected chooses it again.
    connect(tabCtl, &QTabBar::tabBarClicked, this, [this](int index) {
        if (!m_quiet && index >= 0 && index == tabCtl->currentIndex())
            tabChosen();
    });
    tabCtl->installEventFilter(this);
    // activated fires for a user's choice only, also when the same entry is chosen again, so
    // setCurrentIndex on the combo needs no test of m_quiet here.
    connect(cboCtl, &QComboBox::activated, this, [this](int) { comboChosen(); });
    connect(cmdCombo, &QToolButton::clicked, this, [this] { toComboMode(); });
    connect(cmdTab, &QToolButton::clicked, this, [this] { toTabMode(); });
}

ctlTabCombo::~ctlTabCombo() = default;

void ctlTabCombo::setParentForm(QWidget* form)
{
    // Held as a QPointer: once the form is destroyed, page() finds nothing instead of using a
    // dangling pointer.
    m_parentForm = form;
}

QString ctlTabCombo::cbotext() const
{
    return cboCtl->currentText();
}

bool ctlTabCombo::NextControl()
{
    const bool tabMode = m_mode == QLatin1String("Tab");
    if (!tabMode && m_mode != QLatin1String("Combo"))
        return false;
    const int count = tabMode ? tabCtl->count() : cboCtl->count();
    const int current = tabMode ? tabCtl->currentIndex() : cboCtl->currentIndex();
    const int next = nextOpenSection(current, count, !tabMode);
    if (next < 0)
        return false;
    m_currentIndex = next + 1;
    if (tabMode) {
        // In tab mode nextOpenSection never gives back the current tab, so this is a real change
        // and the signal does fire.
        tabCtl->setCurrentIndex(next); // chosen through currentChanged
        return true;
    }
    {
        QuietSelection quiet(m_quiet);
        cboCtl->setCurrentIndex(next);
    }
    // The combo raises no activated for a selection made in code, so the choice is carried out
    // here.
    comboChosen();
    return true;
}

int ctlTabCombo::nextOpenSection(int current, int count, bool showCurrentAgain) const
{
    // Tries the sections after the current one, wraps round and comes to the current one last:
    // with count 4 and current 2 the candidates are 3, 0, 1, 2. With no selection (-1) the first
    // candidate is 0. A count of 0 skips the loop, and with it the division by zero.
    for (int step = 1; step <= count; ++step) {
        const int candidate = (current + step) % count;
        if (candidate == current && !showCurrentAgain)
            return -1;
        const QWidget* control = page(m_pages.value(candidate));
        // A section without its page is chosen, so that showing it reports the missing page.
        if (!control || (m_openBoxTest ? m_openBoxTest(*control) : hasTabStop(*control)))
            return candidate;
    }
    return -1;
}

void ctlTabCombo::setOpenBoxTest(OpenBoxTest test)
{
    // An empty function brings back the default test, hasTabStop.
    m_openBoxTest = std::move(test);
}

qint16 ctlTabCombo::CurrentIndex() const
{
    return qint16(qMax(m_currentIndex, 1));
}

void ctlTabCombo::AddItem(const QString& strName, const QString& StrCtl)
{
    // The first tab added becomes the current one and raises currentChanged; unguarded, that would
    // choose a section whose page name is not in m_pages yet.
    QuietSelection quiet(m_quiet);
    cboCtl->addItem(strName);
    tabCtl->addTab(strName);
    m_pages << StrCtl;
}

void ctlTabCombo::DelItem()
{
    // Removing tabs moves the selection on, which must not count as choosing the remaining
    // sections one after another.
    QuietSelection quiet(m_quiet);
    cboCtl->clear();
    while (tabCtl->count() > 0)
        tabCtl->removeTab(0);
    m_pages.clear();
    // Otherwise a section of the next list at the same index would be taken for the one already on
    // show.
    m_shownSection = -1;
}

void ctlTabCombo::EnableCtl(bool NewValue)
{
    for (const QString& name : std::as_const(m_pages)) {
        // A name without a page is passed over silently here, while showSection reports it.
        if (QWidget* control = page(name))
            control->setEnabled(NewValue);
    }
}

void ctlTabCombo::cboCTL_Enable()
{
    setEnabled(true);
}

void ctlTabCombo::cboCTL_Disable()
{
    setEnabled(false);
}

qint16 ctlTabCombo::TabNumber() const
{
    return tabCtl->count() == 0 ? 0 : qint16(tabCtl->currentIndex() + 1);
}

void ctlTabCombo::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    const double scale = platform::ui::screenScale(this);
    const int left = platform::ui::twipsToPixels(LeftEdgeTwips, scale);
    const int stripWidth = qMax(0, width() - platform::ui::twipsToPixels(RightRoomTwips, scale));
    // Both controls get the same place, as do both buttons, because only one of each pair is shown
    // at a time.
    cboCtl->setGeometry(left, 0, stripWidth, height());
    tabCtl->setGeometry(left, 0, stripWidth, height());
    cmdCombo->setGeometry(stripWidth, 0, height(), height());
    cmdTab->setGeometry(stripWidth, 0, height(), height());
}

// The host focuses the switcher when it answers TabClick: in tab mode the tab
// strip takes the focus, which hands it on to the selected tab's page.
void ctlTabCombo::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    if (tabCtl->isVisibleTo(this))
        tabCtl->setFocus(event->reason());
    else
        cboCtl->setFocus(event->reason());
}

// The tab strip never keeps the focus, however it got it (the host's answer
// to TabClick, or Tab and Shift+Tab from the controls beside it): it shows
// the selected tab's page and gives that page the focus.
bool ctlTabCombo::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == tabCtl && event->type() == QEvent::FocusIn)
        platform::errors::guardSlot(Module, QStringLiteral("tabCtl_GotFocus"), [this] { tabStripFocused(); });
    // The event is not consumed, so the strip still handles its own FocusIn after the focus was
    // passed on.
    return QWidget::eventFilter(watched, event);
}

// Raises no TabClick: the host answers that signal by focusing the switcher, which leads back
// here, and a new signal would start another round.
void ctlTabCombo::tabStripFocused()
{
    m_mode = QStringLiteral("Tab");
    // The page of a tab just chosen is on show already: it only takes the focus back.
    const int selected = tabCtl->currentIndex();
    if (selected >= 0 && selected == m_shownSection) {
        m_currentIndex = selected + 1;
        if (QWidget* control = page(m_pages.value(selected)))
            control->setFocus(Qt::TabFocusReason);
    } else {
        showSection(Shown::Tab);
    }
}

void ctlTabCombo::tabChosen()
{
    platform::errors::guardSlot(Module, QStringLiteral("tabCtl_Click"), [this] {
        m_mode = QStringLiteral("Tab");
        showSection(Shown::Tab);
        // Raised last, so that the host finds the new page on show and mode() and CurrentIndex()
        // up to date.
        emit TabClick();
    });
}

void ctlTabCombo::comboChosen()
{
    platform::errors::guardSlot(Module, QStringLiteral("cboCtl_Click"), [this] {
        m_mode = QStringLiteral("Combo");
        showSection(Shown::Combo);
        emit TabClick();
    });
}

void ctlTabCombo::toComboMode()
{
    platform::errors::guardSlot(Module, QStringLiteral("cmdCombo_Click"), [this] {
        cboCtl->show();
        cmdTab->show();
        tabCtl->hide();
        cmdCombo->hide();
        QuietSelection quiet(m_quiet);
        // Carries the selection over only: the page on show stays and no TabClick is raised.
        cboCtl->setCurrentIndex(tabCtl->currentIndex());
        m_mode = QStringLiteral("Combo");
    });
}

void ctlTabCombo::toTabMode()
{
    platform::errors::guardSlot(Module, QStringLiteral("cmdTab_Click"), [this] {
        tabCtl->show();
        cmdCombo->show();
        cboCtl->hide();
        cmdTab->hide();
        {
            // Choices made in combo mode did not move the strip, so it may change here; the guard
            // keeps that from being handled as a new choice.
            QuietSelection quiet(m_quiet);
            tabCtl->setCurrentIndex(cboCtl->currentIndex());
        }
        // Must follow the line above, since TabNumber reads the strip: combo index 2 selects tab 2
        // and gives 3.
        m_currentIndex = TabNumber();
        m_mode = QStringLiteral("Tab");
    });
}

void ctlTabCombo::showSection(Shown which)
{
    for (const QString& name : std::as_const(m_pages)) {
        // Each page has its own trap, so that after Ignore a missing page does not keep the others
        // from being hidden.
        platform::errors::trap(Module, QStringLiteral("VisibleCtl"), [&] {
            QWidget* control = page(name);
            if (!control)
                throw std::runtime_error(QStringLiteral("No page %1 on the form").arg(name).toStdString());
            control->hide();
        });
    }
    const int index = which == Shown::Tab ? tabCtl->currentIndex() : cboCtl->currentIndex();
    if (index < 0)
        return;
    m_currentIndex = index + 1;
    // Set before the focus moves: should the strip get it meanwhile, tabStripFocused sees this
    // section as on show and does not start over.
    m_shownSection = index;
    if (index >= m_pages.size())
        return;
    if (QWidget* control = page(m_pages.at(index))) {
        control->show();
        control->setFocus();
    }
}

QWidget* ctlTabCombo::page(const QString& name) const
{
    // findChild without a name matches any child widget, so an empty name must not reach it.
    if (!m_parentForm || name.isEmpty())
        return nullptr;
    return m_parentForm->findChild<QWidget*>(name);
}

} // namespace core
