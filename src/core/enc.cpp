#include "core/enc.h"

#include "core/edition.h"

#include <openssl/evp.h>

#include <array>
#include <memory>

namespace velmora::Enc {

namespace {

constexpr int keySize = 32;
constexpr int blockSize = 16;
constexpr int iterations = 1000;

enum Direction { Decrypt = 0, Encrypt = 1 };

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

/// The key followed by the IV: one PBKDF2 stream.
const unsigned char* keyMaterial()
{
    static const auto material = [] {
        const QByteArray password = AppConst::cipherPassword().toUtf8();
        const QByteArray salt = AppConst::cipherSalt().toUtf8();
        std::array<unsigned char, keySize + blockSize> stream{};
        PKCS5_PBKDF2_HMAC_SHA1(password.constData(), static_cast<int>(password.size()), bytesOf(salt),
                               static_cast<int>(salt.size()), iterations, stream.size(), stream.data());
        return stream;
    }();
    return material.data();
}

/// Empty on failure.
QByteArray transform(const QByteArray& input, Direction direction)
{
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(EVP_CIPHER_CTX_new(),
                                                                                  EVP_CIPHER_CTX_free);
    QByteArray output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    const bool done = context &&
                      EVP_CipherInit_ex(context.get(), EVP_aes_256_cbc(), nullptr, keyMaterial(),
                                        keyMaterial() + keySize, direction) &&
                      EVP_CipherUpdate(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) &&
                      EVP_CipherFinal_ex(context.get(), out + body, &tail);
    return done ? output.left(body + tail) : QByteArray();
}

} // namespace

QString EncryptString(const QString& clear)
{
    return QString::fromLatin1(transform(clear.toUtf8(), Encrypt).toBase64());
}

QString DecryptString(const QString& cipher)
{
    const auto decoded = QByteArray::fromBase64Encoding(cipher.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    return decoded ? QString::fromUtf8(transform(*decoded, Decrypt)) : QString();
}

} // namespace velmora::Enc
