#pragma once

#include "engine/storage/Files.h"
#include "platform/socialnetwork/Portrait.h"

#include <span>

// Somebody on the local social network, where everybody is everybody's friend.
struct SamplePerson
{
    enum class Role
    {
        Account, // the player may log in as them
        Player,
        Invitable
    };

    std::string id;
    Role role = Role::Player;
    std::string firstName;
    std::string lastName;
    Portrait portrait;
    std::vector<int> weeklyScores; // of a Player; the weeks take them in turn

    std::string FullName() const { return firstName + ' ' + lastName; }
    std::string PictureFile() const { return id + ".png"; }
};

std::vector<SamplePerson> ReadSamplePeople(); // assets/people.json

// Gives them their pictures and this week's documents among the local services. It throws; any thread may call it.
void PublishSamplePeople(std::span<const SamplePerson> people, const Path& servicesFolder);
