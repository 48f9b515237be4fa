// Elevation rules of line members with an elevation per vertex: the default rule and the
// haunches along slab and raft-slab edges.
#include "calc/BGInitForCal.h"
#include "calc/BGInitForCal_Text.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/entities/EntBG.h"
#include "suite/entities/KvAcHaunches.h"
#include "suite/kernel/BGOpr.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "suite/project/CComponentsContainer.h"

namespace {
// The haunch types that hang under their slab.
constexpr int kQBDownward = 31901;
// The value is matched against a component's vectorId in CalcSlabHaunchBG, which receives it as
// downwardType from CalcJiaYeLBBG.
constexpr int kLBDownward = 41001;

// One level elevation for n vertices. An n of zero or less gives an empty array.
AcGeDoubleArray copies(int n, double value)
{
    AcGeDoubleArray values;
    for (int i = 0; i < n; ++i)
        values.append(value);
    return values;
}
} // namespace

// Picks the rule by the member's class and falls back to the default rule for the rest. A result
// of 1 means both arrays are filled, 0 that no elevations could be worked out.
int CBGInitForCal::CalcLineJDBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops)
{
    if (KvFun::ent::IsKindOf(id, CKvAcJiaYe_QB::desc()))
        return CalcJiaYeQBBG(id, bottoms, tops);
    if (KvFun::ent::IsKindOf(id, CKvAcJiaYe_LB::desc()))
        return CalcJiaYeLBBG(id, bottoms, tops);
    return GetDefaultMultiLineBG(id, bottoms, tops);
}

