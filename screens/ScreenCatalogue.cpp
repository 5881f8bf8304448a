#include "screens/ScreenCatalogue.h"

#include "app/ScreenCatalogue.h"
#include "screens/district/ATT_SD/frmATT_SD.h"
#include "screens/district/ATT_SD/rptATT_SD.h"
#include "screens/district/BRL_SD_CSP_NEW/rptBRL_SD_CSP_NEW.h"

#include <QDialog>

#include <array>

namespace screens {

namespace {

// The window factory of a screen class with a static open(parent).
template <typename Screen>
std::unique_ptr<QDialog> window(QWidget* parent)
{
    return Screen::open(parent);
}

// One line per built screen or report: the form code (the report table's key),
// the screen's window (null while only its report is built) and its report
// (null for a screen without one). A code of the opening table without a
// window here is "currently under process".
constexpr std::array Catalogue{
    app::ScreenCatalogueLine{"ATT_SD", &window<district::frmATT_SD>, &district::createRptATT_SD},
    app::ScreenCatalogueLine{"BRL_SD_CSP_NEW", nullptr, &district::createRptBRL_SD_CSP_NEW},
};

} // namespace

std::span<const app::ScreenCatalogueLine> screenCatalogue()
{
    return Catalogue;
}

void installScreenCatalogue()
{
    app::installScreenCatalogue(Catalogue);
}

} // namespace screens
