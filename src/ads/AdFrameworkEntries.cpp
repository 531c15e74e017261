// The front's wrappers, one for each entry point of the plugin.

#include "ads/AdFrameworkInterface.h"

using Reply = AdFrameworkInterface::Reply;

// Initialise already calls this with true, after its init message has gone out.
void AdFrameworkInterface::SetListenToReachability(bool bListen)
{
    // The entry is found by its text name, so the compiler cannot catch a misspelling. Send brings
    // nothing back to the caller.
    m_Plugin.Send("_AdFramework_setListenToReachability", bListen);
}

// AdFrameworkManager passes the downloaded JSON text here unparsed, at its start and again each
// time its data set has been processed.
void AdFrameworkInterface::SetNewData(Name strData)
{
    m_Plugin.Send("_AdFramework_setNewData", strData);
}

void AdFrameworkInterface::ShowNetworkStatus()
{
    m_Plugin.Send("_AdFramework_showNetworkStatus");
}

void AdFrameworkInterface::SetDeviceOrientation(bool bPortrait)
{
    m_Plugin.Send("_AdFramework_setDeviceOrientation", bPortrait);
}

void AdFrameworkInterface::EnableVideoLogMessages(bool bEnable)
{
    m_Plugin.Send("_AdFramework_enableVideoLogMessages", bEnable);
}

// Without the plugin this is false from the start, so code that waits for an advert to end does
// not wait for ever.
bool AdFrameworkInterface::IsActive()
{
    // The template argument sets the type the answer is read as, so it has to agree with what the
    // entry returns.
    return m_Plugin.Call<bool>("_AdFramework_isActive");
}

int AdFrameworkInterface::GetTimerEvent(Name name)
{
    return m_Plugin.Call<int>("_AdFramework_getTimerEvent", name);
}

void AdFrameworkInterface::SetTimerEvent(Name name)
{
    m_Plugin.Send("_AdFramework_setTimerEvent", name);
}

// AdFrameworkManager reports true as a shown advert; on false it logs the skip count and the block
// time.
bool AdFrameworkInterface::ShowInterstitial(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_showInterstitial", location);
}

bool AdFrameworkInterface::CanShowInterstitial(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_canShowInterstitial", location);
}

bool AdFrameworkInterface::HasInterstitialCache()
{
    return m_Plugin.Call<bool>("_AdFramework_hasInterstitialCache");
}

// A 0 can be the plugin's own answer or the sign that there is no plugin; the number alone does
// not tell which.
int AdFrameworkInterface::GetInterstitialAvailableTime(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getInterstitialAvailableTime", location);
}

int AdFrameworkInterface::GetTimeSinceInterstitial()
{
    return m_Plugin.Call<int>("_AdFramework_getTimeSinceInterstitial");
}

int AdFrameworkInterface::GetInterstitialsRemaining(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getInterstitialsRemaining", location);
}

void AdFrameworkInterface::SetInterstitialBlockTime(int nSeconds)
{
    m_Plugin.Send("_AdFramework_setInterstitialBlockTime", nSeconds);
}

int AdFrameworkInterface::GetInterstitialBlockTime()
{
    return m_Plugin.Call<int>("_AdFramework_getInterstitialBlockTime");
}

// AdFrameworkManager reads this before it asks for a show. While its page about adverts has not
// been shown yet, 0 makes it refuse the request, but 2 lets the request through to the plugin.
int AdFrameworkInterface::GetInterstitialSkipCount(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getInterstitialSkipCount", location);
}

void AdFrameworkInterface::ResetInterstitialShownCounter(Name location, bool bUseRemoteOffset)
{
    m_Plugin.Send("_AdFramework_resetInterstitialShownCounter", location, bUseRemoteOffset);
}

// Gives text where CanShowInterstitial gives a plain yes or no. Having no value is not the same as
// an empty text, so test the optional before using it.
Reply AdFrameworkInterface::TestCanShowInterstitial(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_testCanShowInterstitial", location);
}

int AdFrameworkInterface::GetInterstitialsWillBlockTime()
{
    return m_Plugin.Call<int>("_AdFramework_getInterstitialsWillBlockTime");
}

int AdFrameworkInterface::GetInterstitialBlockedByInterstitialTime()
{
    // This entry's name is not the method's name with a prefix, so a search for one does not find
    // the other.
    return m_Plugin.Call<int>("_AdFramework_getInterstitialBlockInterstitialsTime");
}

int AdFrameworkInterface::GetInterstitialBlockedByRewardedVideoTime()
{
    // Here too the names differ: the entry speaks of videos that block, the method of
    // interstitials being blocked.
    return m_Plugin.Call<int>("_AdFramework_getVideosBlockInterstitialsTime");
}

