#include "screens/dialogs/frmSelpaCopy.h"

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
#include "platform/db/TransactionGuard.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"
#include "platform/value/Format.h"
#include "screens/dialogs/TwoListMover.h"

#include <QDateTime>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <optional>

namespace screens::dialogs {

namespace {

using platform::Value;
using platform::ui::prompter;

const QString Module = QStringLiteral("frmSelpaCopy");
constexpr int DistrictRole = Qt::UserRole;
constexpr int SchoolRole = Qt::UserRole + 1;

void tell(const QString& text, platform::ui::PromptIcon icon = platform::ui::PromptIcon::Information)
{
    prompter().message(QString::fromLatin1(core::kAppTitle), text, icon);
}

} // namespace

frmSelpaCopy::frmSelpaCopy(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelpaCopy"));
    setModal(true);
    setWindowTitle(QStringLiteral("Copy Tax Allocation Percentages"));
    resize(760, 360);

    Label1 = new QLabel(QStringLiteral("Tax Allocation Data Captured from Prior Period"), this);
    Label2 = new QLabel(QStringLiteral("Tax Allocation Data to Copy to Current Period"), this);
    lstSchools = new QListWidget(this);
    lstSchools->setObjectName(QStringLiteral("lstSchools"));
    lstSelected = new QListWidget(this);
    lstSelected->setObjectName(QStringLiteral("lstSelected"));
    mover = new TwoListMover(*lstSchools, *lstSelected, this);

    const auto button = [this](const char* name, const char* caption) {
        auto* made = new QPushButton(QString::fromLatin1(caption), this);
        made->setObjectName(QString::fromLatin1(name));
        made->setAutoDefault(false);
        return made;
    };
    cmdRightAll = button("cmdRightAll", ">>");
    cmdRight = button("cmdRight", ">");
    cmdLeft = button("cmdLeft", "<");
    cmdLeftAll = button("cmdLeftAll", "<<");
    cmdAddNew = button("cmdAddNew", "&Copy Tax Allocation Data");
    cmdCancel = button("cmdCancel", "&Close");

    // Two lists side by side with the move buttons between them, the two
    // commands below.
    Label1->setGeometry(12, 10, 330, 20);
    lstSchools->setGeometry(12, 32, 330, 270);
    Label2->setGeometry(418, 10, 330, 20);
    lstSelected->setGeometry(418, 32, 330, 270);
    int top = 90;
    for (QPushButton* move : {cmdRightAll, cmdRight, cmdLeft, cmdLeftAll}) {
        move->setGeometry(354, top, 52, 28);
        top += 36;
    }
    cmdAddNew->setGeometry(200, 316, 200, 30);
    cmdCancel->setGeometry(410, 316, 130, 30);

    const auto on = [this](QPushButton* control, const char* procedure, auto run) {
        connect(control, &QPushButton::clicked, this, [procedure, run] {
            platform::errors::guardSlot(Module, QString::fromLatin1(procedure), run);
        });
    };
    on(cmdRight, "cmdRight_Click", [this] { mover->moveSelected(*lstSchools, *lstSelected); });
    on(cmdRightAll, "cmdRightAll_Click", [this] { mover->moveAll(*lstSchools, *lstSelected); });
    on(cmdLeft, "cmdLeft_Click", [this] { mover->moveSelected(*lstSelected, *lstSchools); });
    on(cmdLeftAll, "cmdLeftAll_Click", [this] { mover->moveAll(*lstSelected, *lstSchools); });
    on(cmdAddNew, "cmdAddNew_Click", [this] { cmdAddNew_Click(); });
    on(cmdCancel, "cmdCancel_Click", [this] { cmdCancel_Click(); });
}

frmSelpaCopy::~frmSelpaCopy() = default;

bool frmSelpaCopy::Form_Load()
{
    mover->setChanged(false);
    GParam = core::clsGlobalParam();
    core::gGlobalParam.CopyTo(GParam);
    core::Utilities::ScreenMouseEnabled(true);
    const bool filled = platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] { FillLists(); });
    // Nothing to choose: only Close is left.
    if (lstSchools->count() == 0 && lstSelected->count() == 0) {
        for (QPushButton* command : {cmdRightAll, cmdRight, cmdLeft, cmdLeftAll, cmdAddNew})
            command->setEnabled(false);
    }
    return filled;
}

void frmSelpaCopy::FillLists()
{
    lstSchools->clear();
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT SpEdTaxAlloc.TaxPer, KIV_LEAS.SCHOOL_ID, KIV_LEAS.SCHOOL_DISTRICT_ID, "
                       "KIV_LEAS.SCHOOL_DISTRICT_NAME FROM KIV_LEAS INNER JOIN SpEdTaxAlloc ON "
                       "KIV_LEAS.SCHOOL_DISTRICT_ID = SpEdTaxAlloc.RES_SCHOOL_DISTRICT_ID AND KIV_LEAS.SCHOOL_ID = "
                       "SpEdTaxAlloc.SCHOOL_ID AND KIV_LEAS.FISCAL_YEAR = SpEdTaxAlloc.FISCAL_YEAR "
                       "WHERE KIV_LEAS.STAT_TYPE = 'OPEN' AND KIV_LEAS.LEA_TYPE = 5 AND SpEdTaxAlloc.PERIOD_ID = ? "
                       "AND SpEdTaxAlloc.COUNTY_ID = ? AND SpEdTaxAlloc.FISCAL_YEAR = ? "
                       "ORDER BY KIV_LEAS.SCHOOL_DISTRICT_NAME"),
        {Value(GParam.ReportPeriod - 1), Value(GParam.CountyID), Value(GParam.ReportYear)});
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 district = rows->value(2).toLong();
        auto* item = new QListWidgetItem(QString::number(district) + u' ' + rows->value(3).toString()
                + QStringLiteral("     ") + platform::format(rows->value(0), QStringLiteral("##0.000000000"))
                + u'%',
            lstSchools);
        item->setData(DistrictRole, district);
        item->setData(SchoolRole, rows->value(1).toLong());
    }
    lstSelected->clear();
}

