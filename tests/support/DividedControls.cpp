/*
 * Finds things a laid-out report split over pages although they would have fitted on one. Both
 * searches walk the items of each page, skip page headers and footers, and collect the page
 * numbers on which the same thing was printed; whatever has two or more pages is described in one
 * line of text. An empty list means nothing was divided. One search looks at single controls, the
 * other at sections and stretches that are marked to be kept together.
 */
#include "tests/support/DividedControls.h"

#include "platform/report/PageModel.h"
#include "platform/report/Report.h"

#include <map>
#include <set>
#include <tuple>

namespace tests {

namespace {

// The room a page leaves between the page header and footer as the layout makes them.
int pageRoomOf(const platform::report::Report& report, const platform::report::PageModel& model)
{
    using namespace platform::report;
    // Hidden headers and footers take no room. With a paper height of 12240, margins of 720 each
    // and a frame of 2502, 8298 remain.
    int frame = 0; // the page header's and footer's height
    for (const ReportSection& section : report.sections()) {
        if (section.visible() && (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter))
            frame += section.height();
    }
    return model.paperSize.height() - report.margins().top - report.margins().bottom - frame;
}

} // namespace

QStringList dividedControls(const platform::report::Report& report, const platform::report::PageModel& model)
{
    using namespace platform::report;
    const int pageRoom = pageRoomOf(report, model);

    struct Pieces {
        const PageItem* first = nullptr;
        std::set<int> pages;
        int height = 0;
    };
    // The band is part of the key, so the same control printed for two records counts as two
    // things, not as one divided thing.
    std::map<std::tuple<int, QString, int>, Pieces> printed;
    for (int p = 0; p < model.pageCount(); ++p) {
        for (const PageItem& item : model.pages[size_t(p)].items) {
            const ReportSection& section = report.section(item.section);
            if (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter)
                continue;
            Pieces& pieces = printed[{item.band, item.section.toLower(), item.controlIndex}];
            if (!pieces.first)
                pieces.first = &item;
            // Pages are numbered from 1 for the message; as a set, several pieces on one page
            // count once.
            pieces.pages.insert(p + 1);
            pieces.height += item.rect.height();
        }
    }
    QStringList divided;
    for (const auto& [key, pieces] : printed) {
        // With a room of 8298, pieces of 5000 and 4000 had to be divided and are passed over,
        // while 3000 and 2000 are reported.
        if (pieces.pages.size() < 2 || pieces.height > pageRoom)
            continue;
        const PageItem& item = *pieces.first;
        // A control that holds a list of records may run over pages.
        if (report.section(item.section).control(item.controlIndex).layout().recordList)
            continue;
        QStringList pages;
        for (int page : pieces.pages)
            pages << QString::number(page);
        // One arg call fills all four places, so a "%1" within the printed text is not replaced.
        divided << QStringLiteral("%1.%2 (%3) on pages %4")
                       .arg(item.section, item.control, item.text.left(60), pages.join(u','));
    }
    return divided;
}

QStringList dividedKeptStretches(const platform::report::Report& report, const platform::report::PageModel& model)
{
    using namespace platform::report;
    const int pageRoom = pageRoomOf(report, model);
    // Per printed band and kept stretch of its section (-1: the whole band), the pages it prints on.
    std::map<std::tuple<int, QString, int>, std::set<int>> printed;
    for (int p = 0; p < model.pageCount(); ++p) {
        for (const PageItem& item : model.pages[size_t(p)].items) {
            const ReportSection& section = report.section(item.section);
            if (section.kind() == SectionKind::PageHeader || section.kind() == SectionKind::PageFooter)
                continue;
            if (section.keepTogether() && section.height() <= pageRoom)
                printed[{item.band, section.name(), -1}].insert(p + 1);
            // The spans are compared with the control's place in the section's layout, not with
            // its place on the page.
            const QRect placed = section.control(item.controlIndex).layout().rect;
            const std::vector<KeepTogetherSpan>& spans = section.keepTogetherSpans();
            for (size_t s = 0; s < spans.size(); ++s) {
                if (spans[s].bottom - spans[s].top > pageRoom)
                    continue;
                // Only controls wholly inside count: for a span from 100 to 400, a control at 150
                // with height 200 does, with height 300 it does not.
                if (placed.top() >= spans[s].top && placed.top() + placed.height() <= spans[s].bottom)
                    printed[{item.band, section.name(), int(s)}].insert(p + 1);
            }
        }
    }
    QStringList divided;
    for (const auto& [key, pages] : printed) {
        if (pages.size() < 2)
            continue;
        const auto& [band, section, span] = key;
        QStringList numbers;
        for (int page : pages)
            numbers << QString::number(page);
        divided << QStringLiteral("%1 band %2%3 on pages %4")
                       .arg(section)
                       .arg(band)
                       .arg(span < 0 ? QString() : QStringLiteral(", kept stretch %1").arg(span + 1))
                       .arg(numbers.join(u','));
    }
    return divided;
}

} // namespace tests
