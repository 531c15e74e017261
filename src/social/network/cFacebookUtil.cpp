/*
 * Builds picture request paths for the graph and turns its JSON answers into values the game can
 * use. A response is parsed and its "data" list copied out; the index readers then turn one entry
 * of such a list at a time into a flat record. Missing parts come back as an empty list or an
 * empty optional. Two debugging helpers hang an object on a canvas for a single frame. Nothing is
 * remembered between calls.
 */
#include "social/network/cFacebookUtil.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/render/Screen.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "social/JsonFields.h"

#include <nlohmann/json.hpp>

namespace Varnow::VNSocial
{
namespace
{
using Keys = std::initializer_list<const char*>;

Json Parse(std::string_view response)
{
    return ParseJson(response).value_or(Json());
}

// Takes a pointer so that the result of a failed lookup can be passed straight in. The list is
// copied, so it outlives the parsed answer, and a missing one becomes an empty array that callers
// can still loop over and append to.
Json DataOf(const Json* object)
{
    const Json* data = object ? JsonFields::Array(*object, "data") : nullptr;
    return data ? *data : Json::array();
}

PlayerRecord TextsOf(const Json& entry, Keys keys)
{
    PlayerRecord record;
    for (const char* key : keys)
        if (std::optional<std::string> text = JsonFields::Text(entry, key))
            record[key] = std::move(*text);
    return record;
}

std::optional<PlayerRecord> ReadPerson(const Json& entry, Keys keys)
{
    PlayerRecord record = TextsOf(entry, keys);
    const Json* picture = JsonFields::Object(entry, "picture");
    // The record holds one field per key found, so a smaller size means a required text was
    // missing. This must be tested before "image_url" adds a field. The picture object is required
    // as well, but one without a url yields "" and does not reject the entry.
    if (record.size() < keys.size() || !picture)
        return std::nullopt;
    record["image_url"] = cFacebookUtil::DeserializePictureURLObject(*picture).value_or("");
    return record;
}

std::optional<PlayerRecord> ReadFriend(const Json& entry)
{
    std::optional<PlayerRecord> record = ReadPerson(entry, {"id", "first_name", "last_name"});
    if (const Json* installed = JsonFields::Find(entry, "installed"); record && installed && installed->is_boolean())
        (*record)["installed"] = installed->get<bool>() ? "True" : "False";
    return record;
}

bool IsInside(const Json& list, int index)
{
    return index >= 0 && index < std::ssize(list);
}

// The handle is taken by value because the coroutine resumes after its caller has returned, when a
// reference parameter could dangle.
Routine DestroyNextFrame(Ref<GameObject> object)
{
    co_await NextFrame();
    Destroy(object.Get());
}

GameObject& AddForOneFrame(GameObject& canvas, Vec2 position, Vec2 size)
{
    GameObject& object = canvas.AddChild("Debug drawing");
    RectTransform& rect = object.AddComponent<RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    rect.StartRoutine(DestroyNextFrame(object));
    return object;
}
} // namespace

std::string cFacebookUtil::GetPictureURL(std::string_view facebookID, std::optional<int> width,
                                         std::optional<int> height, std::optional<std::string> type)
{
    // The bare first item lets each optional part start with '&'. Id "42" with only a width of 100
    // gives "/42/picture?g&width=100&redirect=false". The last part asks the graph for JSON, which
    // DeserializePictureURLString reads, and not for a redirect to the image.
    std::string path = '/' + PercentEncode(facebookID) + "/picture?g";
    if (width)
        path += "&width=" + std::to_string(*width);
    if (height)
        path += "&height=" + std::to_string(*height);
    if (type)
        path += "&type=" + PercentEncode(*type);
    return path + "&redirect=false";
}

PlayerRecord cFacebookUtil::DeserializeJSONProfile(std::string_view response)
{
    return TextsOf(Parse(response), {"id", "first_name", "last_name"});
}

Json cFacebookUtil::DeserializeJSONFriends(std::string_view response)
{
    const Json answer = Parse(response);
    // With two invitable friends and three friends, indexes 0 and 1 are invitable and 2 to 4 are
    // friends. The two kinds are read with different required fields, so the index decides which
    // getter fits.
    Json all = DataOf(JsonFields::Object(answer, "invitable_friends"));
    for (const Json& entry : DataOf(JsonFields::Object(answer, "friends")))
        all.push_back(entry);
    return all;
}

std::optional<PlayerRecord> cFacebookUtil::GetFriendAtIndex(const Json& friends, int index)
{
    if (!IsInside(friends, index))
        return std::nullopt;
    Log::Info("Getting friend at index {}", index);
    return ReadFriend(friends[index]);
}

std::optional<PlayerRecord> cFacebookUtil::GetInvitableFriendAtIndex(const Json& friends, int index)
{
    if (!IsInside(friends, index))
        return std::nullopt;
    Log::Info("Getting invitable friend at index {}", index);
    std::optional<PlayerRecord> record = ReadPerson(friends[index], {"id", "name"});
    if (record)
        (*record)["installed"] = "false";
    return record;
}

std::optional<PlayerRecord> cFacebookUtil::RandomFriend(const Json& friends)
{
    return friends.empty() ? std::nullopt : ReadFriend(friends[Random::Range(0, static_cast<int>(friends.size()))]);
}

std::optional<std::string> cFacebookUtil::DeserializePictureURLString(std::string_view response)
{
    return DeserializePictureURLObject(Parse(response));
}

std::optional<std::string> cFacebookUtil::DeserializePictureURLObject(const Json& picture)
{
    const Json* data = JsonFields::Object(picture, "data");
    return data ? JsonFields::Text(*data, "url") : std::nullopt;
}

Json cFacebookUtil::DeserializeScores(std::string_view response)
{
    const Json answer = Parse(response);
    return DataOf(&answer);
}

Json cFacebookUtil::DeserializeJSONAppRequests(std::string_view response)
{
    return DeserializeScores(response); // both are a bare "data" list
}

void cFacebookUtil::DrawActualSizeTexture(GameObject& canvas, Vec2 position, SharedTexture texture, float scale)
{
    // The size follows the texture, so it must not be null: 64 by 32 at scale 0.5 is drawn as 32
    // by 16.
    AddForOneFrame(canvas, position, Vec2(texture->Size()) * scale).AddComponent<Image>().m_Sprite =
        Sprite::Of(texture);
}

void cFacebookUtil::DrawSimpleText(GameObject& canvas, Vec2 position, std::string_view text)
{
    AddForOneFrame(canvas, position, Screen::Size()).AddComponent<Text>().SetText(text);
}

void cFacebookUtil::Log(std::string_view message)
{
    // The message is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    Log::Info("{}", message);
}

void cFacebookUtil::LogError(std::string_view message)
{
    Log::Error("{}", message);
}
} // namespace Varnow::VNSocial
