#pragma once

#include "engine/scheduler.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>
#include <type_traits>

/// Inside `onCreate`: lets scenes name this member function as a handler, as in `release: "onClick_btnBack"`.
#define EXPOSE(method) expose(QStringLiteral(#method), &std::remove_pointer_t<decltype(this)>::method)

namespace engine {

class Node;

/// What a touch or a changed value runs. It is given the node that it happened on.
using Handler = std::function<void(Node&)>;

/// Behaviour attached to a node. It lives as long as its node, and its steps and guarded callbacks end with it.
class Component {
public:
    Component() = default;
    virtual ~Component() = default;
    Q_DISABLE_COPY_MOVE(Component)

    /// The node this component sits on. Valid from `onCreate` on.
    Node& node() const { return *m_node; }
    /// A node below this one; see `Node::child`.
    Node& node(const QString& path) const;

    /// Runs `task` at once up to its first wait, then frame by frame.
    Step start(Task task);
    /// Runs `action` after `delay` seconds of frame time.
    Step after(double delay, std::function<void()> action);

    /// Wraps `callback` so that it does nothing once this component is gone. Use it for every callback that is
    /// handed to something that may live longer.
    template <class F>
    auto guard(F callback) const
    {
        return [alive = std::weak_ptr(m_alive), callback = std::move(callback)](auto&&... args) {
            if (!alive.expired())
                callback(std::forward<decltype(args)>(args)...);
        };
    }

    bool isAlive() const { return m_alive != nullptr; }

protected:
    /// Every node and component of the scene or template exists; other components may not have been created yet.
    virtual void onCreate() {}
    /// Once, after every `onCreate` and before the node is first drawn.
    virtual void onStart() {}
    virtual void onUpdate(double /*frameTime*/) {}
    /// The node is still whole, but no longer found in the scene.
    virtual void onDestroy() {}
    virtual void onPause(bool /*paused*/) {}
    virtual void onFocus(bool /*focused*/) {}
    /// The back key went down. Never called on a platform without one.
    virtual void onBackKey() {}
    /// The active scene is about to be replaced.
    virtual void onSceneUnloaded() {}

    /// See `EXPOSE`. The member takes nothing or a `Node&`; one that returns a `Task` is started.
    template <class Self, class Result, class... Args>
    void expose(const QString& name, Result (Self::*method)(Args...))
    {
        m_handlers.insert(name, guard([this, method](Node& source) {
                              const auto call = [&] {
                                  if constexpr (sizeof...(Args) == 0)
                                      return (static_cast<Self*>(this)->*method)();
                                  else
                                      return (static_cast<Self*>(this)->*method)(source);
                              };
                              if constexpr (std::is_same_v<Result, Task>)
                                  start(call());
                              else
                                  call();
                          }));
    }

private:
    friend class ComponentHost;
    friend class Engine;

    Node* m_node = nullptr;
    std::shared_ptr<const void> m_alive = std::make_shared<char>();
    bool m_started = false;
    QHash<QString, Handler> m_handlers;
};

/// The components that scenes may name.
class ComponentRegistry {
public:
    template <class T>
    void add(const QString& name)
    {
        m_factories.insert(name, []() -> std::unique_ptr<Component> { return std::make_unique<T>(); });
    }

    /// Null for an unknown name.
    std::unique_ptr<Component> create(const QString& name) const;

private:
    QHash<QString, std::unique_ptr<Component> (*)()> m_factories;
};

} // namespace engine
