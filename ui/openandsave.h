#pragma once

#include "run/gridrun.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QString>

#include <functional>

namespace quorl {

// Which way a file operation goes.
enum class FileAction { Open, Save };

// Open and Save of the main window: a file chooser that offers the last
// chosen path, and the whole cell array read or written in one transfer.
class OpenAndSave {
    Q_DECLARE_TR_FUNCTIONS(OpenAndSave)

public:
    OpenAndSave(GridRun& run, QWidget* parent);

    // Shows the chooser set up for the action and returns the chosen full
    // path, or empty text on Cancel. Each use offers the last chosen path,
    // except that Save after Open of anything but a grid image (a text, or a
    // refused file) offers its name with ".qrl" in place of its extension,
    // and an offer in a folder the user cannot write goes to the home folder.
    QString choosePath(FileAction action);

    // Asks for a file, then reads the whole array from it. A failure is shown
    // to the user and leaves every cell as it was. False when no file was
    // chosen.
    bool open();
    // Open of a file already chosen (on the command line, dropped on the
    // window); the chooser offers it next time.
    void openFile(const QString& path);
    // Open of a pattern text dropped on the window, with the same refusals.
    void openText(const QByteArray& text);
    // Where the example patterns are, next to the program; empty without them.
    static QString examplesFolder();
    // Asks for a file, then writes the whole array to it: in place over a grid
    // image; in place of any other file only when the user agrees. A failure
    // is shown.
    void save();

    // Shows the set-up chooser and returns its dialog code; tests stand in for the user here.
    std::function<int(QFileDialog&)> showChooser = [](QFileDialog& chooser) { return chooser.exec(); };

private:
    // What Save asks before it writes over the file that is no grid image.
    static QString replaceQuestion(const QString& path);

    GridRun& run_;
    QWidget* parent_;
    QString lastPath_;
    QString saveOffer_; // what Save's chooser offers
};

} // namespace quorl