// Bit 1 of the member's mode says its own bottoms count, bit 2 its own tops. With both set the
// stored arrays are used, with one set the other side is offset by the thickness, and with neither
// the component's defaults apply. Both arrays are cleared first, so a return of 0 leaves them
// empty.
int CBGInitForCal::GetDefaultMultiLineBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops)
{
    bottoms.removeAll();
    tops.removeAll();
    int comId = -1, n = 0, lineMode = 0;
    AcGeDoubleArray ownBottoms, ownTops, lengths;
    {
        // All that is needed later is copied out within this block, because data belongs to the
        // member and must not be used once the opener is gone.
        CKvAcMultiLineEnt* member = nullptr;
        TKvAcDbOpenAcTion<CKvAcMultiLineEnt> open;
        if (open.Open(member, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        const auto* data = dynamic_cast<const OdBGLine_JD*>(member->GetBGData());
        if (!data)
            return 0;
        comId = member->GetComId();
        n = member->numVerts();
        CArray<CGeBorder> borders;
        member->GetBorderArr(borders);
        for (INT_PTR i = 0; i < borders.GetSize(); ++i)
            lengths.append(borders[i].GetLength());
        lineMode = data->GetBGMode();
        ownBottoms = data->GetDiBGArr();
        ownTops = data->GetDingBGArr();
    }
    const double h = GetDefaultHeight(comId);
    // Tested before the single bits, since 3 also satisfies lineMode & 1 and would otherwise lose
    // the stored tops.
    if (lineMode == 3) {
        bottoms = ownBottoms;
        tops = ownTops;
        FitArrayLength(bottoms, n, 0.0);
        FitArrayLength(tops, n, 0.0);
    } else if (lineMode & 1) {
        bottoms = ownBottoms;
        FitArrayLength(bottoms, n, 0.0);
        // The flag gives the direction: 1 goes from the bottoms up to the tops, 0 below goes from
        // the tops down to the bottoms.
        OffsetByThickness(bottoms, h, lengths, 1, tops);
        FitArrayLength(tops, n, 0.0);
    } else if (lineMode & 2) {
        tops = ownTops;
        FitArrayLength(tops, n, 0.0);
        OffsetByThickness(tops, h, lengths, 0, bottoms);
        FitArrayLength(bottoms, n, 0.0);
    } else {
        int mode = 0;
        double b = 0.0, t = 0.0;
        if (!GetDefaultBGInfo(comId, mode, b, t))
            return 0;
        // The component may fix just one side, and the height gives the other. With mode 1, b =
        // -100 and h = 300 the top becomes 200.
        if (mode == 1)
            t = b + h;
        else if (mode == 2)
            b = t - h;
        bottoms = copies(n, b);
        tops = copies(n, t);
    }
    return 1;
}

// A haunch that follows its default takes its place from the slab it touches. For a slab from 2880
// to 3000 and a height of 200, the downward type spans 2680 to 2880 and another type 3000 to 3200.
int CBGInitForCal::CalcSlabHaunchBG(const AcDbObjectId& id, int downwardType, AcGeDoubleArray& bottoms,
                                    AcGeDoubleArray& tops)
{
    bottoms.removeAll();
    tops.removeAll();
    int comId = -1, n = 0;
    bool followsDefault = false;
    AcDbObjectId slab;
    {
        CKvAcMultiLineEnt* haunch = nullptr;
        TKvAcDbOpenAcTion<CKvAcMultiLineEnt> open;
        if (open.Open(haunch, id, AcDb::kForRead, false, TEXT(__FILE__), __LINE__) != Acad::eOk)
            return 0;
        comId = haunch->GetComId();
        // A haunch without elevation data counts as not following the default. It then goes to
        // GetDefaultMultiLineBG, which returns 0 for it.
        followsDefault = haunch->GetBGData() && haunch->GetBGData()->IsDefault();
        const CKvAcJiaYe_QB* qb = CKvAcJiaYe_QB::cast(haunch);
        const CKvAcJiaYe_LB* lb = CKvAcJiaYe_LB::cast(haunch);
        const AcDbHandle slabHandle = qb ? qb->GetBanHandle() : lb ? lb->GetBanHandle() : AcDbHandle();
        KvFun::cad::Handle2Id(slabHandle, slab, haunch->database());
        n = haunch->numVerts();
    }
    if (!followsDefault)
        return GetDefaultMultiLineBG(id, bottoms, tops);

    // component and text refer into the cache entry and are not copies, so the entry must stay in
    // place until the elevations are computed.
    const HaunchComponent& component = ReadHaunchComponent(comId);
    const CString& text = component.top;
    const double h = component.height;
    const int type = component.vectorId;
    double top = 0.0, bottom = 0.0;
    if (text.Compare(L"$bdibg") == 0) {
        if (!slab.isNull()) {
            // One top and one bottom of the slab serve for all vertices, so the haunch comes out
            // level along its whole length.
            const double slabTop = BGOpr::GetDingBG(slab, 0);
            const double slabBottom = BGOpr::GetDiBG(slab, 0);
            if (type == downwardType) {
                top = slabBottom;
                bottom = slabBottom - h;
            } else {
                top = slabTop + h;
                bottom = slabTop;
            }
        } else {
            // A haunch whose slab is not found still succeeds: a height of 200 gives 3000 and
            // 2800.
            top = 3000.0;
            bottom = 3000.0 - h;
        }
    } else {
        top = bgcal::TextNumber(text);
        bottom = top - h;
    }
    bottoms = copies(n, bottom);
    tops = copies(n, top);
    return 1;
}

// While m_settingUp is set, each component is read once and then served from the map. Otherwise
// the map is emptied on each call, so changed attributes are seen, and a returned reference holds
// only until the next call.
const CBGInitForCal::HaunchComponent& CBGInitForCal::ReadHaunchComponent(int comId)
{
    if (!m_settingUp)
        m_haunchComponents.clear();
    auto [at, added] = m_haunchComponents.try_emplace(comId);
    if (added) {
        HaunchComponent& component = at->second;
        component.top = bgcal::Attribute(comId, L"dbg");
        CString heightText;
        CAccessProject_ComponentsTable().GetVectorParmValue(comId, L"H", heightText);
        component.height = bgcal::TextNumber(heightText);
        component.vectorId = CComponentsContainer::GetComParms_VectorID(comId);
    }
    return at->second;
}

int CBGInitForCal::CalcJiaYeQBBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops)
{
    // The class is checked again for callers that do not come through CalcLineJDBG. They get 0 and
    // their arrays stay untouched.
    if (!KvFun::ent::IsKindOf(id, CKvAcJiaYe_QB::desc()))
        return 0;
    return CalcSlabHaunchBG(id, kQBDownward, bottoms, tops);
}

int CBGInitForCal::CalcJiaYeLBBG(const AcDbObjectId& id, AcGeDoubleArray& bottoms, AcGeDoubleArray& tops)
{
    if (!KvFun::ent::IsKindOf(id, CKvAcJiaYe_LB::desc()))
        return 0;
    return CalcSlabHaunchBG(id, kLBDownward, bottoms, tops);
}
