#include "app/modValidationCalculation.h"

#include "app/ErrorLogCommand.h"
#include "app/reports/rptErrorLog.h"
#include "core/AppTitle.h"
#include "core/FormPdfName.h"
#include "core/Globals.h"
#include "core/Utilities.h"
#include "platform/component/ComponentFactory.h"
#include "platform/component/clsCalculate.h"
#include "platform/component/clsValidate.h"
#include "platform/db/Connection.h"
#include "platform/db/ConnectionString.h"
#include "platform/db/DbError.h"
#include "platform/db/LentConnection.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/TransactionTrap.h"
#include "platform/errors/Trap.h"
#include "platform/report/PrinterService.h"
#include "platform/report/Report.h"
#include "platform/ui/Prompter.h"

#include <QDateTime>

#include <algorithm>
#include <limits>
#include <memory>
#include <optional>
#include <tuple>
#include <utility>

namespace app::modValidationCalculation {

namespace {

const QString Module = QStringLiteral("modValidationCalculation");

QString& validateClassName()
{
    static QString name;
    return name;
}

QString& calculateClassName()
{
    static QString name;
    return name;
}

// One kind of component: the rows of its type, its class suffix and what the
// message says when no row names it.
struct ComponentKind {
    const char* typeName;
    const char* suffix;
    const char* missingLine;
};

constexpr ComponentKind kValidate{"Validate", ".clsValidate", "No Validation Component defined in database"};
constexpr ComponentKind kCalculate{"Calculate", ".clsCalculate", "No Calculation Component defined in database"};

template <typename Interface>
bool canCreate(const QString& className)
{
    return platform::component::createObject<Interface>(className) != nullptr;
}

// Keeps the class name of the kind's first row in `className` and adds the
// kind's line to `message` when no row names it or its class cannot be created.
template <typename Interface>
void checkKind(platform::db::Recordset& rows, const ComponentKind& kind, QString& className, QString& message)
{
    rows.setFilter(QStringLiteral("ComponentTypeName='%1'").arg(QLatin1String(kind.typeName)));
    if (rows.eof()) {
        message += QLatin1String(kind.missingLine) + QLatin1Char('\r');
        return;
    }
    const QString storedName = rows.value(QStringLiteral("ComponentName")).toString();
    className = storedName.trimmed() + QLatin1String(kind.suffix);
    if (!canCreate<Interface>(className))
        message += storedName + QStringLiteral(" not present") + QLatin1Char('\r');
}

int errorNumberOf(const std::exception& error)
{
    if (const auto* appError = dynamic_cast<const platform::errors::AppError*>(&error))
        return appError->number();
    if (const auto* dbError = dynamic_cast<const platform::db::DbError*>(&error))
        return dbError->code();
    return platform::errors::UnexpectedErrorNumber;
}

ErrorReportViewer& installedViewer()
{
    static ErrorReportViewer viewer;
    return viewer;
}

void warn(const QString& text)
{
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), text, platform::ui::PromptIcon::Warning);
}

// A check that could not be completed (its results could not be written)
// is no check: the user is told so.
void tellNotCompleted()
{
    warn(QStringLiteral("The edit check could not be completed. The data has not been checked."));
}

// The order of the error report: by record, district of residence, line and column.
const QString ReportOrder = QStringLiteral("Where_Clause, Res_County_ID, Res_School_District_ID,Line_Name2,Column_No ");

// The order in which failures are written to Error_Log; a failure whose key
// equals the one before it is not written again.
const QString LogOrder = QStringLiteral("FiscalYear, PeriodID, CountyID, SchoolDistrictID, School_ID, Table_Name, "
                                        "FieldName, Where_Clause, Res_County_ID, Res_School_District_ID");

// What makes a failure a row of its own in Error_Log: the record (with its
// district of residence), the table and the field.
using FailureKey = std::tuple<qint64, qint64, qint64, qint64, qint64, QString, QString, QString, qint64, qint64>;

