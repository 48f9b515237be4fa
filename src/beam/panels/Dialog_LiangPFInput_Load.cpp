// Loading the plane-notation input panel: its face, the related members, the span rows and the
// columns each face mode shows.
#include "beam/panels/Dialog_LiangPFInput.h"

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "mfc/Arrays.h"
#include "suite/arxbase/KvFunEnt.h"
#include "suite/base/CParms.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/kernel/BGOpr.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CAccessProject_FloorBGModeTable.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/CGridFaceManager.h"
#include "suite/ui/KVUI_Context.h"
#include "win32/Crt.h"

#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// Foundation beams show their elevations in the floor's form whatever the floor's table says.
bool IsFoundationBeamType(int comType)
{
    return comType == 104 || comType == 107 || comType == 113;
}

CString FaceNameOf(int comType)
{
    if (comType == 104)
        return L"jcliangfaceXML";
    if (comType == 107 || comType == 113)
        return L"dkliangfaceXML";
    return L"liangfaceXML";
}

bool IsOneOf(const CString& field, std::initializer_list<const wchar_t*> names)
{
    for (const wchar_t* name : names)
        if (field.CompareNoCase(name) == 0)
            return true;
    return false;
}

} // namespace

// Reloads the panel for the bound support: choose the face, collect the members around its beams,
// refill the data set, bind it and apply the face mode. An unknown component type ends the load
// before anything changes.
void CDialog_LiangPFInput::LoadPlaneNotationGrid()
{
    using namespace LiangPFKey;
    CString faceName = L"liangfaceXML";
    const int comType = CSLComponentManager::Instance()->GetComType(m_nComId);
    if (comType == -1)
        return;
    // m_nPrevComType was recorded by SetLiangZZ. With an unchanged type the loaded face and
    // m_strFaceXML stay in use.
    const bool reloadFace = comType != m_nPrevComType;
    if (reloadFace)
        faceName = FaceNameOf(comType);

    const bool softRun = CKVUI_Context::GetSoftRunMode() != 0;
    // Each load sets the mode anew, so a face chosen with the switch button does not outlast a
    // reload. Outside soft run mode the button is disabled and the panel stays on geometry.
    m_nFaceMode = softRun ? kFaceRebar : kFaceGeometry;
    if (CWnd* switchButton = GetDlgItem(IDC_SWITCHFACE))
        switchButton->EnableWindow(softRun);

    if (reloadFace) {
        const CString xml = CGridFaceManager::Instance()->GetGridFace(faceName);
        m_grid.LoadGridSet(xml);
        m_strFaceXML = xml;
    }

    // The members around the beams, for the support analysis of the build.
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray candidates;
    logic->ReGetZLQ(candidates);
    AcDbObjectIdArray beams;
    logic->GetLiang(m_zzId, beams);
    candidates.append(beams);
    if (!(candidates == m_aCandidates))
        m_aCandidates = std::move(candidates);
    SLPubFun::ObjInMap touching;
    SLPubFun::GetObjIn(beams, m_aCandidates, touching, 5.0);
    m_aRelatedIds.setLogicalLength(0);
    for (const auto& [beam, hits] : touching)
        m_aRelatedIds.append(hits);
    // A member touching two beams was added twice, and the beams were themselves among the
    // candidates. Both are cleaned up before the elevation filter, which expects each member once.
    KvFun::ent::RemoveSameObjs(m_aRelatedIds);
    KvFun::ent::RemoveObjIdArray(m_aRelatedIds, beams);
    FilterRelatedByBG(beams, m_aRelatedIds);

    NDataModelDataSet* set = m_grid.GetDataSet(0);
    // The set is taken off the grid while its rows are rebuilt. It is reused from load to load,
    // and a new one is made only when there is none, as after a hide.
    m_grid.SetDataSet(nullptr);
    if (!set)
        set = CKvSpecialDataSet::GetPfliangDataSet();
    set->Reset();
    CParms parms;
    CLiangDatasetImp::Instance()->GetPFDataForInput(m_zzId, m_nComId, m_aRelatedIds, set, parms, 1);
    // Must run once per fill: ConvertBG adds the floor level to what is in the row, so a second
    // pass would add it again.
    ConvertRowsBGToShown(*set);

    m_grid.SetDataSet(set);
    // Comes after the binding, because ApplyFaceMode takes the field names from the grid's own
    // set.
    ApplyFaceMode(m_nFaceMode);
}

void CDialog_LiangPFInput::FilterRelatedByBG(const AcDbObjectIdArray& beams, AcDbObjectIdArray& related) const
{
    // Each related member once, by its place in the list.
    std::unordered_map<AcDbObjectId, int> place;
    place.reserve(static_cast<size_t>(related.length()));
    for (int i = 0; i < related.length(); ++i)
        place.emplace(related[i], i);
    // Members are marked first and copied at the end, so the result keeps the order of the list
    // whichever beam found them. One matching beam is enough to keep a member.
    std::vector<char> marked(static_cast<size_t>(related.length()), 0);

    SLPubFun::ObjInMap touching;
    SLPubFun::GetObjIn(beams, related, touching, 10.0);
    for (const auto& [beam, hits] : touching) {
        double low = 0.0, high = 0.0;
        // A beam without a readable elevation range is passed over, but its members can still be
        // kept through another beam.
        if (!BGOpr::GetBGMost(beam, low, high))
            continue;
        for (AcDbObjectId member : hits) {
            const auto found = place.find(member);
            // A member already kept for an earlier beam needs no further range test.
            if (found == place.end() || marked[static_cast<size_t>(found->second)])
                continue;
            double memberLow = 0.0, memberHigh = 0.0;
            if (!BGOpr::GetBGMost(member, memberLow, memberHigh))
                continue;
            if (kvcommon::IsRangeInsect(low, high, memberLow, memberHigh, 1, 1.0))
                marked[static_cast<size_t>(found->second)] = 1;
        }
    }
    AcDbObjectIdArray kept;
    kept.setPhysicalLength(related.length());
    for (int i = 0; i < related.length(); ++i)
        if (marked[static_cast<size_t>(i)])
            kept.append(related[i]);
    related = kept;
}

