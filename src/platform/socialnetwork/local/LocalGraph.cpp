/*
 * Answers graph requests from a list of sample people, with the granted permissions and the likes
 * as its only changing state. Answer strips the version from the path and picks a handler by
 * method, and each handler builds JSON in the shape of the network's replies. A handler that
 * returns nullopt ends as an "Unsupported graph request" error.
 */
#include "platform/socialnetwork/local/LocalGraph.h"

#include "engine/core/Numbers.h"
#include "engine/core/Strings.h"
#include "platform/localservices/LocalServices.h"

#include <nlohmann/json.hpp>

namespace
{
// "/v2.5/me" is "/me".
std::string_view WithoutVersion(std::string_view path)
{
    // Searching from position 1 skips the leading slash. "/v2.5/me" has its second slash at 5, so
    // "/me" is left; "/v2.5" has none and stays whole.
    const bool hasVersion = path.starts_with("/v") && path.find('/', 1) != std::string_view::npos;
    return hasVersion ? path.substr(path.find('/', 1)) : path;
}

// The 50 of "friends.limit(50)".
int LimitIn(std::string_view fields)
{
    constexpr std::string_view Opening = ".limit(";
    const std::size_t start = fields.find(Opening);
    // No limit in the text means no limit on the list.
    if (start == std::string_view::npos)
        return INT32_MAX;
    fields.remove_prefix(start + Opening.size());
    // For "friends.limit(50)" the text is now "50)", and the part before the bracket is parsed. A
    // limit that cannot be read counts as 0, which gives an empty list.
    return ParseInt(fields.substr(0, fields.find(')'))).value_or(0);
}

Json PictureOf(const SamplePerson& person)
{
    return {{"data", {{"url", "https://" + Hosts::SocialPictures() + '/' + person.PictureFile()}}}};
}

Json Describe(const SamplePerson& person)
{
    // An invitable person has one full name and no "installed" mark; the others have their names
    // in two parts.
    if (person.role == SamplePerson::Role::Invitable)
        return {{"id", person.id}, {"name", person.FullName()}, {"picture", PictureOf(person)}};
    return {{"id", person.id},
            {"first_name", person.firstName},
            {"last_name", person.lastName},
            {"picture", PictureOf(person)},
            {"installed", true}};
}
} // namespace

void LocalGraph::Grant(const SocialNetwork::Permissions& permissions)
{
    // Adds to what earlier logins granted and takes nothing away.
    m_Permissions.insert(permissions.begin(), permissions.end());
}

SocialResult LocalGraph::Answer(const SocialGraphRequest& request)
{
    const std::string_view path = WithoutVersion(request.path);
    std::optional<Json> answer;
    if (request.method == "GET")
        answer = Get(path);
    else if (request.method == "POST" && path == "/me/og.likes")
        answer = Like(request);
    else if (request.method == "DELETE")
        answer = Json{{"success", true}}; // nobody here sends app requests, so none is left to delete
    return answer ? SocialResult{.text = WriteJson(*answer)} : SocialResult{.error = "Unsupported graph request"};
}

std::optional<Json> LocalGraph::Get(std::string_view path) const
{
    constexpr std::string_view Likes = "/me/likes/";
    // The question mark keeps "/me/permissions" and "/me/likes/" out of this branch. The whole
    // path goes along, because Profile searches it for the wanted fields.
    if (path == "/me" || path.starts_with("/me?"))
        return Profile(path);
    if (path == "/me/permissions")
        return Permissions();
    if (path.starts_with(Likes))
    {
        const std::string_view object = path.substr(Likes.size());
        // An object that is not liked gives an empty list, not an error. The lookup uses the
        // path's text as it stands, so it matches only in the encoded form that Like stores.
        return Json{{"data", m_Likes.contains(object) ? Json::array({{{"id", object}}}) : Json::array()}};
    }
    // Having "/picture" right after the id keeps person 1 from answering for "/12/picture".
    // Whatever follows it in the path is ignored.
    for (const SamplePerson& person : m_People)
        if (path.starts_with('/' + person.id + "/picture"))
            return PictureOf(person);
    return std::nullopt;
}

std::optional<Json> LocalGraph::Like(const SocialGraphRequest& request)
{
    // The first form entry is taken as the liked object, whatever its key.
    if (!m_Permissions.contains("publish_actions") || request.form.empty())
        return std::nullopt;
    m_Likes.insert(PercentEncode(request.form.front().second));
    // The id is the number of likes so far, so liking the same object twice does not raise it.
    return Json{{"id", std::to_string(m_Likes.size())}};
}

Json LocalGraph::Profile(std::string_view fields) const
{
    // Has to be tested first, since "invitable_friends" also contains "friends".
    if (fields.find("invitable_friends") != std::string_view::npos)
        return {{"id", m_Me.id}, {"invitable_friends", Friends(fields, true)}};
    Json profile = Describe(m_Me);
    if (fields.find("friends") != std::string_view::npos)
        profile["friends"] = Friends(fields, false);
    return profile;
}

Json LocalGraph::Friends(std::string_view fields, bool invitable) const
{
    // Without the permission the limit is 0, so the game gets an empty list instead of an error.
    const int limit = m_Permissions.contains("user_friends") ? LimitIn(fields) : 0;
    Json friends = Json::array();
    // The player is left out by address, not by id, so m_Me must be the very element of m_People
    // and not a copy. People are taken in list order until the limit: a limit of 1 gives the first
    // match only.
    for (const SamplePerson& person : m_People)
        if (&person != &m_Me && (person.role == SamplePerson::Role::Invitable) == invitable &&
            std::ssize(friends) < limit)
            friends.push_back(Describe(person));
    return {{"data", friends}};
}

Json LocalGraph::Permissions() const
{
    Json entries = Json::array();
    // Only granted permissions are listed; a refused one would simply be absent.
    for (const std::string& permission : m_Permissions)
        entries.push_back({{"permission", permission}, {"status", "granted"}});
    return {{"data", entries}};
}
