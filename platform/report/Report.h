#pragma once

#include "platform/report/GroupedRecordset.h"
#include "platform/report/PageModel.h"
#include "platform/report/ReportEvents.h"
#include "platform/report/ReportLayout.h"
#include "platform/report/ReportSection.h"

#include <QDateTime>
#include <QString>

#include <optional>
#include <vector>

namespace platform::db {
class Recordset;
}

namespace platform::report {

// A report object: a layout with the properties code sets before it prints
// or shows the report (captions, visibility, data source, orientation), and
// the operations that print, preview and export it. Every operation lays the
// pages out afresh over the data source as it stands. Use from the UI thread.
class Report {
public:
    explicit Report(ReportLayout layout, ReportEvents events = {});
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    const QString& name() const { return m_layout.name; }
    const PageMargins& margins() const { return m_layout.margins; }
    const QString& caption() const { return m_caption; }
    void setCaption(const QString& caption) { m_caption = caption; }
    const QString& title() const { return m_title; }
    void setTitle(const QString& title) { m_title = title; }

    // Where the preview's "Save as PDF" proposes to write: a folder (empty:
    // the working folder) and a file name (the report's name and ".pdf"
    // unless set).
    const QString& pdfFolder() const { return m_pdfFolder; }
    QString pdfFileName() const { return m_pdfFileName.isEmpty() ? name() + QStringLiteral(".pdf") : m_pdfFileName; }
    void setPdfProposal(const QString& folder, const QString& fileName)
    {
        m_pdfFolder = folder;
        m_pdfFileName = fileName;
    }

    // 0 follows the program's printer, 1 portrait, 2 landscape; any other
    // value throws errors::AppError 380 ("Invalid property value").
    int orientation() const { return m_orientation; }
    void setOrientation(int orientation);

    // The size of the preview window in twips, at 15 twips a pixel; 740 by
    // 520 pixels unless set.
    int width() const { return m_width; }
    void setWidth(int twips) { m_width = twips; }
    int height() const { return m_height; }
    void setHeight(int twips) { m_height = twips; }

    // The rows the detail prints. Not owned: the recordset must outlive every
    // print, show or layout of the report. Without a data source the detail
    // prints once, with empty fields (a blank form).
    void setDataSource(db::Recordset& recordset);
    void setDataSource(const GroupedRecordset& grouped);
    void clearDataSource();
    bool hasDataSource() const { return m_rows != nullptr; }

    // Sections by name (without regard to case) or 0-based position; a name
    // or position the layout lacks throws ReportNameError.
    ReportSection& section(const QString& name);
    const ReportSection& section(const QString& name) const;
    ReportSection& section(int index);
    // Writes the caption of a section's control; an unknown name throws
    // ReportNameError.
    void setControlCaption(const QString& section, const QString& control, const QString& caption);
    int sectionCount() const { return int(m_sections.size()); }
    const std::vector<ReportSection>& sections() const { return m_sections; }

    // The pages over the data as it stands: what printing and showing paint.
    // `runTime` fills "%d" and "%T" (now when not given). Throws on a layout
    // that cannot be laid out (a column the data source lacks, no room
    // between page header and footer).
    PageModel layoutPages(const std::optional<QDateTime>& runTime = std::nullopt) const;
    // Renders the report again from its data; printing and showing do so
    // anyway, so it is never needed before them. Throws as layoutPages does.
    void refresh();

    // Prints every page on the program's printer (PrinterService) without a
    // dialog, in the report's orientation. Printing is complete when the call
    // returns, so asyncCount() is always 0. A failure (no printer installed,
    // a printer or file that cannot be opened, a layout fault) raises the
    // error event and returns false.
    bool printReport();
    int asyncCount() const { return 0; }

    // Writes every page to a PDF file; failures as printReport.
    bool exportPdf(const QString& path);

    // Shows the report modally in a preview window of width() by height(),
    // titled by the caption, from which the user prints or saves a PDF. The
    // call returns when the window is closed; false when the report could
    // not be laid out (the error event was raised).
    bool show();

    // True when at least one printer is installed (PrinterService).
    static bool anyPrinterInstalled();

private:
    // Raises the error event for a failed job, then, unless the handler
    // cleared the flag, shows the report's own message.
    void reportJobError(const ReportJobError& error);
    std::vector<QStringList> groupColumns() const;
    int effectiveOrientation() const;
    template<typename Job>
    bool runJob(ReportJob kind, Job&& job);

    ReportLayout m_layout;
    ReportEvents m_events;
    std::vector<ReportSection> m_sections;
    QString m_caption;
    QString m_title;
    QString m_pdfFolder;
    QString m_pdfFileName;
    int m_orientation;
    int m_width;
    int m_height;
    db::Recordset* m_rows = nullptr;
    std::vector<GroupLevel> m_levels;
    int m_nextCookie = 1;
};

} // namespace platform::report
