#pragma once

#include "engine/component_host.h"
#include "engine/node.h"

#include <limits>
#include <memory>
#include <optional>

class QQuickWindow;

namespace engine {

class Input;
class Physics;
class Templates;
class Viewport;
struct Screen;

/// Owns the window, the active scene and everything in it, and runs the frames. There is one at a time.
class Engine {
public:
    /// `qmlModule` is the name under which scenes import the engine's types.
    Engine(const Screen& screen, const char* qmlModule);
    ~Engine();
    Q_DISABLE_COPY_MOVE(Engine)

    static Engine& instance();
    static bool exists();

    QQuickWindow& window() { return *m_window; }
    Viewport& viewport() { return *m_viewport; }
    Input& input() { return *m_input; }
    Physics& physics() { return *m_physics; }
    Templates& templates() { return *m_templates; }
    Scheduler& scheduler() { return m_scheduler; }
    ComponentHost& components() { return m_components; }
    /// Lies in front of every scene and outlives it. While something in it covers the centre of the screen, the
    /// scene does not get the back key.
    Node& overlay();

    /// One frame: input, steps, updates, physics, then the removals and the scene change that were asked for.
    void runFrame(double frameTime);
    /// No frames run while the app is paused.
    void setPaused(bool paused);
    bool isPaused() const { return m_paused; }
    void setFocused(bool focused);
    /// Something moved without a pixel changing, so that no frame was drawn for it; true once per such frame.
    bool takeUnseenMoves() { return std::exchange(m_unseenMoves, false); }
    void noteUnseenMove() { m_unseenMoves = true; }
    /// A component that changes the screen by its own clock, as a hop once a second, says in each frame how much
    /// frame time is left before it next changes anything. Between its changes the window need not keep the busy
    /// pace, but it wakes for that change on time.
    void announceChange(double seconds) { m_announcedChange = std::min(m_announcedChange, seconds); }
    /// The soonest change announced in the last frame, in seconds; empty when none was, or while a step waits for
    /// the next frame rather than for a time, as a request does that is under way.
    std::optional<double> announcedChange() const;

    /// For services that have no component of their own. Both last as long as the engine.
    void everyFrame(std::function<void()> action);
    void later(double delay, std::function<void()> action);

    /// The scene takes the place of the active one at the end of the frame. Case does not matter.
    void loadScene(const QString& name) { m_nextScene = name.toLower(); }
    /// In lower case; empty before the first scene.
    const QString& sceneName() const { return m_sceneName; }
    Node* scene() const { return m_scene.get(); }
    void keepAcrossScenes(Node& node);
    Node& instantiate(const QString& templateName, Node& parent);
    void destroy(Node& node);

private:
    bool m_unseenMoves = false;
    double m_announcedChange = std::numeric_limits<double>::infinity();
    void deliverBackKey();
    void changeScene();
    void deleteDestroyed();

    std::unique_ptr<QQuickWindow> m_window;
    std::unique_ptr<Viewport> m_viewport;
    std::unique_ptr<Input> m_input;
    std::unique_ptr<Physics> m_physics;
    std::unique_ptr<Templates> m_templates;
    Scheduler m_scheduler;
    ComponentHost m_components;
    Component* m_services = nullptr;

    NodeRef m_scene;
    QString m_sceneName, m_nextScene;
    std::vector<QPointer<Node>> m_destroyed;
    bool m_paused = false;
};

// What components ask of the engine all the time.

void loadScene(const QString& name);
/// Whether this scene is the active one, without regard to case.
bool isScene(const QString& name);
/// A node of the active scene, or one that survived an earlier scene; null when there is none. See `Node::find`.
Node* findSceneNode(const QString& path);
/// Like `findSceneNode`, for a node that the scene must have: its absence ends the program.
Node& sceneNode(const QString& path);
/// Like `findSceneNode`, but leaves a `Deferred` panel uncreated; see `Node::findCreated`.
Node* findCreatedSceneNode(const QString& path);
/// A new copy of the template (a QML file, by its base name) as the front-most child of `parent`. Its components
/// have had `onCreate` when this returns.
Node& instantiate(const QString& templateName, Node& parent);
const Screen& screen();
Input& input();

} // namespace engine
