#pragma once

#include "engine/render/Texture.h"
#include "remotedata/crosspromo/cCrossPromoVideoLocations.h"
#include "remotedata/crosspromo/sCatalogItem.h"

class VideoPlayer;

// Plays the trailers of the maker's other games, one after another, for whichever panel is showing. The engine's
// video player and the location settings sit on the same object. A file that does not play is not tried again while
// the listing keeps it, in this launch or the next.
class cCrossPromoVideoPlayer : public Component
{
public:
    static inline Event<> OnCatalogUpdated;
    static inline Event<> OnAvailableItemRemoved; // a game was dropped because its video cannot be played

    void UpdateCatalog();
    bool CanShowAds() const;

    void PlayNextVideo(int loopCount);          // plays of each video; below 1 the next one loops without end
    void StopVideos(std::string_view location); // only if that location was the last to show
    void StopVideos();
    SharedTexture GetVideoTexture() const; // null while nothing plays

    const sCatalogItem* GetActiveCatalogItem() const; // null when there is no current game
    std::string_view GetActiveCatalogGameName() const;
    std::string GetStoreURL() const;
    void OnButtonPressed(); // opens the current game's store page

    const cCrossPromoVideoLocations::cXProLocationInfo* GetLocationInfo(std::string_view location) const;
    void SetLastActiveLocation(std::string_view location);
    const std::string& GetLastActiveLocation() const;

private:
    void Awake() override;
    void OnEnable() override { UpdateCatalog(); }
    void OnApplicationPause(bool paused) override;

    bool Qualifies(const sCatalogItem& game) const;
    bool IsRefused(const sCatalogItem& game) const; // its file did not play, and the listing still has that file
    void Refuse(std::string crc);
    void ForgetUnlistedFiles();
    void ChooseNextIndex();
    bool TryPlay(const sCatalogItem& game);
    void DropCurrentVideo();
    void OnLoopPointReached();
    void OnVideoFailed();
    void OnFinishedDownloadingAssets(bool success);

    Ref<VideoPlayer> m_VideoPlayer;
    Ref<cCrossPromoVideoLocations> m_LocationInfo;
    std::vector<sCatalogItem> m_CatalogItems;
    std::vector<sCatalogItem> m_AvailableVideos; // in play order
    std::vector<std::string> m_RefusedCRCs;      // of files that did not play, kept across launches
    std::string m_PlayingCRC;                    // of the file that plays, to remember should it fail
    std::size_t m_iCurrentVideoIndex = 0;
    int m_iLoopsLeft = 0;
    int m_iLoopCount = 0;
    bool m_bFirstVideoPlay = true;
    bool m_bResetOnNextVideo = false;
};
