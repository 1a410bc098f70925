/*
 * Builds node trees from QML files in the program's resources. The constructor registers the C++
 * types before a file is loaded; create() by name keeps one component per name in m_compiled and
 * passes it to the static create(), which makes the node. compileAhead() uses components of its
 * own, so its gain lies in the engine's cache of compiled files, not in m_compiled.
 */
#include "engine/templates.h"

#include "engine/box.h"
#include "engine/choices.h"
#include "engine/deferred.h"
#include "engine/engine.h"
#include "engine/input_field.h"
#include "engine/label.h"
#include "engine/picture.h"
#include "engine/scroll_view.h"
#include "engine/stack.h"
#include "engine/viewport.h"

#include <QDir>
#include <QQmlComponent>

namespace engine {
namespace {

QUrl urlOf(const QString& name)
{
    return {"qrc:/ui/" + name + ".qml"};
}

void registerTypes(const char* uri)
{
    qmlRegisterType<Node>(uri, 1, 0, "Node");
    qmlRegisterType<Deferred>(uri, 1, 0, "Deferred");
    qmlRegisterType<Box>(uri, 1, 0, "Box");
    qmlRegisterType<Picture>(uri, 1, 0, "Picture");
    qmlRegisterType<Label>(uri, 1, 0, "Label");
    qmlRegisterType<VStack>(uri, 1, 0, "VStack");
    qmlRegisterType<HStack>(uri, 1, 0, "HStack");
    qmlRegisterType<Wrap>(uri, 1, 0, "Wrap");
    qmlRegisterType<ScrollView>(uri, 1, 0, "ScrollView");
    qmlRegisterType<Toggle>(uri, 1, 0, "Toggle");
    qmlRegisterType<Dropdown>(uri, 1, 0, "Dropdown");
    qmlRegisterType<InputField>(uri, 1, 0, "InputField");
    qmlRegisterSingletonType<Viewport>(uri, 1, 0, "Viewport", [](QQmlEngine*, QJSEngine*) {
        Viewport* viewport = &Engine::instance().viewport();
        // The QML engine would otherwise own the singleton handed to it and delete the viewport
        // along with itself.
        QJSEngine::setObjectOwnership(viewport, QJSEngine::CppOwnership);
        return viewport;
    });
}

} // namespace

Templates::Templates(const char* qmlModule)
{
    // A static initialiser runs once per process, so a second Templates with another module name
    // registers nothing.
    [[maybe_unused]] static const bool registered = (registerTypes(qmlModule), true);
}

bool Templates::exists(const QString& name)
{
    return QFile::exists(':' + urlOf(name).path());
}

void Templates::compileAhead()
{
    compileNext(QDir(":/ui").entryList({"*.qml"}));
}

// One at a time, so that a scene which is wanted now never waits for more than one other file.
void Templates::compileNext(QStringList files)
{
    if (files.isEmpty())
        return;
    // takeFirst() shortens files before the lambda below copies it, so each round has one name
    // fewer and the chain ends. chopped(4) takes off the ".qml" that urlOf puts back.
    auto* component =
        new QQmlComponent(&m_qml, urlOf(files.takeFirst().chopped(4)), QQmlComponent::Asynchronous, &m_qml);
    const auto goOn = [this, files] { compileNext(files); };
    // A component that is done at once may send no further signal, so the chain then goes on
    // directly. A faulty file does not stop it either.
    if (component->isLoading())
        QObject::connect(component, &QQmlComponent::statusChanged, &m_qml, goOn, Qt::SingleShotConnection);
    else
        goOn();
}

Node& Templates::create(const QString& name, Node& parent)
{
    QQmlComponent*& component = m_compiled[name];
    if (!component)
        component = new QQmlComponent(&m_qml, urlOf(name), &m_qml);
    return create(*component, m_qml.rootContext(), parent);
}

Node& Templates::create(QQmlComponent& component, QQmlContext* context, Node& parent)
{
    // beginCreate leaves the bindings unevaluated until completeCreate. A root that is not a Node
    // ends in the same qFatal as a file that fails to compile.
    auto* node = component.isReady() ? qobject_cast<Node*>(component.beginCreate(context)) : nullptr;
    if (!node)
        qFatal("cannot load \"%s\": %s", qUtf8Printable(component.url().toString()),
               qUtf8Printable(component.errorString()));
    // Parented before its bindings run, so that they may refer to `parent`.
    node->setParent(&parent);
    node->setParentItem(&parent);
    component.completeCreate();
    return *node;
}

} // namespace engine
