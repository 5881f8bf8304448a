#pragma once

namespace core {

// The application title: it titles message boxes and names the single-instance mark.
inline constexpr const char* kAppTitle = "TQ Gatherix";

// The product's full title, as the about box and the printed reports show it.
inline constexpr const char* kProductTitle = "Allotrix Gatherix";

} // namespace core
