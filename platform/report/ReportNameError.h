#pragma once

#include "platform/errors/AppError.h"

#include <QString>

namespace platform::report {

// A section, control or column that a report does not have. Code that writes
// a label the layout lacks fails with this error, as the print steps expect;
// it carries the number and description the central error handler shows.
class ReportNameError : public errors::AppError {
public:
    enum class Kind { Section, Control, Column };

    // Number 9: "Subscript out of range", as a collection answers a missing key.
    static constexpr int Number = 9;

    ReportNameError(Kind kind, const QString& name, const QString& owner);
    ~ReportNameError() override;

    Kind kind() const { return m_kind; }
    const QString& name() const { return m_name; }
    const QString& owner() const { return m_owner; } // the report or section searched

private:
    Kind m_kind;
    QString m_name;
    QString m_owner;
};

} // namespace platform::report
