// Hanger bars on the spans (dj2: supported width "|" bar component, ";" between) and the
// additional stirrups their components give (cljj2).
#include <map>
#include <set>
#include <vector>

#include "beam/commands/DiaoJinLinks.h"
#include "beam/data/FieldColumn.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/LiangPFKeys.h"
#include "mfc/Arrays.h"
#include "common/CommonLogic_Objects.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiang.h"
#include "suite/entities/KvAcSteelBarEnt.h"
#include "suite/geometry/AreaOpr.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CAccessProject_ComponentsTable.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"LiangDatasetImp_DJ2";
// A hanger bar farther than this from every span is on none of them.
constexpr double kDJDistLimit = 200.0;
constexpr double kNoBorderDist = 999999.0;

// The stored items with each found item put in place of one equal stored item, the found items
// behind what remains: a build never lists one bar twice, however often it runs.
CString MergeDJItems(const CString& stored, const std::vector<CString>& found)
{
    CStringArray parts;
    kvcommon::Split(stored, L";", parts);
    std::vector<CString> kept;
    for (INT_PTR i = 0; i < parts.GetSize(); ++i)
        if (!parts[i].IsEmpty())
            kept.push_back(parts[i]);
    for (const CString& item : found)
        for (auto it = kept.begin(); it != kept.end(); ++it)
            if (*it == item) {
                kept.erase(it);
                break;
            }
    CString text;
    auto append = [&text](const CString& item) {
        if (!text.IsEmpty())
            text += L";";
        text += item;
    };
    for (const CString& item : kept)
        append(item);
    for (const CString& item : found)
        append(item);
    return text;
}

} // namespace

const KuaBorderGroup* CLiangDatasetImp::FindKuaByPoint(const AcGePoint3d& pt, double& dist) const
{
    const KuaBorderGroup* best = nullptr;
    for (const auto& group : m_aKuaGroups) {
        double d = kNoBorderDist;
        AcGePoint3d closest;
        if (!group->m_aBorders.IsEmpty() && AreaOpr::GetClosestBorder(pt, group->m_aBorders, closest) >= 0)
            d = pt.distanceTo(closest);
        if (!best || d < dist) {
            best = group.get();
            dist = d;
        }
    }
    return best;
}

void CLiangDatasetImp::FillKuaDJ2()
{
    if (!m_pDataSet)
        return;
    // A bar at the joint of two pieces is carried by both; it counts once.
    std::set<AcDbObjectId> seen;
    std::map<int, std::vector<CString>> foundByRow;
    for (int i = 0; i < m_aLiangIds.length(); ++i) {
        AcDbObjectIdArray djIds;
        GetDJOfLiang(m_aLiangIds[i], kDJMainSlot, djIds);
        for (int k = 0; k < djIds.length(); ++k) {
            const AcDbObjectId djId = djIds[k];
            if (!seen.insert(djId).second)
                continue;
            AcGePoint3d pt;
            int comId = -1;
            {
                TKvAcDbOpenAcTion<CKvAcDiaoJin> open;
                CKvAcDiaoJin* dj = nullptr;
                if (open.Open(dj, djId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
                    continue;
                pt = dj->GetInsertPt();
                comId = dj->GetComId();
            }
            double dist = 0.0;
            const KuaBorderGroup* group = FindKuaByPoint(pt, dist);
            if (!group || dist > kDJDistLimit)
                continue;
            AcDbObjectId supported;
            GetDJLiang(djId, kDJSecondarySlot, supported);
            if (!supported.isValid() || !CommonLogic::IsObjectKindOf(supported, CKvAcLiang::desc()))
                continue;
            foundByRow[group->m_nKuaIndex + 1].push_back(
                kvcommon::SimpleStr(CNotationReads::Width(supported), 3) + L"|" + kvcommon::CStr(comId));
        }
    }
    for (const auto& [row, found] : foundByRow)
        m_pDataSet->SetAsString(LiangPFKey::dj2, row, MergeDJItems(m_pDataSet->GetAsString(LiangPFKey::dj2, row), found));
}

void CLiangDatasetImp::FillKuaCLJJ2()
{
    if (!m_pDataSet)
        return;
    const CAccessProject_ComponentsTable components;
    static FieldColumn dj2Col(LiangPFKey::dj2);
    // The separators as texts made once: every support's build splits its rows by them.
    static const CString itemSep(L";"), partSep(L"|");
    for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
        CStringArray widths, comIds;
        if (!kvcommon::Split(m_pDataSet->GetAsStringRef(dj2Col.Of(*m_pDataSet), r), itemSep, partSep, widths, comIds))
            continue;
        CString joined;
        for (INT_PTR i = 0; i < comIds.GetSize(); ++i) {
            CString value;
            components.GetVectorParmValue(_wtoi(comIds[i].GetString()), L"FJGJNUM", value);
            if (value.IsEmpty())
                continue;
            if (!joined.IsEmpty())
                joined += L"+";
            joined += value;
        }
        if (!joined.IsEmpty())
            m_pDataSet->SetAsString(LiangPFKey::Field::cljj2, r, joined);
    }
}
