#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

namespace exchange {

// One import of a text data file, as the import dialog runs it: the file is
// checked whole (on several threads read a block of lines at a time, its
// rows written meanwhile and let go, so that a long file is not held in
// memory); a refused file shows why and writes nothing;
// a file that passed is written and the run's log is returned (the caller
// shows it). No log when the file was refused or not there.
std::optional<QString> runTextImport(const QString& path, const QDateTime& start = QDateTime::currentDateTime());

// The log of a run: its start, the file, the summary of the writing of rows,
// what was not written (why the writing failed or stopped, skipped sections)
// and whether the writing completed or stopped.
QString importLog(const QDateTime& start, const QString& path, const QString& summary, const QString& notes, bool completed);

} // namespace exchange
