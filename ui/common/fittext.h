#pragma once

class QLabel;

namespace quorl {

// A label whose text needs more than its fixed place with the user's fonts
// (a taller face for Arabic, a mark of direction that a tall face draws)
// gets a smaller size of its own font, in half points, until the text shows
// whole; a text that fits keeps its size. Call it once the label has its
// text, font and place.
void shrinkToFit(QLabel& label);

} // namespace quorl
