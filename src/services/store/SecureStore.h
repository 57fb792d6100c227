// Entries of the device store that can be neither read nor edited by hand. This is a stored format:
//
//     name  = MD5(key + suffix)
//     value = Base64(AES-256-CBC(text + MD5(text)))
//
// The suffix, the cipher's key and its fixed vector are derived from the phrases in config/StoreKeys.json.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/Json.h"

namespace Kavri::SecureStore {

/// Starts deriving the keys on a thread of their own, so that they are ready when first used.
void BeginPreparing();
/// Waits until the keys are derived, deriving them now if nothing began it. Throws ConfigError.
void Prepare();
/// Reads config/StoreKeys.json as the keys are derived from it, and derives nothing. Throws ConfigError.
void CheckKeysFile();

/// Starts deciphering every entry of the store, and parsing those that hold JSON, on a thread of its own, so that the
/// first reads of the records cost the frame little. Waits for the keys.
void BeginReadingAhead();
/// The key's entry as read ahead and parsed, if it has not changed since; each is given once. None where it was not
/// read ahead, or was damaged: the ordinary read then meets it and reports it.
std::optional<base::Json> TakeReadAhead(std::string_view key);
/// Forgets what was read ahead and not taken.
void DropReadAhead();

void SetSecurityValue(std::string_view key, std::string_view value);
/// Empty if the entry is absent or damaged. A damaged one is logged and set aside.
std::string GetSecurityValue(std::string_view key);

void SetInt(std::string_view key, int value);
void SetLong(std::string_view key, int64_t value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

int GetInt(std::string_view key, int fallback);
int64_t GetLong(std::string_view key, int64_t fallback);
float GetFloat(std::string_view key, float fallback);
std::string GetString(std::string_view key, std::string_view fallback);

/// An empty text counts as absent.
bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
/// Clears the whole device store, the plain entries too.
void DeleteAll();
void Save();

std::string EntryName(std::string_view key);
std::string MakeHash(std::string_view text);
/// To and from Base64. Deciphering gives none if that, or the padding, is wrong.
std::string Encrypt(std::string_view text);
std::optional<std::string> Decrypt(std::string_view text);

}  // namespace Kavri::SecureStore
