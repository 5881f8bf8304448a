#include "entry/EntryForm.h"

#include "app/modMainDialogs.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/ctlTabCombo.h"
#include "entry/FieldBinding.h"
#include "entry/FieldGridControl.h"
#include "entry/SharedConnection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/EnterAsTab.h"
#include "platform/ui/FocusReturn.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QStringList>

#include <utility>

namespace entry {

namespace {

using platform::ui::twipsToPixels;

// The button bar, in twips: five buttons of one size in a row.
constexpr int ButtonWidth = 1152;
constexpr int ButtonHeight = 312;
constexpr int ButtonGap = 48;
constexpr int BarMargin = 60;
constexpr int ButtonCount = 5;
constexpr int ControlWidth = ButtonCount * ButtonWidth + (ButtonCount - 1) * ButtonGap;
constexpr int HeaderWidth = ControlWidth + 2 * BarMargin;
constexpr int HeaderHeight = ButtonHeight + 2 * BarMargin;

// Runs a layout step and goes on whatever happens in it.
template <typename Step>
void ignoringErrors(Step&& step)
{
    try {
        step();
    } catch (...) {
    }
}

} // namespace

QString windowTitleOf(const core::clsGlobalParam& GParam)
{
    QStringList parts{
        GParam.FormDisplayName, GParam.FiscalYearText, GParam.PeriodText, GParam.CountyName, GParam.DistrictName};
    // A school's name ends the title; an LEA keyed by a school id whose name
    // the context does not hold (a SELPA) ends with its district's.
    if (GParam.SchoolId != 0 && !GParam.SchoolName.isEmpty())
        parts << GParam.SchoolName;
    return parts.join(QStringLiteral(" \\ "));
}

std::vector<RowKeyColumn> leaPeriodRowKey()
{
    return {
        {QStringLiteral("FISCAL_YEAR"), [](const core::clsGlobalParam& p) { return p.ReportYear; }},
        {QStringLiteral("PERIOD_ID"), [](const core::clsGlobalParam& p) { return p.ReportPeriod; }},
        {QStringLiteral("COUNTY_ID"), [](const core::clsGlobalParam& p) { return p.CountyID; }},
        {QStringLiteral("SCHOOL_DISTRICT_ID"), [](const core::clsGlobalParam& p) { return p.DistrictID; }},
        {QStringLiteral("SCHOOL_ID"), [](const core::clsGlobalParam& p) { return p.SchoolId; }},
    };
}

EntryForm::EntryForm(EntryFormDescription description, QWidget* parent)
    : QDialog(parent)
    , m_description(std::move(description))
{
    setObjectName(m_description.moduleName);
    setModal(true);
    // A message, dialog or report window the screen opens hands the focus
    // back to the box it came from when it closes.
    platform::ui::returnFocusAfterDialogs();
    buildControls();
    buildMenus();
    applyCommandOptions();
}

EntryForm::~EntryForm() = default;

void EntryForm::buildControls()
{
    m_client = new QWidget(this);
    m_client->setObjectName(QStringLiteral("client"));
    ctlTabCombo1 = new core::ctlTabCombo(m_client);
    ctlTabCombo1->setObjectName(QStringLiteral("ctlTabCombo1"));
    ctlTabCombo1->setOpenBoxTest([](const QWidget& page) {
        const auto* fields = qobject_cast<const FieldGridControl*>(&page);
        return !fields || fields->hasOpenBox();
    });
    connect(ctlTabCombo1, &core::ctlTabCombo::TabClick, this, [this] {
        platform::errors::guardSlot(
            m_description.moduleName, QStringLiteral("ctlTabCombo1_TabClick"), [this] { ctlTabCombo1->setFocus(); });
    });

    for (const EntryPageDescription& described : m_description.pages) {
        FieldGridControl* page = described.create(m_client);
        page->setObjectName(described.instanceName);
        page->hide();
        m_pages.push_back(page);
        connectPage(page, described.endMovesToNextSection);
    }

    picFormheader = new QWidget(m_client);
    picFormheader->setObjectName(QStringLiteral("picFormheader"));
    picControl = new QWidget(picFormheader);
    picControl->setObjectName(QStringLiteral("picControl"));
    const double scale = platform::ui::screenScale(this);
    picFormheader->setGeometry(twipsToPixels(QRect(0, 0, HeaderWidth, HeaderHeight), scale));
    picControl->setGeometry(twipsToPixels(QRect(BarMargin, BarMargin, ControlWidth, ButtonHeight), scale));

    struct Button {
        QPushButton** member;
        const char* name;
        const char* caption;
        void (EntryForm::*run)();
    };
    const Button buttons[ButtonCount] = {
        {&cmdRecalculate, "cmdRecalculate", "&Save", &EntryForm::cmdRecalculate_Click},
        {&cmdEditCheck, "cmdEditCheck", "Chec&k/Save", &EntryForm::cmdEditCheck_Click},
        {&cmdDelete, "cmdDelete", "&Delete", &EntryForm::cmdDelete_Click},
        {&cmdCancel, "cmdCancel", "&Cancel", &EntryForm::cmdCancel_Click},
        {&cmdClose, "cmdClose", "Clos&e", &EntryForm::cmdClose_Click},
    };
    QWidget* previous = ctlTabCombo1;
    int place = 0; // a hidden Check/Save leaves no gap in the bar
    for (int i = 0; i < ButtonCount; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(buttons[i].caption), picControl);
        button->setObjectName(QString::fromLatin1(buttons[i].name));
        button->setAutoDefault(false);
        if (buttons[i].member != &cmdEditCheck || m_description.hasCommands)
            button->setGeometry(
                twipsToPixels(QRect(place++ * (ButtonWidth + ButtonGap), 0, ButtonWidth, ButtonHeight), scale));
        *buttons[i].member = button;
        const auto run = buttons[i].run;
        const QString procedure = QString::fromLatin1(buttons[i].name) + QStringLiteral("_Click");
        connect(button, &QPushButton::clicked, this, [this, run, procedure] {
            // Each command traps its own steps; this guard only keeps an
            // unexpected escape out of the event loop.
            platform::errors::guardSlot(m_description.moduleName, procedure, [this, run] { (this->*run)(); });
        });
        setTabOrder(previous, button);
        previous = button;
    }
    for (FieldGridControl* page : m_pages) {
        setTabOrder(previous, page);
        previous = page;
    }
}

