#pragma once

#include <QHash>
#include <QQmlEngine>

class QQmlComponent;
class QQmlContext;

namespace engine {

class Node;

/// Scenes and templates by name: the QML files in ":/ui/". They all lie side by side there, so each can use any
/// other as a type without importing it.
class Templates {
public:
    explicit Templates(const char* qmlModule);

    static bool exists(const QString& name);
    /// The bare nodes, without their components. A missing or faulty file ends the program.
    Node& create(const QString& name, Node& parent);
    /// The same from a component of a scene, in the context `context`.
    static Node& create(QQmlComponent& component, QQmlContext* context, Node& parent);
    /// Compiles every file in the background, so that its first use is as quick as any other.
    void compileAhead();
    void collectGarbage() { m_qml.collectGarbage(); }

private:
    void compileNext(QStringList files);

    QQmlEngine m_qml;
    QHash<QString, QQmlComponent*> m_compiled;
};

} // namespace engine
