/*
 * Holds a report's layout, sections and data source, and turns them into pages for printing, PDF
 * export or preview. These jobs build their pages afresh through layoutPages, which reads the rows
 * and hands everything to paginate. runJob wraps the work, turning an exception into a
 * ReportJobError and a false result; reportJobError then offers it to the error event before a
 * message is shown. Properties, sections and data source therefore have to be set before the job
 * that should show them.
 */
#include "platform/report/Report.h"

#include "platform/db/Recordset.h"
#include "platform/errors/AppError.h"
#include "platform/errors/Trap.h"
#include "platform/report/Paginator.h"
#include "platform/report/PrinterService.h"
#include "platform/report/ReportData.h"
#include "platform/report/ReportNameError.h"
#include "platform/report/ReportPreview.h"
#include "platform/ui/Prompter.h"
#include "platform/ui/Twips.h"

#include <QGuiApplication>

#include <exception>

namespace platform::report {

namespace {

constexpr int InvalidPropertyValue = 380;
constexpr int PreviewWidthPixels = 740;
constexpr int PreviewHeightPixels = 520;

} // namespace

// Caption and title are read from m_layout because `layout` has been moved from, so m_layout must
// be declared before them in the class. setOrientation checks the layout's value and throws when
// it is outside 0 to 2. The initialize event comes last, when the sections exist and the handler
// can change them.
Report::Report(ReportLayout layout, ReportEvents events)
    : m_layout(std::move(layout))
    , m_events(std::move(events))
    , m_caption(m_layout.caption)
    , m_title(m_layout.title)
    , m_orientation(0)
    , m_width(ui::pixelsToTwips(PreviewWidthPixels))
    , m_height(ui::pixelsToTwips(PreviewHeightPixels))
{
    setOrientation(m_layout.orientation);
    m_sections.reserve(m_layout.sections.size());
    for (const SectionLayout& section : m_layout.sections)
        m_sections.emplace_back(section);
    if (m_events.initialize)
        m_events.initialize(*this);
}

Report::~Report() = default;

void Report::setOrientation(int orientation)
{
    if (orientation < 0 || orientation > 2)
        throw errors::AppError(InvalidPropertyValue, QStringLiteral("Invalid property value"));
    m_orientation = orientation;
}

void Report::setDataSource(db::Recordset& recordset)
{
    // Only a pointer is kept: the recordset must stay alive until it is replaced or cleared.
    // Dropping the levels keeps an earlier grouping from being applied to ungrouped rows.
    m_rows = &recordset;
    m_levels.clear();
}

void Report::setDataSource(const GroupedRecordset& grouped)
{
    m_rows = grouped.rows;
    m_levels = grouped.levels;
}

void Report::clearDataSource()
{
    m_rows = nullptr;
    m_levels.clear();
}

ReportSection& Report::section(const QString& name)
{
    // Names match without regard to case, and the first match wins.
    for (ReportSection& section : m_sections) {
        if (section.name().compare(name, Qt::CaseInsensitive) == 0)
            return section;
    }
    throw ReportNameError(ReportNameError::Kind::Section, name, m_layout.name);
}

// The cast lets both overloads share one lookup, which changes nothing in the report.
const ReportSection& Report::section(const QString& name) const { return const_cast<Report*>(this)->section(name); }

void Report::setControlCaption(const QString& section, const QString& control, const QString& caption)
{
    this->section(section).control(control).setCaption(caption);
}

ReportSection& Report::section(int index)
{
    if (index < 0 || index >= sectionCount())
        throw ReportNameError(ReportNameError::Kind::Section, QString::number(index), m_layout.name);
    return m_sections[size_t(index)];
}

int Report::effectiveOrientation() const
{
    // 0 means the report follows the program's printer, so its pages change with the printer
    // set-up; 1 or 2 overrides it.
    return m_orientation == 0 ? printerService().orientation() : m_orientation;
}

std::vector<QStringList> Report::groupColumns() const
{
    std::vector<QStringList> columns;
    for (const GroupLevel& level : m_levels)
        columns.push_back(level.columns);
    return columns;
}

PageModel Report::layoutPages(const std::optional<QDateTime>& runTime) const
{
    // Must live until paginate returns, as input.data points into it. Without a data source it
    // stays empty and paginate gets a null pointer.
    std::optional<ReportData> data;
    if (m_rows)
        data = ReportData::read(*m_rows);

    PaginationInput input;
    input.reportName = m_layout.name;
    input.sections = &m_sections;
    input.data = data ? &*data : nullptr;
    input.groupColumns = groupColumns();
    input.geometry = PageGeometry::of(m_layout.paperSize, effectiveOrientation(), m_layout.margins);
    input.defaultFont = m_layout.defaultFont;
    input.title = m_title;
    // Taken once for the whole run, so the pages share one date and time.
    input.runTime = runTime.value_or(QDateTime::currentDateTime());
    return paginate(input);
}

// Lays the pages out and drops them. It doesn't go through runJob, so an error reaches the caller
// as an exception.
void Report::refresh() { layoutPages(); }

template<typename Job>
bool Report::runJob(ReportJob kind, Job&& job)
{
    // The cookie advances with each job, failed or not, so the numbers seen by the error event may
    // have gaps.
    ReportJobError error{kind, m_nextCookie++, 0, QString()};
    try {
        job();
        return true;
    } catch (const errors::AppError& e) {
        // An AppError keeps its own number, such as 75 for a PDF file that cannot be written or
        // 482 for a missing printer; other standard exceptions share UnexpectedErrorNumber.
        error.number = e.number();
        error.description = e.description();
    } catch (const std::exception& e) {
        error.number = errors::UnexpectedErrorNumber;
        error.description = QString::fromLocal8Bit(e.what());
    }
    reportJobError(error);
    return false;
}

void Report::reportJobError(const ReportJobError& error)
{
    // Starts as true, so the message appears when there is no handler or the handler leaves the
    // flag alone.
    bool showError = true;
    if (m_events.error)
        m_events.error(*this, error, showError);
    if (showError)
        ui::prompter().message(QGuiApplication::applicationDisplayName(), error.description, ui::PromptIcon::Critical);
}

bool Report::printReport()
{
    // The layout runs inside the job, so a failure while reading rows or paginating is reported
    // like a printer error.
    return runJob(ReportJob::Print, [this] { printerService().print(layoutPages(), m_layout.name); });
}

bool Report::exportPdf(const QString& path)
{
    return runJob(ReportJob::Export, [this, &path] {
        writePdf(layoutPages(), path, m_caption.isEmpty() ? m_layout.name : m_caption);
    });
}

bool Report::show()
{
    // Declared outside the job so the pages outlive it. The preview opens after runJob has
    // returned, so an exception from showPreview goes to the caller and not to the error event.
    std::optional<PageModel> pages;
    if (!runJob(ReportJob::Preview, [this, &pages] { pages = layoutPages(); }))
        return false;
    showPreview(*this, *pages);
    return true;
}

bool Report::anyPrinterInstalled() { return printerService().anyPrinterInstalled(); }

} // namespace platform::report