// The plugin's text is passed on as it came; splitting it into single locations is left to the
// caller.
Reply AdFrameworkInterface::GetInterstitialLocations()
{
    return m_Plugin.Call<Reply>("_AdFramework_getInterstitialLocations");
}

// The currency is also the key that AdFrameworkManager sets to 0 just before this call. The later
// reward message has to name the same currency, or a lookup under it still finds 0.
bool AdFrameworkInterface::ShowRewardedVideo(Name location, Name currency)
{
    return m_Plugin.Call<bool>("_AdFramework_showRewardedVideo", location, currency);
}

bool AdFrameworkInterface::CanShowRewardedVideo(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_canShowRewardedVideo", location);
}

bool AdFrameworkInterface::HasRewardedVideoCache()
{
    return m_Plugin.Call<bool>("_AdFramework_hasRewardedVideoCache");
}

int AdFrameworkInterface::GetRewardedVideoAvailableTime(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getRewardedVideoAvailableTime", location);
}

int AdFrameworkInterface::GetTimeSinceRewardedVideo()
{
    return m_Plugin.Call<int>("_AdFramework_getTimeSinceRewardedVideo");
}

int AdFrameworkInterface::GetRewardedVideosRemaining(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getRewardedVideosRemaining", location);
}

int AdFrameworkInterface::GetRewardForNonPremiumCurrency(Name currency)
{
    return m_Plugin.Call<int>("_AdFramework_getRewardForNonPremiumCurrency", currency);
}

// A location's reward takes two calls: this one for the currency as text,
// GetRewardValueForLocation for the amount. Without the plugin this one has no value, while the
// amount reads 0.
Reply AdFrameworkInterface::GetRewardCurrencyForLocation(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_getRewardCurrencyForLocation", location);
}

int AdFrameworkInterface::GetRewardValueForLocation(Name location)
{
    return m_Plugin.Call<int>("_AdFramework_getRewardValueForLocation", location);
}

Reply AdFrameworkInterface::GetRewardFallbackForLocation(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_getRewardFallbackForLocation", location);
}

Reply AdFrameworkInterface::TestCanShowRewardedVideo(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_testCanShowRewardedVideo", location);
}

int AdFrameworkInterface::GetVideosWillBlockTime()
{
    return m_Plugin.Call<int>("_AdFramework_getVideosWillBlockTime");
}

Reply AdFrameworkInterface::GetRewardedVideoLocations()
{
    return m_Plugin.Call<Reply>("_AdFramework_getRewardedVideoLocations");
}

bool AdFrameworkInterface::ShowOfferWall(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_showOfferWall", location);
}

bool AdFrameworkInterface::CanShowOfferWall(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_canShowOfferWall", location);
}

void AdFrameworkInterface::EnableOfferWallVCSCheck(bool bEnable, float fSetTickTimer)
{
    // The timer value is sent along even when bEnable is false.
    m_Plugin.Send("_AdFramework_enableOfferWallVCSCheck", bEnable, fSetTickTimer);
}

Reply AdFrameworkInterface::TestCanShowOfferWall(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_testCanShowOfferWall", location);
}

Reply AdFrameworkInterface::GetOfferWallLocations()
{
    return m_Plugin.Call<Reply>("_AdFramework_getOfferWallLocations");
}

void AdFrameworkInterface::CacheBanner()
{
    // The entries that cache, show and hide say AdBanner, while those for block time, test and
    // locations say Banner. Keep each spelling when adding or renaming a wrapper.
    m_Plugin.Send("_AdFramework_cacheAdBanner");
}

// Brings back the plugin's answer, unlike CacheBanner and HideBanner, which give the caller
// nothing to test.
bool AdFrameworkInterface::ShowBanner(Name location)
{
    return m_Plugin.Call<bool>("_AdFramework_showAdBanner", location);
}

void AdFrameworkInterface::HideBanner()
{
    m_Plugin.Send("_AdFramework_hideAdBanner");
}

void AdFrameworkInterface::SetBannerBlockTime(int nSeconds)
{
    m_Plugin.Send("_AdFramework_setBannerBlockTime", nSeconds);
}

int AdFrameworkInterface::GetBannerBlockTime()
{
    return m_Plugin.Call<int>("_AdFramework_getBannerBlockTime");
}

Reply AdFrameworkInterface::TestCanShowBanner(Name location)
{
    return m_Plugin.Call<Reply>("_AdFramework_testCanShowBanner", location);
}

Reply AdFrameworkInterface::GetBannerLocations()
{
    return m_Plugin.Call<Reply>("_AdFramework_getBannerLocations");
}