bool frmSelpaCopy::copy()
{
    std::vector<std::pair<qint32, qint32>> units;
    for (int i = 0; i < lstSelected->count(); ++i)
        units.emplace_back(
            lstSelected->item(i)->data(DistrictRole).toInt(), lstSelected->item(i)->data(SchoolRole).toInt());
    const std::vector<Value> lea{Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)};
    const qint32 period = GParam.ReportPeriod;
    const core::clsGlobalParam before = GParam;
    std::optional<platform::db::TransactionGuard> transaction;
    const bool done = platform::errors::trap(Module, QStringLiteral("cmdAddNew_Click"), [&] {
        platform::db::Connection& connection = entry::sharedConnection();
        transaction.emplace(connection);
        for (const auto& [district, school] : units) {
            auto source = core::gAdoUtils->getNewRecordSet(
                QStringLiteral("SELECT * FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                               "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? "
                               "AND SCHOOL_ID = ?"),
                {lea[0], lea[1], lea[2], Value(period - 1), Value(district), Value(school)});
            if (source->eof())
                continue;
            // The unit's current row is replaced.
            connection.execute(QStringLiteral("DELETE FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                              "AND FISCAL_YEAR = ? AND PERIOD_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? "
                                              "AND SCHOOL_ID = ?"),
                {lea[0], lea[1], lea[2], Value(period), Value(district), Value(school)});
            QStringList columns;
            QStringList marks;
            std::vector<Value> row;
            for (int c = 0; c < source->fieldCount(); ++c) {
                const QString name = source->fieldDefinition(c).name;
                columns << platform::db::quoteIdentifier(name);
                marks << QStringLiteral("?");
                row.push_back(name.compare(QLatin1String("PERIOD_ID"), Qt::CaseInsensitive) == 0 ? Value(period)
                                                                                                  : source->value(c));
            }
            connection.execute(QStringLiteral("INSERT INTO SpEdTaxAlloc (") + columns.join(QStringLiteral(", "))
                    + QStringLiteral(") VALUES (") + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                row);
        }

        // Every current row of the LEA gets its certificate key again; the
        // status row counts and numbers them, with no errors.
        const QString current = QStringLiteral("SELECT * FROM SpEdTaxAlloc WHERE COUNTY_ID = ? AND "
                                               "SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? AND PERIOD_ID = ?");
        const std::vector<Value> currentKey{lea[0], lea[1], lea[2], Value(period)};
        auto target
            = core::clsDataAccess().GetRecordset(current, currentKey, core::gConnectionString, &connection);
        if (target->recordCount() > 0) {
            entry::modCOE::SetCertKeysInRs(QStringLiteral("SpEdTaxAlloc"), *target, false);
            core::clsDataAccess().SubmitRecordset(*target, core::gConnectionString, &connection);
        }
        const QString order = app::modMain::GetSortOrder(GParam, QStringLiteral("SPEDTAXALLOC"));
        auto numbered = core::gAdoUtils->getNewRecordSet(current + order, currentKey);
        if (numbered->recordCount() > 0)
            GParam.CertKey = entry::modCOE::GetGroupCertKey(*numbered, order);
        GParam.LastModifiedDate = QDateTime::currentDateTime();
        GParam.NumRecord = qint16(numbered->recordCount());
        GParam.NumError = 0;
        GParam.NumWarning = 0;
        if (!entry::modCOE::UpdateCOEFormsStatus(GParam, false))
            throw platform::errors::AppError(3001, QStringLiteral("The status row could not be written"));
        transaction->commit();
    });
    transaction.reset();
    if (!done) {
        GParam = before;
        tell(QStringLiteral("The tax allocation data could not be copied. The current period is as it was."),
            platform::ui::PromptIcon::Warning);
    }
    return done;
}

void frmSelpaCopy::cmdAddNew_Click()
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
    core::gSpEdTaxAllocCopyStatus = true;
    platform::errors::trap(Module, QStringLiteral("FillLists"), [this] { FillLists(); });
}

void frmSelpaCopy::cmdCancel_Click()
{
    // A changed choice is offered for copying, whatever the lists hold.
    if (mover->changed()
        && prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to save the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes) {
        cmdAddNew_Click();
        mover->setChanged(false);
    }
    QDialog::reject();
}

void frmSelpaCopy::reject()
{
    platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
}

} // namespace screens::dialogs
