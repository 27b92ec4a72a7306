#pragma once

#include "platform/registryfile.h"
#include "ui/sysinfo.h"

#include <QDialog>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace quorl {

class quorlForm;

// The explanatory text of the About window, each line ended by CR LF.
QString aboutText();

// The modal About window: the product's picture and title, a text about the
// game, and a button that starts the system-information tool.
class aboutDialog : public QDialog {
    Q_OBJECT
public:
    explicit aboutDialog(quorlForm& form);

    QLabel* picIcon = nullptr;
    QLabel* lblTitle = nullptr;
    QPlainTextEdit* Text1 = nullptr;
    QPushButton* cmdSysInfo = nullptr;
    QPushButton* cmdOK = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void Form_Load();
    void cmdOK_Click();
    void cmdSysInfo_Click();

    quorlForm& form_;
    RegistryFile registry_{RegistryFile::systemPath()};
    SystemInfoLauncher launcher_{registry_, this};
};

} // namespace quorl
