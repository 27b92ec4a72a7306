#pragma once

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorl {

class MainWindow;

// The modal Preferences dialog: edits the fill threshold, the cell shape and
// the cell size of the main window, checking each number as its box is left.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    explicit PreferencesDialog(MainWindow& mainWindow);

    // True when value lies outside minimum..maximum; the bounds themselves are valid.
    static bool outOfRange(double minimum, double maximum, double value);

    // The shape code of the selected option button: "0" circle, "1" square.
    const QString& shape() const { return shape_; }

    // OK: copies the three settings into the main window, then recomputes
    // the extent and redraws. Does nothing while a box holds bad text.
    void accept() override;
    // Cancel: the settings stay; the main window redraws.
    void reject() override;

    QLabel* thresholdLabel = nullptr;
    QLabel* shapeLabel = nullptr;
    QLabel* cellSizeLabel = nullptr;
    QLineEdit* thresholdBox = nullptr;
    QRadioButton* circleButton = nullptr;
    QRadioButton* squareButton = nullptr;
    QLineEdit* cellSizeBox = nullptr;
    QPushButton* okButton = nullptr;
    QPushButton* cancelButton = nullptr;

protected:
    // Every way of closing: on Wayland, once the compositor has answered the last frame.
    void done(int result) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void createControls();
    // Sizes the labels and the option buttons to their texts, and makes room.
    void fitToTexts();
    // Places the dialog in the screen's centre, given the size its frame adds.
    void centreOnScreen(QSize frame);
    void showSettings();
    void chooseShape(int code);
    // What is wrong with the box's text: not a number, or out of its range.
    std::optional<QString> complaintAbout(const QLineEdit* box) const;
    // Shows the box's message and puts the focus back when its text is bad.
    void checkBox(QLineEdit* box);

    MainWindow& mainWindow_;
    QString shape_ = QStringLiteral("0");
    // The box whose check is queued, having just lost the focus.
    QLineEdit* pendingCheck_ = nullptr;
    bool centredByItsOwnFrame_ = false;
};

} // namespace quorl
