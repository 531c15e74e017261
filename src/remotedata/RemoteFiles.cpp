/*
 * Converts between the bytes on disk and the text that the remote-data classes work with: text
 * behind a length prefix, text enciphered with a key made from the game's unique ID, and JSON. A
 * missing or malformed file reads as none or as an empty text, so that callers can turn to another
 * copy.
 */
#include "remotedata/RemoteFiles.h"

#include "app/QorApp.h"
#include "app/helpers/StreamEncryption.h"

#include <nlohmann/json.hpp>

namespace Varnow::RemoteData
{
namespace
{
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
constexpr unsigned MoreFollows = 0x80;

std::string Key()
{
    return FromBase64(QorApp::GetUniqueGameID()).value();
}
} // namespace

Path EmbeddedFile(std::string_view name)
{
    return Paths::Resource(std::string(EmbeddedPrefix).append(name));
}

std::string AsText(std::string_view bytes)
{
    return std::string(bytes.substr(bytes.starts_with(ByteOrderMark) ? ByteOrderMark.size() : 0));
}

std::uintmax_t SizeOf(const Path& file)
{
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // On an error file_size returns the largest value there is, which would pass for a huge file.
    return error ? 0 : size;
}

std::optional<std::string> ReadPrefixed(const Path& file, std::size_t largest)
{
    // The first test keeps the subtraction from wrapping round for a file of five bytes or fewer.
    if (const std::uintmax_t size = SizeOf(file); size > LongestLengthPrefix && size - LongestLengthPrefix > largest)
        return std::nullopt;
    const std::string bytes = Files::Read(file).value_or("");
    std::uint64_t length = 0;
    for (std::size_t at = 0; at < std::min(bytes.size(), LongestLengthPrefix); ++at)
    {
        const auto byte = std::uint8_t(bytes[at]);
        // Low bits come first: 0xAC 0x02 gives 44 + (2 << 7) = 300.
        length |= std::uint64_t(byte % MoreFollows) << (7 * at);
        // A byte without the high bit ends the length. `length < size - at` leaves room for that
        // byte itself; bytes beyond the text are ignored.
        if (byte < MoreFollows)
            return length <= largest && length < bytes.size() - at ? std::optional(bytes.substr(at + 1, length))
                                                                   : std::nullopt;
    }
    return std::nullopt;
}

bool WritePrefixed(const Path& file, std::string_view text)
{
    std::string bytes;
    std::size_t length = text.size();
    // The cast keeps the low eight bits: 300 is written as 0xAC, then 2.
    for (; length >= MoreFollows; length >>= 7)
        bytes += char(length | MoreFollows);
    bytes += char(length);
    return Files::Replace(file, bytes.append(text));
}

std::string ReadEnciphered(const Path& file)
try
{
    const std::optional<std::string> bytes = Files::Read(file);
    return bytes ? AsText(StreamEncryption::Decrypt(Key(), *bytes)) : "";
}
catch (const CryptoError&)
{
    return "";
}

bool WriteEnciphered(const Path& file, std::string_view text)
{
    return Files::Replace(file, StreamEncryption::Encrypt(Key(), text));
}

std::optional<Json> ParseJsonObject(std::string_view text)
{
    std::optional<Json> json = ParseJson(text);
    return json && json->is_object() ? std::move(json) : std::nullopt;
}

const Json* FindMember(const Json& object, std::string_view key)
{
    const auto member = object.find(key);
    return member == object.end() ? nullptr : &*member;
}

std::string TextForm(const Json& value)
{
    // The number 123 and the string "123" both give 123, so CRCs can be compared as text.
    return value.is_string() ? value.get<std::string>() : WriteJson(value);
}
} // namespace Varnow::RemoteData
