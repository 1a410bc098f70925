/*
 * Runs velmora-devserver as a child process, from the constructor, which returns once the address
 * is known, to the destructor.
 */
#include "drive/dev_server.h"

#include "drive/failure.h"

#include <QCoreApplication>

#include <csignal>
#include <sys/prctl.h>

namespace velmora::drive {

DevServer::DevServer(const QString& edition, const QStringList& settings)
{
    QStringList arguments{"--port", "0", "--data", m_data.path(), "--edition", edition};
    for (const QString& setting : settings)
        arguments << "--set" << setting;
    // Lets a whole test run show which paths it has covered.
    if (const QString log = qEnvironmentVariable("VELMORA_REQUEST_LOG"); !log.isEmpty())
        arguments << "--log" << log;

    m_process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); }); // also if the app crashes
    m_process.start(QCoreApplication::applicationDirPath() + "/velmora-devserver", arguments);
    // Output may arrive in pieces, so this waits for a whole line, whose last word is the address.
    // A timeout or an early exit ends in `Failure`.
    while (!m_process.canReadLine()) {
        if (!m_process.waitForReadyRead())
            throw Failure("velmora-devserver did not start");
    }
    m_url = QString::fromUtf8(m_process.readLine()).trimmed().section(' ', -1);
}

DevServer::~DevServer()
{
    m_process.kill();
    // The process has to be gone before `m_data` removes its directory.
    m_process.waitForFinished();
}

} // namespace velmora::drive
