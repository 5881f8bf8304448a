#pragma once

#include <QFile>
#include <QByteArray>
#include <QString>
#include <QStringView>

#include <vector>

namespace exchange {

// A text data file read a block of lines at a time, for a run that holds
// only the block it is at instead of the whole file: the lines read are the
// lines readTextDataFile gives.
class TextDataFileBlocks {
public:
    // Reads the file through once without holding it, and throws
    // TextFileError where readTextDataFile throws it (a file that cannot be
    // read, one larger than MaxTextDataFileBytes, a line end other than CR
    // LF); counts its lines and finds the End line of the program's section
    // (the first line after the head whose text after its first comma, or
    // whole text without one, is "End").
    explicit TextDataFileBlocks(const QString& path);

    qint64 lineCount() const { return m_lineCount; }
    // The End line of the program's section (from 0); lineCount() without one.
    qint64 programEndLine() const { return m_programEnd; }

    // Where a line starts: its number (from 0) and its first byte in the file.
    struct Place {
        qint64 line = 0;
        qint64 offset = 0;
    };
    // The place of the next line read.
    Place place() const { return m_place; }
    // Reads on from a place that place() gave.
    void seek(const Place& place);

    // Reads up to `count` further lines: `text` holds them, `lines` views
    // into it, one per line. Returns the number read, 0 at the end.
    qsizetype read(qsizetype count, QString& text, std::vector<QStringView>& lines);

private:
    bool fill(); // more bytes into m_buffer; false at the end of the file

    QFile m_file;
    qint64 m_lineCount = 0;
    qint64 m_programEnd = 0;
    Place m_place;
    QByteArray m_buffer; // bytes of the file from m_place.offset - m_at on
    qsizetype m_at = 0;  // the byte of m_place in m_buffer
};

} // namespace exchange
