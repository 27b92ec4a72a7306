#include "ui/common/messages.h"

#include "display/lastframe.h"

#include <QPushButton>

namespace quorl {

MessageBox::MessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent)
{
    // A paragraph takes its direction from its first strong letter, and Qt
    // looks for it inside an isolate too: a message that begins with a
    // quoted path would read left to right. A right-to-left mark first
    // makes the language's direction the paragraph's.
    if (isRightToLeft())
        setText(QChar(0x200F) + text);
}

void MessageBox::done(int result)
{
    waitForLastFrame(*this);
    QMessageBox::done(result);
}

void showMessage(QWidget* parent, const QString& text)
{
    MessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent);
    // A message that names a file or a system error is worth copying.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool confirm(QWidget* parent, const QString& question, const QString& action)
{
    MessageBox box(QMessageBox::NoIcon, kApplicationTitle, question, QMessageBox::Cancel, parent);
    const QPushButton* yes = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    return box.clickedButton() == yes;
}

} // namespace quorl
