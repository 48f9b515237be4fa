#pragma once
// Owner of the module's modeless panels (data, check and style panels).
class AcDbObjectId;
class AcGePoint3d;
class NDataModelDataSet;

class CModelessDlgManager {
public:
    static CModelessDlgManager* Instance();
    // Closes, destroys and deletes every panel and the manager; nothing when there is none.
    static void Release();

    virtual ~CModelessDlgManager() = default;

    // Shows the floating beam data panel next to the entity; a null data set hides it.
    void PopupDlgLiangShowData(NDataModelDataSet* dataSet, AcDbObjectId entityId, const AcGePoint3d& point);

private:
    CModelessDlgManager() = default;
    static CModelessDlgManager* m_pInstance;
};
