/*
 * Opens and closes panels by moving them, and finds the one that the back key should act on.
 * Whether a panel is open is read from its x alone, so no separate flag has to be kept in step.
 * The forms that take a name look the node up and leave the work to those that take a node.
 */
#include "widgets/panels.h"

#include "widgets/theme.h"

namespace velmora {

void placePanel(Node& panel)
{
    panel.setPos(0, 0);
}

void showPanel(Node& panel)
{
    placePanel(panel);
    panel.toFront();
}

void hidePanel(Node& panel)
{
    // Leaves y and the order among siblings as they are; showing the panel sets both anew.
    panel.setPosX(Theme::parked);
}

bool isPanelOpen(const Node& panel)
{
    constexpr qreal tolerance = 20; // movers stop a little short of their target
    return std::abs(panel.posX()) < tolerance;
}

void placePanel(const QString& name)
{
    placePanel(sceneNode(name));
}

void showPanel(const QString& name)
{
    showPanel(sceneNode(name));
}

void hidePanel(const QString& name)
{
    if (Node* panel = findCreatedSceneNode(name))
        hidePanel(*panel);
}

bool isPanelOpen(const QString& name)
{
    const Node* panel = findCreatedSceneNode(name);
    return panel && isPanelOpen(*panel);
}

BackKeyUse backKeyUse(const Node& panel)
{
    const QVariant declared = panel.property("backKey");
    if (!declared.isValid() || declared == "closes")
        return BackKeyUse::Closes;
    if (declared == "holds")
        return BackKeyUse::Holds;
    if (declared == "passes")
        return BackKeyUse::Passes;
    // `qFatal` ends the program, so an unknown `backKey` value is not treated as one of the three
    // uses.
    qFatal("%s has the backKey \"%s\"", qUtf8Printable(panel.path()), qUtf8Printable(declared.toString()));
}

namespace {

bool isPanel(Node& node)
{
    return !node.isDestroyed() && node.tryGet<ClosablePanel>();
}

/// Open, and not carried off the screen by a closed panel around it.
bool standsOpen(Node& panel)
{
    if (!isPanelOpen(panel) || !panel.isShown() || !panel.isVisible())
        return false;
    for (Node* around = panel.parentNode(); around; around = around->parentNode()) {
        // A child keeps its own x of 0 when the panel around it is parked, so its position alone
        // would make it seem open.
        if (isPanel(*around) && !isPanelOpen(*around))
            return false;
    }
    return true;
}

} // namespace

Node* frontPanel()
{
    Node* scene = engine::Engine::instance().scene();
    Node* front = nullptr;
    // Without a scene the list is empty and the result null.
    for (Node* node : scene ? scene->all<Node>() : std::vector<Node*>()) {
        if (isPanel(*node) && backKeyUse(*node) != BackKeyUse::Passes && standsOpen(*node) &&
            (!front || node->isInFrontOf(*front)))
            front = node;
    }
    return front;
}

Node* frontPanel(const QStringList& names)
{
    Node* front = nullptr;
    for (const QString& name : names) {
        Node* panel = findCreatedSceneNode(name);
        // Takes the names as given: unlike the search through the whole scene, it checks neither
        // `backKey` nor the panels around.
        if (panel && isPanelOpen(*panel) && (!front || panel->isInFrontOf(*front)))
            front = panel;
    }
    return front;
}

Node* closeFrontPanel(const QStringList& names)
{
    Node* front = frontPanel(names);
    if (front)
        closeByBackKey(*front);
    // The panel returned was asked to close but may still be open, since its `closeItself` may act
    // later or decline.
    return front;
}

void closeByBackKey(Node& panel)
{
    if (auto* own = panel.tryGet<ClosesItself>())
        own->closeItself();
    else
        hidePanel(panel);
}

void showLoading()
{
    showPanel("LoadingView");
}

void hideLoading()
{
    hidePanel("LoadingView");
}

void touch_block_window_control::SetBlockStart()
{
    showPanel(node());
}

void touch_block_window_control::SetBlockEnd()
{
    hidePanel(node());
    // `SetBlockStart` brought the node to the front; this puts it behind all its siblings, not
    // back in its former place.
    node().toBack();
}

} // namespace velmora
