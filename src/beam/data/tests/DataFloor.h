#pragma once
// A floor of recognised beam lines for the plane-notation data: the label floor, its frame-beam
// component with a tie-bar setting, and the builder's state read through a friend.
#include <memory>

#include <gmock/gmock.h>

#include "beam/data/LiangDatasetImp.h"
#include "beam/logic/tests/LabelFloor.h"
#include "cad/AcDbObjectReactor.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/project/CComponentsContainer.h"

struct CLiangDatasetImpState {
    static CArray<CGeBorder>& borders() { return CLiangDatasetImp::Instance()->m_aLiangBorders; }
    static AcDbObjectIdArray& liangIds() { return CLiangDatasetImp::Instance()->m_aLiangIds; }
    static std::vector<std::unique_ptr<KuaBorderGroup>>& groups() { return CLiangDatasetImp::Instance()->m_aKuaGroups; }
    static int comType() { return CLiangDatasetImp::Instance()->m_nComType; }
    static int orderSwitch() { return CLiangDatasetImp::Instance()->m_bOrderSwitch; }
    static AcDbObjectIdArray& relatedIds() { return CLiangDatasetImp::Instance()->m_aRelatedIds; }
    static int kuaBorders(const AcGePoint3d& p, const AcGePoint3d& q, CArray<CGeBorder>& portion)
    {
        return CLiangDatasetImp::Instance()->GetKuaBorders(p, q, portion);
    }
    static void polyOfBorders(const CArray<CGeBorder>& borders, AcDbPolyline& poly)
    {
        CLiangDatasetImp::GetPolyOfBorders(borders, poly);
    }
    static bool isPolyOfBorders(const CArray<CGeBorder>& borders, const CKvAcLiangKua& kua)
    {
        return CLiangDatasetImp::IsPolyOfBorders(borders, kua);
    }
    static auto readXT(const CKvAcLiangZZ& zz) { return CLiangDatasetImp::ReadXTOfZZ(zz); }
};

// Counts the opens for write of the objects it watches.
class WriteCounter : public AcDbObjectReactor {
public:
    void openedForModify(const AcDbObject*) override { ++count; }
    int count = 0;
};

class DataFloor : public LabelFloor {
protected:
    // A step of a table of readings: the component attribute set first (none without a name).
    struct AttributeStep {
        const char* change;
        int comId;
        const wchar_t* name;
        const wchar_t* value;
    };
    static void setFirst(const AttributeStep& step)
    {
        if (step.name) {
            ASSERT_TRUE(CComponentsContainer::SetComAttribute(step.comId, step.name, step.value));
        }
    }

    void SetUp() override
    {
        LabelFloor::SetUp();
        kjl = component(101, section300x600({{L"", L"ljpz", L"A"},
                                             {L"", L"componenttype", L"7"},
                                             {L"SL_ParmType", L"dbg", L"-50"}}));
    }
    void TearDown() override
    {
        CLiangDatasetImp::Release();
        LabelFloor::TearDown();
    }

    // A plane-notation table with one empty row per span of the support object.
    std::unique_ptr<NDataModelDataSet> tableFor(AcDbObjectId zzId)
    {
        std::unique_ptr<NDataModelDataSet> table(CKvSpecialDataSet::GetPfliangDataSet());
        for (int k = 0; k < CLiangLogic::Instance()->GetKuaCount(zzId); ++k)
            table->InsertRow(0);
        return table;
    }

    // Columns at 0, 6000 and 12000 reaching the beams' top, one beam piece per span with its top
    // at the elevation, recognised.
    Recognised twoSpans(double top = 0)
    {
        for (double x : {0.0, 6000.0, 12000.0})
            setElevation(column(zhu, x, 0, 100), top - 3000, top);
        pieces = beam(kjl, {AcGePoint3d(0, 0, 0), AcGePoint3d(6000, 0, 0)}, 600, top);
        pieces.append(beam(kjl, {AcGePoint3d(6000, 0, 0), AcGePoint3d(12000, 0, 0)}, 600, top));
        const Recognised r = recognise(pieces);
        EXPECT_EQ(RTNORM, r.result);
        return r;
    }

    static CGeBorder borderOf(AcDbObjectId liangId) { return CGeLineOpr::Instance()->CreateBorder(liangId); }
};
