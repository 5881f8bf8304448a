/*
 * Turns report sections and data rows into pages in two passes. The sections are first sorted by
 * role and the rows grouped; Layouter then walks the group tree in print order, has BandBuilder
 * make a band for each visible section instance, and hands it to PageFlow, which keeps the height
 * used on the current page and divides or moves bands that do not fit. Page header and footer
 * bands are built before the walk, since their heights fix the room for the body. Once the walk is
 * over the page count is known, and paginate fills the placeholders.
 */
#include "platform/report/Paginator.h"

#include "platform/errors/AppError.h"
#include "platform/report/Band.h"
#include "platform/report/BandBuilder.h"
#include "platform/report/GroupTree.h"
#include "platform/report/Placeholders.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportNameError.h"
#include "platform/report/ReportSection.h"

#include <algorithm>

namespace platform::report {

namespace {

// Number 380: "Invalid property value", as the runtime answers a layout it cannot print.
constexpr int LayoutErrorNumber = 380;

// Borrows pointers into the caller's section list, which must outlive it; a null slot means the
// report has no such section.
struct SectionPlan {
    const ReportSection* reportHeader = nullptr;
    const ReportSection* pageHeader = nullptr;
    const ReportSection* detail = nullptr;
    const ReportSection* pageFooter = nullptr;
    const ReportSection* reportFooter = nullptr;
    std::vector<const ReportSection*> groupHeaders; // outermost first
    std::vector<const ReportSection*> groupFooters; // outermost first
};

SectionPlan planOf(const std::vector<ReportSection>& sections, const QString& reportName)
{
    SectionPlan plan;
    auto first = [](const ReportSection*& slot, const ReportSection& section) {
        if (!slot)
            slot = &section;
    };
    for (const ReportSection& section : sections) {
        switch (section.kind()) {
        case SectionKind::ReportHeader:
            first(plan.reportHeader, section);
            break;
        case SectionKind::PageHeader:
            first(plan.pageHeader, section);
            break;
        case SectionKind::GroupHeader:
            plan.groupHeaders.push_back(&section);
            break;
        case SectionKind::Detail:
            first(plan.detail, section);
            break;
        case SectionKind::GroupFooter:
            // Group footers come innermost first, so each goes to the front: headers A, B and
            // footers B, A both end as A, B, and one index serves both.
            plan.groupFooters.insert(plan.groupFooters.begin(), &section);
            break;
        case SectionKind::PageFooter:
            first(plan.pageFooter, section);
            break;
        case SectionKind::ReportFooter:
            first(plan.reportFooter, section);
            break;
        }
    }
    if (plan.groupHeaders.size() != plan.groupFooters.size())
        throw errors::AppError(LayoutErrorNumber,
                               QStringLiteral("Report \"%1\": group headers and group footers do not pair").arg(reportName));
    return plan;
}

bool breaksBefore(PageBreak b) { return b == PageBreak::Before || b == PageBreak::BeforeAndAfter; }
bool breaksAfter(PageBreak b) { return b == PageBreak::After || b == PageBreak::BeforeAndAfter; }

// Places bands down the pages, between a page header and a page footer that
// every page repeats.
class PageFlow {
public:
    PageFlow(const PageGeometry& geometry, Band pageHeader, Band pageFooter, const QString& reportName)
        : m_geometry(geometry)
        , m_header(std::move(pageHeader))
        , m_footer(std::move(pageFooter))
    {
        // The body needs at least one twip: flow() falls back on cutting at the room left on a
        // fresh page, and with no room it would never get further.
        if (m_geometry.bottom() - m_footer.height - (m_geometry.top() + m_header.height) <= 0)
            throw errors::AppError(LayoutErrorNumber,
                                   QStringLiteral("Report \"%1\": the page header and footer leave no room on the page")
                                       .arg(reportName));
        startPage();
    }

    void place(const Band& band, PageBreak pageBreak)
    {
        // An empty band (a group footer of no height) prints nothing: it
        // neither starts the page a break before it asked for nor breaks itself.
        if (band.height <= 0 && band.items.empty())
            return;
        // A break on an unused body is met already, so it starts no page; two breaks meeting,
        // after one band and before the next, give one new page.
        if ((m_breakPending || breaksBefore(pageBreak)) && bodyUsed())
            nextPage();
        m_breakPending = false;
        flow(band);
        // The break waits for the next band with content, so a break after the last one leaves no
        // blank page behind.
        if (breaksAfter(pageBreak))
            m_breakPending = true;
    }

