/*
 * Sends and fetches files over one FTP session, which Connect opens and the other calls share.
 * SendFile hands the session a reader that draws on the local file, GetFile a writer that fills a
 * CheckedSave. A call that fails stores its reason in mstrLastError before it returns false.
 */
#include "exchange/clsFTP.h"

#include "platform/files/CheckedSave.h"

#include <QFile>

#include <vector>

namespace exchange {

clsFTP::clsFTP(QObject* parent)
    : QObject(parent)
{
}

clsFTP::~clsFTP() { Disconnect(); }

bool clsFTP::Connect()
{
    Disconnect();
    m_session.setStallSeconds(StallSeconds);
    if (!m_session.open(Server, Port == 0 ? StandardPort : Port, Username, Password)) {
        mstrLastError = m_session.errorText();
        return false;
    }
    emit Status(QStringLiteral("Connected to ") + Server);
    return true;
}

void clsFTP::Disconnect() { m_session.close(); }

bool clsFTP::SetDirectory(const QString& Directory)
{
    if (!m_session.changeDirectory(Directory)) {
        mstrLastError = m_session.errorText();
        return false;
    }
    emit Status(QStringLiteral("Current Directory: ") + Directory);
    return true;
}

bool clsFTP::SendFile(const QString& SourceFileName, QString& DestinationFileName)
{
    if (DestinationFileName.isEmpty()) {
        // The later of the two separators wins: C:\out\a.zip has its last one at index 6, so
        // mid(7) gives a.zip. With no separator cut is -1 and the whole name is kept.
        const qsizetype cut = std::max(SourceFileName.lastIndexOf(QLatin1Char('\\')),
                                       SourceFileName.lastIndexOf(QLatin1Char('/')));
        DestinationFileName = SourceFileName.mid(cut + 1);
    }

    QFile local(SourceFileName);
    if (!local.open(QIODevice::ReadOnly)) {
        mstrLastError = local.errorString();
        return false;
    }
    const qint64 length = local.size();
    if (length < 1) {
        mstrLastError = QStringLiteral("Attempting to send an empty file");
        return false;
    }

    // The file goes in blocks of BlockSize bytes. A block counts as
    // transferred once libcurl has taken all of it and asks for more.
    std::vector<char> block(static_cast<size_t>(BlockSize));
    qint64 blockLength = 0;
    qint64 blockPosition = 0;
    qint64 sent = 0;
    qint64 taken = 0;
    bool readFailed = false;
    // Gives the bytes copied, 0 at the end and -1 on a read error. A file of 250000 bytes is read
    // as 100000, 100000 and 50000: Status reports 100000 and 200000, and the short last block
    // shows only in the final total.
    const auto reader = [&](char* buffer, std::int64_t size) -> std::int64_t {
        if (blockPosition == blockLength) {
            if (blockLength == BlockSize) {
                sent += BlockSize;
                emit Status(QStringLiteral("Bytes Transferred: %1").arg(sent));
            }
            // The size measured at the start bounds the reading, so bytes appended to the file
            // meanwhile are not sent.
            blockLength = local.read(block.data(), std::min(BlockSize, length - taken));
            blockPosition = 0;
            if (blockLength < 0) {
                readFailed = true;
                return -1;
            }
            taken += blockLength;
            if (blockLength == 0)
                return 0;
        }
        const qint64 count = std::min<qint64>(size, blockLength - blockPosition);
        std::copy_n(block.data() + blockPosition, count, buffer);
        blockPosition += count;
        return count;
    };

    if (!m_session.upload(DestinationFileName, BlockSize, reader)) {
        mstrLastError = readFailed ? local.errorString() : m_session.errorText();
        // A value above 0 shows that the session had begun to fetch data. The error text is stored
        // before this, because remove() uses the same session.
        if (taken > 0)
            m_session.remove(DestinationFileName); // the upload's failure is the one reported
        return false;
    }
    emit Status(QStringLiteral("Transfer Complete: %1 Bytes Total").arg(taken));
    return true;
}

bool clsFTP::GetFile(const QString& SourceFileName, const QString& DestinationFileName)
{
    // The local file is replaced only by a download written whole and synced.
    platform::files::CheckedSave local(DestinationFileName);
    if (!local.open()) {
        mstrLastError = local.errorString();
        return false;
    }
    const auto writer = [&](const char* data, std::int64_t size) {
        return local.write(QByteArrayView(data, qsizetype(size)));
    };
    if (!m_session.download(SourceFileName, writer)) {
        // A failed local write also ends the download, so the local error, when there is one, is
        // the cause to report. It is read before cancel() ends the save.
        mstrLastError = local.errorString().isEmpty() ? m_session.errorText() : local.errorString();
        local.cancel();
        return false;
    }
    if (!local.commit()) {
        mstrLastError = local.errorString();
        return false;
    }
    return true;
}

} // namespace exchange
