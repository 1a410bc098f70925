/*
 * Times the app frame by frame: a step runs the engine and Qt's events, a draw pushes one update
 * through the window. `frame` and `runUntilFilled` leave the wait for answers out of their
 * figures. Outside `runFreely` the window's own update requests are swallowed, so drawing has to
 * go through `draw`. `tap` only sends the events; the caller then runs the frames that carry out
 * the action.
 */
#include "bench/rig.h"

#include "app/window.h"
#include "bench/probes.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "platform/services.h"

#include <QJsonArray>
#include <QQuickWindow>
#include <QThread>
#include <qpa/qwindowsysteminterface.h>

namespace velmora::bench {
namespace {

constexpr double frameTime = 1.0 / 60;

void awaitNetwork(const platform::Http& http)
{
    while (http.busy())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

/// Hands out the server's answers, one path's with its rows repeated.
class StretchingHttp : public platform::Http {
public:
    StretchingHttp(std::shared_ptr<Http> real, QString path, int rows)
        : m_real(std::move(real)), m_path(std::move(path)), m_rows(rows)
    {
    }

    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        auto transfer = m_real->send(request);
        // Only the path is compared, so the host and the query string play no part.
        return QUrl(request.url).path() == m_path ? std::make_unique<Stretched>(std::move(transfer), m_rows)
                                                  : std::move(transfer);
    }

    bool busy() const override { return m_real->busy(); }

private:
    struct Stretched : platform::Transfer {
        Stretched(std::unique_ptr<Transfer> transfer, int count) : real(std::move(transfer)), rows(count) {}

        bool done() const override { return real->done(); }
        const platform::HttpResponse& response() const override
        {
            // Built on the first call and kept, because the caller gets a reference to it.
            if (!stretched) {
                QJsonObject answer = QJsonDocument::fromJson(real->response().body).object();
                QJsonArray data = answer["data"].toArray();
                // Reads on into the rows it has just appended, so the order repeats: a, b, c
                // stretched to 5 becomes a, b, c, a, b. An empty list stays empty, and a longer
                // one is not cut.
                for (int i = 0; !data.isEmpty() && data.size() < rows; ++i)
                    data.append(QJsonValue(data[i]));
                answer["data"] = data;
                stretched = {real->response().status, QJsonDocument(answer).toJson(QJsonDocument::Compact)};
            }
            return *stretched;
        }

        std::unique_ptr<Transfer> real;
        int rows;
        mutable std::optional<platform::HttpResponse> stretched;
    };

    std::shared_ptr<Http> m_real;
    QString m_path;
    int m_rows;
};

/// Keeps the window from drawing by itself, which would leave that time uncounted.
class DrawingOnDemand : public QObject {
public:
    using QObject::QObject;
    static inline bool allowed = true;

