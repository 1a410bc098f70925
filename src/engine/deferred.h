#pragma once

#include "engine/node.h"

class QQmlComponent;

namespace engine {

/// Stands in a scene for a panel that nothing needs before it opens: `Deferred { name: "HelpView" }`. Its name is
/// that of a template (a QML file, whose root bears the same name) and of the node that it becomes. A panel that the
/// scene sets up itself is written inside it, `Deferred { name: "HelpView"; EntryHelp { name: "HelpView" } }`, and
/// may use the scene's ids.
///
/// The template is created the first time that `Node::find` (and so `child`, `findSceneNode` and `sceneNode`) meets
/// the placeholder on a path: the new node takes the placeholder's place among its siblings, the placeholder is
/// destroyed, its components have had `onCreate` and `onStart` and its handlers are bound, as if it had come with the
/// scene, and it is destroyed with the scene. `findCreated` and the walks (`all`, `findAll`, `findTagged`) pass over a
/// placeholder without creating it; a name inside the panel is found only through the panel's name. So a panel may be
/// deferred only when its components do nothing before it opens, nothing outside it names its handlers or its inner
/// nodes, and it does not have to be there for its handlers to be found.
class Deferred : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* panel MEMBER m_panel)
    Q_CLASSINFO("DefaultProperty", "panel")

public:
    using Node::Node;

    /// The panel that takes this node's place.
    Node& create();

protected:
    void componentComplete() override;

private:
    QQmlComponent* m_panel = nullptr;
};

} // namespace engine
