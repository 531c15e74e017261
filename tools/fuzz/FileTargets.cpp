/*
 * Feeds inputs to the code that reads the game's own files: save graphs, stored settings,
 * inventory, wrapped texts and whole data folders. The save graph is read from memory; the other
 * targets get a game from the Subject first and then work with files in its data folder. The first
 * three check with Require that what was read or written comes back after a round trip. The last
 * two have no check of their own and play on with the files, so a fault has to show itself while
 * the game runs.
 */
#include "fuzz/Targets.h"

#include "app/helpers/SimplerAES.h"
#include "engine/storage/StoredSettings.h"
#include "platform/inventory/LocalInventoryStorage.h"
#include "platform/nrbf/Nrbf.h"
#include "remotedata/AssetManifest.h"
#include "remotedata/RemoteFiles.h"
#include "savedata/cSaveDataComponent.h"
#include "savedata/cSaveDataManager.h"

#include <limits>

namespace Fuzz
{
using namespace Varnow::RemoteData;
using SaveData = cSaveDataComponent::cSaveData;

// A FormatError is an accepted refusal, while any other exception leaves the target. The check
// compares two writings of the record, not the writing with the input, which may hold the same
// record in other bytes.
void FeedSaveGraph(Subject&, std::string_view input)
{
    std::unique_ptr<SaveData> record;
    try
    {
        record = SaveData::FromStream(input);
    }
    catch (const Nrbf::FormatError&)
    {
    }
    if (record)
        Require(SaveData::FromStream(record->ToStream())->ToStream() == record->ToStream(),
                "a record reads as written");
}

// What was read must survive being saved: a file that the game wrote itself is never moved aside.
void FeedStoredFile(Subject& subject, std::string_view input)
{
    subject.Running();
    const Path settings = Paths::Data() / "stored_settings.json";
    WriteFile(settings, input);
    StoredSettings::Load();
    Files::Remove(Path(settings) += ".damaged");
    // The value differs from the loaded one whatever the input held: 1 becomes 2, and anything
    // else becomes 1. So there is a change to save.
    StoredSettings::SetInt("fuzz", StoredSettings::GetInt("fuzz") == 1 ? 2 : 1);
    StoredSettings::Save();
    StoredSettings::Load();
    Require(StoredSettings::HasKey("fuzz"), "saved settings load");

    const Path inventory = Paths::Data() / LocalInventoryStorage::FileName;
    WriteFile(inventory, input);
    LocalInventoryStorage storage;
    const Holdings holdings = storage.Load();
    Files::Remove(Path(inventory) += ".damaged");
    Require(storage.Save(holdings) && storage.Load().balances == holdings.balances, "saved balances load");
}

void FeedWrappedFile(Subject& subject, std::string_view input)
{
    subject.Running();
    const Path file = Paths::Data() / "wrapped.dat";
    WriteFile(file, input);
    constexpr std::size_t AnyLength = std::numeric_limits<std::size_t>::max();
    // A refused read counts as an empty text and passes. For an input of 10 bytes, the first call
    // may return up to 10 and the second up to 5.
    Require(ReadPrefixed(file, AnyLength).value_or("").size() <= input.size(), "a text lies within its file");
    Require(ReadPrefixed(file, input.size() / 2).value_or("").size() <= input.size() / 2, "and within its limit");
    ReadEnciphered(file);
    SimplerAES().Decrypt(input);

    // The limit is exactly the text's length, so a text that just fits must be accepted.
    Require(WritePrefixed(file, input) && ReadPrefixed(file, input.size()) == input,
            "a prefixed text reads as written");
    Require(WriteEnciphered(file, input) && ReadEnciphered(file) == AsText(input), "a text deciphers as written");
    // By now the file holds the input enciphered, no longer as raw bytes.
    AssetManifest::Read(file);
}

// Unlike FeedProgress, this launches the game on the files, so they are met by all that reads them
// at the start.
void FeedDataFolder(Subject& subject, std::string_view input)
{
    constexpr int Frames = 450; // past the title
    Player& player = subject.Launch(Sections(input));
    subject.Play(Frames, input);
    player.Away(60);
    player.Step();
}

// Much quicker than a launch, though it reaches only what looks at the files' values again.
void FeedProgress(Subject& subject, std::string_view input)
{
    constexpr int Frames = 60;
    Player& player = subject.Running(200);
    // Only these names are written; other sections are skipped. The files must be in place before
    // the two loads below.
    for (const auto& [name, text] : Sections(input))
        if (name == "stored_settings.json" || name.ends_with(".vng"))
            WriteFile(Paths::Data() / name, text);
    StoredSettings::Load();
    cSaveDataManager::m_Instance->LoadSaveGame();
    player.Away(60);
    subject.Play(Frames, input);
}
} // namespace Fuzz
