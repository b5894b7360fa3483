// The floor of the start-up benchmark: the least a Qt 6 Widgets window of the program's size can
// do (one list, one button, one coloured label, the label where the resistor's body is).

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.resize(610, 269);
    auto *list = new QComboBox(&window);
    list->setGeometry(16, 32, 81, 21);
    auto *button = new QPushButton(QStringLiteral("OK"), &window);
    button->setGeometry(344, 88, 121, 73);
    auto *body = new QLabel(&window);
    body->setGeometry(64, 96, 185, 49);
    QPalette palette = body->palette();
    palette.setColor(QPalette::Window, QColor(255, 224, 192));
    body->setPalette(palette);
    body->setAutoFillBackground(true);
    window.show();
    return application.exec();
}
