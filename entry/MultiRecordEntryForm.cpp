#include "entry/MultiRecordEntryForm.h"

#include "app/GetSortOrder.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/ctlTabCombo.h"
#include "entry/BusyScreen.h"
#include "entry/CertificateKeys.h"
#include "entry/FieldGridControl.h"
#include "entry/FormStatus.h"
#include "platform/db/Recordset.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <utility>

namespace entry {

namespace {

using platform::ui::twipsToPixels;

const QString AddNewPrompt = QStringLiteral("Click Add New to add a new record");

// The bar, in twips: the counter, four small move buttons and the command
// buttons of one size, in a row in the screen's order.
constexpr int CounterWidth = 1200;
constexpr int MoveWidth = 420;
constexpr int ButtonWidth = 1152;
constexpr int ButtonHeight = 312;
constexpr int Gap = 48;
constexpr int BarMargin = 60;

void tell(const QString& text)
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), text);
}

} // namespace

MultiRecordEntryForm::MultiRecordEntryForm(MultiRecordEntryFormDescription description, QWidget* parent)
    : EntryForm(description.form, parent)
    , m_multi(std::move(description))
{
    buildRecordControls();
}

MultiRecordEntryForm::~MultiRecordEntryForm() = default;

void MultiRecordEntryForm::buildRecordControls()
{
    const double scale = platform::ui::screenScale(this);
    Text2 = new QLineEdit(picControl);
    Text2->setObjectName(QStringLiteral("Text2"));
    Text2->setReadOnly(true);
    Text2->setFocusPolicy(Qt::NoFocus);
    Text2->setAlignment(Qt::AlignCenter);

    struct Button {
        QPushButton** member;
        const char* name;
        const char* caption; // of a button without a picture
        const char* toolTip;
        QStyle::StandardPixmap picture;
        void (MultiRecordEntryForm::*run)();
    };
    const Button buttons[] = {
        {&cmdMoveFirst, "cmdMoveFirst", "<<", "Move First", QStyle::SP_MediaSkipBackward,
            &MultiRecordEntryForm::cmdMoveFirst_Click},
        {&cmdMovePrevious, "cmdMovePrevious", "<", "Move Previous", QStyle::SP_MediaSeekBackward,
            &MultiRecordEntryForm::cmdMovePrevious_Click},
        {&cmdMoveNext, "cmdMoveNext", ">", "Move Next", QStyle::SP_MediaSeekForward,
            &MultiRecordEntryForm::cmdMoveNext_Click},
        {&cmdMoveLast, "cmdMoveLast", ">>", "Move Last", QStyle::SP_MediaSkipForward,
            &MultiRecordEntryForm::cmdMoveLast_Click},
        {&cmdAddNew, "cmdAddNew", "Add New", "Add New Record", QStyle::SP_CustomBase,
            &MultiRecordEntryForm::cmdAddNew_Click},
    };
    for (const Button& described : buttons) {
        auto* button = new QPushButton(picControl);
        button->setObjectName(QString::fromLatin1(described.name));
        button->setToolTip(QString::fromLatin1(described.toolTip));
        button->setAutoDefault(false);
        if (described.picture == QStyle::SP_CustomBase || m_multi.moveCaptions)
            button->setText(QString::fromLatin1(described.caption));
        else
            button->setIcon(style()->standardIcon(described.picture));
        *described.member = button;
        const auto run = described.run;
        const QString procedure = QString::fromLatin1(described.name) + QStringLiteral("_Click");
        connect(button, &QPushButton::clicked, this, [this, run, procedure] {
            platform::errors::guardSlot(description().moduleName, procedure, [this, run] { (this->*run)(); });
        });
    }
    cmdDelete->setText(QStringLiteral("Delete"));
    cmdDelete->setToolTip(QStringLiteral("Delete Current Record"));

    // The row, in the screen's order; the focus goes along its buttons in
    // the same order, from the section switcher to the page.
    const auto control = [this](RecordBarControl kind) -> std::pair<QWidget*, int> {
        switch (kind) {
        case RecordBarControl::Counter:
            return {Text2, CounterWidth};
        case RecordBarControl::MoveFirst:
            return {cmdMoveFirst, MoveWidth};
        case RecordBarControl::MovePrevious:
            return {cmdMovePrevious, MoveWidth};
        case RecordBarControl::MoveNext:
            return {cmdMoveNext, MoveWidth};
        case RecordBarControl::MoveLast:
            return {cmdMoveLast, MoveWidth};
        case RecordBarControl::AddNew:
            return {cmdAddNew, ButtonWidth};
        case RecordBarControl::Delete:
            return {cmdDelete, ButtonWidth};
        case RecordBarControl::CheckSave:
            // A screen without Check/Save keeps no room for it.
            return {cmdEditCheck, description().hasCommands ? ButtonWidth : 0};
        case RecordBarControl::Save:
            return {cmdRecalculate, ButtonWidth};
        case RecordBarControl::Cancel:
            return {cmdCancel, ButtonWidth};
        case RecordBarControl::Close:
            return {cmdClose, ButtonWidth};
        }
        return {nullptr, 0};
    };
    int left = 0;
    std::vector<QWidget*> tabbed;
    std::size_t tabFromPage = 0; // the position in tabbed the page's end goes to
    for (const RecordBarControl kind : m_multi.recordBar) {
        const auto [widget, width] = control(kind);
        if (!widget || width == 0)
            continue;
        widget->setGeometry(twipsToPixels(QRect(left, 0, width, ButtonHeight), scale));
        left += width + Gap;
        if (widget == Text2)
            continue;
        if (m_multi.tabFromPageTo == kind)
            tabFromPage = tabbed.size();
        tabbed.push_back(widget);
    }
    std::rotate(tabbed.begin(), tabbed.begin() + std::ptrdiff_t(tabFromPage), tabbed.end());
    QWidget* previous = m_multi.tabFromPageTo ? recordPage()->lastTabStop() : ctlTabCombo1;
    for (QWidget* widget : tabbed) {
        setTabOrder(previous, widget);
        previous = widget;
    }
    if (!m_multi.tabFromPageTo) {
        setTabOrder(previous, recordPage());
    } else {
        // The page's boxes are the window's own, in its one section: the
        // switcher is no stop either, so Shift+Tab from the first box goes
        // back to the bar as Tab from the bar comes to it.
        for (QWidget* stop : ctlTabCombo1->findChildren<QWidget*>())
            stop->setFocusPolicy(Qt::NoFocus);
    }
    // The bar is as wide as its row, so it stays centred.
    const int width = std::max(0, left - Gap);
    picControl->setGeometry(twipsToPixels(QRect(BarMargin, BarMargin, width, ButtonHeight), scale));
    picFormheader->resize(
        twipsToPixels(QRect(0, 0, width + 2 * BarMargin, ButtonHeight + 2 * BarMargin), scale).size());

    // An edit on any page holds the record on screen until it is saved or cancelled.
    for (FieldGridControl* page : pages()) {
        connect(page, &FieldGridControl::PropChanged, this, [this, page] {
            platform::errors::guardSlot(description().moduleName,
                page->objectName() + QStringLiteral("_PropChanged"), [this] {
                    EnableNavigation(false);
                    cmdAddNew->setEnabled(false);
                    cmdDelete->setEnabled(false);
                });
        });
    }
}

