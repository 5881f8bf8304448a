#pragma once

#include "core/Globals.h"
#include "core/StatusWindow.h"
#include "core/clsMyAdoUtils.h"

#include <QString>

#include <memory>

namespace bench {

// Makes the program work on the installation at `base` as a user of the
// Alder Creek district (61010, county 51) at P-2 of 2017, as the text import
// runs for one: the global context set, status windows passed over, the
// shared connection opened.
inline void workAsDistrictUser(const QString& base)
{
    core::setStatusWindowHandler([](const QString&) {});
    core::clsGlobalParam& g = core::gGlobalParam;
    g.BasePath = base;
    g.LogonUserGroup = 3;
    g.UserGroup = 3;
    g.ReportYear = 2017;
    g.ReportPeriod = 2;
    g.CountyID = 51;
    g.DistrictID = 61010;
    g.LogonCountyID = 51;
    g.LogonDistrictID = 61010;
    core::gAdoUtils = std::make_unique<core::clsMyAdoUtils>();
    core::gAdoUtils->OpenConn();
}

} // namespace bench
