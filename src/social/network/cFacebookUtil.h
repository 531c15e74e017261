#pragma once

#include "engine/core/Json.h"
#include "engine/render/Texture.h"
#include "social/players/PlayerRecord.h"

class GameObject;

namespace Varnow::VNSocial
{
// Turns the graph's JSON answers into flat records. An entry that lacks a field it needs reads as none.
class cFacebookUtil
{
public:
    static std::string GetPictureURL(std::string_view facebookID, std::optional<int> width = {},
                                     std::optional<int> height = {}, std::optional<std::string> type = {});

    static PlayerRecord DeserializeJSONProfile(std::string_view response);
    static Json DeserializeJSONFriends(std::string_view response); // a list: invitable friends, then friends
    static std::optional<PlayerRecord> GetFriendAtIndex(const Json& friends, int index);
    static std::optional<PlayerRecord> GetInvitableFriendAtIndex(const Json& friends, int index);
    static std::optional<PlayerRecord> RandomFriend(const Json& friends);

    static std::optional<std::string> DeserializePictureURLString(std::string_view response);
    static std::optional<std::string> DeserializePictureURLObject(const Json& picture);
    static Json DeserializeScores(std::string_view response);
    static Json DeserializeJSONAppRequests(std::string_view response);

    // Debugging aids: each shows on `canvas` until the frame ends.
    static void DrawActualSizeTexture(GameObject& canvas, Vec2 position, SharedTexture texture, float scale = 1);
    static void DrawSimpleText(GameObject& canvas, Vec2 position, std::string_view text);

    static void Log(std::string_view message);
    static void LogError(std::string_view message);
    static void JavascriptLog(std::string_view /*message*/) {} // only a web build has a page to log to
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFacebookUtil;
