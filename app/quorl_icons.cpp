// Writes the program's icon into a hicolor icon theme folder at the sizes
// desktops ask for: quorl_icons FOLDER
#include "ui/pictures.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: quorl_icons FOLDER\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QDir root(QString::fromLocal8Bit(argv[1]));
    for (const int side : quorl::kIconSides) {
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        if (!root.mkpath(folder) || !quorl::gridPicture(side).save(root.filePath(folder + QStringLiteral("/quorl.png")))) {
            std::fprintf(stderr, "quorl_icons: cannot write the %dx%d icon\n", side, side);
            return 1;
        }
    }
    return 0;
}
