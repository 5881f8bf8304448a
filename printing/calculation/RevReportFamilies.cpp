#include "printing/calculation/RevReportFamilies.h"

namespace printing::calculation {

namespace {

// The forms catalogue numbers of the calculation reports lie above those of
// the entry screens, in one range per family.
constexpr RevReportFamily Families[] = {
    {1, 601, 629, "County Revenue Limits", "County Revenue Limits - Reports Printing.. Date & Time:  "},
    {2, 631, 659, "District Revenue Limits", "District Revenue Limits - Reports Printing.. Date & Time:  "},
    {3, 661, 669, "AB 602", "AB 602 - Reports Printing.. Date & Time:  "},
    {5, 671, 679, "Infant Entitlement", "Infant Entitlement - Reports Printing.. Date & Time:  "},
    {21, 681, 709, "Charter Revenue Limits", "Charter Revenue Limits - Reports Printing.. Date & Time:  "},
    {22, 711, 729, "ROC/P", ""},
    {41, 731, 749, "Revenue Limit Reports", ""},
    {501, 751, 759, "Out of Home Care", "Out of Home Care - Reports  Printing.. Date & Time:  "},
    {502, 761, 769, "Mental Health Estimate", "Mental Health Estimate - Reports  Printing.. Date & Time:  "},
};

} // namespace

const RevReportFamily* revReportFamily(qint16 value)
{
    for (const RevReportFamily& family : Families) {
        if (family.value == value)
            return &family;
    }
    return nullptr;
}

} // namespace printing::calculation
