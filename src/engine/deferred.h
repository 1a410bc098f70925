#pragma once

#include "engine/node.h"

class QQmlComponent;

namespace engine {

/// Stands in a scene for a panel that nothing needs before it opens: `Deferred { name: "HelpView" }`. Its name is
/// that of a template (a QML file, whose root bears the same name) and of the node that it becomes. A panel that the
/// scene sets up itself is written inside it, `Deferred { name: "HelpView"; EntryHelp { name: "HelpView" } }`, and
/// may use the scene's ids.
///
/// The panel is created the first time that `Node::find` (and so `child`, `findSceneNode` and `sceneNode`) meets the
/// placeholder on a path. It takes the placeholder's place among its siblings and the placeholder is destroyed. Its
/// components have had `onCreate` and `onStart` and its handlers are bound, as if it had come with the scene (one that
/// is found while the scene itself is being created starts with the scene's components), and it is destroyed with the
/// scene. `findCreated` and the walks (`all`, `findAll`, `findTagged`) pass over a placeholder without creating it, and
/// a name inside the panel is found only through the panel's name. So a panel may be deferred only when its
/// components do nothing before it opens, and nothing outside it names its handlers or its inner nodes.
class Deferred : public Node {
    Q_OBJECT
    Q_PROPERTY(QQmlComponent* panel MEMBER m_panel)
    Q_CLASSINFO("DefaultProperty", "panel")

public:
    using Node::Node;

    /// The panel that takes this node's place.
    Node& create();
    /// How many placeholders have become panels so far, in any scene.
    static int creations() { return s_creations; }

protected:
    void componentComplete() override;

private:
    QQmlComponent* m_panel = nullptr;
    static inline int s_creations = 0;
};

/// A node of the active scene, by its path, for a component that asks after it in every frame: looking it up walks
/// the scene, so it is looked up again only after a deferred panel has been created. Like `findCreatedSceneNode`, it
/// never creates one.
class CreatedNode {
public:
    explicit CreatedNode(QString path) : m_path(std::move(path)) {}

    /// Null while there is no such node.
    Node* get();

private:
    QString m_path;
    NodeRef m_node;
    int m_lookedAt = -1;
};

} // namespace engine
