// The window's choice of band count: one checkable action for each count its menu offers, the
// shown one checked. The context menu shows them; a pasted value may choose one.
#pragma once

#include <QActionGroup>
#include <QWidget>

#include <functional>

namespace window {

// Made for a window that shows four bands; show lays the window out for a chosen count. Run
// before any other reaction to the group's triggered signal.
void AddBandCountActions(QWidget &form, std::function<void(int bandCount)> show);

QActionGroup &BandCountActions(const QWidget &form);

int ShownBandCount(const QWidget &form);

// Chooses a count as the menu does, unless the window shows it already.
void ShowBandCount(const QWidget &form, int bandCount);

} // namespace window
