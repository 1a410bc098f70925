/*
 * Starts the app on a preferences file that is damaged or cannot be written, and checks what
 * survives and that the learner is told once. The data folder belongs to the test, so a file can
 * be prepared before a launch and read by it. The notice is looked for again after it was closed.
 */
#include "core/enc.h"
#include "core/stored_values.h"
#include "support/app_test.h"

#include <QTemporaryDir>

using namespace velmora;
using namespace velmora::CommonUtility;

namespace {

constexpr auto noticeTitle = "WindowConfirmPopUp/WindowTitle";

/// The app on a data folder of the test's own, which outlives the app.
class DamagedStore : public test::AppTest {
protected:
    // The folder is destroyed before the base class's driver, so the app is first moved off it.
    void TearDown() override { launch(); }

    void launchOnData()
    {
        launch("--server http://127.0.0.1:1 --data " + data.path());
        http().answer("/app/get/info", R"({"result":"OK","data":[{"version":"2.2.0"}]})");
    }
    QString storePath() const { return data.filePath("preferences.json"); }

    QTemporaryDir data;
};

/// An enciphered entry as the store writes it, one a line.
QByteArray enciphered(const QString& key, const QString& value)
{
    // Ends in a comma, so another entry must follow it.
    return "    \"" + Enc::EncryptString(key).toLatin1() + "\": \"" + value.toLatin1() + "\",\n";
}

} // namespace

TEST_F(DamagedStore, ADamagedStoreKeepsWhatStillReadsAndSaysSoOnce)
{
    launch(); // configures the cipher
    QString twelve = Enc::EncryptString("12");
    // Picks a letter that surely differs: "x" becomes "y", any other becomes "x".
    const QString changedLetter = twelve.replace(3, 1, twelve[3] == 'x' ? "y" : "x");
    // The first file breaks off inside its third entry, and the two whole ones keep the account.
    // The second is whole JSON, but its number no longer deciphers, so the learner must sign in.
    const struct {
        QByteArray file;
        QString view;
    } cases[] = {
        {"{\n" + enciphered("user_seq", Enc::EncryptString("12")) + "    \"user_key\": \"key-12\",\n    \"bgm_o",
         "btnStart"},
        {"{\n" + enciphered("user_seq", changedLetter) + "    \"user_key\": \"key-12\"\n}\n", "BtnGuestSignIn"},
    };
    for (const auto& [file, view] : cases) {
        test::writeFile(storePath(), file);
        launchOnData();
        run("wait 1 \n expect shown " + view + " \n expect text " + noticeTitle + " Some saved data was lost");
        run("tap btnClose \n wait 0.5");
        enter("1_lobby");
        EXPECT_FALSE(shown(noticeTitle));
    }

    test::writeFile(storePath(), cases[0].file);
    launchOnData();
    run("wait 1 \n tap btnClose \n wait 0.5 \n tap btnStart \n wait 1");
    // Both entries were read, the enciphered number and the plain key.
    EXPECT_EQ(http().sent("/user/auth/info").at(0).toJson(), R"({"user_seq":"12","user_key":"key-12"})");
}

TEST_F(DamagedStore, SavingThatFailsIsToldOnce)
{
    launchOnData();
    run("wait 1");
    EXPECT_FALSE(shown(noticeTitle));

    // A folder under the file's name makes every save fail.
    ASSERT_TRUE(QFile::remove(storePath()));
    ASSERT_TRUE(QDir().mkdir(storePath()));
    SetUserGameKey("key");
    run("wait 0.1 \n expect text " + QString(noticeTitle) + " Velmora can’t save \n tap btnClose \n wait 0.5");
    SetUserGameKey("another key");
    run("wait 0.1");
    EXPECT_FALSE(shown(noticeTitle));
    // Removes only an empty folder, so the failed saves must have left nothing inside.
    ASSERT_TRUE(QDir().rmdir(storePath()));
}
