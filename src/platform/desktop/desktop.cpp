/*
 * Builds the services that the application runs on at a desktop, all from one DesktopOptions. The
 * journal and the folders come first, because other services are given the journal or a path. In
 * headless mode links and copied texts go no further than the journal, and no sound card is
 * opened.
 */
#include "platform/desktop/desktop.h"

#include "engine/clock.h"
#include "platform/desktop/desktop_audio.h"
#include "platform/desktop/desktop_device.h"
#include "platform/desktop/desktop_microphone.h"
#include "platform/desktop/file_preferences.h"
#include "platform/desktop/later.h"
#include "platform/desktop/network_http.h"
#include "platform/desktop/stand_in_ads.h"
#include "platform/desktop/stand_in_analytics.h"
#include "platform/desktop/stand_in_android.h"
#include "platform/desktop/stand_in_identity.h"
#include "platform/desktop/stand_in_push.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QDir>
#include <QGuiApplication>
#include <QStandardPaths>
#include <QUrl>

namespace platform {
namespace {

// Settles the folders once and creates them, so that the services built afterwards find them in
// place. With a dataDir of "/tmp/x" everything lies below it: "/tmp/x/cache", "/tmp/x/files" and
// "/tmp/x/preferences.json".
class DesktopFolders final : public Folders {
public:
    explicit DesktopFolders(const DesktopOptions& options)
    {
        if (options.dataDir.isEmpty()) {
            // The application id keeps the data of different applications apart.
            const QString own = '/' + (options.applicationId.isEmpty() ? "velmora" : options.applicationId);
            m_root = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + own;
            m_cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + own;
        } else {
            // Made absolute, so that a later change of the working directory does not move the
            // data.
            m_root = QDir(options.dataDir).absolutePath();
            m_cache = m_root + "/cache";
        }
        QDir().mkpath(cache());
        // Creates m_root on the way, where the preference file lies.
        QDir().mkpath(data());
    }

    QString cache() const override { return m_cache; }
    QString data() const override { return m_root + "/files"; }
    QString preferenceFile() const { return m_root + "/preferences.json"; }

private:
    QString m_root;
    QString m_cache;
};

class DesktopUrlOpener final : public UrlOpener {
public:
    DesktopUrlOpener(std::shared_ptr<Journal> journal, bool headless)
        : m_journal(std::move(journal)), m_headless(headless)
    {
    }

    void open(const QString& url) override
    {
        // Recorded first, since a headless run stops right after this.
        m_journal->record("url", url);
        if (m_headless)
            return;
        // Links come from servers and users: none may name a local file or pass as an option of the opener.
        const QUrl link(url);
        // A text without a scheme, such as "help/page", is relative and is refused. openUrl()
        // comes last, so that it is reached only by a link that has passed both tests. The warning
        // names the scheme alone and not the whole link.
        if (link.isRelative() || link.isLocalFile() || !QDesktopServices::openUrl(link))
            qWarning().noquote() << "Cannot open a link of the kind" << link.scheme();
    }

private:
    std::shared_ptr<Journal> m_journal;
    bool m_headless;
};

class DesktopClipboard final : public Clipboard {
public:
    DesktopClipboard(std::shared_ptr<Journal> journal, bool headless)
        : m_journal(std::move(journal)), m_headless(headless)
    {
    }

    void setText(const QString& text) override
    {
        // Unlike a link, a copied text is recorded only in place of the real action.
        if (m_headless)
            m_journal->record("clipboard", text);
        else
            QGuiApplication::clipboard()->setText(text);
    }

private:
    std::shared_ptr<Journal> m_journal;
    bool m_headless;
};

class StandInDependencies final : public Dependencies {
public:
    void checkAndFix(std::function<void(bool, const QString&)> checked) override
    {
        // Reports success, but in a later frame as the interface promises, so `checked` does not
        // run while its caller is still at work.
        answerLater(std::move(checked), true, QString("Available"));
    }
};

} // namespace

Services makeDesktopServices(const DesktopOptions& options)
{
    // Only the driver and the tests read the journal, and both run headless. A window's journal would only grow.
    const auto journal = std::make_shared<Journal>(options.headless ? Journal::Capacity : 0);
    const auto folders = std::make_shared<DesktopFolders>(options);
    // Held by its own type, because the Android interface has no setNotificationsEnabled().
    const auto android = std::make_shared<StandInAndroid>(journal, options.applicationId);
    android->setNotificationsEnabled(options.notifications);
    // An empty opener means no sound card: DesktopAudio::card() then gives null and the players
    // run by the clock alone.
    const auto openCard = options.headless ? SoundCardOpener() : openDefaultSoundCard;

    Services made{
        .journal = journal,
        .http = std::make_shared<NetworkHttp>(),
        .preferences = std::make_shared<FilePreferences>(folders->preferenceFile()),
        .folders = folders,
        .audio = std::make_shared<DesktopAudio>(engine::uptime, journal, folders->cache(), openCard),
        .microphone = std::make_shared<DesktopMicrophone>(engine::uptime, !options.headless),
        .urls = std::make_shared<DesktopUrlOpener>(journal, options.headless),
        .clipboard = std::make_shared<DesktopClipboard>(journal, options.headless),
        .device = std::make_shared<DesktopDevice>(options),
        .dependencies = std::make_shared<StandInDependencies>(),
        .ads = std::make_shared<StandInAds>(journal),
        .analytics = std::make_shared<StandInAnalytics>(journal),
        .push = std::make_shared<StandInPush>(),
        .identity = std::make_shared<StandInIdentity>(),
        .android = android,
    };
    // Has to wait until the microphone exists. A file that cannot be read costs a warning, not the
    // start.
    if (!options.micFile.isEmpty() && !setMicrophoneInput(made, options.micFile))
        qWarning().noquote() << "Cannot read the microphone's sound file" << options.micFile;
    return made;
}

bool setMicrophoneInput(Services& services, const QString& input)
{
    // Only the desktop microphone can be given an input. For another implementation, or none, the
    // cast gives null and the answer is false.
    auto* microphone = dynamic_cast<DesktopMicrophone*>(services.microphone.get());
    return microphone && microphone->hear(input);
}

} // namespace platform