void EntryForm::buildMenus()
{
    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    const auto action = [this](QMenu* menu, QAction** member, const char* name, const char* caption,
                            const QKeySequence& shortcut, void (EntryForm::*run)()) {
        QAction* item = menu->addAction(QString::fromLatin1(caption));
        item->setObjectName(QString::fromLatin1(name));
        item->setShortcut(shortcut);
        item->setShortcutContext(Qt::WindowShortcut);
        *member = item;
        if (run) {
            const QString procedure = QString::fromLatin1(name) + QStringLiteral("_Click");
            connect(item, &QAction::triggered, this, [this, run, procedure] {
                platform::errors::guardSlot(m_description.moduleName, procedure, [this, run] { (this->*run)(); });
            });
        }
        return item;
    };
    QMenu* mnuFile = menuBar->addMenu(QStringLiteral("&File"));
    mnuFile->setObjectName(QStringLiteral("mnuFile"));
    action(mnuFile, &mnuFile_Save, "mnuFile_Save", "&Save", QKeySequence(Qt::CTRL | Qt::Key_S),
        &EntryForm::cmdRecalculate_Click);
    action(mnuFile, &mnuFile_SaveAndCheck, "mnuFile_SaveAndCheck", "Chec&k/Save", QKeySequence(Qt::CTRL | Qt::Key_K),
        &EntryForm::cmdEditCheck_Click);
    mnuFile->addSeparator()->setVisible(false); // mnuSep0
    // Hidden, without an action.
    action(mnuFile, &mnuFile_ImportAscii, "mnuFile_ImportAscii", "&Import ASCII", QKeySequence(Qt::CTRL | Qt::Key_I),
        nullptr);
    action(mnuFile, &mnuFile_ExportAscii, "mnuFile_ExportAscii", "Expor&t ASCII", QKeySequence(Qt::CTRL | Qt::Key_T),
        nullptr);
    mnuFile_ImportAscii->setVisible(false);
    mnuFile_ExportAscii->setVisible(false);
    mnuFile->addSeparator(); // mnuSep1
    action(mnuFile, &mnuFile_Print, "mnuFile_Print", "&Print", QKeySequence(Qt::CTRL | Qt::Key_P),
        &EntryForm::mnuFile_Print_Click);
    action(mnuFile, &mnuPrinterSetup, "mnuPrinterSetup", "Printer Set&up", QKeySequence(Qt::CTRL | Qt::Key_U),
        &EntryForm::mnuPrinterSetup_Click);
    mnuFile->addSeparator(); // mnuSep2
    action(mnuFile, &mnuFile_Close, "mnuFile_Close", "Clos&e", QKeySequence(Qt::CTRL | Qt::Key_E),
        &EntryForm::cmdClose_Click);
    QMenu* mnuNote = menuBar->addMenu(QStringLiteral("&Note"));
    mnuNote->setObjectName(QStringLiteral("mnuNote"));
    action(mnuNote, &mnuNote_Add, "mnuNote_Add", "Add &Note", QKeySequence(Qt::CTRL | Qt::Key_N),
        &EntryForm::mnuNote_Add_Click);
    QMenu* mnuHelp = menuBar->addMenu(QStringLiteral("&Help"));
    mnuHelp->setObjectName(QStringLiteral("mnuHelp"));
    action(mnuHelp, &mnuHelp_Help, "mnuHelp_Help", "&Help", QKeySequence(Qt::Key_F1), &EntryForm::mnuHelp_Help_Click);
}

