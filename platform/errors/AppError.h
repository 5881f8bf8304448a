#pragma once

#include <QString>
#include <stdexcept>

namespace platform::errors {

// A run-time error with the number and description the error handler shows.
class AppError : public std::runtime_error {
public:
    AppError(int number, const QString& description);
    ~AppError() override;

    int number() const { return m_number; }
    QString description() const { return m_description; }

private:
    int m_number;
    QString m_description;
};

} // namespace platform::errors
