#include "app/modValidationCalculation.h"

#include "core/AppTitle.h"
#include "core/Globals.h"
#include "platform/component/ComponentFactory.h"
#include "platform/component/clsCalculate.h"
#include "platform/component/clsValidate.h"
#include "platform/db/DbError.h"
#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/ui/Prompter.h"

#include <memory>

namespace app::modValidationCalculation {

namespace {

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

} // namespace app::modValidationCalculation
