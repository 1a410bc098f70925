// Finding nodes and ordering them. Plain items between two nodes (a scroll view's content item) are looked through.
#include "engine/node.h"

#include "engine/deferred.h"
#include "engine/engine.h"

#include <algorithm>

namespace engine {
namespace {

// Goes depth first, a node before what lies below it. all_of stops at the first false from
// `visit`, and that false passes up through every level, so one refusal ends the whole walk. Plain
// items are not shown to `visit` but are still descended into.
template <class Visit>
bool walkBelow(const QQuickItem& item, const Visit& visit)
{
    const QList<QQuickItem*> children = item.childItems();
    return std::ranges::all_of(children, [&](QQuickItem* child) {
        auto* node = qobject_cast<Node*>(child);
        return (!node || visit(*node)) && walkBelow(*child, visit);
    });
}

template <class Test>
std::vector<Node*> collectBelow(const QQuickItem& item, const Test& test)
{
    std::vector<Node*> found;
    walkBelow(item, [&](Node& node) {
        if (test(node))
            found.push_back(&node);
        return true;
    });
    return found;
}

// Unlike walkBelow, this does not go below a node it finds. Nodes inside a plain item take that
// item's place in the order.
void collectChildren(const QQuickItem& item, std::vector<Node*>& children)
{
    for (QQuickItem* child : item.childItems()) {
        if (auto* node = qobject_cast<Node*>(child))
            children.push_back(node);
        else
            collectChildren(*child, children);
    }
}

} // namespace

QString Node::path() const
{
    QStringList names;
    for (const Node* node = this; node; node = node->parentNode()) {
        // Unnamed nodes are left out: "icon" in an unnamed node in "panel" gives "panel/icon".
        // `find` can still follow that, because it searches deeper than the direct children.
        if (!node->m_name.isEmpty())
            names.prepend(node->m_name);
    }
    return names.join('/');
}

Node* Node::parentNode() const
{
    for (QQuickItem* item = parentItem(); item; item = item->parentItem()) {
        if (auto* node = qobject_cast<Node*>(item))
            return node;
    }
    return nullptr;
}

std::vector<Node*> Node::childNodes() const
{
    std::vector<Node*> children;
    collectChildren(*this, children);
    return children;
}

bool Node::walk(const std::function<bool(Node&)>& visit)
{
    return visit(*this) && walkBelow(*this, visit);
}

Node* Node::find(const QString& path) const
{
    return find(path, true);
}

Node* Node::findCreated(const QString& path) const
{
    return find(path, false);
}

// Matches the first name, then looks for the rest below the match: for "a/b" it seeks "a", then
// "b" inside it. If the rest is missing there, the search goes on to another "a".
Node* Node::find(const QString& path, bool createDeferred) const
{
    const qsizetype slash = path.indexOf('/');
    // Without a slash the index is -1, and left(-1) gives the whole path.
    const QStringView name = QStringView(path).left(slash);
    Node* found = nullptr;
    bool stopped = false;
    const auto keepLooking = [&](Node& node) {
        if (node.m_name != name)
            return true;
        Node* match = &node;
        if (auto* deferred = qobject_cast<Deferred*>(&node)) {
            // Returning false while `found` is still null ends this search with null, and the
            // deferred node stays uncreated.
            if (!createDeferred)
                return !(stopped = true);
            match = &deferred->create();
        }
        found = slash < 0 ? match : match->find(path.mid(slash + 1), createDeferred);
        return !found;
    };
    // Direct children go first, so that a near node wins over a deeper one of the same name in an
    // earlier branch, which walkBelow alone would meet first.
    for (Node* child : childNodes()) {
        if (!keepLooking(*child))
            return found;
    }
    walkBelow(*this, keepLooking);
    return found;
}

Node& Node::child(const QString& path) const
{
    Node* found = find(path);
    if (!found)
        fail("node \"" + path + '"');
    return *found;
}

std::vector<Node*> Node::findAll(const QString& name) const
{
    return collectBelow(*this, [&](const Node& node) { return node.m_name == name; });
}

std::vector<Node*> Node::findTagged(const QString& tag) const
{
    return collectBelow(*this, [&](const Node& node) { return node.m_tag == tag; });
}

int Node::siblingIndex() const
{
    return parentItem() ? int(parentItem()->childItems().indexOf(this)) : 0;
}

bool Node::isInFrontOf(const Node& other) const
{
    // An ancestor counts as behind everything inside it.
    if (this == &other || isAncestorOf(&other))
        return false;
    if (other.isAncestorOf(this))
        return true;
    // Climb from this node until the next step up holds `other` too: the two branches are then siblings.
    const QQuickItem* mine = this;
    while (mine->parentItem() && !mine->parentItem()->isAncestorOf(&other))
        mine = mine->parentItem();
    const QQuickItem* common = mine->parentItem();
    // The two nodes share no ancestor, so neither is in front.
    if (!common)
        return false;
    const QQuickItem* theirs = &other;
    while (theirs->parentItem() != common)
        theirs = theirs->parentItem();
    const QList<QQuickItem*> order = common->childItems();
    return order.indexOf(mine) > order.indexOf(theirs);
}

void Node::setSiblingIndex(int index)
{
    if (!parentItem())
        return;
    const QList<QQuickItem*> siblings = parentItem()->childItems();
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, int(siblings.size()) - 1);
    if (to == from)
        return;
    // Leaving its place shifts the later siblings down by one. In [a, b, c], moving a to 2 must
    // put it after c; moving c to 0 puts it before a.
    if (to > from)
        stackAfter(siblings[to]);
    else
        stackBefore(siblings[to]);
    notifyParent();
}

void Node::toFront()
{
    setSiblingIndex(std::numeric_limits<int>::max());
}

void Node::toBack()
{
    setSiblingIndex(0);
}

void Node::destroy()
{
    if (!m_destroyed)
        Engine::instance().destroy(*this);
}

void Node::destroyChildren()
{
    // childNodes returns a list of its own, so the tree may change during the loop.
    for (Node* child : childNodes())
        child->destroy();
}

} // namespace engine
