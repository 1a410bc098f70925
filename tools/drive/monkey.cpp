/*
 * Works the app at random and counts where it has been. runMonkey puts a PatchyNetwork in front of
 * the real HTTP service for the length of the run and lets a Monkey act count times, each act
 * being one weighted choice among taps, drags, waits and disturbances. The choices come from one
 * seeded generator, so adding, dropping or reordering a draw changes what a seed does from there
 * on.
 */
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "engine/viewport.h"
#include "platform/desktop/desktop.h"

#include <QJsonArray>
#include <QQmlContext>
#include <QQuickWindow>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <set>

namespace velmora::drive {
namespace {

using engine::Node;

/// Loses the next request when told to.
class PatchyNetwork : public platform::Http {
public:
    explicit PatchyNetwork(std::shared_ptr<platform::Http> real) : m_real(std::move(real)) {}

    // Sets a flag, not a count: told twice before a request, it still loses only one.
    void loseNextRequest() { m_losing = true; }

    // The flag is cleared before the scene is looked at, so an outage that falls in "1_lobby" is
    // used up there and not saved for a later scene.
    std::unique_ptr<platform::Transfer> send(const platform::HttpRequest& request) override
    {
        // A start without a network ends until the app is started again, which a monkey cannot do.
        if (std::exchange(m_losing, false) && !engine::isScene("1_lobby"))
            return std::make_unique<platform::FinishedTransfer>(platform::HttpResponse{.error = "outage"});
        return m_real->send(request);
    }

    bool busy() const override { return m_real->busy(); }

private:
    std::shared_ptr<platform::Http> m_real;
    bool m_losing = false;
};

class Monkey {
public:
    Monkey(Driver& driver, PatchyNetwork& network, unsigned seed) : m_driver(driver), m_network(network), m_random(seed)
    {
    }

    void act()
    {
        // Counted before acting, so an event that changes the scene belongs to the one it began
        // in.
        ++m_eventsByScene[m_driver.engine().sceneName()];
        const int roll = m_random.bounded(1000);
        if (roll < 700)
            tapSomething();
        else if (roll < 740)
            m_driver.touch(anyPoint());
        else if (roll < 870)
            dragAnywhere();
        else if (roll < 880)
            m_driver.pressKey(Qt::Key_Escape);
        else if (roll < 884)
            visitBackground();
        else if (roll < 890)
            m_network.loseNextRequest();
        else if (roll < 900)
            std::ignore = platform::setMicrophoneInput(platform::services(), chance(0.8) ? "tone" : "silence");
        else if (roll < 910)
            m_driver.draw();
        else
            m_driver.wait(m_random.bounded(4.0));
    }

    QJsonObject report() const
    {
        QJsonObject scenes;
        for (const auto& [scene, events] : m_eventsByScene)
            scenes[scene] = events;
        return {{"scenes", scenes}, {"views", QJsonArray::fromStringList({m_views.begin(), m_views.end()})}};
    }

private:
    bool chance(double share) { return m_random.generateDouble() < share; }

    QPointF anyPoint()
    {
        const QSizeF size = engine::screen().size;
        return QPointF{m_random.bounded(size.width()), m_random.bounded(size.height())};
    }

    void dragAnywhere()
    {
        // Drawn in a statement of its own because C++ leaves the order of a call's arguments open;
        // with both draws in the call, one seed could swap the ends of the drag between builds.
        const QPointF from = anyPoint();
        m_driver.drag(from, anyPoint());
    }

    /// The controls on screen in a random order that favours the way into the app over the way out.
    std::multimap<double, Node*> candidates()
    {
        static const QRegularExpression wayOut("Back$|Close$|Cancel$|LeftButton$");
        constexpr double wayOutWeight = 0.15;
        std::multimap<double, Node*> order;
        for (Node* node : m_driver.engine().viewport().canvas().all<Node>()) {
            if (!node->respondsToTaps() || !isOnScreen(*node))
                continue;
            const double weight = node->name().contains(wayOut) ? wayOutWeight : 1;
            const double staleness = std::sqrt(1 + m_taps.value(node->path()));
            // An exponential draw for each control; the smallest comes first, with odds in
            // proportion to weight / staleness. A control tapped three times has staleness 2 and
            // beats an untapped one once in three draws; an untapped way out beats an untapped
            // other control about 13 times in 100. 1 - generateDouble() is never 0, so the
            // logarithm stays finite.
            order.emplace(-std::log(1 - m_random.generateDouble()) * staleness / weight, node);
        }
        return order;
    }

    void tapSomething()
    {
        constexpr int patience = 60; // seconds
        // Returns after the first tap, as a touch can change the screen that the remaining
        // pointers were taken from.
        for (const auto& [rank, node] : candidates()) {
            if (const std::optional<QPointF> point = reachablePoint(*node))
                return tap(*node, *point);
        }
        // Only a tap resets the count, so the 61st miss since the last tap throws, whatever other
        // events came between.
        if (++m_idleSeconds > patience)
            throw Failure("a dead end: nothing takes a tap in " + m_driver.engine().sceneName());
        m_driver.wait(1);
    }

    void tap(const Node& node, QPointF point)
    {
        m_idleSeconds = 0;
        // The path and the views are noted before the touch, which may take the node off the
        // screen.
        ++m_taps[node.path()];
        for (const QQuickItem* item = &node; item; item = item->parentItem()) {
            if (const QQmlContext* context = qmlContext(item))
                m_views.insert(QFileInfo(context->baseUrl().path()).baseName());
        }
        m_driver.touch(point);
        typeIfAsked();
        // Hasty taps find races, patient ones get somewhere.
        if (chance(0.7))
            m_driver.wait(0.25 + m_random.bounded(0.75));
    }

    void typeIfAsked()
    {
        static const QStringList texts{"", "안녕하세요", "Xin chào 👋", "<b>\"';--\\n", QString(1001, u'あ')};
        const QQuickItem* editor = m_driver.engine().window().activeFocusItem();
        if (editor && editor->flags().testFlag(QQuickItem::ItemAcceptsInputMethod))
            m_driver.enterText(texts[m_random.bounded(texts.size())]);
    }

    void visitBackground()
    {
        constexpr double longestAbsence = 1000; // minutes; sometimes past the idle limit
        m_driver.engine().setPaused(true);
        // Bounded twice, which favours short absences: the mean is 250 minutes, not 500.
        m_driver.clock().skip(m_random.bounded(m_random.bounded(longestAbsence)));
        m_driver.engine().setPaused(false);
    }

    Driver& m_driver;
    PatchyNetwork& m_network;
    QRandomGenerator m_random;
    QHash<QString, int> m_taps;
    int m_idleSeconds = 0;
    std::map<QString, int> m_eventsByScene;
    std::set<QString> m_views;
};

} // namespace

QJsonObject runMonkey(Driver& driver, unsigned seed, int count)
{
    auto& http = platform::services().http;
    const auto network = std::make_shared<PatchyNetwork>(http);
    // Puts the real service back also when a Failure ends the run early.
    const auto restore = qScopeGuard([&http, real = std::exchange(http, network)] { http = real; });

    Monkey monkey(driver, *network, seed);
    for (int event = 0; event < count; ++event)
        monkey.act();
    return monkey.report();
}

} // namespace velmora::drive
