#pragma once

#include <QString>

/// The cipher of the enciphered preferences: AES-256-CBC with a key and IV derived from the configured password.
///
/// It is deterministic on purpose, because an entry is found again by enciphering its name. That keeps values from
/// casual reading and editing, no more. Every detail is part of the storage format.
namespace velmora::Enc {

/// Base64 of the cipher text of the UTF-8 bytes.
QString EncryptString(const QString& clear);
/// The reverse; "" for a text that is not Base64 or does not decipher.
QString DecryptString(const QString& cipher);

} // namespace velmora::Enc
