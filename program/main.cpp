#include "app/ProgramStart.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QApplication::setApplicationName("Ventrasol");
    return app::runProgram();
}
