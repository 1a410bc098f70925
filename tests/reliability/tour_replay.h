#pragma once

#include "drive/failure.h"
#include "drive/script.h"
#include "platform/services.h"
#include "reliability/spoiling_http.h"
#include "support/app_test.h"

namespace velmora::test {

/// Follows a tour through an app whose answers are being spoiled.
class TourReplay : public AppTest {
protected:
    /// Launches with the tour's options.
    void begin(const QString& tour, SpoilingHttp::Spoil spoil = {})
    {
        QFile file(VELMORA_SOURCE_DIR "/tours/" + tour + ".tour");
        launch('"' + drive::optionsOf(file.fileName()).join("\" \"") + '"');
        file.open(QIODevice::ReadOnly);
        for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
            // Which sounds are heard depends on what was spoiled.
            if (drive::isCommand(line) && !line.startsWith("shot") && !line.startsWith("expect events"))
                m_commands << line;
        }
        if (auto& http = platform::services().http; spoil)
            http = std::make_shared<SpoilingHttp>(http, std::move(spoil));
    }

    bool hasNext() const { return !m_commands.isEmpty(); }
    const QString& next() const { return m_commands.first(); }
    /// A command that fails ends the test.
    void playNext() { run(m_commands.takeFirst()); }

    /// Does what the tour does, as far as that is still possible, and leaves out its checks.
    void playNextBlindly()
    {
        try {
            if (const QString command = m_commands.takeFirst(); !command.startsWith("expect"))
                run(command);
        } catch (const drive::Failure&) { // NOLINT(bugprone-empty-catch): what it wants may well not be there
        }
    }

private:
    QStringList m_commands;
};

} // namespace velmora::test
