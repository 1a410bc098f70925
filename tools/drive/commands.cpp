/*
 * Carries out one line of text against the running app. `runCommand` takes the first word as the
 * command, and each command draws its operands from the same `Words`, so the order of the calls is
 * the syntax. Commands that ask for something give it back as JSON, the others an empty object;
 * malformed words and unmet expectations throw `Failure`. Reading the journal empties it, so
 * `events` and `expect events` see only what came after the last of either.
 */
#include "drive/driver.h"
#include "drive/failure.h"
#include "drive/screen_reader.h"
#include "engine/input.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "platform/desktop/desktop.h"

#include <QJsonArray>
#include <QQuickWindow>

namespace velmora::drive {
namespace {

using engine::Node;

/// The words of a command line, taken from the left.
class Words {
public:
    // `m_rest` is kept trimmed, so that its first character starts a word and it is empty exactly
    // when no word is left.
    explicit Words(const QString& line) : m_rest(line.trimmed()) {}

    // Gives an empty string at the end of the line, where `next` throws. Only the ends of the rest
    // are trimmed, so spaces inside a text survive for `text`.
    QString optional()
    {
        QString word = m_rest.section(' ', 0, 0);
        m_rest = m_rest.mid(word.size()).trimmed();
        return word;
    }

    QString next()
    {
        if (m_rest.isEmpty())
            throw Failure("the command needs another word");
        return optional();
    }

    double number()
    {
        const QString word = next();
        bool ok = false;
        const double value = word.toDouble(&ok);
        if (!ok || value < 0 || !std::isfinite(value))
            throw Failure("'" + word + "' is not a number from 0 up");
        return value;
    }

