/*
 * Checks which addresses, documents and help files a Shell passes on to the desktop and which it
 * refuses. A Shell gets the installation folder and a function that opens a URL; the function used
 * here notes the URL in m_opened and returns a result chosen by the test. A case is therefore
 * judged twice, by the returned bool and by what was recorded. The record belongs to the fixture
 * and grows across Shell objects, so tests with several cases clear it in between.
 */
#include "platform/shell/Shell.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using platform::Shell;

namespace {

// An installation with a document and a help file, a folder outside it, and
// links inside that lead in or out. Opening is only recorded.
class ShellTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_temporary.isValid());
        ASSERT_TRUE(QDir().mkpath(installation() + "/Export"));
        ASSERT_TRUE(QDir().mkpath(installation() + "/help"));
        ASSERT_TRUE(QDir().mkpath(outside()));
        writeFile(installation() + "/Export/report.txt");
        writeFile(installation() + "/help/dunvick.hlp");
        writeFile(outside() + "/secret.txt");
        // Its path begins with the same text as the installation folder, so a check that merely
        // compared the start of the two paths would wrongly accept it.
        writeFile(m_temporary.path() + "/installation-sibling.txt");
        ASSERT_TRUE(QFile::link(outside() + "/secret.txt", installation() + "/Export/link-out.txt"));
        ASSERT_TRUE(QFile::link(outside(), installation() + "/Export/folder-out"));
        ASSERT_TRUE(QFile::link(installation() + "/Export/report.txt", installation() + "/Export/link-in.txt"));
        ASSERT_TRUE(QFile::link(outside() + "/secret.txt", installation() + "/help/link-out.hlp"));
    }

    QString installation() const { return m_temporary.path() + "/installation"; }
    QString outside() const { return m_temporary.path() + "/outside"; }

    Shell shell(bool openerSucceeds = true)
    {
        // The function keeps a pointer to the fixture, so a Shell made here must not outlive the
        // test. The URL is recorded even when failure is to be reported.
        return Shell(installation(), [this, openerSucceeds](const QUrl& url) {
            m_opened.push_back(url);
            return openerSucceeds;
        });
    }

    static void writeFile(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }

    std::vector<QUrl> m_opened;

private:
    QTemporaryDir m_temporary;
};

TEST_F(ShellTest, OnlyWebAndMailAddressesAreOpened)
{
    const std::pair<QString, bool> cases[] = {
        {"http://www.example.org/", true},
        {"https://www.example.org/path?a=1&b=2#part", true},
        {"HTTPS://WWW.EXAMPLE.ORG", true},
        {"  https://www.example.org  ", true},
        {"mailto:someone@example.org", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://ftp.example.org/leafiles", false},
        {"data:text/html,<b>x</b>", false},
        {"www.example.org", false},
        {"/etc/passwd", false},
        {"http://", false},
        {"http:///etc/passwd", false},
        {"mailto:", false},
        {"", false},
    };
    for (const auto& [address, opens] : cases) {
        m_opened.clear();
        EXPECT_EQ(shell().openAddress(address), opens) << address.toStdString();
        EXPECT_EQ(m_opened.size(), opens ? 1u : 0u) << address.toStdString();
    }
}

TEST_F(ShellTest, DocumentsOnlyInsideTheInstallation)
{
    // The opener receives the path with links and ".." resolved. The expected path is resolved the
    // same way, since the temporary folder may itself be reached through a link.
    const QString report = QFileInfo(installation() + "/Export/report.txt").canonicalFilePath();
    // The second text is the file expected to open; empty means refused. What counts is where a
    // path ends after resolving: "Export/../Export/report.txt" stays inside, while
    // "Export/../../installation-sibling.txt" climbs one level too far. Folders and missing files
    // are refused even inside the installation.
    const std::pair<QString, QString> cases[] = {
        {installation() + "/Export/report.txt", report},
        {"Export/report.txt", report},
        {installation() + "/Export/../Export/report.txt", report},
        {installation() + "/Export/link-in.txt", report},
        {installation() + "/Export/../../outside/secret.txt", ""},
        {"../outside/secret.txt", ""},
        {"Export/../../installation-sibling.txt", ""},
        {installation() + "/Export/link-out.txt", ""},
        {installation() + "/Export/folder-out/secret.txt", ""},
        {outside() + "/secret.txt", ""},
        {installation() + "/Export/missing.txt", ""},
        {installation() + "/Export", ""},
        {installation(), ""},
        {"", ""},
    };
    for (const auto& [path, opened] : cases) {
        m_opened.clear();
        const bool expectOpen = !opened.isEmpty();
        EXPECT_EQ(shell().openDocument(path), expectOpen) << path.toStdString();
        if (expectOpen) {
            // Stops the test before front() is called on an empty vector.
            ASSERT_EQ(m_opened.size(), 1u) << path.toStdString();
            EXPECT_EQ(m_opened.front(), QUrl::fromLocalFile(opened));
        } else {
            EXPECT_TRUE(m_opened.empty()) << path.toStdString();
        }
    }
}

TEST_F(ShellTest, HelpFileOpensOnlyWhenPresentInTheHelpFolder)
{
    EXPECT_TRUE(shell().openHelp("dunvick.hlp"));
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened.front(), QUrl::fromLocalFile(QFileInfo(installation() + "/help/dunvick.hlp").canonicalFilePath()));

    m_opened.clear();
    // The second name leads to a file inside the installation but outside the help folder, the
    // third lies in the help folder but links out of it, and "." is the folder itself.
    for (const QString& name : QStringList{"missing.hlp", "../Export/report.txt", "link-out.hlp", "", "."})
        EXPECT_FALSE(shell().openHelp(name)) << name.toStdString();
    EXPECT_TRUE(m_opened.empty());

    // The opener would report success here, so the false comes from the Shell, which has no
    // installation folder to look in.
    EXPECT_FALSE(Shell(QString(), [](const QUrl&) { return true; }).openHelp("dunvick.hlp"));
}

// These three targets open in the tests above, so a false result can only come from the opener.
TEST_F(ShellTest, ADesktopThatCannotOpenIsReported)
{
    EXPECT_FALSE(shell(false).openAddress("https://www.example.org"));
    EXPECT_FALSE(shell(false).openDocument("Export/report.txt"));
    EXPECT_FALSE(shell(false).openHelp("dunvick.hlp"));
}

} // namespace
