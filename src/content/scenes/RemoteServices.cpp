/*
 * Registers the remote data sets on one long-lived object and the cross-promotion videos on
 * another.
 */
#include "content/scenes/Scenes.h"
#include "engine/video/VideoPlayer.h"
#include "remotedata/cGameAnalyticsHelper.h"
#include "remotedata/cRemoteAssetData.h"
#include "remotedata/cRemoteDataManager.h"
#include "remotedata/crosspromo/cCrossPromoVideoPlayer.h"
#include "remotedata/crosspromo/cRemoteCrossPromoData.h"

void AddRemoteServices()
{
    // The save names also find the built-in defaults, so they must agree with assets/remote/sets.json.
    using enum cRemoteData::eFileType;
    GameObject& data = AddLongLived("RemoteData");
    data.AddComponent<cRemoteDataManager>();
    // Each set has the name by which the game asks for it, its format and the file it is saved in.
    // The names are used elsewhere too: the advert manager, for one, looks for "adverts".
    data.AddComponent<cRemoteData>("tweakables", XML, "tweakables01.dat");
    data.AddComponent<cRemoteData>("adverts", JSON, "adverts01.dat");
    data.AddComponent<cRemoteData>("xpro", JSON, "xpro01.dat");
    data.AddComponent<cRemoteAssetData>("remote_data", "remotedata01.dat");
    data.AddComponent<cRemoteCrossPromoData>();
    data.AddComponent<cGameAnalyticsHelper>();

    GameObject& videos = AddLongLived("CrossPromoVideos");
    // The general player is added before the cross-promotion parts, so it is already on the object
    // when they arrive.
    videos.AddComponent<VideoPlayer>();
    videos.AddComponent<cCrossPromoVideoLocations>();
    videos.AddComponent<cCrossPromoVideoPlayer>();
}
