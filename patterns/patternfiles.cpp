#include "patterns/patternfiles.h"

#include "patterns/patternfile.h"
#include "platform/messages.h"

namespace quorl {

PatternFiles::PatternFiles(World& world, QWidget* parent) : world_(world), parent_(parent), fileDialog_(parent) {}

QString PatternFiles::choosePath(FileAction action)
{
    // No question before replacing a file, no need for a typed name to
    // exist, no extension added: the path is used exactly as chosen.
    fileDialog_.setOptions(QFileDialog::DontConfirmOverwrite);
    fileDialog_.setFileMode(QFileDialog::AnyFile);
    fileDialog_.setDefaultSuffix(QString());
    fileDialog_.setNameFilter(QStringLiteral("Quorl Form (*.qrl)"));
    fileDialog_.setAcceptMode(action == FileAction::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (!lastPath_.isEmpty())
        fileDialog_.selectFile(lastPath_);

    if (showChooser(fileDialog_) != QDialog::Accepted)
        return {};
    const QStringList chosen = fileDialog_.selectedFiles();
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
