#pragma once

#include <QString>

#include <optional>

/// The cipher of the enciphered preferences: AES-256-CBC with a key and IV derived from the configured password.
///
/// It is deterministic on purpose, because an entry is found again by enciphering its name. That keeps values from
/// casual reading and editing, no more. Every detail is part of the storage format.
namespace velmora::Enc {

/// Base64 of the cipher text of the UTF-8 bytes.
QString EncryptString(const QString& clear);
/// The reverse; "" for a text that is not Base64 or does not decipher.
QString DecryptString(const QString& cipher);
/// The same, telling a text that does not decipher (not Base64, a wrong length or padding, or clear bytes that are
/// not UTF-8) from the cipher text of "".
std::optional<QString> Decrypt(const QString& cipher);

} // namespace velmora::Enc