void EntryForm::applyCommandOptions()
{
    if (!m_description.hasCommands) {
        cmdEditCheck->hide();
        // The bar closes up around the hidden button and stays centred.
        const double scale = platform::ui::screenScale(this);
        const int width = ControlWidth - ButtonWidth - ButtonGap;
        picControl->setGeometry(twipsToPixels(QRect(BarMargin, BarMargin, width, ButtonHeight), scale));
        picFormheader->resize(twipsToPixels(QRect(0, 0, width + 2 * BarMargin, HeaderHeight), scale).size());
        for (QMenu* menu : menuBar->findChildren<QMenu*>()) {
            if (menu->objectName() != QLatin1String("mnuFile") && menu->objectName() != QLatin1String("mnuNote"))
                continue;
            menu->menuAction()->setVisible(false);
            // A hidden menu's shortcuts must not run its commands either.
            for (QAction* item : menu->actions())
                item->setEnabled(false);
        }
    }
    setEditCheckEnabled(true);
}

bool EntryForm::offersEditCheck() const { return m_description.hasEditCheck && m_description.hasCommands; }

void EntryForm::setEditCheckEnabled(bool enabled)
{
    enabled = enabled && offersEditCheck();
    cmdEditCheck->setEnabled(enabled);
    mnuFile_SaveAndCheck->setEnabled(enabled);
}

