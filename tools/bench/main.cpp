/*
 * Measures the app's start time, memory, scene changes, frame times and idle load, and prints them
 * as one JSON object. Without "--only" the program is the parent: it starts a development server,
 * runs itself once per measurement and a bare window for comparison, and combines what they print.
 * With "--only" it is such a child and takes a single measurement against the server it is given.
 * Separate processes keep one measurement's memory and warm caches out of the next.
 */
#include "app/window.h"
#include "bench/measurements.h"
#include "bench/probes.h"
#include "drive/dev_server.h"
#include "drive/failure.h"

#include <QGuiApplication>

#include <iostream>

using namespace velmora;
using namespace velmora::bench;

namespace {

constexpr const char* description =
    R"(Measures the app in a 450x975 window on the software renderer, beside a bare Qt Quick window, and
prints one JSON object. Use a release build on an idle machine. Without a display it draws off screen.)";

/// What a child process reports, and "start_ms" from its start to its "drawn_at".
QJsonObject measureIn(const QString& program, const QStringList& arguments = {})
{
    QProcess child;
    // Errors go straight to this program's own error stream, which leaves the child's standard
    // output to the JSON parsed below.
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // Taken before the launch, so loading the program counts too. The child's "drawn_at" must come
    // from the same clock. A report without "drawn_at" gets a meaningless "start_ms", so read it
    // only from start measurements.
    const double start = nowMs();
    child.start(program, arguments);
    // There is no time limit. For the app's own children, argument 1 is the measurement's name,
    // which goes into the message; a bare window has no such argument, and its program path is
    // named instead.
    if (!child.waitForFinished(-1) || child.exitStatus() != QProcess::NormalExit || child.exitCode() != 0)
        throw drive::Failure("a measurement failed: " + arguments.value(1, program));
    QJsonObject figures = QJsonDocument::fromJson(child.readAllStandardOutput()).object();
    figures["start_ms"] = figures["drawn_at"].toDouble() - start;
    return figures;
}

