#pragma once

#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <memory>

class QFrame;
class QLabel;

namespace quorl {

class MainWindow;
class SplashWindow;

namespace test {
struct SplashInside;
// What the tests reach inside the window (tests/support/dialogsinside.h).
SplashInside inside(SplashWindow& splash);
} // namespace test

// The first window: shows the product's name and version while the main
// window is prepared hidden behind it, then hands over to it after 2.5 s, on
// a click on its frame or on a key press, whichever comes first.
class SplashWindow : public QWidget {
    Q_OBJECT
public:
    // patternFile, when not empty, is opened as Open would once the main
    // window shows.
    explicit SplashWindow(QString patternFile = {});

    ~SplashWindow() override;

    // The main window this splash built, hidden, for whoever started the
    // splash to own: it outlives the splash, which only shows it.
    std::unique_ptr<MainWindow> takeMainWindow();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend test::SplashInside test::inside(SplashWindow& splash);

    void createControls();
    // Shows the main window, once, when the splash closes.
    void finish();

    QFrame* frame_ = nullptr;
    QLabel* picture_ = nullptr;
    QLabel* productName_ = nullptr;
    QLabel* version_ = nullptr;
    QLabel* company_ = nullptr;
    QLabel* copyright_ = nullptr;
    QTimer timer_;

    std::unique_ptr<MainWindow> built_; // until it is taken
    QPointer<MainWindow> main_;
    QString patternFile_;
    bool finished_ = false;
};

} // namespace quorl
