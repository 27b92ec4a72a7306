/*
 * Flips a container's direct children from left to right in place, keeping their sizes and rows.
 */
#include "ui/common/righttoleft.h"

#include <QWidget>

namespace quorl {

void mirrorPlacesForRightToLeft(QWidget& container)
{
    if (container.layoutDirection() != Qt::RightToLeft)
        return;
    const int width = container.width();
    for (QWidget* child : container.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        // A child window is placed on the screen, not inside the container.
        if (child->isWindow())
            continue;
        const QRect place = child->geometry();
        // In a container 383 wide, a button at 288 with width 84 moves to 11.
        child->move(width - place.x() - place.width(), place.y());
    }
}

} // namespace quorl
