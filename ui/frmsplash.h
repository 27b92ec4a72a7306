#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

class QFrame;
class QLabel;

namespace quorl {

class quorlForm;

// "Version 0.1.10": each number in plain decimal.
QString versionText(int major, int minor, int revision);

// The first window: shows the product's name and version while the main
// window is prepared hidden behind it, then hands over to it after 2.5 s, on
// a click on its frame or on a key press, whichever comes first.
class frmSplash : public QWidget {
    Q_OBJECT
public:
    frmSplash();

    // The main window this splash created; it outlives the splash.
    quorlForm* mainWindow() const;

    void splashtimer_Timer();
    void Frame1_Click();
    void Form_KeyPress(int KeyAscii);

    QFrame* Frame1 = nullptr;
    QLabel* picIcon = nullptr;
    QLabel* lblProductName = nullptr;
    QLabel* lblVersion = nullptr;
    QLabel* lblCompanyProduct = nullptr;
    QLabel* lblCopyright = nullptr;
    QTimer splashtimer;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void handOver();

    QPointer<quorlForm> main_;
    bool handedOver_ = false;
};

} // namespace quorl
