#include "tests/support/modalanswer.h"

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <memory>

namespace quorl::test {

namespace {

SeenModal seen;

} // namespace

void answerNextModal(std::function<void(QWidget*)> answer)
{
    auto* poll = new QTimer;
    poll->setInterval(5);
    auto tries = std::make_shared<int>(0);
    QObject::connect(poll, &QTimer::timeout, [poll, answer, tries] {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) {
            if (++*tries > 2000) // ten seconds with nothing shown: give up quietly
                poll->deleteLater();
            return;
        }
        poll->stop();
        poll->deleteLater();
        seen.title = modal->windowTitle();
        if (auto* box = qobject_cast<QMessageBox*>(modal))
            seen.text = box->text();
        else
            seen.text.clear();
        const QPointer<QWidget> guarded(modal);
        answer(modal);
        if (guarded && guarded->isVisible())
            if (auto* dialog = qobject_cast<QDialog*>(guarded.data()))
                dialog->reject();
    });
    poll->start();
}

SeenModal lastSeenModal() { return seen; }

} // namespace quorl::test