    /// All that is left, in which a backslash and an n stand for a line break.
    QString text() { return std::exchange(m_rest, {}).replace("\\n", "\n"); }

private:
    QString m_rest;
};

void tap(Driver& driver, const QString& path)
{
    // Kept for the message: if no match can be reached, the failure tells what lies over the
    // centre of the first one.
    const Node& first = firstOnScreen(path);
    // What lies under another panel is not on screen to a user, so a later match may stand in for it.
    for (const Node* node : matchOnScreen(path)) {
        if (const std::optional<QPointF> point = reachablePoint(*node))
            return driver.touch(*point);
    }
    const Node* cover = engine::input().nodeAt(shownRect(first).center());
    throw Failure(path + (cover ? " is covered by " + cover->path() : " takes no touches"));
}

void swipe(Driver& driver, Words& words)
{
    static const QHash<QString, QPointF> directions{
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    const QString direction = words.next();
    if (!directions.contains(direction))
        throw Failure("swipe goes left, right, up or down");
    const QString path = words.optional();
    // Without a path the swipe crosses the middle of the whole screen.
    const QRectF area = path.isEmpty() ? QRectF({}, engine::screen().size) : shownRect(firstOnScreen(path));
    // A quarter of the area to each side of its centre, so the finger travels half of it. Swiping
    // left on an area 400 wide goes from x = 300 to x = 100.
    const QPointF half =
        0.25 * QPointF(directions[direction].x() * area.width(), directions[direction].y() * area.height());
    driver.drag(area.center() - half, area.center() + half);
}

/// Uses up the events of every kind, as `events` does.
void expectEvents(const QString& kind, const QString& expected)
{
    QStringList values;
    for (const auto& event : platform::services().journal->drain()) {
        if (event.kind == kind)
            values << event.value;
    }
    // Two events with the values a and b match the text "a, b". An empty text demands that no
    // event of this kind has come.
    if (const QString happened = values.join(", "); happened != expected)
        throw Failure("the " + kind + " events were '" + happened + "'");
}

void expect(Driver& driver, Words& words)
{
    const QString what = words.next();
    const QString subject = words.next();
    if (what == "scene") {
        if (!engine::isScene(subject))
            throw Failure("the scene is " + driver.engine().sceneName());
    } else if (what == "shown") {
        // The lookup is itself the check; its result is not needed.
        firstOnScreen(subject);
    } else if (what == "hidden") {
        if (!matchOnScreen(subject).empty())
            throw Failure(subject + " is on screen");
    } else if (what == "text") {
        // The shown text is trimmed because the expected one has lost its outer spaces in `Words`.
        // With no expected words the node has to be blank.
        if (const QString text = firstOnScreen(subject).text(); text.trimmed() != words.text())
            throw Failure(subject + " says '" + text + "'");
    } else if (what == "events") {
        expectEvents(subject, words.text());
    } else {
        throw Failure("expect takes scene, shown, hidden, text or events");
    }
}

QJsonObject describe(Node& node)
{
    const QRect rect = shownRect(node).toRect();
    auto* label = qobject_cast<engine::Label*>(&node);
    // Responding to taps is not enough: a node that is wholly covered counts as not tappable.
    const bool tappable = node.respondsToTaps() && reachablePoint(node);
    const bool saysSomething = label || tappable || qobject_cast<engine::InputField*>(&node);
    QJsonObject entry{{"path", node.path()},
                      {"rect", QJsonArray{rect.x(), rect.y(), rect.width(), rect.height()}},
                      {"text", saysSomething ? node.text() : QString()},
                      {"tappable", tappable}};
    // The key is there only when the label is cut, so a reader has to take its absence as false.
    if (label && label->isCut())
        entry["cut"] = true;
    return entry;
}

QJsonObject dump(Driver& driver)
{
    QJsonArray nodes;
    for (Node* node : nodesOnScreen()) {
        // Nodes without a name are left out unless they are labels, whose text a user can read.
        if (!node->name().isEmpty() || qobject_cast<engine::Label*>(node))
            nodes << describe(*node);
    }
    return {{"scene", driver.engine().sceneName()}, {"nodes", nodes}};
}

QJsonObject events()
{
    QJsonArray list;
    for (const auto& event : platform::services().journal->drain())
        list << QJsonObject{{"kind", event.kind}, {"value", event.value}};
    return {{"events", list}};
}

} // namespace

QJsonObject runCommand(Driver& driver, const QString& line)
{
    Words words(line);
    const QString command = words.next();
    if (command == "dump")
        return dump(driver);
    if (command == "events")
        return events();

    if (command == "tap") {
        tap(driver, words.next());
    } else if (command == "touch") {
        // The braces matter: they fix the evaluation from left to right, so the first word is x.
        // In a call with parentheses the order would be open.
        driver.touch(QPointF{words.number(), words.number()});
    } else if (command == "swipe") {
        swipe(driver, words);
    } else if (command == "type") {
        // The tap gives the field the cursor, without which `enterText` throws.
        tap(driver, words.next());
        driver.enterText(words.text());
    } else if (command == "back") {
        driver.pressKey(Qt::Key_Escape);
    } else if (command == "pause" || command == "resume") {
        driver.engine().setFocused(command == "resume");
        driver.engine().setPaused(command == "pause");
    } else if (command == "wait") {
        // In seconds, each of them played as 60 frames.
        driver.wait(words.number());
    } else if (command == "skip") {
        // In minutes, the unit in which `--date` skips too. It moves the clock without running the
        // frames in between.
        driver.clock().skip(words.number());
    } else if (command == "mic") {
        if (const QString input = words.text(); !platform::setMicrophoneInput(platform::services(), input))
            throw Failure("cannot read the sound file '" + input + "'");
    } else if (command == "expect") {
        expect(driver, words);
    } else if (command == "shot") {
        if (const QString file = words.text(); !driver.draw().save(file))
            throw Failure("cannot write the picture '" + file + "'");
    } else if (command == "monkey") {
        // Read into a variable first, since the order in which a call's arguments are evaluated is
        // open and the two numbers could change places.
        const auto seed = unsigned(words.number());
        return runMonkey(driver, seed, int(words.number()));
    } else {
        throw Failure("unknown command '" + command + "'");
    }
    return {};
}

} // namespace velmora::drive
