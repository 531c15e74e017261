/*
 * Reads the sample people from a table and publishes them into the local services' folder: a
 * picture for each, and player documents for those with weekly scores. Publishing is repeated at
 * each login, so it leaves out what is already there, judging pictures by their file and scores by
 * the week last processed.
 */
#include "platform/socialnetwork/local/SamplePeople.h"

#include "engine/core/Time.h"
#include "engine/storage/Descriptor.h"
#include "engine/storage/TableValues.h"
#include "engine/storage/Tables.h"
#include "platform/localservices/LocalServices.h"
#include "services/players/PlayerStore.h"

#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <sys/file.h>

namespace
{
constexpr int PictureSize = 128;
constexpr std::int64_t MinutesPerWeek = 7 * 24 * 60;

SamplePerson ReadPerson(const Json& entry)
{
    // The values follow the order of the members of SamplePerson and, within the inner braces, of
    // Portrait. A missing key throws, except for weekly_scores: without it the person gets no
    // documents.
    return {entry.at("id"),
            EnumInTable<SamplePerson::Role>(entry.at("role")),
            entry.at("first_name"),
            entry.at("last_name"),
            {ColourInTable(entry.at("background")), ColourInTable(entry.at("shirt")), ColourInTable(entry.at("skin")),
             ColourInTable(entry.at("hair_colour")), EnumInTable<Portrait::Hair>(entry.at("hair")), true},
            entry.value("weekly_scores", std::vector<int>())};
}

void PublishPicture(const SamplePerson& person, const Path& servicesFolder)
{
    const Path file = servicesFolder / LocalServices::PictureFolder / person.PictureFile();
    // An existing picture is kept as it is, so a changed portrait shows only after the old file is
    // gone.
    if (!Files::Exists(file) && !Files::Replace(file, person.portrait.Paint(PictureSize).EncodePng(true)))
        throw std::runtime_error("cannot write a picture");
}

// Uploads what the person's own phone would have, last week and this week.
void PublishScores(const SamplePerson& person, PlayerStore& store)
{
    const std::int64_t now = Clock::UnixSeconds(), thisWeek = PlayerStore::WeekOf(now);
    const std::optional<Json> known = store.Get(person.id);
    // Below week 1, last week's number would be negative and so would the index into the scores.
    if (thisWeek < 1 || (known && known->at("processed_week") >= thisWeek))
        return;

    // Last week goes first, so that the final upload carries this week's number, which the check
    // above looks for. With 4 scores in week 10, last week takes index 9 % 4 = 1 and this week
    // index 2. The scores must not be empty, which the caller checks.
    for (const std::int64_t weeksAgo : {1, 0})
        store.Put(person.id, {{"ver", "0"},
                              {"highscores", {{"Main", std::ranges::max(person.weeklyScores)}}},
                              {"new_score", person.weeklyScores[(thisWeek - weeksAgo) % person.weeklyScores.size()]},
                              {"new_score_time", now / 60 - weeksAgo * MinutesPerWeek},
                              {"processed_week", thisWeek - weeksAgo},
                              {"social_services", {{"SOCIAL_FACEBOOK", person.id}}}});
}
} // namespace

std::vector<SamplePerson> ReadSamplePeople()
{
    std::vector<SamplePerson> people;
    ReadTable("people.json", [&people](const Json& table) {
        for (const Json& entry : table)
            people.push_back(ReadPerson(entry));
    });
    return people;
}

void PublishSamplePeople(std::span<const SamplePerson> people, const Path& servicesFolder)
{
    // Games that share the folder take turns, or each would rename the other's half-written picture.
    const Path pictures = servicesFolder / LocalServices::PictureFolder;
    std::filesystem::create_directories(pictures);
    // The lock is on the picture folder itself, so the folder has to exist first. It is held while
    // the documents are written too.
    const Descriptor turn(open(pictures.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    flock(turn.Get(), LOCK_EX);

    PlayerStore store(servicesFolder);
    for (const SamplePerson& person : people)
    {
        PublishPicture(person, servicesFolder);
        if (!person.weeklyScores.empty())
            PublishScores(person, store);
    }
}