    std::vector<std::vector<BandItem>> finish()
    {
        closePage();
        return std::move(m_pages);
    }

private:
    int bodyTop() const { return m_geometry.top() + m_header.height; }
    int bodyBottom() const { return m_geometry.bottom() - m_footer.height; }
    bool bodyUsed() const { return m_y > bodyTop(); }

    void startPage()
    {
        m_pages.emplace_back();
        emitAt(m_header, m_geometry.top());
        m_y = bodyTop();
    }

    void closePage() { emitAt(m_footer, bodyBottom()); }

    void nextPage()
    {
        closePage();
        startPage();
    }

    void emitAt(const Band& band, int y)
    {
        std::vector<BandItem>& page = m_pages.back();
        for (const BandItem& b : band.items) {
            if (!b.printable)
                continue;
            BandItem placed = b;
            placed.item.rect.translate(m_geometry.bodyLeft(), y);
            page.push_back(std::move(placed));
        }
    }

    // Each turn either ends the band, goes to a fresh page or cuts a piece off. With 300 twips
    // left, a clean cut at 250 puts that piece here, and the rest starts at the top of the next
    // page and is tried again.
    void flow(const Band& band)
    {
        Band rest = band;
        const int pageRoom = bodyBottom() - bodyTop();
        for (;;) {
            const int room = bodyBottom() - m_y;
            if (rest.height <= room) {
                emitAt(rest, m_y);
                m_y += rest.height;
                return;
            }
            // What prints fits: the band's blank foot runs past the page end,
            // which fills the page, and starts no page of its own.
            const int printed = printedHeight(rest);
            // With 500 twips left, a band 800 high whose print ends at 450 stays here.
            if (printed <= room) {
                emitAt(rest, m_y);
                m_y = bodyBottom();
                return;
            }
            // After the move the room is the whole page, so the next turn finds that the print
            // fits and ends. A band whose print is taller than a page is cut even when it is to
            // stay together.
            if (rest.keepTogether && printed <= pageRoom && bodyUsed()) {
                nextPage();
                continue;
            }
            int cut = cleanCut(rest, room, pageRoom);
            if (cut <= 0) {
                if (bodyUsed()) {
                    nextPage();
                    continue;
                }
                cut = room; // nothing on the page yet and no clean cut: divide the control
            }
            auto [head, tail] = splitBand(rest, cut);
            emitAt(head, m_y);
            if (printedHeight(tail) == 0) {
                // Only blank space is left of the band: it needs no page of its own.
                m_y = bodyBottom();
                return;
            }
            nextPage();
            rest = std::move(tail);
        }
    }

    PageGeometry m_geometry;
    Band m_header;
    Band m_footer;
    std::vector<std::vector<BandItem>> m_pages;
    int m_y = 0;
    bool m_breakPending = false;
};

class Layouter {
public:
    Layouter(const PaginationInput& input, const SectionPlan& plan, const GroupTree& tree, int levelCount)
        : m_input(input)
        , m_plan(plan)
        , m_tree(tree)
        , m_levelCount(levelCount)
        , m_builder(input.data, tree.order, input.defaultFont, input.reportName)
    {
    }

    std::vector<std::vector<BandItem>> run()
    {
        const int n = int(m_tree.order.size());
        // With 5 rows the report header sees row 0 and the report footer row 4, both over the
        // range 0 to 5; with none the row is -1.
        const RowContext first{n > 0 ? 0 : -1, 0, n, 0, n};
        const RowContext last{n > 0 ? n - 1 : -1, 0, n, 0, n};
        PageFlow flow(m_input.geometry, pageHeaderBand(first), bandOf(m_plan.pageFooter, first), m_input.reportName);
        m_flow = &flow;

        placeSection(m_plan.reportHeader, first);
        // No data source prints the detail once, while a source with no rows and no groups goes to
        // placeRows() with an empty range and prints none.
        if (!m_input.data)
            placeSection(m_plan.detail, RowContext{});
        else if (m_levelCount == 0)
            placeRows(0, n, 0);
        else
            placeGroups(m_tree.groups, 0, 0);
        placeSection(m_plan.reportFooter, last);
        return flow.finish();
    }

private:
    Band bandOf(const ReportSection* section, const RowContext& row)
    {
        if (!section || !section->visible())
            return Band{};
        return m_builder.build(*section, row);
    }

