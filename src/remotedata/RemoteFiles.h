#pragma once

#include "engine/core/Json.h"
#include "engine/storage/Files.h"

// The forms in which remote content is kept and read.
namespace Varnow::RemoteData
{
inline constexpr std::string_view EmbeddedPrefix = "EmbeddedRemoteData_"; // of every built-in copy's name
inline constexpr std::string_view BaseAssetManifestName = "RemoteAssetManifest.dat";

Path EmbeddedFile(std::string_view name);
std::string AsText(std::string_view bytes); // without its byte-order mark
std::uintmax_t SizeOf(const Path& file);    // bytes; 0 when it cannot be told

// A text after its length, seven bits to a byte.
inline constexpr std::size_t LongestLengthPrefix = 5;      // bytes
std::optional<std::string> ReadPrefixed(const Path& file); // none when it is missing or shorter than it claims
[[nodiscard]] bool WritePrefixed(const Path& file, std::string_view text);

// A text under the game's own key.
std::string ReadEnciphered(const Path& file); // "" when it is missing or cannot be deciphered
[[nodiscard]] bool WriteEnciphered(const Path& file, std::string_view text);

std::optional<Json> ParseJsonObject(std::string_view text);
const Json* FindMember(const Json& object, std::string_view key); // null also when `object` is no object
std::string TextForm(const Json& value);                          // a text as it is, anything else as JSON writes it
} // namespace Varnow::RemoteData
