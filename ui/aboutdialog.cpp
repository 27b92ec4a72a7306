#include "ui/aboutdialog.h"

#include "platform/messages.h"
#include "ui/pictures.h"
#include "ui/mainwindow.h"

#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>

namespace quorl {

QString aboutText()
{
    QFile file(QStringLiteral(":/quorl/about.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QString text = QString::fromUtf8(file.readAll());
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

AboutDialog::AboutDialog(MainWindow& mainWindow) : QDialog(&mainWindow), mainWindow_(mainWindow)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(gridPicture(32))));
    // The inside opens at a fixed place on the screen.
    setGeometry(156, 129, 383, 248);
    setFixedSize(383, 248);

    picture = gridPictureBox(this, QPoint(8, 5));

    title = new QLabel(QStringLiteral("Quorl, a game of cells\nby the Quorl team, December 2026"), this);
    QFont titleFont(QStringLiteral("Arial"));
    titleFont.setPointSize(12);
    titleFont.setBold(true);
    title->setFont(titleFont);
    title->setGeometry(62, 7, 307, 40);

    explanation = new QPlainTextEdit(this);
    explanation->setReadOnly(true);
    explanation->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text comes in lines of its own; a face that fits them in the box.
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(11);
    explanation->setFont(body);
    explanation->setLineWrapMode(QPlainTextEdit::NoWrap);
    explanation->setPlainText(aboutText());
    explanation->setGeometry(8, 54, 369, 147);

    systemInfoButton = new QPushButton(QStringLiteral("System Info..."), this);
    systemInfoButton->setGeometry(197, 216, 84, 23);
    okButton = new QPushButton(QStringLiteral("OK"), this);
    okButton->setGeometry(288, 216, 84, 23);
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &AboutDialog::accept);
    connect(systemInfoButton, &QPushButton::clicked, this, [this] { launcher_.startSystemInformation(); });
    setTabOrder(okButton, systemInfoButton);
    setTabOrder(systemInfoButton, explanation);
    okButton->setFocus();

    setWindowTitle(QStringLiteral("About ") + kApplicationTitle);
}

void AboutDialog::accept()
{
    QDialog::accept();
    mainWindow_.blankSurface();
    mainWindow_.painter().drawAllCells();
}

void AboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses OK, like Enter; the frame's close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        okButton->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void AboutDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // The etched separator above the buttons: a grey row over a white one.
    QPainter painter(this);
    painter.setPen(QPen(Qt::white, 1));
    painter.drawLine(7, 209, 377, 209);
    painter.setPen(QPen(QColor(128, 128, 128), 1));
    painter.drawLine(8, 208, 379, 208);
}

} // namespace quorl
