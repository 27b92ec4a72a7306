#include "patterns/patternfiles.h"

#include "patterns/patternfile.h"
#include "platform/messages.h"

namespace quorl {

PatternFiles::PatternFiles(World& world, QWidget* parent) : world_(world), parent_(parent) {}

QString PatternFiles::choosePath(FileAction action)
{
    // A chooser for this use alone. One kept between uses goes on reading
    // its folder after it has closed, and its name box's completion list
    // then pops up over the main window and takes the next click.
    QFileDialog chooser(parent_);
    // No question before replacing a file, no need for a typed name to
    // exist, no extension added: the path is used exactly as chosen.
    chooser.setOptions(QFileDialog::DontConfirmOverwrite);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QString());
    chooser.setNameFilter(QStringLiteral("Quorl Form (*.qrl)"));
    chooser.setAcceptMode(action == FileAction::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!lastPath_.isEmpty())
        chooser.selectFile(lastPath_);

    if (showChooser(chooser) != QDialog::Accepted)
        return {};
    const QStringList chosen = chooser.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return {};
    lastPath_ = chosen.first();
    return lastPath_;
}

void PatternFiles::open()
{
    const QString path = choosePath(FileAction::Open);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = readPatternFile(path, world_.bytes()))
        showMessage(parent_, *failure);
}

void PatternFiles::save()
{
    const QString path = choosePath(FileAction::Save);
    if (path.isEmpty())
        return;
    if (const std::optional<QString> failure = writePatternFile(path, world_.bytes()))
        showMessage(parent_, *failure);
}

} // namespace quorl