qint64 numberOf(const platform::Value& value)
{
    return value.isNull() ? 0 : qint64(value.toDouble());
}

QString textOf(const platform::Value& value)
{
    return value.isNull() ? QString() : value.toString();
}

FailureKey keyOf(const platform::db::Recordset& failure)
{
    const auto number = [&failure](const char* field) { return numberOf(failure.value(QLatin1String(field))); };
    const auto text = [&failure](const char* field) { return textOf(failure.value(QLatin1String(field))); };
    return {number("FiscalYear"), number("PeriodID"), number("CountyID"), number("SchoolDistrictID"),
        number("School_ID"), text("Table_Name"), text("FieldName"), text("Where_Clause"), number("Res_County_ID"),
        number("Res_School_District_ID")};
}

// Sets the 18 parameter values from the current failure row.
void fillErrorLogRow(ErrorLogCommand& command, const platform::db::Recordset& failure)
{
    const auto value = [&failure](const char* field) { return failure.value(QLatin1String(field)); };
    const auto integer = [&value](const char* field) {
        const platform::Value v = value(field);
        return v.isNull() ? v : platform::Value(v.toLong());
    };
    const auto text = [&value](const char* field) { return platform::Value(textOf(value(field))); };
    auto& p = command.Parameters();
    p[0].value = integer("FiscalYear");
    p[1].value = integer("PeriodID");
    p[2].value = integer("CountyID");
    p[3].value = integer("SchoolDistrictID");
    p[4].value = integer("School_ID");
    p[5].value = text("Table_Name");
    p[6].value = text("FieldName");
    p[7].value = text("Where_Clause");
    p[8].value = text("Error_Check");
    p[9].value = value("Form_No");
    p[10].value = platform::Value(0);
    p[11].value = platform::Value(0);
    p[12].value = text("Line_Name");
    p[13].value = text("Error_Msg");
    p[14].value = text("Error_Type");
    p[15].value = text("Where_Clause_Description");
    p[16].value = value("Res_County_ID");
    p[17].value = value("Res_School_District_ID");
}

// Puts the program printer's orientation back when the error report's window has closed.
class OrientationRestore {
public:
    OrientationRestore()
        : m_printers(platform::report::Report::anyPrinterInstalled())
        , m_orientation(m_printers ? platform::report::printerService().orientation() : 0)
    {
        if (m_printers)
            platform::report::printerService().setOrientation(1);
    }
    ~OrientationRestore()
    {
        if (m_printers)
            core::Utilities::SetPrinterOrientation(qint16(m_orientation));
    }
    OrientationRestore(const OrientationRestore&) = delete;
    OrientationRestore& operator=(const OrientationRestore&) = delete;

private:
    bool m_printers;
    int m_orientation;
};

void showErrorReport(platform::db::Recordset& failures, const core::clsGlobalParam& GParam)
{
    rptErrorLog report;
    const OrientationRestore orientation;
    report.GParam = &GParam;
    failures.setSort(ReportOrder);
    report.report().setDataSource(failures);
    report.Init();
    // Saved as PDF, it goes beside the screen's printed pages, named apart from them.
    report.report().setPdfProposal(GParam.ExportPath(), core::formPdfFileName(GParam, QStringLiteral("_EditCheck")));
    core::Utilities::ScreenMouseEnabled(true);
    if (installedViewer())
        installedViewer()(report.report());
    else
        report.report().show();
}

qint16 asCount(int count)
{
    return qint16(std::min(count, int(std::numeric_limits<qint16>::max())));
}

// Runs a step whose failure is passed over: the rest of the check goes on.
template <typename Step>
bool silently(Step step) noexcept
{
    try {
        step();
        return true;
    } catch (...) {
        return false;
    }
}

} // namespace

