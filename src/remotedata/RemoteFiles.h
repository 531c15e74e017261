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

// A text after its length, seven bits to a byte. A saved copy is read only within the limit of what a download of it
// may be: older builds kept copies of any size, so a longer one counts as damaged, and is not read at all.
inline constexpr std::size_t LongestLengthPrefix = 5; // bytes
// None when it is missing, claims more than `largest` bytes or is shorter than it claims.
std::optional<std::string> ReadPrefixed(const Path& file, std::size_t largest);
[[nodiscard]] bool WritePrefixed(const Path& file, std::string_view text);

// A text under the game's own key.
std::string ReadEnciphered(const Path& file); // "" when it is missing or cannot be deciphered
[[nodiscard]] bool WriteEnciphered(const Path& file, std::string_view text);

std::optional<Json> ParseJsonObject(std::string_view text);
const Json* FindMember(const Json& object, std::string_view key); // null also when `object` is no object
std::string TextForm(const Json& value);                          // a text as it is, anything else as JSON writes it
} // namespace Varnow::RemoteData
