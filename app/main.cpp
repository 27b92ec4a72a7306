#include "ui/splashwindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    // The splash window prepares the main window and hands over to it; from
    // then on the program lives as long as the main window.
    auto* splash = new quorl::SplashWindow;
    splash->show();
    splash->activateWindow();
    return app.exec();
}