bool ComponentStatus(qint32 FiscalYear, qint32 PeriodID)
{
    validateClassName().clear();
    calculateClassName().clear();
    QString message;
    try {
        if (!core::gAdoUtils)
            throw platform::errors::AppError(91, QStringLiteral("Object variable not set"));
        std::unique_ptr<platform::db::Recordset> rows = core::gAdoUtils->getNewRecordSet(
            QStringLiteral("SELECT ComponentType.ComponentTypeName, ComponentConfiguration.ComponentName "
                           "FROM ComponentType INNER JOIN ComponentConfiguration "
                           "ON ComponentType.ComponentTypeID = ComponentConfiguration.ComponentTypeID "
                           "WHERE ComponentConfiguration.Fiscal_Year = ? AND ComponentConfiguration.Period_ID = ? "
                           "ORDER BY ComponentConfiguration.rowid"),
            {FiscalYear, PeriodID});
        checkKind<platform::component::clsValidate>(*rows, kValidate, validateClassName(), message);
        checkKind<platform::component::clsCalculate>(*rows, kCalculate, calculateClassName(), message);
    } catch (const std::exception& error) {
        message += QStringLiteral("Unknown Error in ComponentStatus - ") + QString::number(errorNumberOf(error));
    }
    if (message.trimmed().isEmpty())
        return true;
    platform::ui::prompter().message(QLatin1String(core::kAppTitle), message, platform::ui::PromptIcon::Warning);
    return false;
}

QString ValidateClassName()
{
    return validateClassName();
}

QString CalculateClassName()
{
    return calculateClassName();
}

bool CalculateForm(const QString& TableName, platform::db::Recordset& CurrentValues, platform::KeyedCollection* Params)
{
    std::unique_ptr<platform::component::clsCalculate> calculator;
    silently([&calculator] {
        calculator = platform::component::createObject<platform::component::clsCalculate>(calculateClassName());
    });
    if (!calculator) {
        warn(QStringLiteral("Cannot create calculation object"));
        return false;
    }
    bool result = false;
    silently([&] {
        if (!core::gAdoUtils)
            throw platform::errors::AppError(91, QStringLiteral("Object variable not set"));
        calculator->setConnectionString(core::gAdoUtils->ConnectionString);
        QString table = TableName;
        result = calculator->Calculate(table, CurrentValues, Params);
    });
    return result;
}

