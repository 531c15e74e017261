#pragma once

#include "engine/core/Json.h"
#include "engine/scene/Component.h"

#include <span>
#include <variant>

namespace Varnow::SaveData
{
// Owns one save record, keeps it in one file, and may carry it in the online player document.
class cSaveDataComponent : public Component
{
public:
    enum class eDataSyncType
    {
        NO_SYNC,
        SERIALIZE_WHOLE_CLASS,
        MANUALLY_SELECT_DATA
    };

    enum class eDataSyncReceivedAction
    {
        IGNORE,
        REPLACE_DATA_IMMEDIATLY,
        REPLACE_DATA_WHEN_REQUESTED
    };

    // The base of every record. Its class and member names are in stored files and on the server: never change them.
    class cSaveData
    {
    public:
        struct Field
        {
            std::string_view name;
            std::variant<std::int32_t*, std::span<bool>, std::span<std::int32_t>, std::span<float>,
                         std::vector<std::int32_t>*>
                place;
        };

        virtual ~cSaveData() = default;
        virtual std::string_view ClassName() const = 0;
        virtual std::vector<Field> Fields() = 0; // in stream order
        virtual void FixSaveData() {}            // mends values that were read and cannot be right

        std::string ToStream();
        // Null for a graph without a root. What the stream lacks keeps its reset value. Throws for anything unreadable.
        static std::unique_ptr<cSaveData> FromStream(std::string_view bytes);

        template <std::derived_from<cSaveData> Record>
        static std::unique_ptr<Record> DeepClone(Record& obj)
        {
            return Cast<Record>(FromStream(obj.ToStream()));
        }

        // Throws for a record of another type.
        template <std::derived_from<cSaveData> Record>
        static std::unique_ptr<Record> Cast(std::unique_ptr<cSaveData> obj)
        {
            if (!dynamic_cast<Record*>(obj.get()))
                ThrowWrongType();
            return std::unique_ptr<Record>(static_cast<Record*>(obj.release()));
        }

    private:
        [[noreturn]] static void ThrowWrongType();
    };

    std::string m_SaveKey;   // part of the file name
    std::string m_DBSyncKey; // empty: never syncs
    eDataSyncType m_DataSyncType = eDataSyncType::NO_SYNC;
    eDataSyncReceivedAction m_DataSyncReceivedAction = eDataSyncReceivedAction::IGNORE;

    const std::string& SaveKey() const { return m_SaveKey; }
    cSaveData* SaveData() const { return m_SaveData.get(); }
    void SetSaveData(std::unique_ptr<cSaveData> record) { m_SaveData = std::move(record); }
    cSaveData* DownloadedSaveData() const { return m_DownloadedSaveData.get(); }
    void SetDownloadedSaveData(std::unique_ptr<cSaveData> record) { m_DownloadedSaveData = std::move(record); }

    bool SaveFile(std::string_view fileName); // false when it could not be written; the old file then stays
    void LoadFile(std::string_view fileName); // a damaged file is moved aside, and the record stays as it was
    bool DeleteFile(std::string_view fileName);
    virtual void FileNotFound() {}

    void OnDatabaseUploadGameData(Json& dict);
    void OnDatabaseDownloadGameData(const Json& dict);
    bool HasDataBeenDownloaded() const { return m_HasDownloadedSaveData; }
    void ReplaceSaveDataWithDownloadedData();

    static std::string SerializeObjectToString(cSaveData& object);
    static std::unique_ptr<cSaveData> DeserializeObjectFromString(std::string_view text); // as FromStream
    static std::string GetXMLSerialisationString() { return "Can't get xml serialsation in non editor builds"; }

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

    virtual void LinkRemoteData() {}
    virtual void LinkToDBSync();
    virtual void AfterDatabaseDownloadGameData() {}
    virtual void SerialiseClassForDBSync(Json& dict);
    virtual void DeserialiseClassForDBSync(const Json& dict);
    virtual void ProcessDBSyncForUpload(Json& /*dict*/) {}
    virtual void ProcessDBSyncForDownload(const Json& /*dict*/) {}
    virtual void BeforeSave() {}
    virtual void AfterSave() {}
    virtual void BeforeLoad() {}
    virtual void AfterLoad() {} // only when the file existed
    virtual void BeforeDelete() {}
    virtual void AfterDelete() {}
    virtual void ObjectToSaveData(std::unique_ptr<cSaveData> object) = 0; // throws for a record of another type

    // Publishes `self`; when there is an instance already, destroys this whole object instead and answers false.
    template <class Self>
    bool BecomeInstance(Ref<Self>& instance, Self* self)
    {
        if (instance)
        {
            DestroyOwnObject();
            return false;
        }
        instance = self;
        return true;
    }

    std::unique_ptr<cSaveData> m_SaveData;

private:
    void DestroyOwnObject();

    std::unique_ptr<cSaveData> m_DownloadedSaveData;
    bool m_HasDownloadedSaveData = false;
    bool m_bLinked = false;
};
} // namespace Varnow::SaveData

using Varnow::SaveData::cSaveDataComponent;
