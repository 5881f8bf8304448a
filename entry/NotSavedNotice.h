#pragma once

namespace entry {

// Tells the user that a save failed and the screen keeps what was typed:
// every screen says it in the same words.
void tellNotSaved();

} // namespace entry
