#include "ui/openandsave.h"

#include "patterns/patternfile.h"
#include "ui/common/messages.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QLineEdit>
#include <QMimeDatabase>
#include <QStyle>
#include <QUrl>

namespace quorl {

namespace {

// The chooser's icons and types of files, told by their names alone. Qt's
// own provider looks into each listed file for its type, on the window's
// thread as soon as a name is typed: a file whose reading waits (a kernel's
// file, or a link to one) would freeze the window for good.
class IconsByName : public QFileIconProvider {
public:
    QIcon icon(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return info.isDir() ? QFileIconProvider::icon(info) : QApplication::style()->standardIcon(QStyle::SP_FileIcon);
        const QMimeType type = typeByName(info);
        return QIcon::fromTheme(type.iconName(), QIcon::fromTheme(type.genericIconName(),
                                                                  QApplication::style()->standardIcon(QStyle::SP_FileIcon)));
    }
    QString type(const QFileInfo& info) const override
    {
        if (!info.isFile())
            return QFileIconProvider::type(info);
        if (const QString pattern = patternType(info); !pattern.isEmpty())
            return pattern;
        const QMimeType type = typeByName(info);
        return type.comment().isEmpty() ? type.name() : type.comment();
    }

private:
    // The kinds Open reads, by their extensions. The MIME database knows
    // none of them, but for the grid image where the package is installed,
    // and takes ".rle" for a bitmap image.
    static QString patternType(const QFileInfo& info)
    {
        const QString extension = info.suffix().toLower();
        if (extension == QLatin1String("qrl"))
            return QCoreApplication::translate("OpenAndSave", "Quorl grid image");
        if (extension == QLatin1String("rle"))
            return QCoreApplication::translate("OpenAndSave", "RLE pattern text");
        if (extension == QLatin1String("cells"))
            return QCoreApplication::translate("OpenAndSave", "Plain text pattern");
        if (extension == QLatin1String("lif") || extension == QLatin1String("life"))
            return QCoreApplication::translate("OpenAndSave", "Life 1.05 or 1.06 pattern text");
        return {};
    }
    static QMimeType typeByName(const QFileInfo& info)
    {
        return QMimeDatabase().mimeTypeForFile(info.fileName(), QMimeDatabase::MatchExtension);
    }
};

// The side bar with one examples entry, the examples folder now found (none
// without one). The chooser remembers its side bar from one run to the next,
// so entries added by earlier runs, from other build trees or from an install
// since removed, are taken out; every other entry stays where it is.
QList<QUrl> withExamplesEntry(const QList<QUrl>& places, const QString& examples)
{
    const QUrl current = examples.isEmpty() ? QUrl() : QUrl::fromLocalFile(examples);
    QList<QUrl> kept;
    for (const QUrl& place : places) {
        const bool examplesEntry =
            place.isLocalFile() && QDir::cleanPath(place.toLocalFile()).endsWith(QStringLiteral("/share/quorl/examples"));
        if (!examplesEntry || (place == current && !kept.contains(current)))
            kept << place;
    }
    if (!current.isEmpty() && !kept.contains(current))
        kept << current;
    return kept;
}


// The same folder and name with ".qrl" in place of a text's extension:
// "glider.rle" and "glider.rle.gz" give "glider.qrl".
QString gridImageName(const QString& path)
{
    const QFileInfo info(path);
    QString name = info.fileName();
    if (name.endsWith(QLatin1String(".gz"), Qt::CaseInsensitive))
        name.chop(3);
    if (const qsizetype dot = name.lastIndexOf(QLatin1Char('.')); dot > 0)
        name.truncate(dot);
    return info.dir().filePath(name + QStringLiteral(".qrl"));
}

// The path itself where Save can write, or the same name in the home folder
// where the folder is missing or the user may not write in it (the
// examples an install put under its prefix).
QString inAWritableFolder(const QString& path)
{
    const QFileInfo info(path);
    const QFileInfo folder(info.absolutePath());
    if (folder.isDir() && folder.isWritable())
        return path;
    return QDir::home().filePath(info.fileName());
}

} // namespace

OpenAndSave::OpenAndSave(GridRun& run, QWidget* parent) : run_(run), parent_(parent) {}

QString OpenAndSave::choosePath(FileAction action)
{
    // A chooser for this use alone. One kept between uses goes on reading
    // its folder after it has closed, and its name box's completion list
    // then pops up over the main window and takes the next click.
    IconsByName icons; // outlives the chooser, which does not own it
    QFileDialog chooser(parent_);
    chooser.setIconProvider(&icons);
    // No question from the chooser before replacing a file (Save asks itself
    // when the file is no grid image), no need for a typed name to exist, no
    // extension added: the path is used exactly as chosen.
    chooser.setOptions(QFileDialog::DontConfirmOverwrite);
    chooser.setFileMode(QFileDialog::AnyFile);
    chooser.setDefaultSuffix(QString());
    const QString gridImages = tr("Quorl Form (*.qrl)");
    const QString allFiles = tr("All files (*)");
    if (action == FileAction::Open) {
        // Every kind Open reads, chosen; the grid's own format and the text
        // formats of shared patterns each on their own after it.
        const QString patterns = tr("Patterns (*.qrl *.rle *.cells *.lif *.life *.txt *.gz)");
        chooser.setNameFilters({patterns, gridImages, tr("Pattern text (*.rle *.cells *.lif *.life *.txt)"), allFiles});
        chooser.selectNameFilter(patterns);
    } else {
        // Save writes grid images only.
        chooser.setNameFilters({gridImages, allFiles});
        chooser.selectNameFilter(gridImages);
    }
    chooser.setSidebarUrls(withExamplesEntry(chooser.sidebarUrls(), examplesFolder()));
    chooser.setAcceptMode(action == FileAction::Open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    if (const QString offered = action == FileAction::Open ? lastPath_ : saveOffer_; !offered.isEmpty())
        chooser.selectFile(offered);
    // The name box holds a file's name or a path, which reads left to right
    // in every language: in a right-to-left one, "/tmp/x.rle" would
    // otherwise show its slash at the end. Qt workaround (seen in 6.4): the
    // chooser offers no way to its name box but the object name its own
    // layout gives it; where a later Qt names it otherwise, the box keeps the
    // window's direction, and the right-to-left chooser test says so.
    if (auto* nameBox = chooser.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        nameBox->setLayoutDirection(Qt::LeftToRight);

    if (showChooser(chooser) != QDialog::Accepted)
        return {};
    const QStringList chosen = chooser.selectedFiles();
    if (chosen.isEmpty() || chosen.first().isEmpty())
        return {};
    lastPath_ = saveOffer_ = chosen.first();
    return lastPath_;
}

bool OpenAndSave::open()
{
    const QString path = choosePath(FileAction::Open);
    if (path.isEmpty())
        return false;
    openFile(path);
    return true;
}

void OpenAndSave::openFile(const QString& path)
{
    lastPath_ = QFileInfo(path).absoluteFilePath();
    const PatternReading reading = run_.openFile(lastPath_);
    // Save writes grid images: it offers the opened file itself only when
    // that is one, so that Enter never writes a grid over a text.
    saveOffer_ = inAWritableFolder(reading.isGridImage ? lastPath_ : gridImageName(lastPath_));
    if (!reading.read)
        showMessage(parent_, reading.refusal);
}

void OpenAndSave::openText(const QByteArray& text)
{
    //: What messages call a text dropped on the window, where they would name a file.
    const QString source = QCoreApplication::translate("PatternFile", "dropped text");
    if (const PatternReading reading = run_.openData(text, source); !reading.read)
        showMessage(parent_, reading.refusal);
}

QString OpenAndSave::examplesFolder()
{
    // Installed as <prefix>/share/quorl/examples beside <prefix>/bin or
    // <prefix>/games; the build tree lays them out the same way.
    const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/../share/quorl/examples"));
    return folder.exists() ? folder.canonicalPath() : QString();
}

QString OpenAndSave::replaceQuestion(const QString& path)
{
    const QString shown = QDir::toNativeSeparators(path);
    if (holdsText(path))
        return tr("The file \"%1\" already exists and holds a text. Replace what it holds with the grid? Its "
                  "contents will be lost.")
            .arg(shown);
    return tr("The file \"%1\" already exists, and Quorl does not read it as a grid image. Replace what it holds "
              "with the grid? Its contents will be lost.")
        .arg(shown);
}

void OpenAndSave::save()
{
    const QString path = choosePath(FileAction::Save);
    if (path.isEmpty())
        return;
    // A grid image is written over in place, with no question; anything else
    // with bytes in it is the user's, and goes only when the user says so.
    // Every file but a grid image becomes the image alone.
    const bool gridImage = holdsGridImage(path);
    const QFileInfo existing(path);
    const bool replaces = existing.isFile() && existing.size() > 0 && !gridImage;
    if (replaces && !confirm(parent_, replaceQuestion(path), tr("Replace")))
        return;
    if (const std::optional<QString> failure =
            writePatternFile(path, run_.world().bytes(), gridImage ? WriteMode::InPlace : WriteMode::WholeFile))
        showMessage(parent_, *failure);
}

} // namespace quorl
