/*
 * Builds feed posts from prepared stories and hands them to the social network. ShareStory finds a
 * story by its id and settles the picture; the story then chooses its link and fills its texts
 * with the replacements. The outcome of the post goes to the Facebook manager's callback, so the
 * returned bool tells only whether the story exists.
 */
#include "social/network/cFBSharing.h"

#include "engine/core/Strings.h"
#include "engine/storage/Settings.h"
#include "engine/storage/Terms.h"
#include "game/cMasterManager.h"
#include "remotedata/cRemoteDataManager.h"

namespace Varnow::VNSocial
{
namespace
{
// Names the sharer in the query, or "guest" when nobody is logged in. The inserted values are
// percent-encoded, so their characters cannot break up the address.
std::string AppCentreLink(const SocialNetwork& network)
{
    const std::string sharer = network.IsLoggedIn() ? network.CurrentAccessToken().userId : "guest";
    return Settings::Text("social_app_centre_url") + PercentEncode(network.AppId()) +
           "/?share_story=" + PercentEncode(sharer);
}

// Each replacement works on the result of the one before, so order matters: with A to B and then B
// to C, the text "A" ends as "C".
std::string FillIn(std::string_view term, const StoryReplacements& replacements)
{
    const std::string* translation = Terms::Find(term);
    std::string text = translation ? *translation : "";
    for (const auto& [placeholder, value] : replacements)
        text = Replace(text, placeholder, value);
    return text;
}
} // namespace

void cFBSharing::cFBStory::ShareStory(const StoryReplacements& replacements, std::string picture,
                                      const std::string& toPlayerID) const
{
    SocialNetwork& network = *SocialNetwork::m_Instance;
    network.FeedShare({.recipient = toPlayerID,
                       .link = m_LinkType == eLinkType::FB_APPCENTER_LINK ? AppCentreLink(network) : m_CustomLink,
                       .name = FillIn(m_LinkName, replacements),
                       .caption = FillIn(m_LinkCaption, replacements),
                       .description = FillIn(m_LinkDescription, replacements),
                       .picture = std::move(picture)},
                      cFacebookManager::ShareStoryCallback);
}

cFBSharing::cFBSharing()
    : m_ImageURL("https://" + Settings::Text("story_image_host") + "/TQ/Velloq3/external/fbstories/img/")
{
}

bool cFBSharing::ShareStory(std::string_view id, const std::string& replaceSource, const std::string& replaceWith,
                            std::string_view imageKey, const std::string& toPlayerID) const
{
    StoryReplacements replacements;
    // If either text is empty, no pair is added and the story is posted with its placeholders as
    // they stand.
    if (!replaceSource.empty() && !replaceWith.empty())
        replacements.emplace_back(replaceSource, replaceWith);
    return ShareStory(id, replacements, imageKey, toPlayerID);
}

bool cFBSharing::ShareStory(std::string_view id, const StoryReplacements& replacements, std::string_view imageKey,
                            const std::string& toPlayerID) const
{
    // Both sides are lowered, so "Win" finds a story with the id "WIN"; the first match is taken.
    const auto story =
        std::ranges::find(m_Stories, ToLower(id), [](const cFBStory& each) { return ToLower(each.m_ID); });
    if (story == m_Stories.end())
        return false;
    // GetImageURL falls back to the default image for an unknown key, so without a default, a key
    // or a folder the post goes out with no picture.
    const bool hasPicture = !imageKey.empty() && !m_DefaultImage.empty() && !GetImagePath().empty();
    story->ShareStory(replacements, hasPicture ? GetImageURL(imageKey) : "", toPlayerID);
    return true;
}

std::string cFBSharing::GetImagePath() const
{
    return m_UseRemoteDataDownloadURL ? Hub().m_RemoteDataManager->GetComponentPathFBStories() : m_ImageURL;
}

std::string cFBSharing::GetImageURL(std::string_view imageKey) const
{
    const auto image = std::ranges::find(m_Images, imageKey, &cFBImages::m_Key);
    // Folder and file name are joined as they stand, so the folder has to end with its own slash,
    // as m_ImageURL does.
    return GetImagePath() + (image == m_Images.end() ? m_DefaultImage : image->m_ImageFileName);
}
} // namespace Varnow::VNSocial
