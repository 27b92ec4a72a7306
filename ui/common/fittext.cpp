#include "ui/common/fittext.h"

#include <QLabel>

namespace quorl {

namespace {

bool fits(const QLabel& label)
{
    const QSize needed = label.sizeHint();
    return needed.width() <= label.width() && needed.height() <= label.height();
}

} // namespace

void shrinkToFit(QLabel& label)
{
    // A font sized in points steps by half points, one sized in pixels by
    // pixels. Half of the size it was given is as small as a text gets: at
    // that it shows whole in any place it was ever meant to fill.
    QFont font = label.font();
    const bool inPoints = font.pointSizeF() > 0;
    const double given = inPoints ? font.pointSizeF() : font.pixelSize();
    const double step = inPoints ? 0.5 : 1;
    for (double size = given - step; !fits(label) && size >= given / 2; size -= step) {
        if (inPoints)
            font.setPointSizeF(size);
        else
            font.setPixelSize(int(size));
        label.setFont(font);
    }
}

} // namespace quorl
