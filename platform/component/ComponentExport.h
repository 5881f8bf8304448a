#pragma once

#include "platform/component/ComponentAbi.h"

#include <cstring>
#include <memory>

namespace platform::component {

// Creates an Implementation when the program asks for exactly the class and
// interface the library offers; anything else, or a failing constructor,
// answers null (no exception crosses the C boundary).
template <typename Interface, typename Implementation>
void* createExportedObject(const char* offeredClassName, const char* className, const char* interfaceId)
{
    if (className == nullptr || interfaceId == nullptr)
        return nullptr;
    if (std::strcmp(className, offeredClassName) != 0 || std::strcmp(interfaceId, Interface::InterfaceId) != 0)
        return nullptr;
    try {
        std::unique_ptr<Interface> object = std::make_unique<Implementation>();
        return object.release();
    } catch (...) {
        return nullptr;
    }
}

} // namespace platform::component

// Exports the factory of a component library that offers one class, e.g.
//   VENTRASOL_EXPORT_COMPONENT("Ruleforge.clsValidate", platform::component::clsValidate, ruleforge::clsValidate)
// Use it once per library, in one source file.
#define VENTRASOL_EXPORT_COMPONENT(ClassName, Interface, Implementation)                              \
    extern "C" __attribute__((visibility("default"))) int ventrasolComponentAbiVersion()              \
    {                                                                                                 \
        return ::platform::component::ComponentAbiVersion;                                            \
    }                                                                                                 \
    extern "C" __attribute__((visibility("default"))) void* ventrasolCreateObject(                    \
        const char* className, const char* interfaceId)                                               \
    {                                                                                                 \
        return ::platform::component::createExportedObject<Interface, Implementation>(                \
            ClassName, className, interfaceId);                                                       \
    }
