#pragma once

#include <QString>
#include <QWidget>

#include <functional>

namespace quorl::test {

// Arranges for the next modal window to be handed to answer() as soon as it
// is shown, so that no dialog or message box can hang a test. The window is
// rejected afterwards if answer() left it open.
void answerNextModal(std::function<void(QWidget*)> answer);

// The text and title of the last window answerNextModal saw.
struct SeenModal {
    QString title;
    QString text;
};
SeenModal lastSeenModal();

} // namespace quorl::test
