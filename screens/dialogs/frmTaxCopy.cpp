#include "screens/dialogs/frmTaxCopy.h"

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

const QString Module = QStringLiteral("frmTaxCopy");

void tell(const QString& text, platform::ui::PromptIcon icon = platform::ui::PromptIcon::Information)
{
    prompter().message(QString::fromLatin1(core::kAppTitle), text, icon);
}

} // namespace

frmTaxCopy::frmTaxCopy(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("frmTaxCopy"));
    setModal(true);
    setWindowTitle(QStringLiteral("District List"));
    resize(640, 360);

    Label1 = new QLabel(QStringLiteral("P-1 Tax Data Captured"), this);
    Label2 = new QLabel(QStringLiteral("P-1 Tax Data to Copy to P-2"), this);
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
    cmdAddNew = button("cmdAddNew", "&Copy Tax Data");
    cmdCancel = button("cmdCancel", "&Close");

    // Two lists side by side with the move buttons between them, the two
    // commands below.
    Label1->setGeometry(12, 10, 270, 20);
    lstSchools->setGeometry(12, 32, 270, 270);
    Label2->setGeometry(358, 10, 270, 20);
    lstSelected->setGeometry(358, 32, 270, 270);
    int top = 90;
    for (QPushButton* move : {cmdRightAll, cmdRight, cmdLeft, cmdLeftAll}) {
        move->setGeometry(294, top, 52, 28);
        top += 36;
    }
    cmdAddNew->setGeometry(190, 316, 130, 30);
    cmdCancel->setGeometry(330, 316, 130, 30);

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

frmTaxCopy::~frmTaxCopy() = default;

bool frmTaxCopy::Form_Load()
{
    mover->setChanged(false);
    GParam = core::clsGlobalParam();
    core::gGlobalParam.CopyTo(GParam);
    core::Utilities::ScreenMouseEnabled(true);
    setEnabled(true);
    return platform::errors::trap(Module, QStringLiteral("Form_Load"), [this] { FillLists(); });
}

void frmTaxCopy::FillLists()
{
    lstSchools->clear();
    auto rows = core::gAdoUtils->getNewRecordSet(
        QStringLiteral("SELECT DISTINCT KIV_LEAS.SCHOOL_DISTRICT_ID, KIV_LEAS.SCHOOL_DISTRICT_NAME FROM KIV_LEAS "
                       "INNER JOIN Tax ON KIV_LEAS.SCHOOL_DISTRICT_ID = Tax.RES_SCHOOL_DISTRICT_ID "
                       "WHERE KIV_LEAS.STAT_TYPE = 'OPEN' AND KIV_LEAS.LEA_TYPE IN (2, 3) AND Tax.PERIOD_ID = 1 "
                       "AND Tax.COUNTY_ID = ? AND Tax.FISCAL_YEAR = ? ORDER BY KIV_LEAS.SCHOOL_DISTRICT_NAME"),
        {Value(GParam.CountyID), Value(GParam.ReportYear)});
    for (; !rows->eof(); rows->moveNext()) {
        const qint32 id = rows->value(0).toLong();
        auto* item = new QListWidgetItem(
            QString::number(id) + QStringLiteral("     ") + rows->value(1).toString(), lstSchools);
        item->setData(Qt::UserRole, id);
    }
    lstSelected->clear();
}