    bool eventFilter(QObject* /*window*/, QEvent* event) override
    {
        return event->type() == QEvent::UpdateRequest && !allowed;
    }
};

} // namespace

Rig::Rig(const Options& options) : m_application(options)
{
    engine().window().installEventFilter(new DrawingOnDemand(&engine().window()));
    // Ends with `allowed` false, which the timed frames rely on.
    runFreely(1);
}

double Rig::runFreely(double seconds, double settle)
{
    DrawingOnDemand::allowed = true;
    const Window window(engine(), windowSize);
    draw();
    // `draw` has just cleared the flag, and the app's own drawing is part of what is measured
    // here.
    DrawingOnDemand::allowed = true;
    QEventLoop loop;
    double wallBefore = nowMs(), cpuBefore = cpuMs();
    // Moves the starting marks past the settling: with 3 seconds and a `settle` of 1.5, they are
    // taken at 1.5 s and the loop ends at 4.5 s.
    QTimer::singleShot(int(settle * 1000), &loop, [&] {
        wallBefore = nowMs();
        cpuBefore = cpuMs();
    });
    QTimer::singleShot(int((settle + seconds) * 1000), &loop, &QEventLoop::quit);
    loop.exec();
    DrawingOnDemand::allowed = false;
    // The CPU time is that of all threads together, so this can pass 100. 150 ms of it within 3000
    // ms give 5.
    return 100 * (cpuMs() - cpuBefore) / (nowMs() - wallBefore);
}

double Rig::step()
{
    const double start = nowMs();
    engine().runFrame(frameTime);
    QCoreApplication::processEvents();
    // `processEvents` leaves deferred deletions alone, so they need a call of their own.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return nowMs() - start;
}

double Rig::draw()
{
    const double start = nowMs();
    DrawingOnDemand::allowed = true;
    QEvent request(QEvent::UpdateRequest);
    // Sent rather than posted, so that the window handles it before the clock is read again.
    QCoreApplication::sendEvent(&engine().window(), &request);
    DrawingOnDemand::allowed = false;
    return nowMs() - start;
}

double Rig::frame()
{
    const double time = step() + draw();
    awaitNetwork(*platform::services().http);
    return time;
}

std::vector<double> Rig::run(double seconds)
{
    // A part of a frame is dropped: 0.07 s is 4.2 frames and runs 4.
    std::vector<double> times(size_t(seconds / frameTime));
    std::ranges::generate(times, [this] { return frame(); });
    return times;
}

double Rig::runUntilFilled()
{
    constexpr int framesToAnAnswer = 3;
    double time = 0;
    // Ends three steps after the last one that left a request out, or after four if none did.
    for (int quiet = 0; quiet <= framesToAnAnswer; ++quiet) {
        const engine::NodeRef scene = engine().scene();
        const double taken = step();
        // The reference is taken before the step and is empty after it if that scene is gone,
        // which restarts the count. Steps of 5 and 8 ms, one of 40 that replaces the scene and one
        // of 6 give 46.
        time = scene ? time + taken : taken;
        // Has to be asked before the wait, after which nothing is out any more.
        if (platform::services().http->busy())
            quiet = 0;
        awaitNetwork(*platform::services().http);
    }
    return time + draw();
}

void Rig::sendMouse(QEvent::Type type, QPointF point)
{
    QWindow& window = engine().window();
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::SynchronousDelivery>(
        &window, point, window.mapToGlobal(point), type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton,
        type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, type);
}

void Rig::tap(const QString& path)
{
    const std::optional<QPointF> point = drive::reachablePoint(drive::firstOnScreen(path));
    if (!point)
        throw drive::Failure(path + " is covered");
    sendMouse(QEvent::MouseButtonPress, *point);
    sendMouse(QEvent::MouseButtonRelease, *point);
}

std::vector<double> Rig::flickUp()
{
    constexpr int moves = 10, frames = 60;
    constexpr qreal stride = 45;
    // The press is at a height of 731.25 and the release, ten strides later, at 281.25. The other
    // 49 frames are for the coasting.
    QPointF finger(windowSize.width() / 2.0, windowSize.height() * 0.75);
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const double start = nowMs();
        if (i <= moves) {
            sendMouse(i == 0      ? QEvent::MouseButtonPress
                      : i < moves ? QEvent::MouseMove
                                  : QEvent::MouseButtonRelease,
                      finger);
            finger.ry() -= stride;
        }
        frame();
        times.push_back(nowMs() - start);
        // Qt's own animations go by the wall clock here, so each frame is filled up to 1/60 s: 4
        // ms of work leave about 12.7 to sleep, an overrun none.
        QThread::usleep(ulong(std::max(0.0, 1e6 * frameTime - 1e3 * times.back())));
    }
    return times;
}

void Rig::stretchAnswers(const QString& path, int rows)
{
    // A reference, so that the assignment replaces the shared service. Wrappers stack: 100 rows
    // and later 1000 for the same path work, but a smaller number later does not shrink the
    // answer.
    auto& http = platform::services().http;
    http = std::make_shared<StretchingHttp>(http, path, rows);
}

} // namespace velmora::bench
