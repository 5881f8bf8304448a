#pragma once

#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Collects every message logged while it lives, to check what was reported
// and that no secret was written to the log.
class CapturedMessages {
public:
    CapturedMessages() { m_previous = qInstallMessageHandler(&CapturedMessages::collect); messages().clear(); }
    ~CapturedMessages() { qInstallMessageHandler(m_previous); }
    CapturedMessages(const CapturedMessages&) = delete;
    CapturedMessages& operator=(const CapturedMessages&) = delete;

    const QStringList& all() const { return messages(); }
    bool anyContains(const QString& text) const
    {
        for (const QString& message : messages())
            if (message.contains(text))
                return true;
        return false;
    }

private:
    static QStringList& messages()
    {
        static QStringList list;
        return list;
    }
    static void collect(QtMsgType, const QMessageLogContext&, const QString& message) { messages().append(message); }
    QtMessageHandler m_previous = nullptr;
};

} // namespace testsupport
