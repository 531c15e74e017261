#pragma once

#include "engine/scene/Component.h"
#include "platform/analytics/RemoteConfig.h"

// Starts the remote-configuration service, fetches once, and has the tunables' consumers read their values again.
// It does not wait for consent.
class cFirebaseRemoteConfig : public Component
{
public:
    static constexpr const char* ObjectName = "FirebaseRemoteConfig"; // where the activity sends the instance id

    static inline Ref<cFirebaseRemoteConfig> ms_Instance;

    cFirebaseRemoteConfig();

    void FetchData();

    // False when the service is unavailable, or the key has no value of that kind.
    bool TryGetValue(std::string_view strKey, int& result) const;
    bool TryGetValue(std::string_view strKey, bool& result) const;

private:
    void Awake() override { ms_Instance = this; }
    void Start() override;
    void Update() override;

    void OnDependenciesFixed();
    void Initialise();
    void OnFetchComplete(RemoteConfig::TaskResult result);
    void ApplyFetchedValues() const;
    void ReceiveInstanceId(const std::string& strID);
    bool IsAvailable() const { return m_DependencyStatus == RemoteConfig::DependencyStatus::Available; }

    RemoteConfig::DependencyStatus m_DependencyStatus = RemoteConfig::DependencyStatus::UnavailableOther;
    bool m_IDFetchRequested = false;
    bool m_WaitingForIDFetch = false;
    std::string m_FirebaseInstanceIdToken;
};
