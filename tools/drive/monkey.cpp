#include "drive/driver.h"
#include "drive/screen_reader.h"
#include "engine/input_field.h"
#include "engine/viewport.h"

#include <QQuickWindow>
#include <QRandomGenerator>

namespace velmora::drive {
namespace {

class Monkey {
public:
    Monkey(Driver& driver, unsigned seed) : m_driver(driver), m_random(seed) {}

    void act()
    {
        const int roll = m_random.bounded(100);
        if (roll < 55)
            tapSomething();
        else if (roll < 60)
            m_driver.touch(anyPoint());
        else if (roll < 70)
            dragAnywhere();
        else if (roll < 72)
            m_driver.pressKey(Qt::Key_Escape);
        else if (roll < 73)
            visitBackground();
        else
            m_driver.wait(m_random.bounded(roll < 97 ? 0.6 : 4.0));
    }

private:
    QPointF anyPoint()
    {
        const QSizeF size = engine::screen().size;
        return QPointF{m_random.bounded(size.width()), m_random.bounded(size.height())};
    }

    void dragAnywhere()
    {
        const QPointF from = anyPoint();
        m_driver.drag(from, anyPoint());
    }

    void tapSomething()
    {
        std::vector<engine::Node*> nodes = engine::Engine::instance().viewport().canvas().all<engine::Node>();
        std::erase_if(nodes, [](const engine::Node* node) { return !node->respondsToTaps() || !isOnScreen(*node); });
        std::ranges::shuffle(nodes, m_random);
        for (const engine::Node* node : nodes) {
            if (const std::optional<QPointF> point = reachablePoint(*node)) {
                m_driver.touch(*point);
                return typeIfAsked();
            }
        }
        m_driver.wait(0.5);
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
        constexpr double longestAbsence = 800; // minutes; sometimes past the idle limit
        m_driver.engine().setPaused(true);
        m_driver.clock().skip(m_random.bounded(m_random.bounded(longestAbsence)));
        m_driver.engine().setPaused(false);
    }

    Driver& m_driver;
    QRandomGenerator m_random;
};

} // namespace

void runMonkey(Driver& driver, unsigned seed, int count)
{
    Monkey monkey(driver, seed);
    for (int event = 0; event < count; ++event)
        monkey.act();
}

} // namespace velmora::drive