void EntryForm::connectPage(FieldGridControl* page, bool endMovesToNextSection)
{
    const QString module = m_description.moduleName;
    const QString name = page->objectName();
    connect(page, &FieldGridControl::OnEnter, this, [this, module, name, page] {
        platform::errors::guardSlot(module, name + QStringLiteral("_OnEnter"), [this, page] {
            // One Tab stroke, handled after this handler: from the start
            // sentinel on to the page's first field. The sentinel may be
            // entered twice while the switcher shows a page (the switcher
            // takes the focus and hands it back); a stroke that finds the
            // focus already moved on from the sentinel is not sent again. A
            // page without an open box hands the focus on past itself
            // instead, once, so that it neither keeps it on a stop the user
            // cannot see nor sends it round to itself again.
            QMetaObject::invokeMethod(
                page,
                [this, page] {
                    if (QApplication::focusWidget() != page->startSentinel())
                        return;
                    if (page->hasOpenBox())
                        core::Utilities::MySendKeyForm(page->startSentinel());
                    else
                        passFocusBeyond(*page);
                },
                Qt::QueuedConnection);
        });
    });
    connect(page, &FieldGridControl::PropChanged, this, [this, module, name] {
        platform::errors::guardSlot(module, name + QStringLiteral("_PropChanged"), [this] {
            if (!m_showingStored)
                bDataChanged = true;
        });
    });
    // The end of a page reached. A page without an open box hands the focus
    // on past itself. Otherwise, where the page's end moves on, the switcher
    // goes on to the next section with an open box, or, when there is none
    // but the one on show, the focus goes back to the page's first open box
    // as the section chosen again would take it.
    connect(page, &FieldGridControl::OnReachEnd, this, [this, module, name, page, endMovesToNextSection] {
        platform::errors::guardSlot(module, name + QStringLiteral("_OnReachEnd"), [this, page, endMovesToNextSection] {
            if (!page->hasOpenBox())
                passFocusBeyond(*page);
            else if (endMovesToNextSection && !ctlTabCombo1->NextControl())
                page->focusFirstOpenBox();
        });
    });
}

void EntryForm::passFocusBeyond(const FieldGridControl& page)
{
    // The switcher is passed over as well: its tab strip hands the focus
    // straight back to the page on show.
    QWidget* last = page.lastTabStop();
    platform::ui::moveFocusToNext(last ? last : page.endSentinel(), [this, &page](const QWidget* control) {
        return page.isAncestorOf(control) || control == ctlTabCombo1 || ctlTabCombo1->isAncestorOf(control);
    });
}

FieldGridControl* EntryForm::page(const QString& instanceName) const
{
    for (FieldGridControl* candidate : m_pages) {
        if (candidate->objectName() == instanceName)
            return candidate;
    }
    return nullptr;
}

bool EntryForm::offered(size_t pageIndex) const
{
    return m_description.pages[pageIndex].offeredIn(GParam.ReportPeriod);
}

RowKeyValues EntryForm::readKey() const
{
    RowKeyValues key;
    for (const RowKeyColumn& column : m_description.rowKey) {
        if (column.read)
            key.emplace_back(column.column, platform::Value(column.read(GParam)));
    }
    return key;
}

RowKeyValues EntryForm::createKey() const
{
    RowKeyValues key;
    for (const RowKeyColumn& column : m_description.rowKey) {
        if (column.create || column.read)
            key.emplace_back(
                column.column, platform::Value(column.create ? column.create(GParam) : column.read(GParam)));
    }
    return key;
}

std::unique_ptr<platform::db::Recordset> EntryForm::readRows() const
{
    QStringList conditions;
    std::vector<platform::Value> values;
    for (const auto& [column, value] : readKey()) {
        conditions << platform::db::quoteIdentifier(column) + QStringLiteral(" = ?");
        values.push_back(value);
    }
    const QString fixed = rowCondition();
    if (!fixed.isEmpty())
        conditions << QLatin1Char('(') + fixed + QLatin1Char(')');
    const QString sql = QStringLiteral("SELECT * FROM ") + platform::db::quoteIdentifier(m_description.formCode)
        + QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND ")) + rowOrder();
    return core::clsDataAccess().GetRecordset(sql, values, core::gConnectionString, &sharedConnection());
}

bool EntryForm::Form_Load()
{
    const QString module = m_description.moduleName;
    const QString procedure = QStringLiteral("Form_Load");
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);

    GParam = core::clsGlobalParam();
    core::gGlobalParam.CopyTo(GParam);
    if (m_description.formNumber != 0)
        GParam.FormNo = m_description.formNumber;
    resize(m_description.windowSize);
    setWindowTitle(m_description.fixedTitle.isEmpty() ? windowTitleOf(GParam) : m_description.fixedTitle);

    const bool read = platform::errors::trap(module, procedure, [this] { rsEntry = readRows(); });
    app::modMain::ShowWaitMsg(QString());
    if (!read || !rsEntry) {
        // Without the stored row nothing may be shown: a save from empty
        // pages would overwrite it.
        rsEntry.reset();
        core::Utilities::ScreenMouseEnabled(true);
        return false;
    }
    Resize();
    platform::errors::trap(module, QStringLiteral("UseCtl"), [this] { UseCtl(); });
    showStored([&] {
        platform::errors::trap(
            module, procedure, [this] { fillPages(rsEntry->eof() || rsEntry->recordCount() < 1); });
        if (m_description.hooks.afterLoad)
            platform::errors::trap(module, procedure, [this] { m_description.hooks.afterLoad(*this); });
    });
    bDataChanged = false;
    // The screen starts without a correction of its own; the one of a screen
    // it was opened from waits until it closes.
    m_correctionPending = false;
    m_callerCorrection = std::exchange(core::gPYCorrectionMode, false);
    m_loaded = true;
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    return true;
}

