#include "platform/ui/TextInsertion.h"

#include <gmock/gmock.h>
#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

// Every test executable runs inside a QApplication, so widget tests and code
// that needs an event loop behave as in the program: its text boxes take
// what comes in through the program's insertion rules. Tests run offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Keep every test away from the user's own settings and data folders.
    QTemporaryDir userFolders;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(userFolders.filePath("config")));
    qputenv("XDG_DATA_HOME", QFile::encodeName(userFolders.filePath("data")));
    QApplication app(argc, argv);
    platform::ui::filterTextInsertions(app);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
