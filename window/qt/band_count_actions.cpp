#include "band_count_actions.h"

#include "form_description.h"
#include "qt_text.h"

#include <QAction>

namespace window {

namespace {

const QString GroupName = QStringLiteral("BandCounts");

} // namespace

void AddBandCountActions(QWidget &form, std::function<void(int bandCount)> show) {
    auto *group = new QActionGroup(&form);
    group->setObjectName(GroupName);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (const BandCountChoice &choice : Form1BandCounts) {
        QAction *action = group->addAction(ToQString(choice.text));
        action->setCheckable(true);
        action->setChecked(choice.bandCount == 4);
        action->setData(choice.bandCount);
    }
    QObject::connect(group, &QActionGroup::triggered, &form,
                     [show = std::move(show)](QAction *action) { show(action->data().toInt()); });
}

QActionGroup &BandCountActions(const QWidget &form) {
    return *form.findChild<QActionGroup *>(GroupName, Qt::FindDirectChildrenOnly);
}

int ShownBandCount(const QWidget &form) {
    return BandCountActions(form).checkedAction()->data().toInt();
}

void ShowBandCount(const QWidget &form, int bandCount) {
    for (QAction *action : BandCountActions(form).actions())
        if (action->data().toInt() == bandCount && !action->isChecked())
            action->trigger();
}

} // namespace window
