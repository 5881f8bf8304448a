/*
 * Holds the program's one set of exchange runs, copied in at install; before that each is null.
 */
#include "app/mainwindow/ExchangeScreens.h"

namespace app {

namespace {

ExchangeScreens& installed()
{
    static ExchangeScreens screens;
    return screens;
}

} // namespace

void installExchangeScreens(const ExchangeScreens& screens)
{
    installed() = screens;
}

const ExchangeScreens& exchangeScreens()
{
    return installed();
}

} // namespace app
