#pragma once

namespace core {

// The application title: it titles message boxes and names the single-instance mark.
inline constexpr const char* kAppTitle = "TQ Gatherix";

} // namespace core
