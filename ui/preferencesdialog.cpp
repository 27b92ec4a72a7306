#include "ui/preferencesdialog.h"

#include "platform/language.h"
#include "platform/text.h"
#include "ui/common/accessibility.h"
#include "ui/common/messages.h"
#include "ui/common/righttoleft.h"
#include "view/numbertext.h"

#include <QCloseEvent>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <algorithm>

namespace quorl {

namespace {

struct Bounds {
    double minimum;
    double maximum;
    const char* notANumber;   // for text that is no number, with the text as %1
    const char* rangeMessage; // for a number outside the bounds
};
// The inside of the window, as long as its texts fit.
constexpr QSize kSize(410, 328);

constexpr Bounds kThreshold{
    0, 1, QT_TRANSLATE_NOOP("quorl::PreferencesDialog", "Incorrect value, the threshold \"%1\" is not a number"),
    QT_TRANSLATE_NOOP("quorl::PreferencesDialog", "Incorrect value, threshold should be between 0.0 and 1.0")};
constexpr Bounds kCellSize{
    5, 20, QT_TRANSLATE_NOOP("quorl::PreferencesDialog", "Incorrect value, the cell size \"%1\" is not a number"),
    QT_TRANSLATE_NOOP("quorl::PreferencesDialog", "Incorrect value, cell size should be between 5 and 20 pixels")};

// A label's words: its text without the colon and the blanks that end it.
QString withoutTrailingColon(QString text)
{
    while (!text.isEmpty() && (text.back().isSpace() || text.back() == QLatin1Char(':')))
        text.chop(1);
    return text;
}

// True when value lies outside minimum..maximum; the bounds themselves are valid.
bool outOfRange(double minimum, double maximum, double value) { return value < minimum || value > maximum; }

// What is wrong with a box's text, or nothing when it reads as a number
// within the bounds.
std::optional<QString> complaint(const QLineEdit* box, const Bounds& bounds)
{
    const std::optional<double> value = realNumber(textOf(box->text()));
    if (!value) {
        // A pasted page of text would make a message box wider than the screen.
        const QString text = box->fontMetrics().elidedText(box->text(), Qt::ElideRight, 200);
        return PreferencesDialog::tr(bounds.notANumber).arg(text);
    }
    if (outOfRange(bounds.minimum, bounds.maximum, *value))
        return PreferencesDialog::tr(bounds.rangeMessage);
    return std::nullopt;
}

} // namespace

PreferencesDialog::PreferencesDialog(const Settings& settings, QWidget& parent)
    : QDialog(&parent), settings_(settings)
{
    setWindowTitle(tr("Preferences"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    // A narrow face the set-up installs, so that every label fits its place.
    QFont face(QStringLiteral("Liberation Sans Narrow"));
    face.setPixelSize(12);
    setFont(face);
    createControls();
    mirrorPlacesForRightToLeft(*this);
    mirrorPlacesForRightToLeft(*shapeGroup_);
    // Centred by its outer size. The dialog's own frame is known only once
    // the window manager has framed it; until then the parent's frame, which
    // is known now, stands in for it.
    centreOnScreen(parent.frameGeometry().size() - parent.geometry().size());
    showSettings();
}

void PreferencesDialog::createControls()
{
    // The labels' rows; fitToTexts() gives each the width of its text.
    const auto label = [this](const QString& text, QRect place) {
        auto* l = new QLabel(text, this);
        l->setGeometry(place);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    thresholdLabel_ = label(tr("Random threshold for new quorlforms (0,0 - 1.0) : "), QRect(10, 15, 219, 16));
    shapeLabel_ = label(tr("Graphic style : "), QRect(162, 39, 75, 16));
    cellSizeLabel_ = label(tr("Cell size (pixels) : "), QRect(152, 63, 84, 16));

    thresholdBox_ = new QLineEdit(QStringLiteral("0.5"), this);
    thresholdBox_->setGeometry(235, 12, 46, 19);
    cellSizeBox_ = new QLineEdit(QStringLiteral("10"), this);
    cellSizeBox_->setGeometry(237, 61, 43, 20);
    // Each label tells a screen reader what it labels.
    thresholdLabel_->setBuddy(thresholdBox_);
    cellSizeLabel_->setBuddy(cellSizeBox_);

    // The option buttons keep their places' left edges and middles, tall
    // enough for the indicator to show whole. They stand in a group of
    // their own, just as large as the two, which a screen reader announces
    // by the label's words.
    shapeGroup_ = new QWidget(this);
    shapeGroup_->setGeometry(233, 38, 115, 17);
    setAccessibleRole(*shapeGroup_, QAccessible::Grouping);
    circleButton_ = new QRadioButton(tr("Circle"), shapeGroup_);
    circleButton_->setGeometry(0, 0, 54, 16);
    squareButton_ = new QRadioButton(tr("Square"), shapeGroup_);
    squareButton_->setGeometry(55, 1, 60, 16);
    squareButton_->setChecked(true);
    shapeLabel_->setBuddy(shapeGroup_);
    // Each box and the group named by its label's words, without the
    // colon and blanks that end the label on the screen.
    for (const auto& [caption, named] : {std::pair<QLabel*, QWidget*>(thresholdLabel_, thresholdBox_),
                                         {shapeLabel_, shapeGroup_}, {cellSizeLabel_, cellSizeBox_}})
        named->setAccessibleName(withoutTrailingColon(caption->text()));
    for (const auto& choice : {std::pair(circleButton_, 0), std::pair(squareButton_, 1)})
        connect(choice.first, &QRadioButton::toggled, this, [this, button = choice.first, code = choice.second](bool on) {
            // Tab reaches the selected option button only.
            button->setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus);
            if (on)
                chooseShape(code);
        });
    circleButton_->setFocusPolicy(Qt::ClickFocus);

    cancelButton_ = new QPushButton(tr("Cancel"), this);
    cancelButton_->setGeometry(240, 296, 73, 25);
    okButton_ = new QPushButton(tr("OK"), this);
    okButton_->setGeometry(320, 296, 73, 25);
    // No default button: Enter presses the button that has the focus (see
    // keyPressEvent) and nothing while a text box has it.
    okButton_->setAutoDefault(false);
    cancelButton_->setAutoDefault(false);
    connect(okButton_, &QPushButton::clicked, this, &PreferencesDialog::accept);
    connect(cancelButton_, &QPushButton::clicked, this, &PreferencesDialog::reject);

    setTabOrder(okButton_, cancelButton_);
    setTabOrder(cancelButton_, thresholdBox_);
    setTabOrder(thresholdBox_, circleButton_);
    setTabOrder(circleButton_, squareButton_);
    setTabOrder(squareButton_, cellSizeBox_);
    thresholdBox_->installEventFilter(this);
    cellSizeBox_->installEventFilter(this);
    // The boxes take numbers in the digits 0 to 9, the program's digits in
    // every language; those an Arabic keyboard types become them at once.
    for (QLineEdit* box : {thresholdBox_, cellSizeBox_})
        connect(box, &QLineEdit::textEdited, box, [box](const QString& text) {
            const QString latin = withLatinDigits(text);
            if (latin == text)
                return;
            const int cursor = box->cursorPosition();
            box->setText(latin);
            box->setCursorPosition(cursor);
        });
    okButton_->setFocus();
    fitToTexts();
}

void PreferencesDialog::fitToTexts()
{
    constexpr int kMargin = 10; // from the window's edges
    constexpr int kGap = 4;     // between a label and its control
    // Each label as wide as its text, ending a little before its control.
    // A text longer than the room left of the controls (in a translation,
    // say) moves the controls and the buttons right, and the dialog grows.
    const std::pair<QLabel*, QWidget*> rows[] = {
        {thresholdLabel_, thresholdBox_}, {shapeLabel_, shapeGroup_}, {cellSizeLabel_, cellSizeBox_}};
    int shift = 0;
    for (const auto& [label, control] : rows)
        shift = std::max(shift, kMargin + label->sizeHint().width() + kGap - control->x());
    for (QWidget* control :
         std::initializer_list<QWidget*>{thresholdBox_, shapeGroup_, cellSizeBox_, cancelButton_, okButton_})
        control->move(control->x() + shift, control->y());
    for (const auto& [label, control] : rows) {
        const QSize text = label->sizeHint().expandedTo(QSize(0, 16));
        const int middle = label->geometry().center().y();
        label->setGeometry(control->x() - kGap - text.width(), middle - (text.height() - 1) / 2, text.width(), text.height());
    }
    // The option buttons at least as wide as their texts, one after the other.
    for (QRadioButton* button : {circleButton_, squareButton_})
        button->resize(std::max(button->width(), button->sizeHint().width()), button->height());
    squareButton_->move(std::max(squareButton_->x(), circleButton_->x() + circleButton_->width()), squareButton_->y());
    shapeGroup_->resize(squareButton_->geometry().right() + 1, shapeGroup_->height());
    setFixedSize(std::max(kSize.width() + shift, shapeGroup_->geometry().right() + 1 + kMargin), kSize.height());
}

void PreferencesDialog::centreOnScreen(QSize frame)
{
    const QScreen* screen = parentWidget()->screen();
    if (!screen)
        return;
    const QSize size = this->size() + frame;
    const QRect area = screen->geometry();
    const QPoint frameTopLeft(area.x() + (area.width() - size.width()) / 2,
                              area.y() + (area.height() - size.height()) / 2);
    // move() places the frame's top-left corner.
    move(frameTopLeft);
}

void PreferencesDialog::showSettings()
{
    thresholdBox_->setText(settings_.fillThreshold);
    if (const std::optional<CellShape> shape = shapeOf(settings_))
        (*shape == CellShape::Circle ? circleButton_ : squareButton_)->setChecked(true);
    shape_ = settings_.shape;
    cellSizeBox_->setText(settings_.cellSize);
}

void PreferencesDialog::chooseShape(int code) { shape_ = QString::number(code); }

bool PreferencesDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusOut) {
        // Leaving the window (another window activated, a menu popping up)
        // is not leaving the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) {
            // The check runs once the event that moved the focus is done, so
            // that its message box does not cut a click in two.
            if (watched == thresholdBox_ || watched == cellSizeBox_) {
                QLineEdit* box = pendingCheck_ = static_cast<QLineEdit*>(watched);
                QMetaObject::invokeMethod(this, [this, box] { checkBox(box); }, Qt::QueuedConnection);
            }
        }
    }
    return QDialog::eventFilter(watched, event);
}

