/*
 * Lays out the About window by hand: each child gets a fixed rectangle from the constants, and no
 * layout manager moves it later. The constructor fills the text box from aboutText(), which joins
 * separately translated paragraphs, then widens the buttons and mirrors the places, in that order.
 * OK and Escape share one path, a click of the OK button that ends in accept(), while the other
 * button calls the launcher and leaves the window open. The separator is no child widget, so
 * paintEvent draws it.
 */
#include "ui/aboutdialog.h"

#include "ui/common/fittext.h"
#include "ui/common/messages.h"
#include "ui/common/righttoleft.h"
#include "ui/pictures.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextDocument>

namespace quorl {

namespace {

// The text in paragraphs, each translated as a whole; the first three tell
// the history, the rest how the game is played.
constexpr int kHistoryParagraphs = 3;
// QT_TRANSLATE_NOOP only marks a literal for translation; the lookup happens in aboutText(). The
// context named here has to match the one AboutDialog::tr() uses, and the text is the lookup key,
// so an edited paragraph shows untranslated until its translation is redone. Each paragraph ends
// its own last line, and the history ones must stay in front.
const char* const kParagraphs[] = {
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "The game that Quorl plays was invented by a mathematician in\n"
                      "the late 1960s, who was looking for the simplest rules under\n"
                      "which a pattern could grow, change and even copy itself. He\n"
                      "tried many rule sets by hand, on paper and on a board,\n"
                      "before he settled on the one used here. The game became\n"
                      "widely known in 1970, when a magazine's column on\n"
                      "mathematical games described it and invited its readers to\n"
                      "explore it. Letters came in from people who had found new\n"
                      "patterns, and for years the game was a favourite pastime\n"
                      "wherever there were computers.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "It is not a game in the usual sense: there are no players\n"
                      "and no winner. Once the first pattern is laid out, the rules\n"
                      "decide all that follows, and the fun lies in watching it.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "Later the game found its way into the study of computation:\n"
                      "patterns on its board can carry out any calculation that a\n"
                      "computer can, given enough room and time.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "To play it by hand you need a large checkerboard and a good\n"
                      "supply of flat markers of two colours. Each square of the\n"
                      "board is a cell, and a cell holding a marker is alive. The\n"
                      "rules were chosen to meet three aims. First, there should be\n"
                      "no starting pattern for which a simple argument shows that\n"
                      "it grows without limit. Second, there should be starting\n"
                      "patterns that seem to grow without limit all the same.\n"
                      "Third, simple starting patterns should grow and change for a\n"
                      "long time before they end in one of three ways: by dying\n"
                      "out, by settling into a pattern that never changes, or by\n"
                      "repeating a cycle of two or more shapes for ever.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "Every cell has eight neighbours: the four that touch it\n"
                      "along an edge and the four that touch it at a corner. The\n"
                      "whole board moves from one generation to the next at once,\n"
                      "by three rules:\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "1. Survivals. Every counter with two or three neighbouring\n"
                      "   counters survives into the next generation.\n"
                      "2. Deaths. Each counter with four or more neighbours dies of\n"
                      "   overpopulation and is removed. Every counter with one\n"
                      "   neighbour or none dies of isolation.\n"
                      "3. Births. Each empty cell next to exactly three counters,\n"
                      "   no more and no fewer, is a birth cell. A counter is\n"
                      "   placed on it at the next move.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "All births and deaths happen at the same moment. On a board,\n"
                      "mark the births with markers of the second colour and the\n"
                      "deaths by turning them over; only then take the dead away\n"
                      "and make the newborn counters ordinary ones.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "By hand this is slow and mistakes creep in. A computer never\n"
                      "tires: it runs a grid of a million cells through a hundred\n"
                      "generations a second.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "Some patterns to start with:\n"
                      "a row of three turns back and forth for ever;\n"
                      "a block of four never changes; and the glider,\n"
                      "a shape of five, walks on and on.\n"),
    QT_TRANSLATE_NOOP("quorl::AboutDialog",
                      "This text is the Quorl team's own account of the game.\n"),
};

// Where each part stands, in the inside's pixels, left to right (a
// right-to-left language mirrors them); the inside opens at a fixed place
// on the screen.
constexpr QRect kWindowPlace(156, 129, 383, 248);
constexpr QPoint kPicturePlace(8, 5);
constexpr QRect kTitlePlace(62, 7, 307, 40);
constexpr QRect kExplanationPlace(8, 54, 369, 147);
constexpr QRect kSystemInfoPlace(197, 216, 84, 23);
constexpr QRect kOkPlace(288, 216, 84, 23);
// The etched separator above the buttons: a grey row over a white one.
constexpr QLine kSeparatorGrey(8, 208, 379, 208);
// Rows 208 and 209 lie between the text box, whose last row is 200, and the buttons, which start
// at row 216, so neither covers the separator.
constexpr QLine kSeparatorWhite(7, 209, 377, 209);

// A translation longer than its button's place widens the button to the
// left, keeping its right edge; a text that fits leaves the place as it is.
void widenToTheirTexts(std::initializer_list<QPushButton*> buttons)
{
    constexpr int kFits = 2;     // a pixel of the frame on either side
    constexpr int kPadding = 12; // around a text that did not fit
    for (QPushButton* button : buttons) {
        const int text = button->fontMetrics().horizontalAdvance(button->text());
        // With a place 84 pixels wide, a text of up to 82 pixels leaves the button alone.
        if (text + kFits <= button->width())
            continue;
        QRect place = button->geometry();
        // QRect::right() is left + width - 1, hence the + 1. For OK (left 288, width 84) and a
        // text of 100 pixels: 371 + 1 - 100 - 12 gives a left of 260, and the width becomes 112,
        // the text plus its padding. setLeft() moves that edge alone, so the right one stays.
        place.setLeft(place.right() + 1 - text - kPadding);
        button->setGeometry(place);
    }
}

} // namespace

