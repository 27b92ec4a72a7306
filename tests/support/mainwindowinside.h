#pragma once

#include "ui/mainwindow.h"

#include <QAction>
#include <QtGlobal>

#include <functional>

namespace quorl::test {

// What a test reaches inside the main window beyond its menus: the cells,
// the drawing surface, the painter, the mouse editing, Open and Save, the
// settings, which the Preferences dialog would otherwise hand it, the
// generation timer, and the steps the window takes on its own: a tick of
// the timer, and the extent's update after the surface's size changes.
struct MainWindowInside {
    World& world;
    DrawingSurface& surface;
    CellPainter& painter;
    MouseEditor& mouseEditor;
    OpenAndSave& openAndSave;
    Settings& settings;
    const QTimer& generationTimer;
    std::function<void()> tick;
    std::function<void()> updateExtent;
};

inline MainWindowInside inside(MainWindow& window)
{
    return {*window.world_,
            *window.surface_,
            *window.painter_,
            *window.mouseEditor_,
            *window.openAndSave_,
            window.settings_,
            window.generationTimer_,
            [&window] { window.tick(); },
            [&window] { window.updateExtent(); }};
}

// The menu item of that name ("newAction", "goAction", ...).
inline QAction& menuItem(MainWindow& window, const char* name)
{
    auto* action = window.findChild<QAction*>(QLatin1String(name));
    if (!action)
        qFatal("the main window has no menu item %s", name);
    return *action;
}

// Chooses the menu item, as a click on it does.
inline void chooseMenuItem(MainWindow& window, const char* name) { menuItem(window, name).trigger(); }

} // namespace quorl::test
