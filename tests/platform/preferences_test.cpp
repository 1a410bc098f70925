/*
 * Checks that FilePreferences, a store of text entries in one JSON file, survives restarts,
 * damaged files, failed writes and being killed while writing. The tests open a store on a path in
 * a temporary folder, change the store or the file beneath it, and often open a second store on
 * the same path to see what really reached the disk.
 */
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
    // A zero character and half of a surrogate pair, which has no valid UTF-8 form, have to come
    // back unchanged too.
    const QString awkward = QString("한국어 \"a\"=b\n") + QChar(0) + QChar(0xd83d);
    {
        FilePreferences store(path);
        store.setValue("forgotten", "1");
        ASSERT_TRUE(store.flush());
        // "forgotten" is in the file by now, so its absence after reopening shows that clear
        // reached the disk. The last changes are not flushed here, which leaves the writing to the
        // destructor.
        store.clear();
        store.setValue("a/b+c==", awkward);
    }
    const FilePreferences reopened(path);
    EXPECT_EQ(reopened.value("a/b+c=="), awkward);
    EXPECT_EQ(reopened.value("forgotten"), "");
    EXPECT_FALSE(QFile::permissions(path) & (QFile::ReadGroup | QFile::ReadOther));
}

void write(const QString& path, const QByteArray& content)
{
    // Opening with WriteOnly empties the file, so each case replaces what the one before it left.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

QByteArray contents(const QString& path)
{
    QFile file(path);
    // "(missing)" keeps a file that is not there apart from an empty one, which is among the
    // damaged cases.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : "(missing)";
}

/// "key=value" for each entry, in the order of the keys.
QString entriesOf(const FilePreferences& store, const QStringList& keys)
{
    QStringList found;
    for (const QString& key : keys) {
        if (!store.value(key).isEmpty())
            found << key + '=' + store.value(key);
    }
    return found.join(' ');
}

TEST_F(PreferencesTest, ADamagedFileGivesEveryEntryThatStillReadsAndIsKeptAsFound)
{
    const QStringList keys{"user_key", "bgm_off", "a", "b", "c"};
    // The cases are a file cut inside a key, zero bytes in place of a line, values that are a list
    // or an object, text after the end, an empty file and a list at the top. The third is valid
    // JSON, yet it counts as damaged because "b" and "c" cannot be kept as text.
    const struct {
        QByteArray file;
        QString entries;
    } cases[] = {
        {"{\n    \"user_key\": \"guest-key\",\n    \"bgm_off\": \"Y\",\n    \"news_no_m",
         "user_key=guest-key bgm_off=Y"},
        {"{\n    \"a\": \"1\",\n" + QByteArray(20, '\0') + "\n    \"c\": \"3\"\n}\n", "a=1 c=3"},
        {"{\n    \"a\": \"1\",\n    \"b\": [\"2\"],\n    \"c\": {\n        \"d\": \"4\"\n    }\n}\n", "a=1"},
        {"{\"a\": \"1\", \"b\": \"2\"} trailing", "a=1 b=2"},
        {"", ""},
        {"[1]", ""},
    };
    int copies = 0;
    for (const auto& [damaged, entries] : cases) {
        write(path, damaged);
        {
            // The store is const and nothing is set, so opening it is enough to save the damaged
            // file and write a good one.
            const FilePreferences store(path);
            EXPECT_EQ(entriesOf(store, keys), entries) << damaged.constData();
            EXPECT_TRUE(store.lostEntries());
        }
        const FilePreferences reopened(path);
        EXPECT_EQ(entriesOf(reopened, keys), entries) << "written again at once";
        EXPECT_FALSE(reopened.lostEntries());
        // The copies are numbered from 1 and stay side by side, so the sixth case ends in
        // .damaged-6.
        EXPECT_EQ(contents(path + ".damaged-" + QString::number(++copies)), damaged);
    }
}

TEST_F(PreferencesTest, NumbersAndTruthValuesReadAsTheirText)
{
    // The user_key does not fit into 32 bits, and 1e300 comes back with 17 significant digits.
    write(path, R"({"user_key": 12345678901, "a": 0.5, "b": true, "c": "x", "d": 1e300})");
    const FilePreferences store(path);
    EXPECT_EQ(entriesOf(store, {"user_key", "a", "b", "c", "d"}),
              "user_key=12345678901 a=0.5 b=true c=x d=1.0000000000000001e+300");
    EXPECT_FALSE(store.lostEntries());
    EXPECT_FALSE(QFile::exists(path + ".damaged-1"));
}

TEST_F(PreferencesTest, AFileThatCannotBeReadIsNeverWrittenOver)
{
    // A folder in the file's place can be neither read nor replaced as a file, whatever rights the
    // test runs with.
    ASSERT_TRUE(QDir().mkdir(path));
    FilePreferences store(path);
    EXPECT_TRUE(store.lostEntries());
    store.setValue("key", "value");
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.failsToWrite());
    EXPECT_EQ(store.value("key"), "value");
    EXPECT_TRUE(QFileInfo(path).isDir());
}

TEST_F(PreferencesTest, AFailedWriteIsReportedAndTriedAgain)
{
    FilePreferences store(path);
    store.setValue("key", "value");
    ASSERT_TRUE(QDir().mkdir(path));
    EXPECT_FALSE(store.flush());
    EXPECT_TRUE(store.failsToWrite());
    ASSERT_TRUE(QDir().rmdir(path));
    // Nothing was set since the failed flush, so the store must still remember that it has
    // something to write.
    EXPECT_TRUE(store.flush());
    EXPECT_FALSE(store.failsToWrite());
    EXPECT_EQ(FilePreferences(path).value("key"), "value");
}

TEST_F(PreferencesTest, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewContents)
{
    // The bulk makes each write take longer, so that a kill has a better chance to land inside
    // one. Version 23 is padded with 20000 times "3", which ties the two entries together.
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
            // The child reports each version after its flush, and goes on until it is killed or a
            // write fails. The lambda hides the system call of the same name, hence ::write.
            for (int version = 1; write(store, version) && ::write(flushed[1], &version, sizeof version) > 0;)
                ++version;
            // _exit skips destructors, so the child cannot delete the temporary folder that the
            // parent still uses.
            _exit(1);
        }
        // The read loop below ends when no process holds the writing end any more, so the parent
        // has to give up its own.
        close(flushed[1]);
        int lastFlushed = 0;
        // Waiting for the first report makes sure that this round's writer has replaced the file
        // of the round before.
        ASSERT_GT(read(flushed[0], &lastFlushed, sizeof lastFlushed), 0);
        // The kill moves from 0 to 1990 microseconds after that report over the 200 rounds.
        usleep(static_cast<useconds_t>(round * 10));
        kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);
        while (read(flushed[0], &lastFlushed, sizeof lastFlushed) > 0) {
        }
        close(flushed[0]);

        const FilePreferences found(path);
        const int version = found.value("version").toInt();
        // The child may die between a flush and its report: with 7 reported last, the file may
        // hold 7 or 8.
        ASSERT_TRUE(version == lastFlushed || version == lastFlushed + 1) << version << " after " << lastFlushed;
        ASSERT_TRUE(found.value("padding") == padding(QString::number(version % 10)));
    }
}

} // namespace
} // namespace platform
