#pragma once

#include <QString>
#include <memory>

namespace platform::component {

// The folder the component libraries are loaded from: by default
// "<application dir>/components". Tests point it at a folder of their own.
QString componentFolder();
void setComponentFolder(const QString& folder);

// Creates an object of a class such as "Ruleforge.clsValidate" and returns it
// as a pointer to the interface whose id is given, or null when the class is
// not present. The part before the dot names the library lib<Name>.so, which
// is loaded only from the component folder. Names are case-sensitive, as the
// file names of the libraries are. Every refusal is logged.
void* createRawObject(const QString& className, const char* interfaceId);

// Creates an object of a class through interface I (clsValidate, clsCalculate);
// null means "not present".
template <typename I>
std::unique_ptr<I> createObject(const QString& className)
{
    return std::unique_ptr<I>(static_cast<I*>(createRawObject(className, I::InterfaceId)));
}

} // namespace platform::component
