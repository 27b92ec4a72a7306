#pragma once

#include <QIcon>
#include <QImage>
#include <QPoint>

class QLabel;
class QWidget;

namespace quorl {

// The program's picture, drawn here rather than loaded: a small grid with a
// glider in it, side x side pixels.
QImage gridPicture(int side);

// The window icon, at the sizes desktops ask for.
QIcon gridIcon();

// The 39 x 39 picture in a sunken box of 43 x 43 pixels, as the splash and
// the About window show it.
QLabel* gridPictureBox(QWidget* parent, QPoint topLeft);

} // namespace quorl
