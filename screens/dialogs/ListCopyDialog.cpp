#include "screens/dialogs/ListCopyDialog.h"

#include "app/GetSortOrder.h"
#include "core/AppTitle.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "core/clsDataAccess.h"
#include "core/clsMyAdoUtils.h"
#include "entry/CertificateKeys.h"
#include "entry/FormStatus.h"
#include "entry/SharedConnection.h"
#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/ui/EntriesWidth.h"
#include "platform/ui/Prompter.h"
#include "screens/dialogs/TwoListMover.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace screens::dialogs {

using platform::Value;

ListCopyDialog::ListCopyDialog(const Layout& layout, bool& copied, QWidget* parent)
    : QDialog(parent)
    , m_module(layout.name)
    , m_layout(layout)
    , m_copied(copied)
{
    setObjectName(layout.name);
    setModal(true);
    setWindowTitle(layout.title);

    Label1 = new QLabel(layout.available, this);
    Label2 = new QLabel(layout.chosen, this);
    lstSchools = new QListWidget(this);
    lstSchools->setObjectName(QStringLiteral("lstSchools"));
    lstSelected = new QListWidget(this);
    lstSelected->setObjectName(QStringLiteral("lstSelected"));
    mover = new TwoListMover(*lstSchools, *lstSelected, this, layout.doubleClick);

    const auto button = [this](const char* name, const QString& caption) {
        auto* made = new QPushButton(caption, this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    cmdRightAll = button("cmdRightAll", QStringLiteral(">>"));
    cmdRight = button("cmdRight", QStringLiteral(">"));
    cmdLeft = button("cmdLeft", QStringLiteral("<"));
    cmdLeftAll = button("cmdLeftAll", QStringLiteral("<<"));
    cmdAddNew = button("cmdAddNew", layout.copyCaption);
    cmdCancel = button("cmdCancel", QStringLiteral("&Close"));

    placeControls(layout.listWidth);

    const auto on = [this](QPushButton* control, const char* procedure, auto run) {
        connect(control, &QPushButton::clicked, this, [this, procedure, run] {
            platform::errors::guardSlot(m_module, QString::fromLatin1(procedure), run);
        });
    };
    on(cmdRight, "cmdRight_Click", [this] { mover->moveSelected(*lstSchools, *lstSelected); });
    on(cmdRightAll, "cmdRightAll_Click", [this] { mover->moveAll(*lstSchools, *lstSelected); });
    on(cmdLeft, "cmdLeft_Click", [this] { mover->moveSelected(*lstSelected, *lstSchools); });
    on(cmdLeftAll, "cmdLeftAll_Click", [this] { mover->moveAll(*lstSelected, *lstSchools); });
    on(cmdAddNew, "cmdAddNew_Click", [this] { cmdAddNew_Click(); });
    on(cmdCancel, "cmdCancel_Click", [this] { cmdCancel_Click(); });
}

ListCopyDialog::~ListCopyDialog() = default;

void ListCopyDialog::placeControls(int listWidth)
{
    const int moverLeft = Margin + listWidth + Margin;
    const int chosenLeft = moverLeft + MoverWidth + Margin;
    resize(chosenLeft + listWidth + Margin, 360);
    Label1->setGeometry(Margin, 10, listWidth, 20);
    lstSchools->setGeometry(Margin, 32, listWidth, 270);
    Label2->setGeometry(chosenLeft, 10, listWidth, 20);
    lstSelected->setGeometry(chosenLeft, 32, listWidth, 270);
    int top = 90;
    for (QPushButton* move : {cmdRightAll, cmdRight, cmdLeft, cmdLeftAll}) {
        move->setGeometry(moverLeft, top, MoverWidth, 28);
        top += 36;
    }
    cmdAddNew->setGeometry(m_layout.copyLeft, 316, m_layout.copyWidth, 30);
    cmdCancel->setGeometry(m_layout.copyLeft + m_layout.copyWidth + 10, 316, 130, 30);
}

bool ListCopyDialog::fillAndFit(const QString& procedure)
{
    const bool filled = platform::errors::trap(m_module, procedure, [this] { FillLists(); });
    // Both lists as wide as the longest entry either can hold (items move
    // between them), up to what the screen leaves beside the move buttons;
    // an entry still too wide shows whole as its tool tip.
    const int widest = std::max(platform::ui::entriesWidth(*lstSchools), platform::ui::entriesWidth(*lstSelected));
    const int screenRoom = (platform::ui::availableScreenWidth(this) - 4 * Margin - MoverWidth) / 2;
    const int listWidth = std::clamp(widest, m_layout.listWidth, std::max(m_layout.listWidth, screenRoom));
    placeControls(listWidth);
    for (QListWidget* list : {lstSchools, lstSelected})
        platform::ui::tipEntriesWiderThan(*list, listWidth);
    return filled;
}

bool ListCopyDialog::Form_Load()
{
    mover->setChanged(false);
    GParam = core::clsGlobalParam();
    core::gGlobalParam.CopyTo(GParam);
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    return fillAndFit(QStringLiteral("Form_Load"));
}

void ListCopyDialog::cmdAddNew_Click()
{
    if (lstSelected->count() == 0) {
        tell(QStringLiteral("No Records to Copy"));
        return;
    }
    core::Utilities::ScreenMouseEnabled(false);
    setEnabled(false);
    const bool done = copy();
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    if (!done)
        return;
    tell(QStringLiteral("Copy operation completed"));
    mover->setChanged(false);
    m_copied = true;
    fillAndFit(QStringLiteral("FillLists"));
}

void ListCopyDialog::reject()
{
    platform::errors::guardSlot(m_module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
}

bool ListCopyDialog::copyInOneTransaction(
    const QString& failure, const std::function<CurrentRows(platform::db::Connection&)>& writeRows)
{
    const core::clsGlobalParam before = GParam;
    // The copied rows, their keys and the status row: one transaction, run
    // again from its start on Retry where the database ended it.
    platform::db::Connection& connection = entry::sharedConnection();
    const bool done = platform::errors::trapTransaction(m_module, QStringLiteral("cmdAddNew_Click"), connection, [&] {
        GParam = before;
        const CurrentRows current = writeRows(connection);

        // Every current row of the LEA gets its certificate key again; the
        // status row counts and numbers them, with no errors.
        auto target = core::clsDataAccess().GetRecordset(
            current.select, current.key, core::gConnectionString, &connection);
        if (target->recordCount() > 0) {
            entry::modCOE::SetCertKeysInRs(current.table, *target, false);
            core::clsDataAccess().SubmitRecordset(*target, core::gConnectionString, &connection);
        }
        const QString order = app::modMain::GetSortOrder(GParam, current.sortTable);
        auto numbered = core::gAdoUtils->getNewRecordSet(current.select + order, current.key);
        if (numbered->recordCount() > 0)
            GParam.CertKey = entry::modCOE::GetGroupCertKey(*numbered, order);
        GParam.LastModifiedDate = QDateTime::currentDateTime();
        if (current.asChecked)
            GParam.EditCheckDate = GParam.LastModifiedDate;
        GParam.NumRecord = qint16(numbered->recordCount());
        GParam.NumError = 0;
        GParam.NumWarning = 0;
        if (!entry::modCOE::UpdateCOEFormsStatus(GParam, current.asChecked))
            throw platform::errors::AppError(3001, QStringLiteral("The status row could not be written"));
        return true;
    });
    if (!done) {
        GParam = before;
        warn(failure);
    }
    return done;
}

QString ListCopyDialog::insertStatement(const QString& table, const platform::db::Recordset& source)
{
    QStringList columns;
    QStringList marks;
    for (int c = 0; c < source.fieldCount(); ++c) {
        columns << platform::db::quoteIdentifier(source.fieldDefinition(c).name);
        marks << QStringLiteral("?");
    }
    return QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
        + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")");
}

std::vector<Value> ListCopyDialog::rowInPeriod(const platform::db::Recordset& source, qint32 period)
{
    std::vector<Value> row;
    for (int c = 0; c < source.fieldCount(); ++c) {
        const bool isPeriod
            = source.fieldDefinition(c).name.compare(QLatin1String("PERIOD_ID"), Qt::CaseInsensitive) == 0;
        row.push_back(isPeriod ? Value(period) : source.value(c));
    }
    return row;
}

void ListCopyDialog::tell(const QString& text)
{
    platform::ui::prompter().message(
        QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Information);
}

void ListCopyDialog::warn(const QString& text)
{
    platform::ui::prompter().message(QString::fromLatin1(core::kAppTitle), text, platform::ui::PromptIcon::Warning);
}

} // namespace screens::dialogs
