// The window's picture once it rests.
#pragma once

#include <QAbstractAnimation>
#include <QCoreApplication>
#include <QImage>
#include <QTest>
#include <QWidget>

#include <algorithm>

namespace window {

// What the window's handlers posted is handled first, as a running program does before it paints;
// then the grab waits for the style's transitions (a desktop style fades hovered controls, each
// fade an animation of the control it fades) to end.
inline QImage SettledGrab(QWidget &window) {
    QCoreApplication::sendPostedEvents();
    const auto resting = [&window] {
        const QList<QAbstractAnimation *> animations = window.findChildren<QAbstractAnimation *>();
        return std::ranges::none_of(animations, [](const QAbstractAnimation *animation) {
            return animation->state() == QAbstractAnimation::Running;
        });
    };
    [&] { QVERIFY2(QTest::qWaitFor(resting), "the window's style keeps animating"); }();
    return window.grab().toImage();
}

} // namespace window
