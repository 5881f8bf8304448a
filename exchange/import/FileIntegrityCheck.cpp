#include "exchange/import/FileIntegrityCheck.h"

#include "platform/db/Connection.h"

#include <exception>

namespace exchange {

FileIntegrityCheck::FileIntegrityCheck(const QString& path)
    : m_answer(std::async(std::launch::async, [path] {
        try {
            platform::db::Connection file;
            file.open(path);
            file.distrustSchema();
            // integrity_check, not quick_check: only it compares each index
            // with its table. The first problem is enough to refuse the file.
            return file.scalar(QStringLiteral("PRAGMA integrity_check(1)")).toString() == QLatin1String("ok");
        } catch (const std::exception&) {
            return false;
        }
    }))
{
}

FileIntegrityCheck::~FileIntegrityCheck()
{
    if (m_answer.valid())
        m_answer.wait();
}

bool FileIntegrityCheck::sound()
{
    if (!m_answered) {
        m_sound = m_answer.get();
        m_answered = true;
    }
    return m_sound;
}

} // namespace exchange