QStringList MultiRecordEntryForm::sliceKeyColumns() const
{
    QStringList columns = EntryForm::sliceKeyColumns();
    for (const QString& column : m_multi.recordKey) {
        if (!columns.contains(column, Qt::CaseInsensitive))
            columns << column;
    }
    return columns;
}

void MultiRecordEntryForm::setPagesEnabled(bool enabled)
{
    for (FieldGridControl* page : pages())
        page->setEnabled(enabled);
}

bool MultiRecordEntryForm::hasRecords() const
{
    return rsEntry && !rsEntry->eof() && !rsEntry->bof() && rsEntry->recordCount() >= 1;
}

RecordKey MultiRecordEntryForm::currentKey() const
{
    RecordKey key;
    if (!hasRecords())
        return key;
    for (const QString& column : m_multi.recordKey)
        key.push_back(rsEntry->value(column));
    return key;
}

RecordKey MultiRecordEntryForm::shownKey() const
{
    return bNewRecord ? m_chosen : currentKey();
}

bool MultiRecordEntryForm::Form_Load()
{
    // The frame's opening copies the global working context: it reads the
    // listed LEA's rows, and the global context gets its own LEA back.
    std::optional<std::pair<qint32, qint32>> globalLea;
    if (m_multi.listedDistrict) {
        const MultiRecordEntryFormDescription::ListedLea listed = m_multi.listedDistrict();
        bool known = false;
        const qint32 district = listed.district.toInt(&known);
        if (known) {
            globalLea.emplace(core::gGlobalParam.DistrictID, core::gGlobalParam.SchoolId);
            core::gGlobalParam.DistrictID = district;
            core::gGlobalParam.SchoolId = listed.school.trimmed().toInt();
        }
    }
    const bool loaded = EntryForm::Form_Load();
    if (globalLea) {
        core::gGlobalParam.DistrictID = globalLea->first;
        core::gGlobalParam.SchoolId = globalLea->second;
    }
    if (!loaded)
        return false;
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    platform::errors::trap(description().moduleName, QStringLiteral("Form_Load"), [this] {
        if (hasRecords()) {
            showCurrent();
            strEntryMode.clear();
        } else {
            showEmpty();
            strEntryMode = QStringLiteral("AddNew");
        }
    });
    bDataChanged = false;
    ShowRecordPosition();
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    return true;
}

