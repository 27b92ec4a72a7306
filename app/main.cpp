#include "ui/quorlform.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    quorl::quorlForm form;
    form.show();
    return app.exec();
}
