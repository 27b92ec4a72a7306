#pragma once

#include <QIcon>
#include <QImage>

namespace quorl {

// The program's picture, drawn here rather than loaded: a small grid with a
// glider in it, side x side pixels.
QImage gridPicture(int side);

// The window icon, at the sizes desktops ask for.
QIcon gridIcon();

} // namespace quorl
