#pragma once

#include "engine/viewport.h"
#include "platform/device.h"

#include <QCommandLineParser>

namespace velmora {

/// How the app is to run.
struct Options {
    /// "en", "jp" or "vn".
    QString edition = "en";
    QString server;
    QString dataDir;
    QString micFile;
    engine::Screen screen;
    platform::Os os = platform::Os::Android;
    bool notifications = true;
    /// Touch nothing of the desktop: no sound card, microphone or browser.
    bool headless = false;

    /// Adds the options that every program which runs the app takes.
    static void describe(QCommandLineParser& parser);
    /// Throws `UsageError`.
    static Options from(const QCommandLineParser& parser, const QString& edition);
};

struct UsageError {
    QString message;
};

/// Parses `arguments` (the program's name first), and answers --help by ending the program. Throws `UsageError`.
void parseArguments(QCommandLineParser& parser, const QStringList& arguments, int maxPositional = 0);
QStringList argumentsOf(int argc, char** argv);
/// Prints the error as one line and gives the exit status for it.
int report(const UsageError& error, const QString& program);

} // namespace velmora
