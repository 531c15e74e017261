#pragma once

#include "fuzz/Subject.h"

namespace Fuzz
{
// One kind of outside bytes, and the way into the code that reads them.
struct Target
{
    std::string_view name; // also that of its folder of kept inputs
    void (*feed)(Subject&, std::string_view input);
    std::vector<std::string_view> expectedErrors; // with which the game turns bad input down

    void Run(Subject& subject, std::string_view input) const; // throws for a fault
};

const std::vector<Target>& Targets();

// --- Files on the phone ---

void FeedSaveGraph(Subject&, std::string_view input);
void FeedStoredFile(Subject&, std::string_view input);  // as the stored settings, then as the inventory
void FeedWrappedFile(Subject&, std::string_view input); // as a length-prefixed and as an enciphered file
void FeedDataFolder(Subject&, std::string_view input);  // sections: the files that a launch finds
void FeedProgress(Subject&, std::string_view input);    // sections: saves and stored settings, loaded while it runs

// --- The content host ---

void FeedManifests(Subject&, std::string_view input); // sections: "sets" and "crosspromo"
void FeedSets(Subject&, std::string_view input);      // sections: by the name of the set
void FeedTweakables(Subject&, std::string_view input);
void FeedCatalogue(Subject&, std::string_view input);
void FeedMarkup(Subject&, std::string_view input);
void FeedTrailer(Subject&, std::string_view input); // the check of its tables, then the decoder

// --- Other people and programs ---

void FeedDocuments(Subject&, std::string_view input); // as the player's own, then as the friends' listing
void FeedGraphAnswer(Subject&, std::string_view input);
void FeedPicture(Subject&, std::string_view input);
void FeedMessages(Subject&, std::string_view input); // sections: by the name of the method
} // namespace Fuzz
