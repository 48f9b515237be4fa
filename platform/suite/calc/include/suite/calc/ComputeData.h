#pragma once
// The kernel's compute data of one floor: which members stand in relation to which, and the
// members' elevation ranges, kept up to date by its relation updater.
#include <cstdint>
#include <vector>

#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "suite/kernel/IdKeyedTable.h"

class AcDbDatabase;

class CComputeData {
public:
    // Relates the members of the floor's drawing: two members are related when their outline
    // extents overlap (within 1.0). The rule is this stand-in's guess of the kernel's.
    class CRelationUpdate {
    public:
        void SetMode(int mode) { m_mode = mode; }
        int GetMode() const { return m_mode; }
        void SetRefreshGeo(int refresh) { m_refreshGeo = refresh; }
        int GetRefreshGeo() const { return m_refreshGeo; }
        // Only these members are related (to every member of the drawing); empty: all of them.
        void SetObjLimit(const AcDbObjectIdArray& ids) { m_limit = ids; }
        const AcDbObjectIdArray& GetObjLimit() const { return m_limit; }
        // Rebuilds the relations; answers the number of related members. The updates of the
        // process are counted (tests read whether one ran).
        int DoUpdate();
        static int GetUpdateCount();

    private:
        friend class CComputeData;
        CComputeData* m_owner = nullptr;
        int m_mode = 0;
        int m_refreshGeo = 0;
        AcDbObjectIdArray m_limit;
    };

    CComputeData();
    CComputeData(const CComputeData&) = delete;
    CComputeData& operator=(const CComputeData&) = delete;

    // The floor and its drawing; forgets the relations. 0 without a database.
    int SetFloorId(int floorId, AcDbDatabase* db);
    int GetFloorId() const { return m_floorId; }
    AcDbDatabase* GetDatabase() const { return m_db; }
    CRelationUpdate& GetRelationUpdate() { return m_updater; }

    // The members related to the member by the last update, in drawing order (emptied first).
    int GetRelative(const AcDbObjectId& id, AcDbObjectIdArray& related) const;
    // The member's highest and lowest elevation as its elevation set-up stored them; 0 when none.
    int GetBG(const AcDbObjectId& id, double& top, double& bottom) const;

private:
    int m_floorId = -1;
    AcDbDatabase* m_db = nullptr;
    CRelationUpdate m_updater;
    // The last update's relations: the members related to each member stand in one list, and
    // the member's run of it is found by its id, so an update makes no list per member.
    struct RelatedRun {
        std::uint32_t first = 0, count = 0;
    };
    tessarel::suite::kernel::IdKeyedTable<RelatedRun> m_relatedRuns;
    std::vector<AcDbObjectId> m_related;
    void ForgetRelations();
};
