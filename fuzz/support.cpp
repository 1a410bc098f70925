/*
 * Prepares the process for the harnesses: Qt on its offscreen platform, the app's configuration,
 * and preference and folder services that keep to memory and one temporary folder. The weak
 * initializer runs this before the first input.
 */
#include "support.h"

#include "core/edition.h"
#include "platform/services.h"

#include <QDir>
#include <QGuiApplication>
#include <QTemporaryDir>

namespace velmora::fuzz {
namespace {

class ScratchFolders final : public platform::Folders {
public:
    QString cache() const override { return scratch() + "/cache"; }
    QString data() const override { return scratch() + "/files"; }
};

} // namespace

QString scratch()
{
    // Made on the first call and shared by later ones; its destructor removes the folder when the
    // process exits normally.
    static const QTemporaryDir folder;
    return folder.path();
}

void setUp(int argc, char** argv)
{
    static bool done = false;
    if (std::exchange(done, true))
        return;
    // Must precede the application object, which picks its platform plugin as it is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch()));
    static char name[] = "fuzz";
    static char* fallback[] = {name, nullptr};
    // QGuiApplication keeps a reference to this count, so it has to outlive the call.
    static int count = argc > 0 ? argc : 1;
    new QGuiApplication(count, argc > 0 ? argv : fallback); // lives as long as the process
    AppConst::configure("en.brenvox.velmora", {});
    platform::services().preferences = std::make_shared<MemoryPreferences>();
    platform::services().folders = std::make_shared<ScratchFolders>();
    QDir().mkpath(platform::services().folders->cache());
}

} // namespace velmora::fuzz

/// What every harness but the screens' needs before its first input; the screens' own replaces it.
extern "C" __attribute__((weak)) int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    velmora::fuzz::setUp(*argc, *argv);
    return 0;
}