bool MultiRecordEntryForm::reloadRecords()
{
    bNewRecord = false;
    m_chosen.clear();
    strEntryMode.clear();
    const bool read = platform::errors::trap(
        description().moduleName, QStringLiteral("Form_Load"), [this] { rsEntry = readRows(); });
    bDataChanged = false;
    if (!read || !rsEntry) {
        rsEntry = platform::db::Recordset::createInMemory({});
        showEmpty();
        ShowRecordPosition();
        return false;
    }
    platform::errors::trap(description().moduleName, QStringLiteral("Form_Load"), [this] {
        if (hasRecords()) {
            rsEntry->moveFirst();
            showCurrent();
            ShowRecordPosition();
            applyRecord(currentKey(), rsEntry.get());
        } else {
            showEmpty();
            ShowRecordPosition();
            QCoreApplication::processEvents();
            tell(AddNewPrompt);
        }
    });
    // Loading the record into the page is no edit.
    bDataChanged = false;
    return true;
}

void MultiRecordEntryForm::showCurrent()
{
    FieldGridControl* page = recordPage();
    m_multi.showRecordKey(*page, currentKey());
    setPagesEnabled(true);
    ctlTabCombo1->cboCTL_Enable();
    fillPages(false);
    if (m_multi.recordShown)
        m_multi.recordShown(*this);
}

void MultiRecordEntryForm::showEmpty()
{
    FieldGridControl* page = recordPage();
    m_multi.showRecordKey(*page, RecordKey());
    fillPages(true);
    setPagesEnabled(false);
    ctlTabCombo1->cboCTL_Disable();
    if (m_multi.recordShown)
        m_multi.recordShown(*this);
}

void MultiRecordEntryForm::EnableNavigation(bool enabled)
{
    for (QPushButton* move : {cmdMoveFirst, cmdMovePrevious, cmdMoveNext, cmdMoveLast})
        move->setEnabled(enabled);
}

void MultiRecordEntryForm::setSaveCommandsEnabled(bool enabled)
{
    for (QPushButton* command : {cmdDelete, cmdCancel, cmdRecalculate})
        command->setEnabled(enabled);
    mnuFile_Save->setEnabled(enabled && description().hasCommands);
    setEditCheckEnabled(enabled);
}

void MultiRecordEntryForm::ShowRecordPosition()
{
    if (!hasRecords()) {
        Text2->setText(QStringLiteral(" 0 of 0 "));
        EnableNavigation(false);
        cmdAddNew->setEnabled(true);
        setSaveCommandsEnabled(false);
        return;
    }
    const int count = rsEntry->recordCount();
    const int position = rsEntry->absolutePosition();
    Text2->setText(QString::number(position) + QStringLiteral(" of ") + QString::number(count));
    if (count == 1 && position == 1) {
        EnableNavigation(false);
    } else if (count > 1 && (position == 1 || position == count)) {
        const bool atFirst = position == 1;
        cmdMoveFirst->setEnabled(!atFirst);
        cmdMovePrevious->setEnabled(!atFirst);
        cmdMoveNext->setEnabled(atFirst);
        cmdMoveLast->setEnabled(atFirst);
    } else if (count > 1 && position > 1) {
        EnableNavigation(true);
    }
    cmdAddNew->setEnabled(true);
    setSaveCommandsEnabled(true);
}

void MultiRecordEntryForm::applyRecord(const RecordKey& key, const platform::db::Recordset* record)
{
    if (key.empty())
        return;
    m_multi.recordToContext(GParam, key, record);
    if (m_multi.gradeSpan)
        m_multi.gradeSpan(GParam, key);
    for (FieldGridControl* page : pages())
        page->SetLEAType(GParam);
}

