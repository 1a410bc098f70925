#include "platform/desktop/file_preferences.h"

#include <QDir>
#include <QTemporaryDir>

#include <csignal>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    QTemporaryDir folder;
    QString path = folder.filePath("store.json");
};

TEST_F(PreferencesTest, KeepsTextExactlyInAFileOnlyItsOwnerReads)
{
    const QString awkward = QString("한국어 \"a\"=b\n") + QChar(0) + QChar(0xd83d);
    {
        FilePreferences store(path);
        store.setValue("forgotten", "1");
        ASSERT_TRUE(store.flush());
        store.clear();
        store.setValue("a/b+c==", awkward);
    }
    const FilePreferences reopened(path);
    EXPECT_EQ(reopened.value("a/b+c=="), awkward);
    EXPECT_EQ(reopened.value("forgotten"), "");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

TEST_F(PreferencesTest, SetsEveryDamagedFileAside)
{
    int number = 0;
    for (const QByteArray damaged : {"{\"user_key\": \"ab", "", "[1]"}) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(damaged);
        file.close();

        FilePreferences(path).setValue("fresh", "yes");

        EXPECT_EQ(FilePreferences(path).value("fresh"), "yes");
        QFile aside(path + ".damaged-" + QString::number(++number));
        ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
        EXPECT_EQ(aside.readAll(), damaged);
    }
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain)
{
    FilePreferences store(path);
    store.setValue("key", "value");
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(store.flush());
    ASSERT_TRUE(QDir().rmdir(path));
    EXPECT_TRUE(store.flush());
    EXPECT_EQ(FilePreferences(path).value("key"), "value");
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewContents)
{
    const auto padding = [](const QString& version) { return version.repeated(20000); };
    const auto write = [&](FilePreferences& store, int version) {
        store.setValue("padding", padding(QString::number(version % 10)));
        store.setValue("version", QString::number(version));
        return store.flush();
    };

    for (int round = 0; round < 200; ++round) {
        int flushed[2];
        ASSERT_EQ(pipe(flushed), 0);
        const pid_t writer = fork();
        ASSERT_GE(writer, 0);
        if (writer == 0) {
            close(flushed[0]);
            FilePreferences store(path);
            for (int version = 1; write(store, version) && ::write(flushed[1], &version, sizeof version) > 0;)
                ++version;
            _exit(1);
        }
        close(flushed[1]);
        int lastFlushed = 0;
        ASSERT_GT(read(flushed[0], &lastFlushed, sizeof lastFlushed), 0);
        usleep(static_cast<useconds_t>(round * 10));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(flushed[0], &lastFlushed, sizeof lastFlushed) > 0) {
        }
        close(flushed[0]);

        const FilePreferences found(path);
        const int version = found.value("version").toInt();
        ASSERT_TRUE(version == lastFlushed || version == lastFlushed + 1) << version << " after " << lastFlushed;
        ASSERT_TRUE(found.value("padding") == padding(QString::number(version % 10)));
    }
}

} // namespace
} // namespace platform
