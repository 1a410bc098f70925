/*
 * Turns the command line into checked Options. A program first has describe add the shared
 * options, then parseArguments parse them, and last Options::from read and check the values. Bad
 * input at any step is thrown as a UsageError, which report prints and turns into an exit status.
 */
#include "app/options.h"

#include <QFileInfo>

#include <iostream>

namespace velmora {
namespace {

// Gives the value back unchanged, so that a check can stand inside an assignment; the comparison
// is case-sensitive.
QString oneOf(const QString& what, const QString& value, const QStringList& allowed)
{
    if (!allowed.contains(value))
        throw UsageError{QString("%1 must be one of %2, not '%3'").arg(what, allowed.join(", "), value)};
    return value;
}

QSize screenSize(const QString& text)
{
    constexpr int shortest = 240, longest = 8192;
    const QStringList sides = text.split('x');
    // A side that is no number becomes 0 and a wrong count of sides gives an invalid size, so both
    // fail the check below: "1080xabc" is 1080 by 0, and 0 is under 240. The limits hold for
    // either orientation.
    const QSize size = sides.size() == 2 ? QSize(sides[0].toInt(), sides[1].toInt()) : QSize();
    if (std::min(size.width(), size.height()) < shortest || std::max(size.width(), size.height()) > longest)
        throw UsageError{QString("--screen takes a size such as 1080x2340, not '%1'").arg(text)};
    return size;
}

} // namespace

void Options::describe(QCommandLineParser& parser)
{
    parser.addOptions({
        {"server", "Use this server: the API at URL, the content host at URL/content/.", "URL"},
        {"data", "Keep the preference store and the cache folder in DIR.", "DIR"},
        {"screen", "The phone's screen in pixels (default 1080x2340).", "WxH", "1080x2340"},
        {"os", "The platform the app believes it is on: android (default) or ios.", "NAME", "android"},
        {"mic", "The microphone hears this WAV file.", "FILE"},
        {"notifications", "Whether the phone allows notifications: on (default) or off.", "STATE", "on"},
    });
}

// Needs a parser that already has the options of describe and has parsed its arguments. It leaves
// headless at its default, for the caller to set.
Options Options::from(const QCommandLineParser& parser, const QString& edition)
{
    Options options;
    options.edition = oneOf("--edition", edition, {"en", "jp", "vn"});
    options.server = parser.value("server");
    options.dataDir = parser.value("data");
    options.micFile = parser.value("mic");
    options.screen = engine::Screen::ofSize(screenSize(parser.value("screen")));
    options.os =
        oneOf("--os", parser.value("os"), {"android", "ios"}) == "ios" ? platform::Os::Ios : platform::Os::Android;
    options.notifications = oneOf("--notifications", parser.value("notifications"), {"on", "off"}) == "on";

    const QUrl server(options.server);
    // Checked only when given, as no server at all is allowed. "localhost:8080" is refused: QUrl
    // takes "localhost" for the scheme and finds no host.
    if (parser.isSet("server") && (server.host().isEmpty() || !QStringList{"http", "https"}.contains(server.scheme())))
        throw UsageError{QString("--server takes an http or https URL, not '%1'").arg(options.server)};
    if (parser.isSet("mic") && !QFileInfo(options.micFile).isFile())
        throw UsageError{QString("--mic: there is no file '%1'").arg(options.micFile)};
    return options;
}

void parseArguments(QCommandLineParser& parser, const QStringList& arguments, int maxPositional)
{
    parser.addOption({{"h", "help"}, "Show this help."});
    // Unlike process(), parse() leaves errors to the caller, so they can be thrown. An unknown
    // option is therefore reported even beside --help.
    if (!parser.parse(arguments))
        throw UsageError{parser.errorText()};
    if (parser.isSet("help")) {
        // The help text names the program, which Qt only knows through an application object.
        QString help = parser.helpText();
        std::cout << help.replace("<executable_name>", QFileInfo(arguments.first()).fileName()).toStdString();
        std::exit(0);
    }
    if (parser.positionalArguments().size() > maxPositional)
        throw UsageError{QString("unexpected argument '%1'").arg(parser.positionalArguments().last())};
}

QStringList argumentsOf(int argc, char** argv)
{
    return {argv, argv + argc};
}

int report(const UsageError& error, const QString& program)
{
    std::cerr << (program + ": " + error.message).toStdString() << '\n';
    return 2;
}

} // namespace velmora
