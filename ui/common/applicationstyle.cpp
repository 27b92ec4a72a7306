#include "ui/common/applicationstyle.h"

#include "platform/language.h"
#include "ui/common/accesskeytext.h"

#include <QApplication>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionMenuItem>

namespace quorl {

namespace {

// The user's style, with three mends, each a Qt workaround (seen in 6.4): on
// a Qt upgrade, try tst_language's right-to-left and access-key cases
// without each.
//
// A push button with an icon, in a right-to-left window: Qt's button aligns
// its text to the right as a visual place, left of the icon, and the
// right-to-left painter turns that alignment round again, so that the text
// lands against the button's left edge, its first glyph under the frame,
// with a wide gap before the icon. Held to its visual place, it sits beside
// the icon.
//
// A combo box's text that reads left to right (the file chooser's folder, a
// path) in a right-to-left window is shown as an isolate, so that a slash
// at its start stays there.
//
// A caption with an access key is drawn whole, the key's letter underlined
// in its word, joined to its neighbours (drawWithLettersJoined):
// the menu bar's titles and the buttons through drawItemText, the menus'
// items, which the styles draw with the painter directly, here.
class ApplicationStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        if (const auto* box = qstyleoption_cast<const QStyleOptionComboBox*>(option);
            element == CE_ComboBoxLabel && box && box->direction == Qt::RightToLeft && !box->currentText.isEmpty() &&
            !box->currentText.isRightToLeft()) {
            QStyleOptionComboBox isolated(*box);
            isolated.currentText = leftToRightIsolate(box->currentText);
            QProxyStyle::drawControl(element, &isolated, painter, widget);
            return;
        }
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
            element == CE_MenuItem && item && drawMenuItem(*item, painter, widget))
            return;
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        textBesideIcon_ = element == CE_PushButtonLabel && button && button->direction == Qt::RightToLeft &&
                          !button->icon.isNull() && !button->text.isEmpty();
        QProxyStyle::drawControl(element, option, painter, widget);
        textBesideIcon_ = false;
    }

    void drawItemText(QPainter* painter, const QRect& rect, int flags, const QPalette& palette, bool enabled,
                      const QString& text, QPalette::ColorRole textRole) const override
    {
        if (textBesideIcon_)
            flags |= Qt::AlignAbsolute;
        const bool underlined = (flags & Qt::TextShowMnemonic) && !(flags & Qt::TextHideMnemonic);
        if (underlined &&
            drawWithLettersJoined(*painter, text, [&](QPainter& on, const QString& caption, CaptionPass) {
                QProxyStyle::drawItemText(&on, rect, flags, palette, enabled, caption, textRole);
            }))
            return;
        QProxyStyle::drawItemText(painter, rect, flags, palette, enabled, text, textRole);
    }

private:
    // A menu item whose caption drawWithLettersJoined draws; false for the
    // others. Its text is the caption, then a tab and the shortcut, if any;
    // where the caption lands is found with the caption alone.
    bool drawMenuItem(const QStyleOptionMenuItem& item, QPainter* painter, const QWidget* widget) const
    {
        if (!proxy()->styleHint(SH_UnderlineShortcut, &item, widget))
            return false;
        const qsizetype tab = item.text.indexOf(QLatin1Char('\t'));
        const QString shortcut = tab < 0 ? QString() : item.text.mid(tab);
        return drawWithLettersJoined(*painter, item.text.left(tab),
                                     [&](QPainter& on, const QString& caption, CaptionPass pass) {
                                         QStyleOptionMenuItem whole(item);
                                         whole.text = pass == CaptionPass::Showing ? caption + shortcut : caption;
                                         QProxyStyle::drawControl(CE_MenuItem, &whole, &on, widget);
                                     });
    }

    mutable bool textBesideIcon_ = false;
};

} // namespace

void installApplicationStyle()
{
    if (!dynamic_cast<ApplicationStyle*>(QApplication::style()))
        QApplication::setStyle(new ApplicationStyle(QApplication::style()->name()));
}

} // namespace quorl
