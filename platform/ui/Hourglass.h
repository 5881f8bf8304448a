#pragma once

namespace platform::ui {

// The application-wide mouse pointer. False shows the hourglass (wait
// cursor) over every window of the program, True the normal pointer again.
// It is a state, not a count: two calls with False need one call with True.
void setScreenMouseEnabled(bool enabled);
bool screenMouseEnabled();

// Shows the hourglass for its lifetime and then puts back the pointer that
// was showing before it (so nested guards and a setScreenMouseEnabled(true)
// inside the guard behave as expected). Use from the UI thread only.
class Hourglass {
public:
    Hourglass();
    ~Hourglass();
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    bool m_wasEnabled;
};

} // namespace platform::ui
