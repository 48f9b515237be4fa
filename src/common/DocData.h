#pragma once
// The little state that belongs to one drawing window: the slab-bar zone monitor, the dual
// viewport flag and the last seen corners of the drawing view. One record per open document,
// made on first use and dropped when the document goes away.
#include <map>

#include "cad/AcApDocManager.h"
#include "cad/AcGePoint3d.h"

class CCheckGJZone;

// Deletes a zone monitor; defined beside the monitor's class, which the slab checks own.
void DeleteCheckGJZone(CCheckGJZone* monitor);

class CDocData {
public:
    CDocData() = default;
    ~CDocData();
    CDocData(const CDocData&) = delete;
    CDocData& operator=(const CDocData&) = delete;

    void SetMultiViewFlag(int flag) { m_multiView = flag; }
    int GetMultiViewFlag() const { return m_multiView; }
    void SetScreenPt1(const AcGePoint3d& point) { m_screenPt1 = point; }
    AcGePoint3d GetScreenPt1() const { return m_screenPt1; }
    void SetScreenPt2(const AcGePoint3d& point) { m_screenPt2 = point; }
    AcGePoint3d GetScreenPt2() const { return m_screenPt2; }

    // The document's active zone monitor, owned by the record; the monitor sets and clears it.
    CCheckGJZone* m_pCheckGJZone = nullptr;

private:
    int m_multiView = 0;
    AcGePoint3d m_screenPt1{0, 0, 0};
    AcGePoint3d m_screenPt2{0, 0, 0};
};

template <class T>
class AsdkDataManager : public AcApDocManagerReactor {
public:
    AsdkDataManager()
    {
        if (AcApDocManager* manager = acDocManagerPtr())
            manager->addReactor(this);
    }
    ~AsdkDataManager() override
    {
        if (AcApDocManager* manager = acDocManagerPtr())
            manager->removeReactor(this);
    }
    AsdkDataManager(const AsdkDataManager&) = delete;
    AsdkDataManager& operator=(const AsdkDataManager&) = delete;

    void documentToBeDestroyed(AcApDocument* document) override { m_records.erase(document); }

    // The document's record, made when it has none; the reference holds while the record lives.
    T& GetDocData(AcApDocument* document) { return m_records.try_emplace(document).first->second; }

private:
    std::map<AcApDocument*, T> m_records;
};

extern AsdkDataManager<CDocData> theDocDataManager;