double CDialog_LiangPFInput::ConvertBG(double value, int direction) const
{
    CSLComponentManager* components = CSLComponentManager::Instance();
    int floorId = -1;
    if (!components->GetFloorId(m_nComId, floorId))
        return value;
    const double base = CProjectFloorOpr::GetFloorLDMBG(floorId) / 1000.0;
    const int comType = components->GetComType(m_nComId);
    int mode = CAccessProject_FloorBGModeTable().GetFloor_ComTypeBGMode(floorId, comType);
    // Tested before the foundation rule below, so with -1 the value stays as it is for those types
    // too.
    if (mode == -1)
        return value;
    if (IsFoundationBeamType(comType))
        mode = 1;
    if (mode != 1)
        return value;
    // With a floor level of 3000 mm the base is 3.0: a stored 0.05 is shown as 3.05, and a typed
    // 3.05 goes back to 0.05.
    return kvcommon::GetNear(direction == kToShown ? value + base : value - base, 3);
}

void CDialog_LiangPFInput::ConvertRowsBGToShown(NDataModelDataSet& set) const
{
    for (int row = 1; row <= set.GetRowCount(); ++row) {
        const double value = ConvertBG(set.GetAsDouble(LiangPFKey::bg, row), kToShown);
        CString text;
        text.Format(L"%.3f", kvcommon::GetNear(value, 3));
        set.SetAsString(LiangPFKey::bg, row, text);
    }
}

CString CDialog_LiangPFInput::StoredBGText(const CString& shown) const
{
    // On that same floor "3.050" becomes 0.05 m and is stored as 50 mm. Where ConvertBG leaves the
    // value alone, only the factor 1000 applies.
    return kvcommon::SimpleStr(ConvertBG(_wtof(shown), kToStored) * 1000.0, 3);
}

void CDialog_LiangPFInput::ApplyFaceMode(int mode)
{
    using namespace LiangPFKey;
    CStringArray hidden;
    if (const NDataModelDataSet* set = GridDataSet())
        for (int col = 0; col < set->GetFieldCount(); ++col) {
            const CString field = set->GetFieldName(col);
            // Mode 1 shows the geometry fields, mode 2 the rebar fields and mode 3 both, while kh
            // shows in each. The zkj and ykj fields need the multi-stirrup flag as well as the
            // rebar bit.
            bool hide = false;
            if (field.CompareNoCase(kh) == 0)
                hide = false;
            else if (IsOneOf(field, {bg, a1, a2, a3, a4, kc, jm, jmlx, leftwidth}))
                hide = !(mode & kFaceGeometry);
            else if (IsOneOf(field, {zkj, zkjjmcd, ykj, ykjjmcd}))
                hide = !m_bMultiGJ || !(mode & kFaceRebar);
            else
                hide = !(mode & kFaceRebar);
            if (hide)
                hidden.Add(field);
        }
    // The hide list is set before the face is loaded again, and the button styles come last so
    // that they land on the columns now in the grid.
    m_grid.HideColumns(hidden);
    m_grid.LoadGridSet(m_strFaceXML);
    m_grid.Invalidate();
    SetButtonColumns();
}

void CDialog_LiangPFInput::SetButtonColumns()
{
    for (const wchar_t* field : {LiangPFKey::qtgj, LiangPFKey::jmlx}) {
        // A field hidden in the current mode may have no column; FindColumn then gives -1 and the
        // field is skipped.
        const int col = FindColumn(field);
        if (CGridColumn* column = col >= 0 ? m_grid.GetColumn(col) : nullptr)
            column->SetEditStyle(GRID_EDIT_BUTTON);
    }
}

int CDialog_LiangPFInput::FindColumn(const CString& field) const
{
    // A column's caption holds the field name. The title the user reads comes from the header
    // section, through TitleOfColumn.
    for (int col = 0; col < m_grid.GetColumnCount(); ++col)
        if (m_grid.GetColumn(col)->GetCaption().CompareNoCase(field) == 0)
            return col;
    return -1;
}

CString CDialog_LiangPFInput::FieldOfColumn(int col) const
{
    const CGridColumn* column = m_grid.GetColumn(col);
    return column ? column->GetCaption() : CString();
}

CString CDialog_LiangPFInput::TitleOfColumn(int col) const
{
    // The cast is there only to reach the header from a const method; the title is read and
    // nothing is changed.
    CGridHeaderSection* section = const_cast<CGridCtrl_ParmLiang&>(m_grid).GetHeader()->GetSection(col);
    return section ? section->GetCaption() : CString();
}
