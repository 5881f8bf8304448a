#pragma once

#include <QStringList>
#include <QtGlobal>

// Collects the warnings logged while it lives (and keeps them off the test
// output), so tests can check that a refusal was logged.
class WarningCapture {
public:
    WarningCapture() { m_previous = qInstallMessageHandler(&WarningCapture::collect); }
    ~WarningCapture() { qInstallMessageHandler(m_previous); }
    WarningCapture(const WarningCapture&) = delete;
    WarningCapture& operator=(const WarningCapture&) = delete;

    static QStringList& warnings()
    {
        static QStringList collected;
        return collected;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        if (type == QtWarningMsg)
            warnings().append(message);
    }

    QtMessageHandler m_previous = nullptr;
};
