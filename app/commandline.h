#pragma once

#include <QString>
#include <QStringList>

#include <variant>

namespace quorl {

// What the command line asks for; reading it does none of it.
struct RunWindows {
    QString patternFile; // to open once the main window shows; empty for none
};
struct ExportRle {
    QString patternFile; // its live cells as RLE on standard output
};
struct PrintAnswer {
    QString text;    // the help or the version, for standard output
    QString failure; // what a write that fails is told, %1 the system's reason
};
struct Refuse {
    QString message; // a mistake on the command line, for standard error
    int status = 1;
};
using CommandLineAction = std::variant<RunWindows, ExportRle, PrintAnswer, Refuse>;

// Reads the arguments, the program's name first, with the toolkit's own
// options among them. A QCoreApplication must exist, so that the texts are
// translated; no window system is needed.
CommandLineAction readCommandLine(const QStringList& arguments);

} // namespace quorl
