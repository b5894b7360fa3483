// The real window, measured the way combo_probe.c measures the platform's combo box: whenever what
// CB1 shows changes, one line with the same fields is appended to the log file named on the
// command line.
//
// Usage: form_probe LOG_FILE
#include "drop_down_list.h"
#include "form1.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>

namespace {

QJsonArray ScreenRect(const QWidget &widget, const QRect &rect) {
    const QPoint topLeft = widget.mapToGlobal(rect.topLeft());
    return {topLeft.x(), topLeft.y(), topLeft.x() + rect.width(), topLeft.y() + rect.height()};
}

class ListLog {
public:
    ListLog(const QString &path, window::DropDownList &list) : file_(path), list_(list) {
        QObject::connect(&list, &window::DropDownList::Click, [this] { ++clicks_; });
        QObject::connect(&list, &window::DropDownList::Change, [this] { ++changes_; });
    }

    bool Open() { return file_.open(QIODevice::WriteOnly | QIODevice::Truncate); }

    void WriteIfChanged() {
        const QByteArray line = State();
        if (line == last_)
            return;
        last_ = line;
        file_.write(line + '\n');
        file_.flush();
    }

private:
    QByteArray State() const {
        const QLineEdit &field = *list_.lineEdit();
        const int start = field.hasSelectedText() ? field.selectionStart() : field.cursorPosition();
        const int end = field.hasSelectedText() ? field.selectionEnd() : field.cursorPosition();
        const bool open = list_.view()->isVisible();
        // The open list holds the keyboard for the field, as the platform's list does.
        const bool focus = field.hasFocus() || open;

        QStyleOptionComboBox option;
        option.initFrom(&list_);
        option.editable = true;
        const QRect arrow = list_.style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                          QStyle::SC_ComboBoxArrow, &list_);
        QJsonArray firstRow{0, 0, 0};
        int rowHeight = 0;
        if (open) {
            const QAbstractItemView &view = *list_.view();
            const QRect row = view.visualRect(view.model()->index(0, 0));
            const QJsonArray rect = ScreenRect(*view.viewport(), row);
            firstRow = {rect[0], rect[1], rect[2]};
            rowHeight = row.height();
        }
        const QJsonObject state{
            {"position", list_.ListIndex()},
            {"text", field.text()},
            {"selection", QJsonArray{start, end}},
            {"focus", focus},
            {"open", open},
            {"clicks", clicks_},
            {"changes", changes_},
            {"arrow", ScreenRect(list_, arrow)},
            {"field", ScreenRect(field, field.rect())},
            {"list", firstRow},
            {"row_height", rowHeight},
        };
        return QJsonDocument(state).toJson(QJsonDocument::Compact);
    }

    QFile file_;
    window::DropDownList &list_;
    QByteArray last_;
    int clicks_ = 0, changes_ = 0;
};

} // namespace

int main(int argc, char *argv[]) {
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    window::Form1 form;
    ListLog log(QString::fromLocal8Bit(argv[1]), *form.findChild<window::DropDownList *>("CB1"));
    if (!log.Open())
        return 2;
    form.show();
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&log] { log.WriteIfChanged(); });
    poll.start(20);
    return application.exec();
}