bool frmTaxCopy::copy()
{
    std::vector<Value> districts;
    QStringList marks;
    for (int i = 0; i < lstSelected->count(); ++i) {
        districts.emplace_back(lstSelected->item(i)->data(Qt::UserRole).toInt());
        marks << QStringLiteral("?");
    }
    const std::vector<Value> lea{Value(GParam.CountyID), Value(GParam.DistrictID), Value(GParam.ReportYear)};
    const core::clsGlobalParam before = GParam;
    std::optional<platform::db::TransactionGuard> transaction;
    const bool done = platform::errors::trap(Module, QStringLiteral("cmdAddNew_Click"), [&] {
        platform::db::Connection& connection = entry::sharedConnection();
        transaction.emplace(connection);
        std::vector<Value> params = lea;
        params.insert(params.end(), districts.begin(), districts.end());
        auto source = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                           "AND PERIOD_ID = 1 AND SCHOOL_ID = 0 AND RES_SCHOOL_DISTRICT_ID IN (")
                + marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
            params);
        QStringList columns;
        QStringList values;
        for (int c = 0; c < source->fieldCount(); ++c) {
            columns << platform::db::quoteIdentifier(source->fieldDefinition(c).name);
            values << QStringLiteral("?");
        }
        const QString insert = QStringLiteral("INSERT INTO Tax (") + columns.join(QStringLiteral(", "))
            + QStringLiteral(") VALUES (") + values.join(QStringLiteral(", ")) + QStringLiteral(")");
        for (; !source->eof(); source->moveNext()) {
            // A P-2 row of the same residence and tax type is replaced.
            connection.execute(QStringLiteral("DELETE FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? "
                                              "AND FISCAL_YEAR = ? AND PERIOD_ID = 2 AND SCHOOL_ID = 0 "
                                              "AND RES_COUNTY_ID = ? AND RES_SCHOOL_DISTRICT_ID = ? AND TaxType = ?"),
                {lea[0], lea[1], lea[2], source->value(QStringLiteral("RES_COUNTY_ID")),
                    source->value(QStringLiteral("RES_SCHOOL_DISTRICT_ID")), source->value(QStringLiteral("TaxType"))});
            std::vector<Value> row;
            for (int c = 0; c < source->fieldCount(); ++c) {
                const bool period = source->fieldDefinition(c).name.compare(
                                        QLatin1String("PERIOD_ID"), Qt::CaseInsensitive)
                    == 0;
                row.push_back(period ? Value(2) : source->value(c));
            }
            connection.execute(insert, row);
        }

        // Every P-2 row of the LEA gets its certificate key again; the status
        // row counts and numbers them as checked.
        auto target = core::clsDataAccess().GetRecordset(
            QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND SCHOOL_ID = ?"),
            {lea[0], lea[1], lea[2], Value(GParam.ReportPeriod), Value(GParam.SchoolId)}, core::gConnectionString,
            &connection);
        if (target->recordCount() > 0) {
            entry::modCOE::SetCertKeysInRs(QStringLiteral("Tax"), *target, false);
            core::clsDataAccess().SubmitRecordset(*target, core::gConnectionString, &connection);
        }
        GParam.LastModifiedDate = QDateTime::currentDateTime();
        GParam.EditCheckDate = GParam.LastModifiedDate;
        auto numbered = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT * FROM Tax WHERE COUNTY_ID = ? AND SCHOOL_DISTRICT_ID = ? AND FISCAL_YEAR = ? "
                           "AND PERIOD_ID = ? AND SCHOOL_ID = ?")
                + app::modMain::GetSortOrder(GParam, QStringLiteral("TAX")),
            {lea[0], lea[1], lea[2], Value(GParam.ReportPeriod), Value(GParam.SchoolId)});
        if (numbered->recordCount() > 0)
            GParam.CertKey
                = entry::modCOE::GetGroupCertKey(*numbered, app::modMain::GetSortOrder(GParam, QStringLiteral("TAX")));
        GParam.NumRecord = qint16(numbered->recordCount());
        GParam.NumError = 0;
        GParam.NumWarning = 0;
        if (!entry::modCOE::UpdateCOEFormsStatus(GParam, true))
            throw platform::errors::AppError(3001, QStringLiteral("The status row could not be written"));
        transaction->commit();
    });
    transaction.reset();
    if (!done) {
        GParam = before;
        tell(QStringLiteral("The tax data could not be copied. P-2 is as it was."), platform::ui::PromptIcon::Warning);
    }
    return done;
}

void frmTaxCopy::cmdAddNew_Click()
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
    core::gTaxCopyStatus = true;
    platform::errors::trap(Module, QStringLiteral("FillLists"), [this] { FillLists(); });
}

void frmTaxCopy::cmdCancel_Click()
{
    if (lstSelected->count() > 0 && mover->changed()
        && prompter().ask(platform::ui::PromptKind::YesNo, QStringLiteral("Save Data?"),
               QStringLiteral("Do you want to copy the data?"), platform::ui::PromptIcon::Question)
            == platform::ui::Answer::Yes)
        cmdAddNew_Click();
    QDialog::reject();
}

void frmTaxCopy::reject()
{
    platform::errors::guardSlot(Module, QStringLiteral("cmdCancel_Click"), [this] { cmdCancel_Click(); });
}

} // namespace screens::dialogs
