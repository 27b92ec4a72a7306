#pragma once

#include "view/settings.h"

#include <QDialog>
#include <QString>

#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorl {

class PreferencesDialog;

namespace test {
struct PreferencesInside;
// What the tests reach inside the dialog (tests/support/dialogsinside.h).
PreferencesInside inside(PreferencesDialog& dialog);
} // namespace test

// The modal Preferences dialog: edits the fill threshold, the cell shape and
// the cell size it is given, checking each number as its box is left, and
// hands back the settings and how it was left; its parent applies them.
class PreferencesDialog : public QDialog {
    Q_OBJECT
public:
    // How the dialog was left: by OK, by Cancel (or Escape), or by the
    // frame's close box or any other way.
    enum class Outcome { Closed, Cancelled, Accepted };

    // Centred on the parent's screen.
    PreferencesDialog(const Settings& settings, QWidget& parent);

    // The settings it was given, and after OK the three the user chose.
    const Settings& settings() const { return settings_; }
    Outcome outcome() const { return outcome_; }

    // OK: takes the three settings from the boxes and the option buttons, and
    // closes. Does nothing while a box holds bad text.
    void accept() override;
    // Cancel: the settings stay as they were given.
    void reject() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    friend test::PreferencesInside test::inside(PreferencesDialog& dialog);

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

    QLabel* thresholdLabel_ = nullptr;
    QLabel* shapeLabel_ = nullptr;
    QLabel* cellSizeLabel_ = nullptr;
    QLineEdit* thresholdBox_ = nullptr;
    // The option buttons stand in a group of their own, named by the shape's label.
    QWidget* shapeGroup_ = nullptr;
    QRadioButton* circleButton_ = nullptr;
    QRadioButton* squareButton_ = nullptr;
    QLineEdit* cellSizeBox_ = nullptr;
    QPushButton* okButton_ = nullptr;
    QPushButton* cancelButton_ = nullptr;
    Settings settings_;
    Outcome outcome_ = Outcome::Closed;
    QString shape_ = QStringLiteral("0");
    // The box whose check is queued, having just lost the focus.
    QLineEdit* pendingCheck_ = nullptr;
    bool centredByItsOwnFrame_ = false;
};

} // namespace quorl
