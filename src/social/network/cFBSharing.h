#pragma once

#include "social/network/cFacebookManager.h"

namespace Varnow::VNSocial
{
// Posts prepared stories to a feed on the social network: a link with texts and a picture.
class cFBSharing : public Component
{
public:
    enum class eLinkType
    {
        FB_APPCENTER_LINK, // the game's page on the network
        FB_CUSTOM_LINK
    };

    struct cFBStory
    {
        std::string m_ID; // letter case is ignored
        eLinkType m_LinkType = eLinkType::FB_APPCENTER_LINK;
        std::string m_CustomLink;

        // Terms; one that the table lacks gives no text.
        std::string m_LinkName = "Velloq";
        std::string m_LinkCaption;
        std::string m_LinkDescription;

        void ShareStory(const StoryReplacements& replacements, std::string picture,
                        const std::string& toPlayerID) const;
    };

    struct cFBImages
    {
        std::string m_Key;
        std::string m_ImageFileName;
    };

    bool m_UseRemoteDataDownloadURL = true;
    std::string m_ImageURL; // the picture folder otherwise
    std::vector<cFBStory> m_Stories;
    std::string m_DefaultImage; // without one, no story has a picture
    std::vector<cFBImages> m_Images;

    cFBSharing();

    // False when there is no such story. An empty `toPlayerID` is the player's own feed.
    bool ShareStory(std::string_view id, const std::string& replaceSource, const std::string& replaceWith,
                    std::string_view imageKey, const std::string& toPlayerID) const;
    bool ShareStory(std::string_view id, const StoryReplacements& replacements, std::string_view imageKey,
                    const std::string& toPlayerID) const;

    std::string GetImagePath() const;
    std::string GetImageURL(std::string_view imageKey) const;
};
} // namespace Varnow::VNSocial

using Varnow::VNSocial::cFBSharing;
