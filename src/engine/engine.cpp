/*
 * Drives each frame in a fixed order and puts off everything destructive to its end. Destroyed
 * nodes are retired and hidden at once but deleted in `deleteDestroyed`, and a requested scene is
 * swapped in after that, so running steps and updates do not lose the objects they work on. The
 * free functions at the bottom forward to the single live engine.
 */
#include "engine/engine.h"

#include "engine/input.h"
#include "engine/physics.h"
#include "engine/templates.h"
#include "engine/viewport.h"

#include <QQuickWindow>

#include <cmath>

namespace engine {
namespace {

Engine* current = nullptr;

// Waits before the first call, so `action` first runs in a later scheduler step and not inside
// `everyFrame`.
Task repeat(std::function<void()> action)
{
    for (;;) {
        co_await nextFrame();
        action();
    }
}

// `find` selects the lookup that creates deferred panels or the one that does not. Survivors are
// searched first, so one of them hides a scene node with the same path.
Node* findInScene(const QString& path, Node* (Node::*find)(const QString&) const)
{
    Engine& engine = Engine::instance();
    Node* survivor = (engine.viewport().survivors().*find)(path);
    return survivor || !engine.scene() ? survivor : (engine.scene()->*find)(path);
}

} // namespace

Engine::Engine(const Screen& screen, const char* qmlModule)
{
    // Set before the parts are built, so `instance()` already answers during their construction.
    current = this;
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(screen.size);
    m_viewport = std::make_unique<Viewport>(*m_window, screen);
    m_input = std::make_unique<Input>(*m_window, *m_viewport);
    m_physics = std::make_unique<Physics>();
    m_templates = std::make_unique<Templates>(qmlModule);
    // A bare component on the overlay carries the tasks of `everyFrame` and `later`, which
    // therefore outlast scene changes.
    m_services = &m_components.attach(overlay(), std::make_unique<Component>());
    m_components.registry().add<Collider>("Collider");
    m_components.registry().add<RigidBody>("RigidBody");
}

// The scene and the survivors go first, so their `onDestroy` still finds the overlay and the
// services. `current` is cleared last because those calls may use `instance()`.
Engine::~Engine()
{
    if (m_scene)
        m_scene->destroy();
    m_viewport->survivors().destroyChildren();
    deleteDestroyed();
    overlay().destroyChildren();
    m_components.retire(m_viewport->canvas());
    deleteDestroyed();
    current = nullptr;
}

Engine& Engine::instance()
{
    Q_ASSERT(current);
    return *current;
}

bool Engine::exists()
{
    return current != nullptr;
}

Node& Engine::overlay()
{
    return *m_viewport->overlay();
}

void Engine::runFrame(double frameTime)
{
    if (m_paused)
        return;
    // Announcements made during the frame keep the minimum: 0.8 and then 0.3 leave 0.3.
    m_announcedChange = std::numeric_limits<double>::infinity();
    m_components.startPending();
    if (m_input->beginFrame())
        deliverBackKey();
    m_scheduler.advance(frameTime);
    m_components.forEach([frameTime](Component& component) { component.onUpdate(frameTime); });
    m_physics->step(frameTime);
    deleteDestroyed();
    if (!m_nextScene.isEmpty())
        changeScene();
    // Starts what this frame created, including a scene just swapped in, before it is drawn.
    m_components.startPending();
}

std::optional<double> Engine::announcedChange() const
{
    if (!std::isfinite(m_announcedChange) || m_scheduler.waitsForNextFrame())
        return std::nullopt;
    return m_announcedChange;
}

void Engine::deliverBackKey()
{
    // The canvas origin is its centre, so this is the node that would take a touch in the middle
    // of the screen.
    Node* cover = m_input->nodeAt(m_viewport->fromCanvas({}));
    // Decided once, before any dismissal, so a cover that closes here still keeps this key press
    // from the scene.
    const bool covered = cover && overlay().isAncestorOf(cover);
    // A node that is destroyed by its dismissal has no parent any more.
    for (; covered && cover && cover != &overlay(); cover = cover->parentNode())
        emit cover->dismissed();
    m_components.forEach([&](Component& component) {
        if (!covered || overlay().isAncestorOf(&component.node()))
            component.onBackKey();
    });
}

void Engine::setPaused(bool paused)
{
    if (std::exchange(m_paused, paused) != paused)
        m_components.forEach([paused](Component& component) { component.onPause(paused); });
}

void Engine::setFocused(bool focused)
{
    m_components.forEach([focused](Component& component) { component.onFocus(focused); });
}

void Engine::everyFrame(std::function<void()> action)
{
    m_services->start(repeat(std::move(action)));
}

void Engine::later(double delay, std::function<void()> action)
{
    m_services->after(delay, std::move(action));
}

void Engine::changeScene()
{
    // The request is emptied first, so a `loadScene` called while the scenes are being swapped is
    // kept for the end of the next frame.
    const QString name = std::exchange(m_nextScene, {});
    if (m_scene) {
        m_components.forEach([](Component& component) { component.onSceneUnloaded(); });
        m_scene->destroy();
        deleteDestroyed();
        m_templates->collectGarbage();
    }
    m_sceneName = name;
    // A scene that switched input off does not leave the next one without it.
    m_input->setEnabled(true);
    // `m_scene` is set before `populate`, so `onCreate` can already look up nodes of the new
    // scene.
    m_scene = m_templates->create(name, m_viewport->canvas());
    overlay().toFront();
    m_components.populate(*m_scene);
}

void Engine::keepAcrossScenes(Node& node)
{
    // Both parents change: the item parent decides where it is drawn, the object parent decides
    // with whom it is deleted.
    node.setParentItem(&m_viewport->survivors());
    node.setParent(&m_viewport->survivors());
}

Node& Engine::instantiate(const QString& templateName, Node& parent)
{
    Node& node = m_templates->create(templateName, parent);
    m_components.populate(node);
    // The caller gets a whole node even under a destroyed parent, but its components are never
    // started.
    if (parent.isDestroyed())
        m_components.retire(node);
    return node;
}

void Engine::destroy(Node& node)
{
    m_components.retire(node);
    node.setParentItem(nullptr);
    m_destroyed.emplace_back(&node);
}

void Engine::deleteDestroyed()
{
    // Steps go first, while the nodes and components that their locals refer to still exist. Both their locals and
    // `onDestroy` may destroy further nodes.
    size_t handled = 0;
    // Repeats until a pass adds nothing. If one node is queued and its `onDestroy` destroys
    // another, the size goes from 1 to 2 and a second pass retires that one too.
    do {
        handled = m_destroyed.size();
        m_scheduler.sweep();
        if (handled > 0)
            m_components.destroyRetired();
    } while (handled != m_destroyed.size());

    // Deleting a node also deletes its child objects, which may be queued themselves; their
    // `QPointer` is then null and the delete does nothing.
    for (const QPointer<Node>& node : std::exchange(m_destroyed, {}))
        delete node.data();
}

void loadScene(const QString& name)
{
    Engine::instance().loadScene(name);
}

bool isScene(const QString& name)
{
    return Engine::instance().sceneName().compare(name, Qt::CaseInsensitive) == 0;
}

Node* findSceneNode(const QString& path)
{
    return findInScene(path, &Node::find);
}

Node* findCreatedSceneNode(const QString& path)
{
    return findInScene(path, &Node::findCreated);
}

Node& sceneNode(const QString& path)
{
    Node* node = findSceneNode(path);
    if (!node)
        qFatal("%s has no node \"%s\"", qUtf8Printable(Engine::instance().sceneName()), qUtf8Printable(path));
    return *node;
}

Node& instantiate(const QString& templateName, Node& parent)
{
    return Engine::instance().instantiate(templateName, parent);
}

const Screen& screen()
{
    return Engine::instance().viewport().screen();
}

Input& input()
{
    return Engine::instance().input();
}

} // namespace engine