void MultiRecordEntryForm::Form_Activate()
{
    EntryForm::Form_Activate();
    setEnabled(true);
    QCoreApplication::processEvents();
    if (strEntryMode == QLatin1String("AddNew")) {
        // Once per opening: closing the prompt activates the window again.
        if (!m_promptShown) {
            m_promptShown = true;
            tell(AddNewPrompt);
            QCoreApplication::processEvents();
        }
        cmdAddNew->setFocus();
        return;
    }
    // The record on the page: a pending new one (the dialog that chose it
    // has just closed) or the current one. An unreadable record ends quietly.
    // Where a click into a box activated the window, that box keeps the
    // focus, though showing the record shut and opened boxes meanwhile.
    const QPointer<QWidget> focused = focusWidget();
    try {
        if (bNewRecord)
            applyRecord(m_chosen, nullptr);
        else
            applyRecord(currentKey(), rsEntry.get());
    } catch (...) {
    }
    if (focused && focused != focusWidget() && focused->isEnabled() && focused->isVisible())
        focused->setFocus(Qt::OtherFocusReason);
}

void MultiRecordEntryForm::cmdAddNew_Click()
{
    platform::errors::trap(description().moduleName, QStringLiteral("cmdAddNew_Click"), [this] {
        strEntryMode.clear();
        bNewRecord = false;
        m_chosen.clear();
        const std::optional<RecordKey> chosen = m_multi.chooseNewRecord(*this);
        if (!chosen || chosen->empty()) {
            if (!hasRecords())
                tell(AddNewPrompt);
            return;
        }
        bNewRecord = true;
        m_chosen = *chosen;
        FieldGridControl* page = recordPage();
        m_multi.showRecordKey(*page, m_chosen);
        setPagesEnabled(true);
        ctlTabCombo1->cboCTL_Enable();
        fillPages(true);
        const int next = (hasRecords() ? rsEntry->recordCount() : 0) + 1;
        Text2->setText(QString::number(next) + QStringLiteral(" of ") + QString::number(next));
        EnableNavigation(false);
        cmdAddNew->setEnabled(false);
        cmdDelete->setEnabled(false);
        for (QPushButton* command : {cmdCancel, cmdRecalculate})
            command->setEnabled(true);
        mnuFile_Save->setEnabled(description().hasCommands);
        setEditCheckEnabled(true);
        // The new record starts on the record's page.
        for (std::size_t i = 1; i < pages().size() && !page->isVisible(); ++i)
            ctlTabCombo1->NextControl();
        applyRecord(m_chosen, nullptr);
        if (m_multi.newRecordShown)
            m_multi.newRecordShown(*this);
        // The user goes on in the page's first open box.
        page->setFocus(Qt::OtherFocusReason);
        // Closing asks to save the new record.
        bDataChanged = true;
    });
}

void MultiRecordEntryForm::move(void (platform::db::Recordset::*step)())
{
    if (!hasRecords())
        return;
    const int from = rsEntry->absolutePosition();
    try {
        (rsEntry.get()->*step)();
        showCurrent();
        ShowRecordPosition();
        applyRecord(currentKey(), rsEntry.get());
    } catch (...) {
        // A move that fails leaves the screen on the record it showed: the
        // page shows it again as stored and the counter and buttons agree,
        // before the failure is reported.
        if (from >= 1)
            rsEntry->setAbsolutePosition(from);
        try {
            showCurrent();
        } catch (...) {
        }
        ShowRecordPosition();
        bDataChanged = false;
        throw;
    }
    bDataChanged = false;
}

void MultiRecordEntryForm::cmdMoveFirst_Click() { move(&platform::db::Recordset::moveFirst); }
void MultiRecordEntryForm::cmdMovePrevious_Click() { move(&platform::db::Recordset::movePrevious); }
void MultiRecordEntryForm::cmdMoveNext_Click() { move(&platform::db::Recordset::moveNext); }
void MultiRecordEntryForm::cmdMoveLast_Click() { move(&platform::db::Recordset::moveLast); }

void MultiRecordEntryForm::cmdRecalculate_Click()
{
    // Without a record on the page there is nothing to store.
    if (!bNewRecord && !hasRecords())
        return;
    EntryForm::cmdRecalculate_Click();
    if (!bDataChanged) // a failed save keeps the edits and the buttons of editing
        ShowRecordPosition();
}

