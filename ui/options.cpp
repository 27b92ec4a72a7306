#include "ui/options.h"

#include "platform/text.h"
#include "ui/quorlform.h"
#include "world/numbertext.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

namespace quorl {

namespace {

const QString kThresholdMessage = QStringLiteral("Incorrect value, threshold should be between 0.0 and 1.0");
const QString kCellSizeMessage = QStringLiteral("Incorrect value, cell size should be between 5 and 20 pixels");

// A box's text is good when it reads as a number within the box's bounds.
bool isGood(const QLineEdit* box, double minValue, double maxvalue)
{
    const std::optional<double> value = realNumber(textOf(box->text()));
    return value && !options::inValidNumber(minValue, maxvalue, *value);
}

} // namespace

options::options(quorlForm& form) : QDialog(&form), form_(form)
{
    setWindowTitle(QStringLiteral("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(410, 328);
    // A narrow face the set-up installs, so that every label fits its place.
    QFont face(QStringLiteral("Liberation Sans Narrow"));
    face.setPixelSize(12);
    setFont(face);
    createControls();
    Form_Load();
}

bool options::inValidNumber(double minValue, double maxvalue, double inputValue)
{
    return inputValue < minValue || inputValue > maxvalue;
}

void options::createControls()
{
    const auto label = [this](const QString& text, QRect place) {
        auto* l = new QLabel(text, this);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    Label1 = label(QStringLiteral("Random threshold for new quorlforms (0,0 - 1.0) : "), QRect(10, 15, 219, 16));
    Label2 = label(QStringLiteral("Graphic style : "), QRect(162, 39, 75, 16));
    Label3 = label(QStringLiteral("Cell size (pixels) : "), QRect(152, 63, 84, 16));

    threshold = new QLineEdit(QStringLiteral("0.5"), this);
    threshold->setGeometry(235, 12, 46, 19);
    cellsize = new QLineEdit(QStringLiteral("10"), this);
    cellsize->setGeometry(237, 61, 43, 20);

    // The option buttons keep their places' left edges and middles, tall
    // enough for the indicator to show whole.
    cellShape[0] = new QRadioButton(QStringLiteral("Circle"), this);
    cellShape[0]->setGeometry(233, 38, 54, 16);
    cellShape[1] = new QRadioButton(QStringLiteral("Square"), this);
    cellShape[1]->setGeometry(288, 39, 60, 16);
    cellShape[1]->setChecked(true);
    for (int index = 0; index < 2; ++index)
        connect(cellShape[index], &QRadioButton::toggled, this, [this, index](bool on) {
            // Tab reaches the selected option button only.
            cellShape[index]->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on)
                cellShape_Click(index);
        });
    cellShape[0]->setFocusPolicy(Qt::ClickFocus);

    cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    cmdCancel->setGeometry(240, 296, 73, 25);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(320, 296, 73, 25);
    // No default button: Enter presses the button that has the focus (see
    // keyPressEvent) and nothing while a text box has it.
    cmdOK->setAutoDefault(false);
    cmdCancel->setAutoDefault(false);
    connect(cmdOK, &QPushButton::clicked, this, &options::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &options::cmdCancel_Click);

    setTabOrder(cmdOK, cmdCancel);
    setTabOrder(cmdCancel, threshold);
    setTabOrder(threshold, cellShape[0]);
    setTabOrder(cellShape[0], cellShape[1]);
    setTabOrder(cellShape[1], cellsize);
    threshold->installEventFilter(this);
    cellsize->installEventFilter(this);
    cmdOK->setFocus();
}

void options::Form_Load()
{
    if (const QScreen* screen = form_.screen()) {
        const QRect area = screen->geometry();
        const QSize outer = frameGeometry().size();
        move(area.x() + (area.width() - outer.width()) / 2, area.y() + (area.height() - outer.height()) / 2);
    }
    threshold->setText(form_.settings.randThreshold);
    const std::optional<std::int16_t> shape = wholeNumber(textOf(form_.settings.shapeValue));
    if (shape && (*shape == 0 || *shape == 1))
        cellShape[*shape]->setChecked(true);
    shapeValue = form_.settings.shapeValue;
    cellsize->setText(form_.settings.cellsize);
}

void options::cellShape_Click(int Index) { shapeValue = QString::number(Index); }

bool options::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the window (another window activated, a menu popping up)
        // is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The check runs once the event that moved the focus is done, so
            // that its message box does not cut a click in two.
            if (watched == threshold)
                QMetaObject::invokeMethod(this, &options::threshold_LostFocus, Qt::QueuedConnection);
            else if (watched == cellsize)
                QMetaObject::invokeMethod(this, &options::cellSize_LostFocus, Qt::QueuedConnection);
        }
    }
    return QDialog::eventFilter(watched, event);
}

void options::threshold_LostFocus() { checkBox(threshold, 0, 1, kThresholdMessage); }

void options::cellSize_LostFocus() { checkBox(cellsize, 5, 20, kCellSizeMessage); }

void options::checkBox(QLineEdit* box, double minValue, double maxvalue, const QString& message)
{
    if (!isVisible() || isGood(box, minValue, maxvalue))
        return;
    QMessageBox error(QMessageBox::NoIcon, QStringLiteral("Error!"), message, QMessageBox::Ok | QMessageBox::Cancel,
                      this);
    error.exec(); // either answer leaves the text as it is
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

void options::cmdOK_Click()
{
    // A press on OK that took the focus from a bad box has just shown that
    // box's message: bad text never reaches the main window.
    if (!isGood(threshold, 0, 1) || !isGood(cellsize, 5, 20))
        return;
    form_.settings.randThreshold = threshold->text();
    form_.settings.shapeValue = shapeValue;
    form_.settings.cellsize = cellsize->text();
    accept();
    form_.initVariables();
    form_.immediateRepaint();
    form_.painter().printCells();
}

void options::cmdCancel_Click()
{
    reject();
    form_.immediateRepaint();
    form_.painter().printCells();
}

void options::keyPressEvent(QKeyEvent* event)
{
    // Escape presses Cancel; the frame's close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdCancel->click();
        return;
    }
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        if (auto* button = qobject_cast<QPushButton*>(focusWidget()))
            button->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

} // namespace quorl
