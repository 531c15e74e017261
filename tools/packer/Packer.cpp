/*
 * Turns the input and art folders into the tree that the content host serves and the copies that
 * the game carries. Each packing step reads and checks its sources, publishes the bytes and
 * gathers their CRCs, and writes the manifest last, when all its entries are known. Files on the
 * host stay plain, while the embedded sets and manifests are encrypted with a key made from the
 * application's id. Any failure throws and leaves what was written so far.
 */
#include "Packer.h"

#include "app/helpers/Crc32.h"
#include "app/helpers/StreamEncryption.h"
#include "remotedata/RemoteFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include <set>

using namespace Varnow::RemoteData;

namespace
{
[[noreturn]] void Fail(const Path& file, std::string_view problem)
{
    throw std::runtime_error(fmt::format("{} {}", file.string(), problem));
}

// A text that the game would refuse is refused here, where its author sees it.
std::string Read(const Path& file)
{
    const std::optional<std::string> bytes = Files::Read(file);
    if (!bytes)
        Fail(file, "cannot be read");
    if (bytes->starts_with("\xEF\xBB\xBF"))
        Fail(file, "begins with a byte-order mark");
    if (file.extension() == ".json" && !ParseJson(*bytes))
        Fail(file, "is not valid JSON");
    if (file.extension() == ".xml" && !pugi::xml_document().load_string(bytes->c_str()))
        Fail(file, "is not valid XML");
    return *bytes;
}

Json ReadJson(const Path& file)
{
    return ParseJson(Read(file)).value();
}

void Write(const Path& file, std::string_view bytes)
{
    if (!Files::Replace(file, bytes))
        Fail(file, "cannot be written");
}

// A missing folder counts as empty, since assets and stories are optional. The set sorts the
// paths, so the order doesn't hang on the file system.
std::set<Path> FilesIn(const Path& folder)
{
    if (!std::filesystem::is_directory(folder))
        return {};
    return {std::filesystem::directory_iterator(folder), {}};
}

// Puts a file on the host, and answers the CRC that its manifest must list.
std::int32_t Publish(const Path& file, std::string_view bytes)
{
    Write(file, bytes);
    // The manifest lists signed numbers, so a checksum of 0xFFFFFFFF is published as -1.
    return static_cast<std::int32_t>(Crc32().ComputeChecksum(bytes));
}

std::string Manifest(const Json& crcs)
{
    return Json{{"crcs", crcs}}.dump(2) + "\n";
}
} // namespace

// m_Root is built from the member m_Output, as the parameter has been moved from by then. This
// relies on the header declaring m_Output before m_Root.
Packer::Packer(Path input, Path art, const Path& settings, Path output)
    : m_Input(std::move(input)),
      m_Art(std::move(art)),
      m_Output(std::move(output)),
      m_Root(m_Output / "content_host" / "TQ")
{
    const Json values = ReadJson(settings);
    m_GameFolder = m_Root / values.at("game_folder").get<std::string>();
    m_Key = StreamEncryption::KeyFor(values.at("application_id").get<std::string>());
}

void Packer::Pack() const
{
    // Clears the host's tree, so that a file dropped from the input is not served any longer.
    std::filesystem::remove_all(m_Root);
    PackSets();
    PackCrossPromo();
    PackStories();

    // No object of the game is built from an asset's values, so the game has to download whichever there are.
    Write(m_Output / BaseAssetManifestName, StreamEncryption::Encrypt(m_Key, "{}"));
}

void Packer::PackSets() const
{
    const Json sets = ReadJson(m_Input / "sets.json");
    // Made an object at once, so that a list without sets gives {} in the manifest and not null.
    Json crcs = Json::object();
    for (const auto& [file, saveName] : sets.items())
    {
        // The stem is both the key in the manifest and the name of the asset folder, so it must be
        // unique among the sets.
        const std::string set = Path(file).stem();
        const std::string text = PackAssets(set, Read(m_Input / "sets" / file));
        // A set named a.crc goes to google/a/a.crc, and one named a.json to google/a.json. The CRC
        // is that of the plain text, not of the encrypted copy below.
        crcs[set] = Publish(m_GameFolder / "google" / (file.ends_with(".crc") ? set : "") / file, text);
        Embed(saveName.get<std::string>(), StreamEncryption::Encrypt(m_Key, text));
    }
    Write(m_GameFolder / "google" / "crc.json", Manifest(crcs));
}

// Answers the set's text, which lists the assets.
std::string Packer::PackAssets(const std::string& set, const std::string& text) const
{
    Json crcs;
    for (const Path& asset : FilesIn(m_Input / set / "files"))
        crcs[asset.filename()] = Publish(m_GameFolder / "google" / set / "files" / asset.filename(), Read(asset));
    // With no assets crcs is still null, which counts as empty, and the set keeps its own text.
    return crcs.empty() ? text : Manifest(crcs);
}

void Packer::PackCrossPromo() const
{
    const Path folder = m_Root / "res" / "CrossPromo" / "live";
    Json crcs;
    const std::string catalog = Read(m_Input / "Catalog.json");
    crcs["Catalog.json"] = Publish(folder / "Catalog.json", catalog);
    Embed("Catalog.json.dat", catalog);

    // Read has already refused a catalogue that doesn't parse, so there is a value here. The list
    // is copied out, because the parsed document ends with this statement.
    const Json games = ParseJson(catalog)->at("catalog");
    for (const Json& game : games)
    {
        const std::string name = game.at("video");
        const std::string video = Read(m_Art / "trailers" / name);
        crcs[name] = Publish(folder / name, video);
        Embed(name, video);
    }
    Write(folder / "crc.json", Manifest(crcs));
    // The game carries the same manifest as the host, so it is written after the loop has added
    // every trailer.
    Embed("CrossPromo001.dat", StreamEncryption::Encrypt(m_Key, Manifest(crcs)));
}

// Stories get neither a manifest entry nor an embedded copy.
void Packer::PackStories() const
{
    for (const Path& image : FilesIn(m_Art / "stories"))
        Write(m_GameFolder / "external" / "fbstories" / "img" / image.filename(), Read(image));
}

void Packer::Embed(std::string_view name, std::string_view bytes) const
{
    // The name is appended to the prefix directly, so any separator between them has to be part of
    // the prefix.
    Write(m_Output / std::string(EmbeddedPrefix).append(name), bytes);
}
