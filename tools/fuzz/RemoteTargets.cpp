#include "fuzz/Targets.h"

#include "app/helpers/Crc32.h"
#include "engine/storage/Settings.h"
#include "engine/ui/paint/TextLayout.h"
#include "game/cMasterManager.h"
#include "remotedata/RemoteFiles.h"
#include "remotedata/cRemoteData.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

#include <nlohmann/json.hpp>

namespace Fuzz
{
namespace
{
cRemoteDataManager& Manager()
{
    return *Hub().m_RemoteDataManager;
}

// As a download would, without the request.
void Announce(const std::string& name, const std::string& text)
{
    cRemoteData* set = Manager().GetRemoteDataSetWithName(name);
    if (!set || !set->SetData(text))
        return;
    set->RequestDownload(set->GetSavedCRCValue()); // the way into an asset set's own reading
    set->m_bDataChanged = true;
    Manager().NotifyRemoteDataProcessed(*set, name);
}
} // namespace

void FeedManifests(Subject& subject, std::string_view input)
{
    const std::vector<Section> manifests = Sections(input);
    if (manifests.empty() ||
        !std::ranges::all_of(manifests, [](auto& each) { return ParseJson(each.text).has_value(); }))
        return; // a check is too slow to spend on the parser
    Player& player = subject.Running(5000, [](Player&) { Manager().m_MinTimeBetweenForceRequests = 0; });
    const std::string sets = Settings::Text("game_folder") + "/google/crc.json";
    for (const auto& [name, text] : manifests)
        subject.Publish(name == "sets" ? sets : "res/CrossPromo/live/crc.json", text);
    Manager().ForceDownload();
    player.Step(8);
}

void FeedSets(Subject& subject, std::string_view input)
{
    Player& player = subject.Running();
    for (const auto& [name, text] : Sections(input))
        try
        {
            Announce(name, text);
        }
        catch (const std::exception&)
        {
            if (name != "config" && name != "remote_data") // these two turn a wrong type down by throwing
                throw;
        }
    player.Step();
}

// The game goes on from one input to the next, so new values meet it in every state.
void FeedTweakables(Subject& subject, std::string_view input)
{
    constexpr int Frames = 150;
    if (!pugi::xml_document().load_buffer(input.data(), input.size()))
        return;
    subject.Running(50);
    Announce("tweakables", std::string(input));
    subject.Play(Frames, input);
}

// As a host sends it, beside the shipped trailers, so that it is read where the game reads a catalogue.
void FeedCatalogue(Subject& subject, std::string_view input)
{
    constexpr int Frames = 12; // for the check, the download and the worker's reading of both
    Player& player = subject.Running(20'000, [](Player&) { Manager().m_MinTimeBetweenForceRequests = 0; });
    const std::string folder = "res/CrossPromo/live/";
    Json manifest = ParseJson(*Files::Read(Paths::Resource("content_host/TQ/" + folder + "crc.json"))).value();
    const std::string crc = Crc32::Text(Varnow::RemoteData::AsText(input));
    manifest["crcs"]["Catalog.json"] = std::stoll(crc);
    subject.Publish(folder + "Catalog.json", input);
    subject.Publish(folder + "crc.json", WriteJson(manifest));
    Manager().ForceDownload();
    player.Step(Frames);
    const bool parses = Varnow::RemoteData::ParseCatalog(input, cRemoteCrossPromoData::MostGames).has_value();
    Require((Manager().GetCrossPromoData()->GetAssetCRCValue("Catalog.json.dat") == crc) == parses,
            "the catalogue is taken when it parses, and only then");

    cCrossPromoVideoPlayer& trailers = *Hub().m_CrossPromoVideoPlayer;
    trailers.UpdateCatalog();
    for (int turn = 0; turn < 3; ++turn)
    {
        trailers.PlayNextVideo(1);
        Require(trailers.GetStoreURL().find_first_of(" \r\n\"<>") == std::string::npos, "a store link is encoded");
    }
    trailers.StopVideos();
}

void FeedMarkup(Subject& subject, std::string_view input)
{
    subject.Running(); // for its sprites
    TextLayout::WithoutMarkup(input);
    TextLayout layout;
    layout.Read(input, {});
    layout.Fit({400, 200}, 32, true);
    for (const TextLayout::Line& line : layout.Lines())
        Require(line.first <= line.end && line.end <= layout.Marks().size(), "a line lies within the text");
}
} // namespace Fuzz
