/*
 * Copies the widget pointers a dialog or the splash window keeps in its members into a plain
 * struct, with one overload of inside() for each class. The structs own nothing: their pointers
 * and references lead into the object passed in, so a struct must not be used after that object is
 * gone.
 */
#pragma once

#include "ui/aboutdialog.h"
#include "ui/preferencesdialog.h"
#include "ui/splashwindow.h"

class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class QTimer;

namespace quorl::test {

// What a test reaches inside the dialogs and the splash window: their
// controls, which the program itself never hands out.
struct PreferencesInside {
    QLabel* thresholdLabel;
    QLabel* shapeLabel;
    QLabel* cellSizeLabel;
    QLineEdit* thresholdBox;
    QRadioButton* circleButton;
    QRadioButton* squareButton;
    QLineEdit* cellSizeBox;
    QPushButton* okButton;
    QPushButton* cancelButton;
    // A reference, not a copy: it reads what the dialog's member holds at that moment, without
    // another call of inside().
    const QString& shape; // the selected option button's code: "0" circle, "1" square
};

inline PreferencesInside inside(PreferencesDialog& dialog)
{
    // Filled by position, so this order must follow the struct's fields; two swapped labels would
    // still compile.
    return {dialog.thresholdLabel_, dialog.shapeLabel_,  dialog.cellSizeLabel_, dialog.thresholdBox_,
            dialog.circleButton_,   dialog.squareButton_, dialog.cellSizeBox_,  dialog.okButton_,
            dialog.cancelButton_,   dialog.shape_};
}

struct AboutInside {
    QLabel* picture;
    QLabel* title;
    QPlainTextEdit* explanation;
    QPushButton* systemInfoButton;
    QPushButton* okButton;
};

inline AboutInside inside(AboutDialog& dialog)
{
    return {dialog.picture_, dialog.title_, dialog.explanation_, dialog.systemInfoButton_, dialog.okButton_};
}

struct SplashInside {
    QFrame* frame;
    QLabel* picture;
    QLabel* productName;
    QLabel* version;
    QLabel* company;
    QLabel* copyright;
    QTimer& timer;
};

inline SplashInside inside(SplashWindow& splash)
{
    return {splash.frame_,   splash.picture_,   splash.productName_, splash.version_,
            splash.company_, splash.copyright_, splash.timer_};
}

} // namespace quorl::test
