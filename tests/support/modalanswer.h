#pragma once

#include <QMessageBox>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quorl::test {

// While it lives, hands the first modal window that shows up to answer(),
// so that no dialog or message box can hang a test. A dialog that answer()
// left open is rejected.
class ModalAnswer {
public:
    explicit ModalAnswer(std::function<void(QWidget*)> answer);
    ~ModalAnswer();
    ModalAnswer(const ModalAnswer&) = delete;
    ModalAnswer& operator=(const ModalAnswer&) = delete;

    bool seen() const { return seen_; }
    QString title() const { return title_; }
    QString text() const { return text_; } // a message box's text
    QMessageBox::Icon icon() const { return icon_; } // a message box's icon

private:
    void poll();

    std::function<void(QWidget*)> answer_;
    QTimer timer_;
    bool seen_ = false;
    int waited_ = 0;
    QString title_;
    QString text_;
    QMessageBox::Icon icon_ = QMessageBox::NoIcon;
};

} // namespace quorl::test
