#include "ui/aboutdialog.h"

#include "platform/messages.h"
#include "ui/pictures.h"
#include "ui/quorlform.h"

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

aboutDialog::aboutDialog(quorlForm& form) : QDialog(&form), form_(form)
{
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QPixmap::fromImage(gridPicture(32))));
    // The inside opens at a fixed place on the screen.
    setGeometry(156, 129, 383, 248);
    setFixedSize(383, 248);

    picIcon = gridPictureBox(this, QPoint(8, 5));

    lblTitle = new QLabel(QStringLiteral("Quorl, a game of cells\nby the Quorl team, December 2026"), this);
    QFont title(QStringLiteral("Arial"));
    title.setPointSize(12);
    title.setBold(true);
    lblTitle->setFont(title);
    lblTitle->setGeometry(62, 7, 307, 40);

    Text1 = new QPlainTextEdit(this);
    Text1->setReadOnly(true);
    Text1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The text comes in lines of its own; a face that fits them in the box.
    QFont body(QStringLiteral("Liberation Sans"));
    body.setPixelSize(11);
    Text1->setFont(body);
    Text1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Text1->setPlainText(aboutText());
    Text1->setGeometry(8, 54, 369, 147);

    cmdSysInfo = new QPushButton(QStringLiteral("System Info..."), this);
    cmdSysInfo->setGeometry(197, 216, 84, 23);
    cmdOK = new QPushButton(QStringLiteral("OK"), this);
    cmdOK->setGeometry(288, 216, 84, 23);
    cmdOK->setDefault(true);
    connect(cmdOK, &QPushButton::clicked, this, &aboutDialog::cmdOK_Click);
    connect(cmdSysInfo, &QPushButton::clicked, this, &aboutDialog::cmdSysInfo_Click);
    setTabOrder(cmdOK, cmdSysInfo);
    setTabOrder(cmdSysInfo, Text1);
    cmdOK->setFocus();

    Form_Load();
}

void aboutDialog::Form_Load() { setWindowTitle(QStringLiteral("About ") + kApplicationTitle); }

void aboutDialog::cmdOK_Click()
{
    accept();
    form_.immediateRepaint();
    form_.painter().printCells();
}

void aboutDialog::cmdSysInfo_Click() { launcher_.StartSysInfo(); }

void aboutDialog::keyPressEvent(QKeyEvent* event)
{
    // Escape presses OK, like Enter; the frame's close box only closes.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        cmdOK->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

void aboutDialog::paintEvent(QPaintEvent* event)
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
