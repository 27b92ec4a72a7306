/*
 * Draws the glider picture at a requested size and wraps it as a framed label or a multi-size
 * icon. Both wrappers call gridPicture afresh for each size, so grid lines stay one pixel wide
 * instead of being scaled. They build pixmaps, so the QGuiApplication must exist first.
 */
#include "ui/pictures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

#include <cmath>

namespace quorl {

QImage gridPicture(int side)
{
    constexpr int kCells = 5;
    // The glider, one row a line.
    constexpr const char* kFilled[kCells] = {".....", "..o..", "...o.", ".ooo.", "....."};
    QImage image(side, side, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    // Scaling by side - 1 keeps the last line inside the image: side 39 gives 0, 8, 15, 23, 30,
    // 38.
    const auto edge = [side](int i) { return int(std::lround(double(i) * (side - 1) / kCells)); };
    for (int row = 0; row < kCells; ++row)
        for (int column = 0; column < kCells; ++column)
            if (kFilled[row][column] == 'o')
                painter.fillRect(QRect(QPoint(edge(column), edge(row)), QPoint(edge(column + 1), edge(row + 1))),
                                 QColor(255, 0, 0));
    // Lines go on last, because each filled square includes its border pixels on all four sides.
    painter.setPen(QColor(128, 128, 128));
    for (int i = 0; i <= kCells; ++i) {
        painter.drawLine(edge(i), 0, edge(i), side - 1);
        painter.drawLine(0, edge(i), side - 1, edge(i));
    }
    return image;
}

QLabel* gridPictureBox(QWidget* parent, QPoint topLeft)
{
    // The parent owns the label and deletes it.
    auto* box = new QLabel(parent);
    box->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    box->setLineWidth(2);
    box->setPixmap(QPixmap::fromImage(gridPicture(39)));
    // 39 pixels of picture plus a 2-pixel frame on either side make 43.
    box->setGeometry(QRect(topLeft, QSize(43, 43)));
    // It only decorates, and says so to a screen reader.
    box->setAccessibleName(QCoreApplication::translate("quorl::Pictures", "Picture of a glider"));
    box->setAccessibleDescription(QCoreApplication::translate("quorl::Pictures", "A decoration"));
    return box;
}

QIcon gridIcon()
{
    QIcon icon;
    for (const int side : kIconSides)
        icon.addPixmap(QPixmap::fromImage(gridPicture(side)));
    return icon;
}

} // namespace quorl
