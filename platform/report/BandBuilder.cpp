#include "platform/report/BandBuilder.h"

#include "platform/report/Placeholders.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportNameError.h"
#include "platform/report/ReportSection.h"
#include "platform/report/TextMeasure.h"
#include "platform/report/WholeTexts.h"
#include "platform/value/Format.h"

namespace platform::report {

namespace {

const ReportData& noData()
{
    static const ReportData empty;
    return empty;
}

PageItemKind itemKindOf(ControlKind kind)
{
    switch (kind) {
    case ControlKind::Line:
        return PageItemKind::Line;
    case ControlKind::Box:
        return PageItemKind::Box;
    case ControlKind::FilledRect:
        return PageItemKind::FilledRect;
    case ControlKind::Label:
    case ControlKind::Field:
    case ControlKind::Function:
        break;
    }
    return PageItemKind::Text;
}

// The height each item needs for what it prints: a text that grows and ends
// in blank lines (a title given a blank second line) prints down to its last
// line holding more than blanks.
std::vector<int> printedHeights(const Band& band, const std::vector<int>& needed)
{
    std::vector<int> printed = needed;
    for (size_t i = 0; i < band.items.size(); ++i) {
        const PageItem& item = band.items[i].item;
        if (item.kind != PageItemKind::Text || needed[i] <= item.rect.height() || item.text.isEmpty()
            || !item.text.back().isSpace())
            continue;
        const QString written = withoutTrailingBlanks(item.text);
        if (written.size() < item.text.size())
            printed[i] = textHeight(written, item.font, item.rect.width(), item.wordWrap);
    }
    return printed;
}

QString textOf(const Value& value, const QString& fmt)
{
    if (value.isEmptyOrNull())
        return QString();
    return fmt.isEmpty() ? value.toString() : format(value, fmt);
}

} // namespace

BandBuilder::BandBuilder(const ReportData* data, const std::vector<int>& order, ReportFont defaultFont,
                         QString reportName)
    : m_data(data ? *data : noData())
    , m_hasData(data != nullptr)
    , m_order(order)
    , m_defaultFont(std::move(defaultFont))
    , m_reportName(std::move(reportName))
    , m_aggregator(m_data, order)
{
}

int BandBuilder::columnOf(const ReportControl& control)
{
    if (const auto it = m_columns.constFind(&control); it != m_columns.constEnd())
        return it.value();
    int column = -1;
    if (!control.dataField().trimmed().isEmpty()) {
        column = m_data.columnIndex(control.dataField());
        if (column < 0)
            throw ReportNameError(ReportNameError::Kind::Column, control.dataField(), m_reportName);
    }
    m_columns.insert(&control, column);
    return column;
}

QString BandBuilder::fieldText(const ReportControl& control, const RowContext& row)
{
    if (!m_hasData || row.current < 0)
        return QString();
    const int column = columnOf(control);
    if (column < 0)
        return QString();
    return textOf(m_data.value(m_order[size_t(row.current)], column), control.layout().format);
}

QString BandBuilder::functionText(const ReportControl& control, const RowContext& row)
{
    if (!m_hasData)
        return QString();
    const ControlLayout& layout = control.layout();
    int begin = row.rangeBegin;
    int end = row.rangeEnd;
    if (layout.range == AggregateRange::RunningInGroup) {
        begin = row.groupBegin;
        end = row.runningEnd;
    } else if (layout.range == AggregateRange::RunningInReport) {
        begin = 0;
        end = row.runningEnd;
    }
    const Value value = m_aggregator.compute(&control, layout.aggregate, columnOf(control), begin, end);
    return textOf(value, layout.format);
}

Band BandBuilder::build(const ReportSection& section, const RowContext& row)
{
    Band band;
    band.height = section.height();
    band.keepTogether = section.keepTogether();
    const int serial = m_bandCount++;
    std::vector<int> needed;
    // The section's kept-together stretches, and each record list's headings
    // down to the top of its first line.
    std::vector<KeepTogetherSpan> kept = section.keepTogetherSpans();
    for (size_t index = 0; index < section.controls().size(); ++index) {
        const ReportControl& control = section.controls()[index];
        if (!control.visible())
            continue;
        const ControlLayout& layout = control.layout();
        BandItem b;
        PageItem& item = b.item;
        item.kind = itemKindOf(layout.kind);
        item.rect = layout.rect;
        item.font = layout.font.value_or(m_defaultFont);
        item.align = layout.align;
        item.wordWrap = layout.wordWrap;
        item.foreColor = layout.foreColor;
        item.backColor = layout.backColor;
        item.lineWidth = layout.lineWidth;
        item.section = section.name();
        item.control = layout.name;
        item.controlIndex = int(index);
        item.band = serial;
        switch (layout.kind) {
        case ControlKind::Label:
            item.text = normalizedText(layout.caption);
            b.placeholders = hasPlaceholders(item.text);
            break;
        case ControlKind::Field:
            item.text = normalizedText(fieldText(control, row));
            break;
        case ControlKind::Function:
            item.text = normalizedText(functionText(control, row));
            break;
        case ControlKind::Line:
        case ControlKind::Box:
        case ControlKind::FilledRect:
            break;
        }
        b.linesDivide = layout.linesDivide && item.kind == PageItemKind::Text;
        // Blank lines ending a text that may divide take no room: they grow
        // its box no further and never go on alone to the next page.
        if (b.linesDivide)
            item.text = withoutTrailingBlanks(item.text);
        if (item.kind == PageItemKind::Text && item.text.isEmpty() && !item.backColor.isValid())
            b.printable = false;
        if (layout.recordList && item.kind == PageItemKind::Text && !item.text.isEmpty()) {
            b.recordList = true;
            // Reaching into the list's first line, the stretch grows and moves
            // with the headings but not with the list; a cut through the list
            // keeps its first record above it.
            kept.push_back({std::min(layout.recordList->headingsTop, item.rect.top()), item.rect.top() + 1});
        }
        // Captions and texts print whole; a formatted figure or date is sized
        // for its widest value, and a caption's page number is not known yet.
        b.wholeText = item.kind == PageItemKind::Text && !b.placeholders
            && (layout.kind == ControlKind::Label || (layout.kind == ControlKind::Field && layout.format.isEmpty()));
        needed.push_back(item.rect.height());
        band.items.push_back(std::move(b));
    }
    for (const KeepTogetherSpan& span : kept) {
        BandItem b;
        b.item.kind = PageItemKind::Box;
        b.item.rect = QRect(0, span.top, 0, std::max(0, span.bottom - span.top));
        b.item.section = section.name();
        b.printable = false;
        b.keepTogether = true;
        needed.push_back(b.item.rect.height());
        band.items.push_back(std::move(b));
    }
    fitWholeTexts(band, needed);
    // The page header and a band kept together print on one page: where they
    // would print past their height, a growing text takes the blank lines
    // ending the texts above it first. Every other band grows as its texts do.
    if (section.kind() == SectionKind::PageHeader || band.keepTogether)
        growBand(band, needed, printedHeights(band, needed));
    else
        growBand(band, needed);
    return band;
}

} // namespace platform::report
