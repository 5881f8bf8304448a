/*
 * Builds the error for a name a report lacks, with wording chosen by the kind; the number is the
 * same for all three kinds, a missing column included.
 */
#include "platform/report/ReportNameError.h"

namespace platform::report {

namespace {

QString describe(ReportNameError::Kind kind, const QString& name, const QString& owner)
{
    switch (kind) {
    case ReportNameError::Kind::Section:
        // Both values go into one arg call, so a "%2" inside the name is not replaced by the
        // owner.
        return QStringLiteral("Subscript out of range: no section \"%1\" in report \"%2\"").arg(name, owner);
    case ReportNameError::Kind::Control:
        return QStringLiteral("Subscript out of range: no control \"%1\" in section \"%2\"").arg(name, owner);
    case ReportNameError::Kind::Column:
        return QStringLiteral("Data field \"%1\" not found in the data source of \"%2\"").arg(name, owner);
    }
    return {};
}

} // namespace

ReportNameError::ReportNameError(Kind kind, const QString& name, const QString& owner)
    : AppError(Number, describe(kind, name, owner))
    , m_kind(kind)
    , m_name(name)
    , m_owner(owner)
{
}

ReportNameError::~ReportNameError() = default;

} // namespace platform::report
