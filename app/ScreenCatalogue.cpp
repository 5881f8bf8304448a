/*
 * Keeps a view of the installed catalogue, not a copy, and answers lookups by scanning it for the
 * first match.
 */
#include "app/ScreenCatalogue.h"

namespace app {

namespace {

std::span<const ScreenCatalogueLine>& installedLines()
{
    static std::span<const ScreenCatalogueLine> lines;
    return lines;
}

} // namespace

void installScreenCatalogue(std::span<const ScreenCatalogueLine> lines)
{
    installedLines() = lines;
}

const ScreenCatalogueLine* screenCatalogueLine(const QString& formCode)
{
    // Only the argument is upper-cased, so catalogue codes must be upper case.
    const QString upper = formCode.toUpper();
    for (const ScreenCatalogueLine& line : installedLines()) {
        if (upper == QLatin1String(line.formCode))
            return &line;
    }
    return nullptr;
}

} // namespace app
