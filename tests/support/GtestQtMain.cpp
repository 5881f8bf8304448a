#include <gmock/gmock.h>
#include <QApplication>

// Every test executable runs inside a QApplication, so widget tests and code
// that needs an event loop behave as in the program. Tests run offscreen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
