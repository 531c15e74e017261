/*
 * Holds the permissions and likes of one login and answers graph requests from them and from the
 * sample people. It borrows the people and the person through a span and a reference, so their
 * owner must outlive it and keep them in place while it exists.
 */
#pragma once

#include "engine/core/Json.h"
#include "platform/socialnetwork/SocialNetwork.h"
#include "platform/socialnetwork/local/SamplePeople.h"

#include <set>

// Answers the graph requests of one login to the local social network.
class LocalGraph
{
public:
    LocalGraph(std::span<const SamplePerson> people, const SamplePerson& me) : m_People(people), m_Me(me) {}

    void Grant(const SocialNetwork::Permissions& permissions);
    SocialResult Answer(const SocialGraphRequest& request);

private:
    std::optional<Json> Get(std::string_view path) const;
    std::optional<Json> Like(const SocialGraphRequest& request);
    Json Profile(std::string_view fields) const;
    Json Friends(std::string_view fields, bool invitable) const;
    Json Permissions() const;

    std::span<const SamplePerson> m_People;
    const SamplePerson& m_Me;
    std::set<std::string, std::less<>> m_Permissions;
    std::set<std::string, std::less<>> m_Likes; // escaped as in a path
};
