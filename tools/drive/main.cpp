/*
 * Feeds commands from a script or standard input to one Driver and prints a line of JSON for each.
 * main reads the script's own options before anything starts, puts them ahead of the command
 * line's, and makes the driver within the lifetime of the Qt application. play then runs the lines
 * in order against that one driver, so a command meets the state the earlier ones left.
 */
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/script.h"

#include <QGuiApplication>
#include <QJsonDocument>

#include <fstream>
#include <iostream>

using namespace velmora;

namespace {

constexpr const char* description =
    R"(Runs the app without a display, on a virtual clock. Reads one command a line from SCRIPT or
standard input and answers each with one line of JSON. In a SCRIPT the first failure exits with 1;
its first line may be "# options: ...". A PATH is node names joined by "/", each somewhere below
the one before; NAME#2 is the second on screen. In a TEXT, \n is a line break.

  tap PATH | touch X Y | swipe left|right|up|down [PATH] | type PATH TEXT | back | pause | resume
  wait SECONDS | skip MINUTES | mic tone|silence|FILE
  expect scene NAME | expect shown PATH | expect hidden PATH | expect text PATH TEXT
  expect events KIND [VALUE, VALUE ...]   exactly these since the last look at the events
  dump | events | shot FILE.png | monkey SEED COUNT)";

void answer(bool ok, const QJsonObject& fields)
{
    // Written by hand so that "ok" comes first.
    const QByteArray rest = QJsonDocument(fields).toJson(QJsonDocument::Compact).mid(1);
    // The opening brace was cut off above, the closing one is still in the rest: no fields leave
    // just "}", while {"x":1} leaves "x":1} and needs the comma. std::endl flushes, so a program
    // at the other end of a pipe gets each answer at once.
    std::cout << "{\"ok\":" << (ok ? "true" : "false") << (fields.isEmpty() ? "" : ",") << rest.constData()
              << std::endl;
}

int play(drive::Driver& driver, std::istream& input, const QString& script)
{
    // Counts skipped lines too, so that the number in an error message is the line's place in the
    // script.
    int number = 0;
    for (std::string text; std::getline(input, text);) {
        ++number;
        const QString line = QString::fromStdString(text).trimmed();
        if (!drive::isCommand(line))
            continue;
        try {
            answer(true, driver.run(line));
        } catch (const drive::Failure& failure) {
            answer(false, {{"error", failure.what()}});
            if (!script.isEmpty()) {
                std::cerr << script.toStdString() << ':' << number << ": " << text << ": " << failure.what() << '\n';
                return 1;
            }
        }
    }
    // Standard input gets here after failed commands too; there only the answers tell of them.
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    try {
        const QStringList arguments = argumentsOf(argc, argv);
        QCommandLineParser parser;
        parser.setApplicationDescription(description);
        parser.addPositionalArgument("SCRIPT", "A file of commands.", "[SCRIPT]");
        drive::Driver::describe(parser);
        parseArguments(parser, arguments, 1);
        const QString script = parser.positionalArguments().value(0);
        const QStringList scriptOptions = script.isEmpty() ? QStringList() : drive::optionsOf(script);

        drive::useNoDisplay();
        const QGuiApplication application(argc, argv);
        drive::Driver driver(scriptOptions + arguments.mid(1)); // the command line wins
        std::ifstream file(script.toStdString());
        return play(driver, script.isEmpty() ? std::cin : file, script);
    } catch (const UsageError& error) {
        return report(error, "velmora-drive");
    } catch (const drive::Failure& failure) {
        std::cerr << "velmora-drive: " << failure.what() << '\n';
        return 1;
    }
}
