#include "widgets/back_key.h"

#include "widgets/panels.h"

namespace velmora {
namespace {

SceneBackRule* sceneRule()
{
    Node* scene = engine::Engine::instance().scene();
    for (Node* node : scene ? scene->all<Node>() : std::vector<Node*>()) {
        if (auto* rule = node->tryGet<SceneBackRule>())
            return rule;
    }
    return nullptr;
}

} // namespace

void BackKey::onBackKey()
{
    Node* front = frontPanel();
    if (!front) {
        if (SceneBackRule* rule = sceneRule())
            rule->onBackWithNothingOpen();
        return;
    }
    if (backKeyUse(*front) != BackKeyUse::Closes)
        return;
    const NodeRef closed(*front);
    closeByBackKey(*front);
    if (SceneBackRule* rule = sceneRule(); rule && closed)
        rule->onClosedByBackKey(*closed);
}

} // namespace velmora
