// The certification page of the ADA transfer selection: every text, fixed or
// at its widest filled value, fits its label.
#include "screens/district/ADATRANSFER/rptADATransfer.h"

#include "platform/report/TextMeasure.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace platform::report;
using screens::district::rptADATransferLayout;

// Each label is measured with its entry in the map when it has one, and with its design caption
// otherwise.
TEST(rptADATransferTest, EveryTextFitsItsLabel)
{
    // Keys must match the layout's control names exactly, odd capitals included, because the map
    // lookup is case-sensitive. A key that matches no control raises no failure: the label is then
    // measured by its caption.
    const std::map<QString, QString> widestFilled{
        {"lblCertNumber", "Certificate Number: DDDDDDDD"},
        {"lblFiscalYear", "Fiscal Year: 2017-18"},
        {"lblperiod", "Annual"},
        {"lblCountyID", "53"},
        {"lblDistrictID", "10530"},
        {"lblphone", "(555)-014-0303 * 1234"},
        {"lblfax", "(555)-014-0399"},
        {"lblVersion", "2017-17.00"},
        {"lblSOftwareName", "Allotrix Gatherix - Corrections"},
    };
    for (const SectionLayout& section : rptADATransferLayout().sections) {
        for (const ControlLayout& control : section.controls) {
            if (control.kind != ControlKind::Label)
                continue;
            const auto filled = widestFilled.find(control.name);
            const QString text = filled != widestFilled.end() ? filled->second : control.caption;
            // A label with neither a filled value nor a caption has nothing to measure.
            if (text.isEmpty())
                continue;
            // A label without a font of its own is measured in the layout's default font.
            const ReportFont font = control.font.value_or(rptADATransferLayout().defaultFont);
            const TextLines lines = breakLines(text, font, control.rect.width(), control.wordWrap);
            EXPECT_LE(lines.heightOf(int(lines.lines.size())), control.rect.height())
                << control.name.toStdString() << ": " << lines.lines.join(u'|').toStdString();
        }
    }
}

} // namespace
