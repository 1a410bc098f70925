/*
 * Turns the back key into one action on the front-most panel, or hands it to the scene's rule. A
 * key that meets a running tap is parked in m_waiting, and onUpdate carries it out later through
 * the same closeFront.
 */
#include "widgets/back_key.h"

#include "widgets/button_effect.h"
#include "widgets/panels.h"

namespace velmora {
namespace {

SceneBackRule* sceneRule()
{
    Node* scene = engine::Engine::instance().scene();
    // Takes the first rule found, so a scene should have no more than one. Without a scene the
    // list is empty and the result is null.
    for (Node* node : scene ? scene->all<Node>() : std::vector<Node*>()) {
        if (auto* rule = node->tryGet<SceneBackRule>())
            return rule;
    }
    return nullptr;
}

} // namespace

void BackKey::onBackKey()
{
    if (pressUnderWay())
        m_waiting = Waiting::ForTheTap;
    else if (m_waiting == Waiting::No)
        closeFront();
}

void BackKey::onUpdate(double /*frameTime*/)
{
    if (m_waiting == Waiting::ForTheNextFrame) {
        // Reset before acting, so the key is used up whatever closeFront sets off.
        m_waiting = Waiting::No;
        closeFront();
    } else if (m_waiting == Waiting::ForTheTap && !pressUnderWay()) {
        m_waiting = Waiting::ForTheNextFrame;
    }
}

void BackKey::closeFront()
{
    Node* front = frontPanel();
    if (!front) {
        if (SceneBackRule* rule = sceneRule())
            rule->onBackWithNothingOpen();
        return;
    }
    if (backKeyUse(*front) != BackKeyUse::Closes)
        return;
    // Closing may destroy the panel, so it is held by a NodeRef and reported to the rule only if
    // it still exists.
    const NodeRef closed(*front);
    closeByBackKey(*front);
    if (SceneBackRule* rule = sceneRule(); rule && closed)
        rule->onClosedByBackKey(*closed);
}

} // namespace velmora
