#include "platform/component/clsValidate.h"

namespace platform::component {

// Defined here so that the interface's vtable and type information live once,
// in the platform library that the program and every component share.
clsValidate::~clsValidate() = default;

} // namespace platform::component
