// Linked into every test executable of the program's library: the screen
// catalogue is installed before any test runs, as the program's main does,
// so that every test that opens a screen or makes a report sees the same one.
#include "screens/ScreenCatalogue.h"

namespace {

const bool catalogueInstalled = [] {
    screens::installScreenCatalogue();
    return true;
}();

} // namespace
