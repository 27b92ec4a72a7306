#pragma once

#include "ui/mainwindow.h"

namespace quorl::test {

// What a test reaches inside the main window beyond its menus and commands:
// the cells, the drawing surface, the painter, the mouse editing, Open and
// Save, and the settings, which the Preferences dialog would otherwise hand it.
struct MainWindowInside {
    World& world;
    DrawingSurface& surface;
    CellPainter& painter;
    MouseEditor& mouseEditor;
    OpenAndSave& openAndSave;
    Settings& settings;
};

inline MainWindowInside inside(MainWindow& window)
{
    return {*window.world_, *window.surface_, *window.painter_, *window.mouseEditor_, *window.openAndSave_,
            window.settings_};
}

} // namespace quorl::test
