// The one exported entry of the Ruleforge library: its class factory.
#include "validation/clsValidate.h"

#include "platform/component/ComponentExport.h"

VENTRASOL_EXPORT_COMPONENT("Ruleforge.clsValidate", platform::component::clsValidate, ruleforge::clsValidate)
