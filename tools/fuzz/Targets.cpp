/*
 * Ties each target's name to the function that feeds it and to the errors it may log. Run feeds
 * one input and then checks the log, so a fault shows either as an exception from the feed or as
 * an unexpected logged error.
 */
#include "fuzz/Targets.h"

namespace Fuzz
{
void Target::Run(Subject& subject, std::string_view input) const
{
    feed(subject, input);
    subject.CheckLog(expectedErrors);
}

const std::vector<Target>& Targets()
{
    // An expected error matches any line that contains it, and a target without a list tolerates
    // no logged error.
    static const std::vector<Target> targets{
        {"save_graph", FeedSaveGraph},
        {"stored_file", FeedStoredFile, {"stored settings are damaged", "cannot be read"}},
        {"wrapped_file", FeedWrappedFile},
        {"data_folder", FeedDataFolder, {"damaged", "cannot be read", "load saved downloaded file"}},
        {"progress", FeedProgress, {"damaged", "cannot be read"}},
        {"manifests", FeedManifests, {"a CRC in the manifest is not an integer"}},
        {"sets", FeedSets},
        {"tweakables", FeedTweakables},
        {"catalogue", FeedCatalogue},
        {"markup", FeedMarkup},
        {"trailer", FeedTrailer},
        {"documents", FeedDocuments},
        {"graph_answer", FeedGraphAnswer},
        {"picture", FeedPicture},
        {"messages", FeedMessages, {"reward message is not a number"}}};
    return targets;
}
} // namespace Fuzz
