#include "app/application.h"

#include "board/components.h"
#include "core/components.h"
#include "core/edition.h"
#include "core/enc.h"
#include "core/language_text.h"
#include "course/components.h"
#include "engine/input.h"
#include "engine/picture.h"
#include "engine/templates.h"
#include "engine/text_block.h"
#include "listening/components.h"
#include "main/components.h"
#include "mypage/components.h"
#include "platform/desktop/desktop.h"
#include "quizzes/components.h"
#include "shop/components.h"
#include "slides/components.h"
#include "startup/components.h"
#include "widgets/components.h"
#include "widgets/theme.h"

#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QQuickWindow>
#include <QTextLayout>

#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace velmora {
namespace {

constexpr const char* qmlModule = "Velmora";

constexpr auto features = {
    registerCoreComponents,   registerWidgetsComponents, registerStartupComponents, registerCourseComponents,
    registerMainComponents,   registerSlidesComponents,  registerQuizzesComponents, registerListeningComponents,
    registerMypageComponents, registerShopComponents,    registerBoardComponents,
};

/// The fonts that the warm-up prepared. Qt's font cache soon lets go of a font that nothing holds.
class PreparedFonts : public engine::Component {
public:
    std::vector<QFont> fonts;
};

/// Does, while the learner looks at the first screen, what would otherwise hold up the next ones. It takes a few
/// milliseconds of a frame at a time, and is over before the screen comes to rest.
engine::Task warmUp()
{
    constexpr double firstScreenDrawn = 0.4;
    constexpr int sizesAFrame = 2, drawingsAFrame = 8;
    co_await engine::seconds(firstScreenDrawn);
    engine::Engine::instance().templates().compileAhead();
    // Each size and weight has font engines of its own, and making one asks the system's font settings at length:
    // the theme's sizes, and those that several screens give in numbers.
    auto& prepared = engine::Engine::instance().overlay().ensure<PreparedFonts>().fonts;
    int done = 0;
    for (const int size : {Theme::korean, Theme::display, Theme::title, Theme::heading, Theme::button, Theme::body,
                           Theme::label, Theme::caption, 48, 42, 40, 34}) {
        for (const bool bold : {false, true}) {
            engine::TextBlock loadsTheFonts("Aa 한글 かな", {.fontSize = size, .bold = bold}, 1000);
            prepared.push_back(loadsTheFonts.layout().font());
        }
        if (++done % sizesAFrame == 0)
            co_await engine::nextFrame();
    }
    done = 0;
    for (const QString& drawing : engine::Picture::drawings()) {
        engine::Picture::prepare(drawing);
        if (++done % drawingsAFrame == 0)
            co_await engine::nextFrame();
    }
    platform::services().audio->prepare();
}

/// What the first screen waits for without needing a frame, done on another thread while the first scene compiles:
/// reading the system's list of fonts, finding the fonts that stand in for the text's where it lacks a glyph (which
/// the list keeps for every thread), deriving the key of the enciphered preferences, and reading the built-in texts,
/// which the first screen needs once the language file has arrived.
void prepareBeside()
{
    QFontDatabase::families();
    QTextLayout findsStandIns("A", QGuiApplication::font());
    findsStandIns.beginLayout();
    findsStandIns.createLine();
    findsStandIns.endLayout();
    Enc::EncryptString({});
    LanguageText::prepareBuiltIn();
}

/// Left to itself, the allocator raises the size from which a block gets pages of its own each time such a block is
/// freed, and then keeps freed pictures and textures in its heaps, so that memory grows with every scene visited.
/// Fixing it, and sharing a few heaps among all threads, returns those pages to the system as they are freed.
/// Other C libraries have their own rules, and are left to them.
void keepMemoryLean()
{
#ifdef __GLIBC__
    constexpr int ownPagesFrom = 512 << 10, heaps = 2;
    mallopt(M_MMAP_THRESHOLD, ownPagesFrom);
    mallopt(M_ARENA_MAX, heaps);
#endif
}

bool hasGpu()
{
    return !QDir("/dev/dri").entryList({"renderD*"}, QDir::System).isEmpty();
}

/// A phone may end an app in the background without another word, and expects it to be silent there.
class BackgroundKeeper : public engine::Component {
    void onPause(bool paused) override
    {
        if (paused)
            platform::services().preferences->flush();
        platform::services().audio->setPaused(paused);
    }
};

} // namespace

Application::Application(const Options& options)
{
    keepMemoryLean();
    // Emulated OpenGL starts three times as slowly as the software renderer and takes three times the memory.
    if (options.headless || (!hasGpu() && qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND")))
        QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);

    const QString editionId = options.edition + ".brenvox.velmora";
    AppConst::configure(editionId, options.server);
    Theme::install(qmlModule);
    m_beside = std::jthread(prepareBeside);

    m_engine = std::make_unique<engine::Engine>(options.screen, qmlModule);
    m_engine->window().setColor(Theme::ink);
    m_engine->input().setHasBackKey(options.os == platform::Os::Android);
    for (const auto registerComponents : features)
        registerComponents(m_engine->components().registry());

    platform::services() = platform::makeDesktopServices({.dataDir = options.dataDir,
                                                          .os = options.os,
                                                          .micFile = options.micFile,
                                                          .headless = options.headless,
                                                          .applicationId = editionId,
                                                          .version = AppConst::APP_VERSION,
                                                          .productName = AppConst::PRODUCT_NAME,
                                                          .notifications = options.notifications});
    auto& keeper = m_engine->overlay().ensure<BackgroundKeeper>();
    if (!options.headless)
        keeper.start(warmUp());
    m_engine->loadScene("1_lobby");
}

Application::~Application()
{
    m_engine.reset(); // components use the services to the last
    platform::services() = {};
}

} // namespace velmora
