#include "tests/support/DividedControls.h"

#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <map>
#include <set>
#include <tuple>

namespace tests {

QStringList dividedControls(const platform::report::Report& report, const platform::report::PageModel& model)
{
    using namespace platform::report;
    int frame = 0; // the page header's and footer's height
    for (const ReportSection& section : report.sections()) {
        if (section.visible() && (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter))
            frame += section.height();
    }
    const int pageRoom = model.paperSize.height() - report.margins().top - report.margins().bottom - frame;

    struct Pieces {
        const PageItem* first = nullptr;
        std::set<int> pages;
        int height = 0;
    };
    std::map<std::tuple<int, QString, int>, Pieces> printed;
    for (int p = 0; p < model.pageCount(); ++p) {
        for (const PageItem& item : model.pages[size_t(p)].items) {
            const ReportSection& section = report.section(item.section);
            if (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter)
                continue;
            Pieces& pieces = printed[{item.band, item.section.toLower(), item.controlIndex}];
            if (!pieces.first)
                pieces.first = &item;
            pieces.pages.insert(p + 1);
            pieces.height += item.rect.height();
        }
    }
    QStringList divided;
    for (const auto& [key, pieces] : printed) {
        if (pieces.pages.size() < 2 || pieces.height > pageRoom)
            continue;
        const PageItem& item = *pieces.first;
        if (report.section(item.section).control(item.controlIndex).layout().recordList)
            continue;
        QStringList pages;
        for (int page : pieces.pages)
            pages << QString::number(page);
        divided << QStringLiteral("%1.%2 (%3) on pages %4")
                       .arg(item.section, item.control, item.text.left(60), pages.join(u','));
    }
    return divided;
}

} // namespace tests
