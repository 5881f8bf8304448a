/*
 * Keeps one high-resolution QPrinter in a function-local static, shared by reference.
 */
#include "core/ProgramPrinter.h"

#include <QPrinter>

namespace core {

QPrinter& programPrinter()
{
    static QPrinter printer(QPrinter::HighResolution);
    return printer;
}

} // namespace core