EditCheckOutcome RunEditCheck(const QString& TableName, platform::db::Recordset& CurrentValues,
    core::clsGlobalParam& GParam, bool bSilent, platform::KeyedCollection* Params)
{
    const QString Procedure = QStringLiteral("Validate");
    core::Utilities::ScreenMouseEnabled(false);

    // The program's connection, when it is open on the checked database and
    // outside any transaction, is lent to the check and writes Error_Log:
    // each connection opened instead reads the whole schema again. Inside a
    // transaction the check never writes through it (what it writes would go
    // with the transaction): Error_Log then gets a connection of its own,
    // closed when the check ends, and the component opens its own as well.
    std::optional<platform::db::LentConnection> lent;
    platform::db::Connection ownLogConnection;
    platform::db::Connection* logConnectionOrNull = nullptr;
    const bool connected = platform::errors::trap(Module, Procedure, [&] {
        if (!core::gAdoUtils)
            throw platform::errors::AppError(91, QStringLiteral("Object variable not set"));
        const QString& connectionString = core::gAdoUtils->ConnectionString;
        if (!lent)
            lent.emplace(core::gAdoUtils->Conn());
        logConnectionOrNull = platform::db::lentConnectionFor(platform::db::dataSourceOf(connectionString));
        if (!logConnectionOrNull) {
            logConnectionOrNull = &ownLogConnection;
            if (!ownLogConnection.isOpen())
                platform::db::openConnectionString(ownLogConnection, connectionString);
        }
    });
    if (!connected) {
        tellNotCompleted();
        return EditCheckOutcome::NotCompleted;
    }
    platform::db::Connection& logConnection = *logConnectionOrNull;

    std::unique_ptr<platform::component::clsValidate> validator;
    silently([&validator] {
        validator = platform::component::createObject<platform::component::clsValidate>(validateClassName());
    });
    // A check that did not run leaves no failures of an earlier one behind.
    const auto emptyErrorLog = [&] {
        platform::errors::trap(
            Module, Procedure, [&] { logConnection.execute(QStringLiteral("DELETE FROM Error_LOG ")); });
    };
    if (!validator) {
        emptyErrorLog();
        warn(QStringLiteral("Cannot create validation object"));
        return EditCheckOutcome::NotCompleted;
    }
    // A component that fails is a check that did not run: it never reads as passed.
    std::shared_ptr<platform::db::Recordset> failures;
    const bool checked = platform::errors::trap(Module, Procedure, [&] {
        validator->setConnectionString(core::gAdoUtils->ConnectionString);
        QString table = TableName;
        failures = validator->Validate(table, CurrentValues, Params);
    });
    validator.reset();
    if (!checked) {
        emptyErrorLog();
        return EditCheckOutcome::NotCompleted;
    }

    // Error_Log is emptied and filled with this check's failures (one row
    // per record and field, the first in key order) in one transaction: a
    // check whose results could not be written has not run, and the log
    // stays as it was. Each failure is counted by its own Error_Type.
    const bool anyFailure = failures && failures->recordCount() > 0;
    int errorCount = 0;
    int warningCount = 0;
    const bool logged = platform::errors::trapTransaction(Module, Procedure, logConnection, [&] {
        errorCount = 0;
        warningCount = 0;
        logConnection.execute(QStringLiteral("DELETE FROM Error_LOG "));
        if (!anyFailure)
            return true;
        ErrorLogCommand command = CreateErrorLogCommand(logConnection);
        failures->setSort(LogOrder);
        std::optional<FailureKey> previous;
        for (failures->moveFirst(); !failures->eof(); failures->moveNext()) {
            const FailureKey key = keyOf(*failures);
            if (previous != key) {
                previous = key;
                fillErrorLogRow(command, *failures);
                command.Execute();
            }
            const QString type = failures->value(QStringLiteral("Error_Type")).toString();
            if (type == QLatin1String("W"))
                ++warningCount;
            else if (type == QLatin1String("E"))
                ++errorCount;
        }
        return true;
    });
    if (!logged) {
        tellNotCompleted();
        return EditCheckOutcome::NotCompleted;
    }

    if (!bSilent) {
        if (!anyFailure) {
            core::Utilities::ScreenMouseEnabled(true);
            platform::ui::prompter().message(QLatin1String(core::kAppTitle),
                QStringLiteral("The data has passed the edit check process"), platform::ui::PromptIcon::Information);
        } else {
            platform::errors::trap(Module, Procedure, [&] { showErrorReport(*failures, GParam); });
        }
    }

    QDateTime now = QDateTime::currentDateTime();
    now.setTime(QTime(now.time().hour(), now.time().minute(), now.time().second()));
    GParam.LastModifiedDate = now;
    GParam.EditCheckDate = now;
    GParam.NumError = asCount(errorCount);
    GParam.NumWarning = asCount(warningCount);
    core::gGlobalParam.NumError = GParam.NumError;
    core::gGlobalParam.NumWarning = GParam.NumWarning;
    core::gGlobalParam.EditCheckDate = GParam.EditCheckDate;
    return errorCount == 0 ? EditCheckOutcome::NoErrors : EditCheckOutcome::ErrorsFound;
}

bool Validate(const QString& TableName, platform::db::Recordset& CurrentValues, core::clsGlobalParam& GParam,
    bool bSilent, platform::KeyedCollection* Params)
{
    return RunEditCheck(TableName, CurrentValues, GParam, bSilent, Params) == EditCheckOutcome::NoErrors;
}

ErrorReportViewer setErrorReportViewer(ErrorReportViewer viewer)
{
    return std::exchange(installedViewer(), std::move(viewer));
}

} // namespace app::modValidationCalculation
