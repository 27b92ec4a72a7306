#include "patterns/patternfiles.h"

#include "patterns/patternfile.h"
#include "platform/messages.h"

namespace quorl {

PatternFiles::PatternFiles(World& world, QWidget* parent) : world_(world), parent_(parent), fileDialog_(parent) {}

QString PatternFiles::fileSelect(unsigned char dialogType)
{
    // No question before replacing a file, no need for a typed name to
    // exist, no extension added: the path is used exactly as chosen.
    fileDialog_.setOptions(QFileDialog::DontConfirmOverwrite);
    fileDialog_.setFileMode(QFileDialog::AnyFile);
    fileDialog_.setDefaultSuffix(QString());
    fileDialog_.setNameFilter(QStringLiteral("Quorl Form (*.qrl)"));
    fileDialog_.setAcceptMode(dialogType == OpenPattern ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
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

void PatternFiles::loadOrSave(unsigned char dialogType)
{
    const QString path = fileSelect(dialogType);
    if (path.isEmpty())
        return;
    std::optional<QString> failure;
    if (dialogType == SavePattern)
        failure = writePatternFile(path, world_.bytes());
    else if (dialogType == OpenPattern)
        failure = readPatternFile(path, world_.bytes());
    if (failure)
        showMessage(parent_, *failure);
}

} // namespace quorl