double median(QList<double> values)
{
    // Sorts its own copy. The list must not be empty. Nine values give the one at index 4; an even
    // count gives the upper of the middle two.
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double rounded(double value)
{
    // Keeps two decimals: 1.23456 becomes 123.456, then 123, then 1.23.
    return std::round(value * 100) / 100;
}

QJsonObject measureAll()
{
    constexpr int starts = 9;
    const drive::DevServer server("en", {"quiet=Y"});
    const auto app = [&](const QString& what) {
        // Each child gets a new, empty data folder, which is removed once the child has ended, so
        // no run finds what an earlier one stored.
        const QTemporaryDir data;
        return measureIn(QCoreApplication::applicationFilePath(),
                         {"--only", what, "--server", server.url(), "--data", data.path()});
    };

    QList<double> bareStarts, appStarts, bareMemory;
    // Bare and app starts take turns, so a slow spell of the machine weighs on both sides of the
    // ratio.
    for (int i = 0; i < starts; ++i) {
        const QJsonObject bare = measureIn(QCoreApplication::applicationDirPath() + "/../libexec/velmora-bare-window");
        bareStarts << bare["start_ms"].toDouble();
        bareMemory << bare["peak_mb"].toDouble();
        appStarts << app("start")["start_ms"].toDouble();
    }
    const QJsonObject scenes = app("scenes"), frames = app("frames");
    QList<double> bareMoving;
    for (int i = 0; i < 3; ++i)
        bareMoving << measureIn(QCoreApplication::applicationDirPath() + "/../libexec/velmora-bare-window",
                                {"--moving"})["idle_percent"]
                          .toDouble();

    // Holds nothing but scene times at first. The search for the slowest scene has to come before
    // other figures are added.
    QJsonObject details = scenes["scenes_ms"].toObject();
    double slowestScene = 0;
    for (const auto time : details)
        slowestScene = std::max(slowestScene, time.toDouble());
    QString restlessScene;
    double idle = 0;
    const QJsonObject idleByScene = scenes["idle_percent"].toObject();
    for (auto scene = idleByScene.begin(); scene != idleByScene.end(); ++scene) {
        // With ">=" a scene is named even when all of them idle at 0; among equals the last one
        // wins.
        if (scene->toDouble() >= idle)
            std::tie(restlessScene, idle) = std::pair(scene.key(), scene->toDouble());
    }
    for (auto scene = idleByScene.begin(); scene != idleByScene.end(); ++scene)
        details["idle_" + scene.key()] = scene.value();
    details["bare_start_ms"] = median(bareStarts);
    details["start_ms"] = median(appStarts);
    details["bare_peak_mb"] = median(bareMemory);
    details["bare_moving_idle_percent"] = median(bareMoving);
    details["peak_mb"] = scenes["peak_mb"];
    const QStringList frameKeys{"strip_frame_p99_ms", "board_frame_p99_ms", "board_1000_frame_p99_ms"};
    double slowestFrame = 0;
    for (const QString& key : frameKeys) {
        details[key] = frames[key];
        slowestFrame = std::max(slowestFrame, frames[key].toDouble());
    }
    details["strip_build_90_ms"] = frames["strip_build_90_ms"];

    QJsonObject figures{
        {"start_ratio", median(appStarts) / median(bareStarts)},
        {"memory_ratio", scenes["peak_mb"].toDouble() / median(bareMemory)},
        {"scene_change_ms", slowestScene},
        {"strip_build_ms", frames["strip_build_ms"]},
        {"strip_90_ratio", frames["strip_build_90_ms"].toDouble() / frames["strip_build_ms"].toDouble()},
        {"frame_p99_ms", slowestFrame},
        {"idle_cpu_percent", idle},
        {"growth_percent", scenes["growth_percent"]},
        {"later_growth_percent", scenes["later_growth_percent"]},
    };
    // Rounding comes after the ratios, which are taken from full values. Whatever is not a number
    // would turn into 0 here, so the scene's name and the nested details are added afterwards.
    for (QJsonObject* object : {&figures, &details}) {
        for (auto value : *object)
            value = rounded(value.toDouble());
    }
    details["idle_restless_scene"] = restlessScene;
    figures["details"] = details;
    return figures;
}

} // namespace

int main(int argc, char** argv)
{
    static const QHash<QString, QJsonObject (*)(const Options&)> measurements{
        {"start", measureStart}, {"scenes", measureScenes}, {"frames", measureFrames}};
    try {
        QCommandLineParser parser;
        parser.setApplicationDescription(description);
        parser.addOption({"only", "Take one measurement, against --server: start, scenes or frames.", "WHAT"});
        Options::describe(parser);
        parseArguments(parser, argumentsOf(argc, argv));
        // Null when "--only" is absent or unknown. The check below rejects the unknown name, so
        // further down null can only mean the full run.
        const auto measure = measurements.value(parser.value("only"));
        if (parser.isSet("only") && !(measure && parser.isSet("server")))
            throw UsageError{"--only takes start, scenes or frames, and needs --server"};
        const Options options = Options::from(parser, "en");

        // Qt reads these when the application object and its first window are made, so they are
        // set before that. Child processes inherit them, and the bare window is drawn by the same
        // renderer as the app.
        qputenv("QT_QUICK_BACKEND", "software");
        if (!hasDisplay())
            qputenv("QT_QPA_PLATFORM", "offscreen");
        const QGuiApplication application(argc, argv);
        print(measure ? measure(options) : measureAll());
        return 0;
    } catch (const UsageError& error) {
        return report(error, "velmora-bench");
    } catch (const drive::Failure& failure) {
        // In a child, this exit code makes the parent's measureIn throw, so one failed measurement
        // ends the whole run without printing figures.
        std::cerr << "velmora-bench: " << failure.what() << '\n';
        return 1;
    }
}
