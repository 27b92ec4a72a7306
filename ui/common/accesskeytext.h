#pragma once

#include <QString>

#include <functional>

class QPainter;

namespace quorl {

// Qt workaround (seen in 6.4): Qt draws a caption's access key (the letter
// after "&", underlined) as a run of text of its own, shaped apart from its
// neighbours: in a script whose letters join, such as Arabic, the letter then
// stands in its isolated form and cuts its word in two, and a pair that the
// font draws as one ("ff" in "Öffnen") falls apart. This draws the caption
// whole instead, without the marker, and underlines the letter as it stands
// in its word. On a Qt upgrade, try tst_language's access-key cases with the
// style's plain drawing.
//
// What the caller draws is told which pass it is in: once to find where the
// caption's text lands (on a device that only takes note), once to show it.
enum class CaptionPass { Finding, Showing };
using CaptionDrawing = std::function<void(QPainter& painter, const QString& caption, CaptionPass pass)>;

// Draws the caption through `draw` and underlines its access key's letter;
// false, having drawn nothing, for a caption without an access key.
// `draw` gets the caption without its marker, "&&" kept.
bool drawWithLettersJoined(QPainter& painter, const QString& caption, const CaptionDrawing& draw);

} // namespace quorl
