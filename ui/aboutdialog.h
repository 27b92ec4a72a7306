#pragma once

#include "ui/systeminfo/registryfile.h"
#include "ui/systeminfo/systeminfolauncher.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorl {

class AboutDialog;

namespace test {
struct AboutInside;
// What the tests reach inside the window (tests/support/dialogsinside.h).
AboutInside inside(AboutDialog& dialog);
} // namespace test

// The explanatory text of the About window, each line ended by CR LF.
QString aboutText();

// The modal About window: the product's picture and title, a text about the
// game, and a button that starts the system-information tool. OK and Escape
// leave it accepted, the frame's close box rejected.
class AboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit AboutDialog(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    friend test::AboutInside test::inside(AboutDialog& dialog);

    QLabel* picture_ = nullptr;
    QLabel* title_ = nullptr;
    QPlainTextEdit* explanation_ = nullptr;
    QPushButton* systemInfoButton_ = nullptr;
    QPushButton* okButton_ = nullptr;
    RegistryFile registry_{RegistryFile::systemPath()};
    SystemInfoLauncher launcher_{registry_, this};
};

} // namespace quorl
