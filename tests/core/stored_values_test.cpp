/*
 * Holds the cipher to fixed ciphertexts, then writes and reads settings through the accessors and
 * looks at what the preferences really hold. Names as well as values can be enciphered, so a test
 * reaches such an entry by enciphering its name first. Reading an unreadable value leaves a
 * trouble behind, which takeUntoldStoreTrouble hands over and clears, so the read has to come
 * before the take.
 */
#include "core/enc.h"
#include "core/stored_values.h"
#include "platform/desktop/file_preferences.h"

#include <QTemporaryDir>

#include "core/core_test.h"

using namespace velmora;
using namespace velmora::CommonUtility;

using StoredValues = test::CoreTest;

// Made with `openssl kdf ... PBKDF2` and `openssl enc -aes-256-cbc -a`.
TEST(Cipher, MatchesOpenSsl)
{
    // Sixteen one-byte characters fill a block, so padding adds a second one: 32 bytes, or 44
    // characters of base64. The eight of user_seq fit into one block, 24 characters.
    const QString vectors[][2] = {
        {"", "/+sXow/pM2FDA6YFqKWHWg=="},
        {"user_seq", "O3DH/qBzcLUZ093ba/Bl4w=="},
        {"0123456789abcdef", "dhK36+hjzDOSZy31JtuQnI1r5sOibe0s/QoytE48Dcs="},
        {"한국어 ベルモラ", "d9d48nATuvhigrUhXrL5mRoDdxBQrfk5Lx7jS/4crjI="},
    };
    for (const auto& [clear, cipher] : vectors) {
        EXPECT_EQ(Enc::EncryptString(clear), cipher);
        EXPECT_EQ(Enc::DecryptString(cipher), clear);
    }
}

TEST_F(StoredValues, IdentityIsEncipheredAndTheDeviceKeyIsNot)
{
    SetUserSeq("12");
    SetUserGameKey("key");
    EXPECT_EQ(GetUserSeq(), 12);
    EXPECT_EQ(platform::services().preferences->value("user_seq"), "");
    EXPECT_EQ(platform::services().preferences->value(Enc::EncryptString("user_seq")), Enc::EncryptString("12"));
    EXPECT_EQ(platform::services().preferences->value("user_key"), "key");
}

/// The stored text with one letter changed, as a bad block or a careless edit leaves it.
QString oneLetterChanged(QString text, int at)
{
    // An A becomes B, so the text differs whatever letter stood there. The index must lie within
    // the text.
    text[at] = text[at] == 'A' ? 'B' : 'A';
    return text;
}

TEST_F(StoredValues, AnUnreadableValueGivesTheDefaultAndIsToldOnce)
{
    const QString twelve = Enc::EncryptString("12");
    // Index 20 falls on the last byte of the only block. In the two-block name, index 3 garbles
    // the first block and leaves the padding in the second intact, so only the resulting text can
    // give the damage away. The last entry deciphers well but is no number.
    const QString damaged[] = {oneLetterChanged(twelve, 0),
                               oneLetterChanged(twelve, 20),
                               oneLetterChanged(Enc::EncryptString("a name longer than one block"), 3),
                               "not base64!",
                               "AAAA",
                               "AAAAAAAAAAAAAAAAAAAAAA==",
                               Enc::EncryptString("seven")};
    const QTemporaryDir folder;
    int stores = 0;
    for (const QString& stored : damaged) {
        // A store of its own, which has told nothing yet.
        const QString path = folder.filePath(QString::number(++stores));
        platform::services().preferences = std::make_shared<platform::FilePreferences>(path);
        platform::services().preferences->setValue(Enc::EncryptString("user_seq"), stored);
        EXPECT_EQ(GetUserSeq(), 0) << qPrintable(stored);
        EXPECT_EQ(takeUntoldStoreTrouble(), StoreTrouble::Lost) << qPrintable(stored);
        EXPECT_EQ(GetUserSeq(), 0);
        EXPECT_EQ(takeUntoldStoreTrouble(), StoreTrouble::None);
    }
}

TEST_F(StoredValues, AnEmptyValueGivesTheDefaultAndIsNoTrouble)
{
    for (const QString& stored : {QString(), Enc::EncryptString("")}) {
        platform::services().preferences->setValue(Enc::EncryptString("user_profile"), stored);
        EXPECT_EQ(GetUserProfile(), 1);
    }
    SetUserName("");
    EXPECT_EQ(GetUserName(), "");
    EXPECT_EQ(GetUserTotalCoin(), "0");
    EXPECT_EQ(takeUntoldStoreTrouble(), StoreTrouble::None);
}

TEST_F(StoredValues, HistoryMatchesWholeIdsAndHoldsEachOnce)
{
    using namespace ClientOperationHistory;
    for (const char* id : {"17", "70", "17", ""})
        OperationAdd("board", id);
    EXPECT_EQ(platform::services().preferences->value("board"), "|17|70");
    EXPECT_TRUE(IsOperation("board", "70"));
    // Both stored ids contain a 7, so a plain text search would wrongly find it.
    EXPECT_FALSE(IsOperation("board", "7"));
    EXPECT_FALSE(IsOperation("reply", "70"));
    // An entry or a quiz without an id is never done.
    EXPECT_FALSE(IsOperation("board", ""));
    EXPECT_FALSE(IsOperation("bad_reply", ""));
}