std::optional<QString> PreferencesDialog::complaintAbout(const QLineEdit* box) const
{
    return complaint(box, box == thresholdBox_ ? kThreshold : kCellSize);
}

void PreferencesDialog::checkBox(QLineEdit* box)
{
    if (pendingCheck_ == box)
        pendingCheck_ = nullptr;
    const std::optional<QString> message = complaintAbout(box);
    if (!isVisible() || !message)
        return;
    QMessageBox error(QMessageBox::NoIcon, tr("Error!"), QString(), QMessageBox::Ok | QMessageBox::Cancel, this);
    setMessageText(error, *message);
    error.exec(); // either answer leaves the text as it is
    activateWindow();
    box->setFocus(Qt::OtherFocusReason);
}

void PreferencesDialog::accept()
{
    // Bad text never leaves the dialog. A press on OK that took the
    // focus from a bad box has its check on the way; a box the focus never
    // left (text dropped into it) is checked here, with the same message.
    for (QLineEdit* box : {thresholdBox_, cellSizeBox_}) {
        if (!complaintAbout(box))
            continue;
        if (pendingCheck_ != box)
            checkBox(box);
        return;
    }
    settings_ = {cellSizeBox_->text(), shape_, thresholdBox_->text()};
    outcome_ = Outcome::Accepted;
    QDialog::accept();
}

void PreferencesDialog::reject()
{
    outcome_ = Outcome::Cancelled;
    QDialog::reject();
}

void PreferencesDialog::moveEvent(QMoveEvent* event)
{
    QDialog::moveEvent(event);
    // The window manager has framed the dialog, before its first paint: if
    // its frame differs from the main window's, centre it by its own.
    const QSize frame = frameGeometry().size() - size();
    if (!centredByItsOwnFrame_ && isVisible() && !frame.isNull()) {
        centredByItsOwnFrame_ = true;
        centreOnScreen(frame);
    }
}

void PreferencesDialog::closeEvent(QCloseEvent* event)
{
    // The frame's close box only closes, leaving the outcome Closed: no
    // redraw, unlike Cancel.
    QDialog::reject();
    event->accept();
}

void PreferencesDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses Cancel; the frame's close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cancelButton_->click();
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
