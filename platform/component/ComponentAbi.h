#pragma once

// The binary contract between the program and a component library
// lib<Name>.so. A library exports two C functions:
//
//   int   ventrasolComponentAbiVersion();
//   void* ventrasolCreateObject(const char* className, const char* interfaceId);
//
// The factory returns a new object of the class, as a pointer to the interface
// whose id was asked for, or null when the library offers no such class or
// interface. The caller owns the object and deletes it through the interface's
// virtual destructor (program and library share the platform library and the
// C++ runtime). Raise ComponentAbiVersion whenever an interface changes.
namespace platform::component {

inline constexpr int ComponentAbiVersion = 1;
inline constexpr char AbiVersionSymbol[] = "ventrasolComponentAbiVersion";
inline constexpr char CreateObjectSymbol[] = "ventrasolCreateObject";

using AbiVersionFunction = int (*)();
using CreateObjectFunction = void* (*)(const char* className, const char* interfaceId);

} // namespace platform::component
