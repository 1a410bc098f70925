// The stores of the device: the preference file as it is read back, the cipher of its enciphered values, and the
// stored values read through their kinds.

#include "core/enc.h"
#include "core/stored_values.h"
#include "platform/desktop/file_preferences.h"
#include "platform/services.h"
#include "support.h"

#include <QJsonDocument>

#include <cstdlib>

namespace {

using namespace velmora;

void readFile(const QByteArray& file)
{
    const platform::StoredContents contents = platform::readStoredContents(file);
    // What was read, written as the store writes it, reads back whole and equal.
    const platform::StoredContents again = platform::readStoredContents(QJsonDocument(contents.entries).toJson());
    if (!again.whole || again.entries != contents.entries)
        std::abort();
}

void decipher(const QString& cipher)
{
    if (const auto clear = Enc::Decrypt(cipher); clear && Enc::Decrypt(Enc::EncryptString(*clear)) != clear)
        std::abort();
}

void encipher(const QString& clear)
{
    if (Enc::Decrypt(Enc::EncryptString(clear)) != clear)
        std::abort();
}

/// A stored value, damaged or not, read as the app reads it.
void readStored(const QString& stored)
{
    platform::services().preferences->setValue(Enc::EncryptString("user_seq"), stored);
    platform::services().preferences->setValue("user_key", stored);
    (void)CommonUtility::GetUserSeq();
    (void)CommonUtility::GetUserGameKey();
    (void)CommonUtility::takeUntoldStoreTrouble();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const auto [what, rest] = fuzz::choose(data, size, 4);
    switch (what) {
    case 0:
        readFile(rest);
        break;
    case 1:
        decipher(QString::fromUtf8(rest));
        break;
    case 2:
        // A valid UTF-16 text: unpaired surrogates do not survive UTF-8, in the store or anywhere.
        encipher(QString::fromUtf8(QString::fromUtf8(rest).toUtf8()));
        break;
    default:
        readStored(QString::fromUtf8(rest));
        break;
    }
    return 0;
}
