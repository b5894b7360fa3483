#include "form1.h"

#include <QApplication>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("resistor-code"));
    QApplication::setApplicationVersion(QStringLiteral(RESISTOR_CODE_VERSION));
    // Lets the desktop match the window with the installed entry and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral(RESISTOR_CODE_APP_ID));
    window::Form1 form;
    form.show();
    return application.exec();
}