// Translates at the moment of the call, so the result follows the translators installed then.
QString aboutText()
{
    QString text;
    int paragraph = 0;
    for (const char* source : kParagraphs) {
        // The count is compared before it goes up, so this holds once, ahead of the paragraph with
        // index 3. The one before it has already ended its line, so the extra break shows as an
        // empty line between history and rules.
        if (paragraph++ == kHistoryParagraphs)
            text += QLatin1Char('\n');
        text += AboutDialog::tr(source);
    }
    // Done once on the joined text, which also catches the break added above. Paragraphs and
    // translations must keep to a bare "\n": a "\r\n" among them would come out as "\r\r\n".
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

AboutDialog::AboutDialog(QWidget* parent) : QDialog(parent)
{
    // This replaces the whole set of flags. CustomizeWindowHint drops the default title bar hints,
    // so the title and the close button have to be asked for by name.
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(gridPicture(32))));
    // The place is that of the inside, without the frame. Setting it explicitly also keeps QDialog
    // from centring the window on its parent when it is shown.
    setGeometry(kWindowPlace);
    setFixedSize(kWindowPlace.size());

    picture_ = gridPictureBox(this, kPicturePlace);

    // The children made here have the window as parent, which deletes them; the member pointers
    // only refer to them.
    title_ = new QLabel(tr("Quorl, a game of cells\nby the Quorl team, December 2026"), this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    title_->setFont(titleFont);
    title_->setGeometry(kTitlePlace);
    shrinkToFit(*title_);

    explanation_ = new QPlainTextEdit(this);
    explanation_->setReadOnly(true);
    explanation_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text comes in lines of its own; a face that fits them in the box.
    QFont body(QStringLiteral("Liberation Sans"));
    // In pixels, as the box is: a size in points would grow with the screen's logical resolution,
    // and the ready-made lines would outgrow the box.
    body.setPixelSize(11);
    explanation_->setFont(body);
    // Wrapping would break lines that are already broken to length; a translated line that is too
    // long scrolls sideways instead.
    explanation_->setLineWrapMode(QPlainTextEdit::NoWrap);
    explanation_->setPlainText(aboutText());
    // Lines start on the side their language reads from: the plain text
    // box aligns left whatever the window's direction.
    QTextOption lines = explanation_->document()->defaultTextOption();
    lines.setAlignment(layoutDirection() == Qt::RightToLeft ? Qt::AlignRight : Qt::AlignLeft);
    // defaultTextOption() returns a copy, so the alignment counts only once it is set back.
    // Starting from that copy keeps the other options, the wrap mode among them.
    explanation_->document()->setDefaultTextOption(lines);
    explanation_->setGeometry(kExplanationPlace);
    explanation_->setAccessibleName(tr("About the game"));
    explanation_->verticalScrollBar()->setAccessibleName(tr("Scrolls the text about the game"));

    systemInfoButton_ = new QPushButton(tr("System Info..."), this);
    systemInfoButton_->setGeometry(kSystemInfoPlace);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setGeometry(kOkPlace);
    // QDialog clicks the default button on Enter. Push buttons in a dialog are auto-default,
    // though, so with the focus on System Info, Enter presses that one.
    okButton_->setDefault(true);
    connect(okButton_, &QPushButton::clicked, this, &AboutDialog::accept);
    // With `this` as context the connection ends with the window, so the lambda can't run on a
    // deleted dialog.
    connect(systemInfoButton_, &QPushButton::clicked, this, [this] { launcher_.startSystemInformation(); });
    // The children were created in the opposite order, which Tab would otherwise follow. The chain
    // is built link by link from its start: OK, System Info, text.
    setTabOrder(okButton_, systemInfoButton_);
    setTabOrder(systemInfoButton_, explanation_);
    okButton_->setFocus();

    // Widening holds the right edge, which is the outer one only while the places still read left
    // to right. After the mirroring it would hold the wrong edge.
    widenToTheirTexts({systemInfoButton_, okButton_});
    mirrorPlacesForRightToLeft(*this);
    setWindowTitle(tr("About %1").arg(kApplicationTitle));
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses OK, like Enter; the frame's close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        // click() emits clicked(), which the constructor connected to accept(). The return
        // matters: QDialog's own handler answers Escape with reject(). Escape with a modifier
        // falls through to that handler, as do the other keys.
        okButton_->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent* event)
{
    // The base class paints first, so that nothing it draws can cover the two lines.
    QDialog::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(kSeparatorWhite);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(kSeparatorGrey);
}

} // namespace quorl
