/*
 * Turns text into AES-256-CBC cipher text in Base64, and back. Encryption takes the text as UTF-8
 * through transform() and encodes the result; Decrypt goes the other way and gives nothing as soon
 * as one step fails. Both directions share one key and IV, derived once from the configured
 * password and salt, and one set of library functions loaded at first use.
 */
#include "core/enc.h"

#include "core/edition.h"

#include <QStringDecoder>
#include <QtGlobal>

#include <dlfcn.h>
#include <openssl/evp.h>

#include <array>
#include <memory>

namespace velmora::Enc {

namespace {

// 32 bytes are the 256-bit key, 16 the AES block and also the IV. With the iteration count they
// fix the derived key, so changing one makes texts stored earlier unreadable.
constexpr int keySize = 32;
constexpr int blockSize = 16;
constexpr int iterations = 1000;

/// The values EVP_CipherInit_ex takes.
enum class Direction { Decrypt = 0, Encrypt = 1 };

/// The system's cryptography library, opened on first use rather than at start: loading it is a good part of a
/// millisecond that the first frame need not wait for, and the first use is on the thread that prepares the start.
struct Crypto {
    // decltype takes each signature from the OpenSSL header without calling the function, so the
    // program needs no link to the library.
    decltype(&PKCS5_PBKDF2_HMAC_SHA1) pbkdf2 = nullptr;
    decltype(&EVP_CIPHER_CTX_new) newContext = nullptr;
    decltype(&EVP_CIPHER_CTX_free) freeContext = nullptr;
    decltype(&EVP_aes_256_cbc) aes256Cbc = nullptr;
    decltype(&EVP_CipherInit_ex) init = nullptr;
    decltype(&EVP_CipherUpdate) update = nullptr;
    decltype(&EVP_CipherFinal_ex) finish = nullptr;
};

const Crypto& crypto()
{
    // C++ runs this initialiser once, even when several threads arrive together; the others wait
    // for it.
    static const Crypto loaded = [] {
        // The version comes from the header compiled against, so the library matches the
        // signatures above.
        constexpr const char* library = "libcrypto.so." QT_STRINGIFY(OPENSSL_SHLIB_VERSION);
        // RTLD_NODELETE keeps the library mapped, as the function pointers are used until the
        // process ends.
        void* handle = dlopen(library, RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE);
        if (!handle)
            qFatal("Cannot load %s: %s", library, dlerror());
        const auto find = [handle](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
            if (!function)
                qFatal("%s lacks %s", library, name);
        };
        Crypto crypto;
        find(crypto.pbkdf2, "PKCS5_PBKDF2_HMAC_SHA1");
        find(crypto.newContext, "EVP_CIPHER_CTX_new");
        find(crypto.freeContext, "EVP_CIPHER_CTX_free");
        find(crypto.aes256Cbc, "EVP_aes_256_cbc");
        find(crypto.init, "EVP_CipherInit_ex");
        find(crypto.update, "EVP_CipherUpdate");
        find(crypto.finish, "EVP_CipherFinal_ex");
        return crypto;
    }();
    return loaded;
}

const unsigned char* bytesOf(const QByteArray& data)
{
    return reinterpret_cast<const unsigned char*>(data.constData());
}

/// The key followed by the IV: one PBKDF2 stream.
const unsigned char* keyMaterial()
{
    // One call yields 48 bytes: 0 to 31 are the key, 32 to 47 the IV.
    static const auto material = [] {
        const QByteArray password = AppConst::cipherPassword().toUtf8();
        const QByteArray salt = AppConst::cipherSalt().toUtf8();
        std::array<unsigned char, keySize + blockSize> stream{};
        crypto().pbkdf2(password.constData(), static_cast<int>(password.size()), bytesOf(salt),
                        static_cast<int>(salt.size()), iterations, stream.size(), stream.data());
        return stream;
    }();
    return material.data();
}

std::optional<QByteArray> transform(const QByteArray& input, Direction direction)
{
    const Crypto& c = crypto();
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> context(c.newContext(), c.freeContext);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 5 bytes become 16, and 16
    // become 32.
    QByteArray output(input.size() + blockSize, '\0');
    auto* out = reinterpret_cast<unsigned char*>(output.data());
    int body = 0;
    int tail = 0;
    // The steps run in this order and stop at the first failure. The last one writes the padded
    // block when encrypting, and checks the padding when decrypting.
    const bool done = context &&
                      c.init(context.get(), c.aes256Cbc(), nullptr, keyMaterial(), keyMaterial() + keySize,
                             static_cast<int>(direction)) &&
                      c.update(context.get(), out, &body, bytesOf(input), static_cast<int>(input.size())) &&
                      c.finish(context.get(), out + body, &tail);
    if (!done)
        return std::nullopt;
    // Encrypting 20 bytes gives a body of 16 and a tail of 16, so 32 of the 36 bytes reserved are
    // kept.
    return output.left(body + tail);
}

} // namespace

QString EncryptString(const QString& clear)
{
    // "" means failure: even an empty text encrypts to one block, which is 24 Base64 characters.
    return QString::fromLatin1(transform(clear.toUtf8(), Direction::Encrypt).value_or(QByteArray()).toBase64());
}

QString DecryptString(const QString& cipher)
{
    // A failure and an encrypted empty text both give "" here; Decrypt tells them apart.
    return Decrypt(cipher).value_or(QString());
}

std::optional<QString> Decrypt(const QString& cipher)
{
    // Characters outside Latin-1 turn into "?", which is not Base64, so such input is refused
    // here. An empty input passes but fails in transform(), for want of a last block.
    const auto decoded = QByteArray::fromBase64Encoding(cipher.toLatin1(), QByteArray::AbortOnBase64DecodingErrors);
    const auto clear = decoded ? transform(*decoded, Direction::Decrypt) : std::nullopt;
    if (!clear)
        return std::nullopt;
    // A damaged block deciphers to noise, which is seldom UTF-8, even where the padding happens to look right.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(*clear);
    if (utf8.hasError())
        return std::nullopt;
    return text;
}

} // namespace velmora::Enc
