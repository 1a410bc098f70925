#pragma once

#include "platform/services.h"
#include "support/app_test.h"

namespace velmora::test {

/// The app before its first scene, with a server that is down except for the paths a test answers.
class CoreTest : public AppTest {
protected:
    void SetUp() override
    {
        launch("--server http://127.0.0.1:1");
        loadScene({});
    }

    /// A component on a new node that belongs to no scene.
    template <class T>
    T& add()
    {
        return (new Node(&driver().engine().overlay()))->ensure<T>();
    }
    Component& owner() { return add<Component>(); }

    void wait(double seconds) { driver().wait(seconds); }

    /// Gives the file's full path.
    static QString writeCacheFile(const QString& name, const QByteArray& content)
    {
        const QString path = QDir::cleanPath(platform::services().folders->cache() + '/' + name);
        writeFile(path, content);
        return path;
    }
};

} // namespace velmora::test
