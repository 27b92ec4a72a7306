#include "patterns/patternfiles.h"

#include "patterns/patternfile.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QUrl>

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
    // The grid's own format first and chosen; the text formats of shared
    // patterns after it.
    chooser.setNameFilters({QStringLiteral("Quorl Form (*.qrl)"),
                            QStringLiteral("Pattern text (*.rle *.cells *.lif *.life *.txt)"),
                            QStringLiteral("All files (*)")});
    chooser.selectNameFilter(QStringLiteral("Quorl Form (*.qrl)"));
    // The examples in the side bar, once: the chooser remembers its side bar
    // from one use to the next.
    if (const QString examples = examplesFolder(); !examples.isEmpty()) {
        QList<QUrl> places = chooser.sidebarUrls();
        if (!places.contains(QUrl::fromLocalFile(examples)))
            chooser.setSidebarUrls(places << QUrl::fromLocalFile(examples));
    }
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
    if (!path.isEmpty())
        openFile(path);
}

void PatternFiles::openFile(const QString& path)
{
    lastPath_ = QFileInfo(path).absoluteFilePath();
    if (const std::optional<QString> failure = readPatternFile(lastPath_, world_))
        showMessage(parent_, *failure);
}

void PatternFiles::openText(const QByteArray& text)
{
    //: What messages call a text dropped on the window, where they would name a file.
    const QString source = QCoreApplication::translate("PatternFile", "dropped text");
    if (const std::optional<QString> failure = readPatternData(text, source, world_))
        showMessage(parent_, *failure);
}

QString PatternFiles::examplesFolder()
{
    // Installed as <prefix>/share/quorl/examples beside <prefix>/bin or
    // <prefix>/games; the build tree lays them out the same way.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quorl/examples"));
    return folder.exists() ? folder.canonicalPath() : QString();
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
