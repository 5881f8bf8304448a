#include "platform/errors/AppError.h"

namespace platform::errors {

AppError::AppError(int number, const QString& description)
    : std::runtime_error(description.toStdString())
    , m_number(number)
    , m_description(description)
{
}

// Out of line, so the type information lives in the platform library and an
// AppError thrown inside a component is caught as one by the program.
AppError::~AppError() = default;

} // namespace platform::errors
