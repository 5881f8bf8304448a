#pragma once

#include <QDateTime>
#include <QString>

namespace exchange {

// The export log of a certified export run: a group header per program
// display name and one line per reported decision, then the two header lines
// put in front when the run ends.
class ExportLog {
public:
    // Starts with "Export Group: <first display name>" CR LF.
    explicit ExportLog(const QString& firstDisplayName);

    // CR LF, CR LF, "Export Group: <name>", CR LF.
    void addGroupHeader(const QString& displayName);
    // TAB TAB "LEA: " district, the mark, the message, CR LF. The mark is
    // "-" region TAB with selpaMark, else TAB TAB for a school id below 1 and
    // "-" school id (seven digits) TAB for a school.
    void addLeaLine(const QString& districtId, const QString& schoolId7, const QString& selpaRegion,
                    bool selpaMark, const QString& message);

    // "Export Date & Time: mmm-dd-yyyy  hh:mm:ss" CR LF CR LF in front.
    void prependDateLine(const QDateTime& start);
    // "Certified Data FileName: <path>" CR LF CR LF in front.
    void prependFileLine(const QString& path);

    const QString& text() const { return m_text; }

private:
    QString m_text;
};

// The log's date text of the run's start: "Dec-18-2017".
QString exportLogDate(const QDateTime& start);

} // namespace exchange
