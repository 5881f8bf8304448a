#include "exchange/import/FileIntegrityCheck.h"

#include "platform/db/Connection.h"
#include "platform/db/Identifier.h"
#include "platform/db/Statement.h"

#include <QStringList>
#include <QThread>

#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>

namespace exchange {

namespace {

// Checks the tables of the file one after the other, each taken as the next
// one no worker has taken yet; false at the first problem or failure.
bool checkTables(const QString& path, std::atomic<int>& next)
{
    try {
        platform::db::Connection file;
        file.open(path);
        file.distrustSchema();
        QStringList tables;
        platform::db::Statement list(file, QStringLiteral(
            "SELECT name FROM sqlite_schema WHERE lower(type) = 'table' ORDER BY name"));
        while (list.step())
            tables << list.value(0).toString();
        for (int i = next++; i < tables.size(); i = next++) {
            // integrity_check, not quick_check: only it compares each index
            // with its table. The first problem is enough to refuse the file.
            platform::db::Statement check(file,
                QStringLiteral("PRAGMA integrity_check(%1)").arg(platform::db::quoteIdentifier(tables[i])));
            if (!check.step() || check.value(0).toString() != QLatin1String("ok"))
                return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace

FileIntegrityCheck::FileIntegrityCheck(const QString& path)
{
    // The workers share the next table to check; the last one to finish holds it.
    auto next = std::make_shared<std::atomic<int>>(0);
    const int workers = std::clamp(QThread::idealThreadCount() - 1, 1, 3);
    for (int i = 0; i < workers; ++i)
        m_workers.push_back(std::async(std::launch::async, [path, next] { return checkTables(path, *next); }));
}

FileIntegrityCheck::~FileIntegrityCheck()
{
    for (std::future<bool>& worker : m_workers) {
        if (worker.valid())
            worker.wait();
    }
}

bool FileIntegrityCheck::sound()
{
    if (!m_answered) {
        m_sound = true;
        for (std::future<bool>& worker : m_workers)
            m_sound = worker.get() && m_sound;
        m_answered = true;
    }
    return m_sound;
}

} // namespace exchange
