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

Node* frontPanel(const QStringList& names)
{
    Node* front = nullptr;
    for (const QString& name : names) {
        Node* panel = findCreatedSceneNode(name);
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
    node().toBack();
}

} // namespace velmora
