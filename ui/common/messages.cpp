/*
 * Builds each modal box on the stack, passes its text through one function that settles direction,
 * and blocks until the user answers.
 */
#include "ui/common/messages.h"

#include <QPushButton>

namespace quorl {

void setMessageText(QMessageBox& box, const QString& text)
{
    // The box's own layout direction decides, not the letters in the text.
    box.setText(box.isRightToLeft() ? QChar(0x200F) + text : text);
}

void showMessage(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, QString(), QMessageBox::Ok, parent);
    setMessageText(box, text);
    // A message that names a file or a system error is worth copying.
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);
    box.exec();
}

bool confirm(QWidget* parent, const QString& question, const QString& action)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, QString(), QMessageBox::Cancel, parent);
    setMessageText(box, question);
    const QPushButton* yes = box.addButton(action, QMessageBox::AcceptRole);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    box.exec();
    // Closing the box counts as clicking its escape button, Cancel, so dismissal gives false.
    return box.clickedButton() == yes;
}

} // namespace quorl
