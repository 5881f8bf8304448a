#pragma once

#include <QString>

#include <future>

namespace exchange {

// SQLite's integrity check of a database file (every index holds exactly
// the rows of its table, the pages are sound), run on a worker thread on a
// connection of its own that distrusts the file's schema, while the caller
// goes on reading the file on its own connection. The file must stay in
// place until sound() has answered (the destructor waits for the answer).
class FileIntegrityCheck {
public:
    explicit FileIntegrityCheck(const QString& path);
    ~FileIntegrityCheck();
    FileIntegrityCheck(const FileIntegrityCheck&) = delete;
    FileIntegrityCheck& operator=(const FileIntegrityCheck&) = delete;

    // Waits for the check; false when the file is damaged or could not be read.
    bool sound();

private:
    std::future<bool> m_answer;
    bool m_sound = false;
    bool m_answered = false;
};

} // namespace exchange
