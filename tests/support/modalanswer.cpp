#include "tests/support/modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>

namespace quorl::test {

ModalAnswer::ModalAnswer(std::function<void(QWidget*)> answer) : answer_(std::move(answer))
{
    timer_.setInterval(5);
    QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
    timer_.start();
}

ModalAnswer::~ModalAnswer() { timer_.stop(); }

void ModalAnswer::poll()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible())
        return;
    // Answer once the window is active, as a user would find it; a platform
    // that never activates it gets its answer after a second anyway.
    if (!modal->isActiveWindow() && ++waited_ < 200)
        return;
    timer_.stop();
    seen_ = true;
    title_ = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        text_ = box->text();
        icon_ = box->icon();
    }
    const QPointer<QWidget> guarded(modal);
    answer_(modal);
    if (guarded && guarded->isVisible())
        if (auto* dialog = qobject_cast<QDialog*>(guarded.data()))
            dialog->reject();
}

} // namespace quorl::test
