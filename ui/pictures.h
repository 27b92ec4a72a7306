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

// The sides, in pixels, of the icons desktops ask for: the window icon and
// the installed icon theme alike.
inline constexpr int kIconSides[] = {16, 22, 24, 32, 48, 64, 128, 256};

// The window icon, at each of kIconSides.
QIcon gridIcon();

// The 39 x 39 picture in a sunken box of 43 x 43 pixels, as the splash and
// the About window show it.
QLabel* gridPictureBox(QWidget* parent, QPoint topLeft);

} // namespace quorl
