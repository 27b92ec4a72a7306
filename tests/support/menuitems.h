#pragma once

#include "ui/mainwindow.h"

#include <QAction>
#include <QtGlobal>

namespace quorl::test {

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

// The user picks `path` in the window's chooser (or cancels when it is empty).
inline void choose(MainWindow& window, const QString& path)
{
    window.openAndSave().showChooser = [path](QFileDialog& chooser) {
        if (path.isEmpty())
            return int(QDialog::Rejected);
        chooser.selectFile(path);
        return int(QDialog::Accepted);
    };
}

} // namespace quorl::test