    // The page header takes the height its layout gives it. A line of it that
    // grows (a long name wrapping) moves the rows below it down, into the blank
    // space the header leaves below its last control first: the header takes
    // more room from every page only where its controls reach below its height.
    Band pageHeaderBand(const RowContext& row)
    {
        Band header = bandOf(m_plan.pageHeader, row);
        // A header laid out 1000 high whose print reaches 1200 takes 1200; if it reaches 700 it
        // still takes 1000. A hidden one keeps the empty band.
        if (m_plan.pageHeader && m_plan.pageHeader->visible())
            header.height = std::max(m_plan.pageHeader->height(), printedHeight(header));
        return header;
    }

    void placeSection(const ReportSection* section, const RowContext& row)
    {
        if (section && section->visible())
            m_flow->place(m_builder.build(*section, row), section->pageBreak());
    }

    void placeRows(int begin, int end, int groupBegin)
    {
        if (!m_plan.detail || !m_plan.detail->visible())
            return;
        // A detail row covers itself alone, but its last two numbers run from the group's first
        // row up to and including it: row 6 of a group from 4 gets 4 and 7.
        for (int k = begin; k < end; ++k)
            placeSection(m_plan.detail, RowContext{k, k, k + 1, groupBegin, k + 1});
    }

    void placeGroups(const std::vector<GroupNode>& groups, size_t level, int parentBegin)
    {
        // Group columns from the input can go deeper than the group sections; such a level forms
        // groups but prints no header or footer.
        const ReportSection* header = level < m_plan.groupHeaders.size() ? m_plan.groupHeaders[level] : nullptr;
        const ReportSection* footer = level < m_plan.groupFooters.size() ? m_plan.groupFooters[level] : nullptr;
        for (const GroupNode& group : groups) {
            // A group of rows 4 to 6 has begin 4 and end 7: its header is built on row 4 and its
            // footer on row 6. parentBegin is the start of the group around it, 0 at the outermost
            // level.
            placeSection(header, RowContext{group.begin, group.begin, group.end, parentBegin, group.end});
            if (int(level) + 1 < m_levelCount)
                placeGroups(group.children, level + 1, group.begin);
            else
                placeRows(group.begin, group.end, group.begin);
            placeSection(footer, RowContext{group.end - 1, group.begin, group.end, parentBegin, group.end});
        }
    }

    const PaginationInput& m_input;
    const SectionPlan& m_plan;
    const GroupTree& m_tree;
    int m_levelCount;
    BandBuilder m_builder;
    PageFlow* m_flow = nullptr;
};

// Columns given in the input win over those the group header names; levels beyond the list fall
// back on the header, which exists there because count is the larger of the two sizes.
std::vector<std::vector<int>> groupColumnIndexes(const PaginationInput& input, const SectionPlan& plan)
{
    std::vector<std::vector<int>> levels;
    if (!input.data)
        return levels;
    const size_t count = std::max(plan.groupHeaders.size(), input.groupColumns.size());
    for (size_t level = 0; level < count; ++level) {
        const QStringList& names =
            level < input.groupColumns.size() ? input.groupColumns[level] : plan.groupHeaders[level]->groupOn();
        std::vector<int> columns;
        for (const QString& name : names) {
            const int column = input.data->columnIndex(name);
            if (column < 0)
                throw ReportNameError(ReportNameError::Kind::Column, name, input.reportName);
            columns.push_back(column);
        }
        levels.push_back(std::move(columns));
    }
    return levels;
}

} // namespace

PageModel paginate(const PaginationInput& input)
{
    static const std::vector<ReportSection> noSections;
    const SectionPlan plan = planOf(input.sections ? *input.sections : noSections, input.reportName);
    const std::vector<std::vector<int>> levels = groupColumnIndexes(input, plan);
    const GroupTree tree = input.data ? buildGroupTree(*input.data, levels) : GroupTree{};

    Layouter layouter(input, plan, tree, int(levels.size()));
    // Even a report with nothing to print yields one page, since PageFlow starts one when it is
    // made.
    std::vector<std::vector<BandItem>> pages = layouter.run();

    PageModel model;
    model.paperSize = input.geometry.paper;
    model.orientation = input.geometry.orientation;
    model.pages.resize(pages.size());
    PlaceholderValues values{1, int(pages.size()), input.runTime, input.title};
    for (size_t i = 0; i < pages.size(); ++i) {
        values.page = int(i) + 1;
        std::vector<PageItem>& items = model.pages[i].items;
        items.reserve(pages[i].size());
        for (BandItem& b : pages[i]) {
            if (b.placeholders)
                b.item.text = expandPlaceholders(b.item.text, values);
            items.push_back(std::move(b.item));
        }
    }
    return model;
}

} // namespace platform::report