void MultiRecordEntryForm::cmdEditCheck_Click()
{
    if (!bNewRecord && !hasRecords())
        return;
    EntryForm::cmdEditCheck_Click();
    if (!bDataChanged)
        ShowRecordPosition();
}

void MultiRecordEntryForm::bSaveRecord()
{
    if (!bNewRecord && m_multi.storedRecordSaving && hasRecords())
        m_multi.storedRecordSaving(*rsEntry);
    addPendingRecord();
    copyPagesIntoRow();
}

void MultiRecordEntryForm::addPendingRecord()
{
    if (bNewRecord) {
        rsEntry->addNew();
        for (const auto& [column, value] : createKey())
            rsEntry->setValue(column, value);
        for (qsizetype i = 0; i < m_multi.recordKey.size() && i < qsizetype(m_chosen.size()); ++i)
            rsEntry->setValue(m_multi.recordKey[i], m_chosen[std::size_t(i)]);
        if (m_multi.recordNames) {
            for (const auto& [column, value] : m_multi.recordNames(GParam, m_chosen))
                rsEntry->setValue(column, value);
        }
    }
}

void MultiRecordEntryForm::recordSaved()
{
    bNewRecord = false;
    m_chosen.clear();
}

void MultiRecordEntryForm::cmdCancel_Click()
{
    BusyScreen busy(*this);
    platform::errors::trap(description().moduleName, QStringLiteral("cmdCancel_Click"), [this] {
        // A pending new record is dropped: no later save stores it.
        const bool dropped = bNewRecord;
        bNewRecord = false;
        m_chosen.clear();
        if (!hasRecords()) {
            showEmpty();
            bDataChanged = false;
            tell(AddNewPrompt);
            return;
        }
        showCurrent();
        if (dropped)
            applyRecord(currentKey(), rsEntry.get());
    });
    bDataChanged = false;
    ShowRecordPosition();
}

bool MultiRecordEntryForm::afterRowDeleted(const QString& procedure)
{
    // rsEntry holds the records left, read anew, on the first one. The last
    // record of the screen's own group takes the status row and the note
    // with it; records that are one table of a larger group leave both to
    // the group.
    if (!hasRecords() && !m_multi.multiTableGroup)
        return EntryForm::afterRowDeleted(procedure);
    const auto& hooks = description().hooks;
    const bool written = platform::errors::trap(description().moduleName, procedure, [&] {
        // The records left keep the status row: their group certificate
        // number, count and date.
        if (hooks.groupCertKey) {
            GParam.CertKey = hooks.groupCertKey(*this);
        } else {
            GParam.CertKey
                = modCOE::GetGroupCertKey(*rsEntry, app::modMain::GetSortOrder(GParam, description().formCode));
            GParam.NumRecord = qint16(rsEntry->recordCount());
        }
        if (hasRecords())
            rsEntry->moveFirst();
        GParam.LastModifiedDate = QDateTime::currentDateTime();
    });
    if (!written)
        return false;
    if (!ownsStatusRow()) {
        // Another screen's status row: left as it is.
    } else if (!description().hasEditCheck) {
        GParam.EditCheckDate = GParam.LastModifiedDate;
        if (!modCOE::UpdateSetCOEFormsStatusForNonEditCheckMultiForms(GParam))
            return false;
    } else if (!modCOE::UpdateSetCOEFormsStatus(GParam, false)) {
        return false;
    }
    return !hooks.afterDelete
        || platform::errors::trap(description().moduleName, procedure, [this] { description().hooks.afterDelete(*this); });
}

void MultiRecordEntryForm::showAfterDelete()
{
    platform::errors::trap(description().moduleName, QStringLiteral("cmdDelete_Click"), [this] {
        if (!hasRecords()) {
            showEmpty();
            ShowRecordPosition();
            tell(AddNewPrompt);
            return;
        }
        rsEntry->moveFirst();
        showCurrent();
        ShowRecordPosition();
        applyRecord(currentKey(), rsEntry.get());
    });
}

QString MultiRecordEntryForm::reportKey() const
{
    return m_multi.printKey.isEmpty() ? description().formCode : m_multi.printKey;
}

void MultiRecordEntryForm::closeEvent(QCloseEvent* event)
{
    EntryForm::closeEvent(event);
    if (!event->isAccepted())
        return;
    bNewRecord = false;
    m_chosen.clear();
    if (m_multi.forgetChoice)
        m_multi.forgetChoice();
}

} // namespace entry