void EntryForm::showStored(const std::function<void()>& step)
{
    const bool before = std::exchange(m_showingStored, true);
    try {
        step();
    } catch (...) {
        m_showingStored = before;
        throw;
    }
    m_showingStored = before;
}

void EntryForm::fillPages(bool clear)
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_description.pages[i].boundToRow)
            modCOE::SetValuesFromRs(*rsEntry, m_pages[i]->Controls(), clear);
    }
}

void EntryForm::UseCtl()
{
    ctlTabCombo1->setParentForm(this);
    FieldGridControl* first = nullptr;
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!offered(i))
            continue;
        ctlTabCombo1->AddItem(m_description.pages[i].caption, m_description.pages[i].instanceName);
        if (!first)
            first = m_pages[i];
    }
    for (FieldGridControl* page : m_pages)
        page->setVisible(page == first);
}

void EntryForm::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    Resize();
}

void EntryForm::Resize()
{
    const double scale = platform::ui::screenScale(this);
    const auto twips = [scale](int pixels) { return platform::ui::pixelsToTwips(pixels, scale); };
    const auto pixels = [scale](int twips) { return twipsToPixels(twips, scale); };
    ignoringErrors([&] {
        const int menuHeight = menuBar->sizeHint().height();
        menuBar->setGeometry(0, 0, width(), menuHeight);
        m_client->setGeometry(0, menuHeight, width(), qMax(0, height() - menuHeight));
    });
    const int innerWidth = twips(m_client->width());
    ignoringErrors(
        [&] {
            // The bar keeps its own size: a frame built on this one may widen it.
            picFormheader->move(
                (width() - picFormheader->width()) / 2, m_client->height() - picFormheader->height());
        });
    ignoringErrors([&] { ctlTabCombo1->setGeometry(0, 0, pixels(innerWidth - 20), ctlTabCombo1->height()); });
    if (!m_loaded && !rsEntry)
        return; // the pages are laid out once the working context is in place
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (!offered(i))
            continue;
        FieldGridControl* page = m_pages[i];
        ignoringErrors([&] {
            const int tabHeight = twips(ctlTabCombo1->height());
            const int top = tabHeight + twips(ctlTabCombo1->y());
            const int height = twips(picFormheader->y()) - 20 - tabHeight;
            page->setGeometry(twipsToPixels(QRect(0, top, innerWidth - 20, qMax(0, height)), scale));
        });
        if (m_description.runsSetLEAType)
            ignoringErrors([&] { page->SetLEAType(GParam); });
    }
}

bool EntryForm::event(QEvent* event)
{
    const bool handled = QDialog::event(event);
    if (event->type() == QEvent::WindowActivate && m_loaded) {
        platform::errors::guardSlot(
            m_description.moduleName, QStringLiteral("Form_Activate"), [this] { Form_Activate(); });
    }
    return handled;
}

void EntryForm::Form_Activate()
{
    update();
    if (!m_description.hooks.openingNotice)
        return;
    setEnabled(true);
    QCoreApplication::processEvents();
    // A close the events just handled (a click queued while the screen
    // opened) ended this opening: no notice is owed, and the flag stays as
    // the close left it for the next screen.
    if (!m_loaded || core::gEntryFormActivated)
        return;
    // Set before the notice: closing it activates the window again.
    core::gEntryFormActivated = true;
    m_description.hooks.openingNotice(*this);
}

} // namespace entry
