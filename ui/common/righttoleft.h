#pragma once

class QWidget;

namespace quorl {

// Windows that place their controls by hand call this once they are
// placed: in a right-to-left language the places are mirrored inside the
// container, as Qt's layouts mirror theirs. The drawing surface is never
// mirrored: it shows a grid of coordinates, not text.
void mirrorPlacesForRightToLeft(QWidget& container);

} // namespace quorl
