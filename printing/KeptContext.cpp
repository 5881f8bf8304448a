#include "printing/KeptContext.h"

#include "app/frmMain.h"
#include "core/Globals.h"

namespace printing {

namespace {

using core::clsGlobalParam;

// The numbers of the LEA and of the program printed.
constexpr qint32 clsGlobalParam::*Numbers[]
    = {&clsGlobalParam::CountyID, &clsGlobalParam::DistrictID, &clsGlobalParam::SchoolId,
        &clsGlobalParam::ReportYear, &clsGlobalParam::LocCountyID, &clsGlobalParam::FormNo};
// The names of the LEA and of the program printed.
constexpr QString clsGlobalParam::*Texts[] = {&clsGlobalParam::CountyName, &clsGlobalParam::DistrictName,
    &clsGlobalParam::SchoolName, &clsGlobalParam::DistrictType, &clsGlobalParam::formname,
    &clsGlobalParam::FormDisplayName, &clsGlobalParam::FormDisplayTitle, &clsGlobalParam::FormGroupName};

} // namespace

KeptContext::KeptContext(app::frmMain& window)
    : m_window(window)
    , m_global(core::gGlobalParam)
    , m_own(window.GParam)
{
}

void KeptContext::putBack() const
{
    clsGlobalParam& context = core::gGlobalParam;
    for (qint32 clsGlobalParam::*field : Numbers)
        context.*field = m_global.*field;
    for (QString clsGlobalParam::*field : Texts)
        context.*field = m_global.*field;
    m_window.GParam = m_own;
}

} // namespace printing
