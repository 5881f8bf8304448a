// The one exported entry point of the Sumforge library: its class factory.
#include "calculation/clsCalculate.h"
#include "platform/component/ComponentExport.h"

VENTRASOL_EXPORT_COMPONENT("Sumforge.clsCalculate", platform::component::clsCalculate, sumforge::clsCalculate)
