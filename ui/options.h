#pragma once

#include <QDialog>
#include <QString>

#include <array>

class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace quorl {

class quorlForm;

// The modal Preferences dialog: edits the fill threshold, the cell shape and
// the cell size of the main window, checking each number as its box is left.
class options : public QDialog {
    Q_OBJECT
public:
    explicit options(quorlForm& form);

    // True when inputValue lies outside minValue..maxvalue; the bounds themselves are valid.
    static bool inValidNumber(double minValue, double maxvalue, double inputValue);

    QLineEdit* threshold = nullptr;
    std::array<QRadioButton*, 2> cellShape{}; // 0 "Circle", 1 "Square"
    QString shapeValue = QStringLiteral("0");  // the shape code of the selected button
    QLineEdit* cellsize = nullptr;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void cellShape_Click(int Index);
    void threshold_LostFocus();
    void cellSize_LostFocus();
    void cmdOK_Click();
    void cmdCancel_Click();
    // Shows the box's message and puts the focus back when its text is bad.
    void checkBox(QLineEdit* box, double minValue, double maxvalue, const QString& message);

    quorlForm& form_;
};

} // namespace quorl
