// Plane-notation data copied span to span and beam to beam: which fields travel, when a copy is
// refused, and the span elevation carried so that a target at its component's elevation keeps
// using its default.
#include <algorithm>
#include <memory>

#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangKua2LiangId.h"
#include "beam/logic/LiangLogic.h"
#include "beam/logic/LiangLogic_KuaCopySource.h"
#include "common/CommonLogic_Components.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "mfc/Arrays.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/RegistOpSingle.h"
#include "suite/models/LiangExport.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"
#include "suite/ui/SL_UIFunction.h"
#include "win32/Crt.h"

namespace {

constexpr const wchar_t* kSource = L"LiangLogic_CopyKua";

bool IsFoundationKind(int comType)
{
    return comType == ComType_JCL || comType == ComType_JCLL || comType == ComType_DKL;
}

int ComTypeOfFirstBeam(const AcDbObjectIdArray& beams)
{
    return CSLComponentManager::Instance()->GetComType(CLiangExport::GetComId(beams[0]));
}

// The copy's data set, current in the plane-notation data object while the copy runs; the
// object never keeps a pointer to it once the copy is over.
class CopyDataSet {
public:
    explicit CopyDataSet(AcDbObjectId zzId) : m_set(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId))
    {
        CLiangDatasetImp::Instance()->SetCurDataSet(m_set.get());
    }
    ~CopyDataSet()
    {
        if (CLiangDatasetImp::Instance()->GetCurDataSet() == m_set.get())
            CLiangDatasetImp::Instance()->SetCurDataSet(nullptr);
    }
    CopyDataSet(const CopyDataSet&) = delete;
    CopyDataSet& operator=(const CopyDataSet&) = delete;
    NDataModelDataSet* get() const { return m_set.get(); }

private:
    std::unique_ptr<NDataModelDataSet> m_set;
};

} // namespace

void CLiangLogic::GetFieldsCanCopy(CStringArray& fields)
{
    using namespace LiangPFKey;
    for (const wchar_t* key : {jm, bg, sbzzzgj, sbkzgj, sbyzzgj, xbgj, cmyj, cmlj, zkj, zkjjmcd, kj, ykj, ykjjmcd, cljj,
                               dj, yc, yg, jygj, jytype, jyside, qtgj, Field::qtgjcontent})
        fields.Add(key);
}

void CLiangLogic::GetFieldSameCondition(CStringArray& fields)
{
    for (const wchar_t* key : {LiangPFKey::sbzzzgj, LiangPFKey::sbkzgj, LiangPFKey::sbyzzgj, LiangPFKey::xbgj})
        fields.Add(key);
}

CString CLiangLogic::GetNameValue(const CString& field, int comId)
{
    const bool top = field == LiangPFKey::sbzzzgj || field == LiangPFKey::sbyzzgj || field == LiangPFKey::sbkzgj;
    CString value;
    CComponentsContainer::GetComAttribute(comId, top ? L"stcj" : L"xbtcj", value);
    return value;
}

void CLiangLogic::KuaCopySource::Read(CLiangLogic& logic)
{
    read = true;
    usable = false;
    m_floorState = m_floorBGState = 0;
    zz = AcDbObjectId();
    beams.removeAll();
    fields.RemoveAll();
    byName.clear();
    jmField = bgField = -1;
    rows.clear();
    CopyDataSet data(source);
    if (!logic.GetZZ(source, zz) || !logic.GetLiang(source, beams) || beams.isEmpty())
        return;
    usable = true;
    comId = CLiangExport::GetComId(beams[0]);
    comType = CSLComponentManager::Instance()->GetComType(comId);

    CLiangDatasetImp* imp = CLiangDatasetImp::Instance();
    imp->LoadZZ(zz, comId);
    imp->SetCurDataSet(data.get());
    // The stored table holds only the fields some span has: the section and elevation are
    // written from the drawing whether stored or not.
    if (NDataModelDataSet* set = data.get())
        for (const wchar_t* key : {LiangPFKey::jm, LiangPFKey::bg})
            if (set->GetColNum(key) < 0)
                set->AddField(key, 15);
    imp->FillKuaJM();
    imp->FillKuaBG();

    const NDataModelDataSet* set = data.get();
    if (!set)
        return;
    logic.GetFieldsCanCopy(fields);
    byName.clear();
    for (INT_PTR f = 0; f < fields.GetSize(); ++f)
        byName.push_back(f);
    std::stable_sort(byName.begin(), byName.end(), [&](INT_PTR a, INT_PTR b) { return fields[a] < fields[b]; });
    for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
        if (fields[f] == LiangPFKey::jm)
            jmField = f;
        else if (fields[f] == LiangPFKey::bg)
            bgField = f;
    }
    for (int r = 1; r <= set->GetRowCount(); ++r) {
        Row& row = rows.emplace_back();
        for (INT_PTR f = 0; f < fields.GetSize(); ++f)
            row.values.Add(set->GetAsString(fields[f], r));
        row.bg = _wtof(set->GetAsString(LiangPFKey::bg, r).GetString()) * 1000.0;
        row.bgText.Format(L"%0.3f", row.bg);
    }
}

bool CLiangLogic::KuaCopySource::FloorId(int& id)
{
    if (m_floorState == 0)
        m_floorState = CSLComponentManager::Instance()->GetFloorId(comId, m_floorId) ? 1 : -1;
    id = m_floorId;
    return m_floorState == 1;
}

bool CLiangLogic::KuaCopySource::FloorElevation(double& elevation)
{
    int floor = -1;
    if (!FloorId(floor))
        return false;
    if (m_floorBGState == 0)
        m_floorBGState = CProjectFloorOpr::GetFloorLDMBG(floor, m_floorBG) ? 1 : -1;
    elevation = m_floorBG;
    return m_floorBGState == 1;
}

bool CLiangLogic::KuaCopySource::SharedWith(AcDbObjectId targetZZ, const AcDbObjectIdArray& targetBeams) const
{
    if (targetZZ == zz)
        return true;
    for (const AcDbObjectId& id : targetBeams)
        if (beams.contains(id))
            return true;
    return false;
}

int CLiangLogic::CopyKua(AcDbObjectId source, int sourceKua, AcDbObjectId target, int targetKua)
{
    KuaCopySource copy(source);
    copy.Read(*this);
    AcDbObjectId targetZZ;
    GetZZ(target, targetZZ);
    return CopyKua(copy, sourceKua, target, targetZZ, targetKua);
}

int CLiangLogic::CopyKua(KuaCopySource& source, int sourceKua, AcDbObjectId target, AcDbObjectId targetZZ,
                         int targetKua, KnownBeams* line)
{
    if (!source.read)
        source.Read(*this);
    if (!source.usable || sourceKua < 0 || sourceKua >= static_cast<int>(source.rows.size()))
        return 0;
    AcDbObjectIdArray targetBeams;
    std::vector<CGeBorder> targetAxes;
    bool targetFlat = false;
    if (line && line->known && !line->ids.isEmpty()) {
        targetBeams = std::move(line->ids);
        targetAxes = std::move(line->axes);
        targetFlat = line->flat;
        line->known = false;
    } else if (!GetLiang(target, targetBeams) || targetBeams.isEmpty()) {
        return 0;
    }
    // This copy may write what was read: the next one reads the source again.
    if (source.SharedWith(targetZZ, targetBeams))
        source.read = false;

    double floorBG = 0.0;
    int floorId = -1;
    if (!source.FloorId(floorId))
        return 0;
    if (!(CLiangExport::GetLiangType(targetBeams[0]) & CLiangExport::kArch) && !source.FloorElevation(floorBG))
        return 0;

    const CStringArray& fields = source.fields;
    const KuaCopySource::Row& row = source.rows[static_cast<std::size_t>(sourceKua)];
    const CStringArray& values = row.values;
    // The target's beams as read above, kept known through the edits that tell what they leave
    // (label values alone change none).
    KnownBeams beams;
    beams.known = true;
    beams.ids = std::move(targetBeams);
    beams.axes = std::move(targetAxes);
    beams.flat = targetFlat;
    // The fields that change no beam go onto the span together, before the next one that does.
    INT_PTR unwritten = 0;
    for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
        if (f != source.jmField && f != source.bgField)
            continue;
        if (unwritten < f)
            SetKuaLabels(target, targetKua, source, values, unwritten, f);
        unwritten = f + 1;
        if (f == source.bgField) {
            const double x = row.bg;
            double e = 0.0;
            if (GetBG(target, e)) {
                if (IsFoundationKind(source.comType))
                    e -= kvcommon::GetNear(floorBG, 3);
                // Compared in the digits the label is written in: the same value read from text
                // and from the component may differ in their last binary digits.
                if (kvcommon::GetNear(x, 3) == kvcommon::GetNear(e, 3)) {
                    CGjOp* op = nullptr;
                    if (CRegistOpSingle::GetMeByComId(source.comId, op) && op) {
                        CLiangKua2LiangId map(targetZZ, target, targetKua);
                        AcDbObjectIdArray pieces;
                        map.GetLiangIdsInKua(pieces);
                        for (int k = 0; k < pieces.length(); ++k)
                            if (SL_UIFunction::CheckObjectId(pieces[k]))
                                op->SetUseDefaultBG(pieces[k]);
                    }
                    beams.known = false;
                    continue;
                }
            }
        }
        SetLabel(target, targetKua, fields[f], f == source.bgField ? row.bgText : values[f], &beams);
    }
    if (unwritten < fields.GetSize())
        SetKuaLabels(target, targetKua, source, values, unwritten, fields.GetSize());
    // The labels written last change no beam: the beams stand as the edits left them.
    if (line)
        *line = std::move(beams);
    return 1;
}

int CLiangLogic::JudgeISXT(const AcDbObjectId zzId, int& head, int& tail)
{
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
        return 0;
    const int xt = zz->GetXTLX();
    head = xt & 1;
    tail = (xt & 2) ? 1 : 0;
    return 1;
}

int CLiangLogic::ApplyGJToLiang(AcDbObjectId source, AcDbObjectId target, int mode)
{
    KuaCopySource copy(source);
    return ApplyGJToLiang(copy, target, mode);
}

int CLiangLogic::ApplyGJToLiang(KuaCopySource& copy, AcDbObjectId target, int mode)
{
    const AcDbObjectId source = copy.source;
    int sourceHead = 0, sourceTail = 0, targetHead = 0, targetTail = 0;
    if (!JudgeISXT(source, sourceHead, sourceTail) || !JudgeISXT(target, targetHead, targetTail))
        return 0;
    if (sourceHead != targetHead || sourceTail != targetTail)
        return 0;
    const int sourceCount = GetKuaCount(source);
    const int targetCount = GetKuaCount(target);
    if (mode == 1 && sourceCount != targetCount)
        return 0;
    CommonLogic::SetZZMultiGJ(target, CommonLogic::IsZZMultiGJ(source));
    // A span copy breaks, joins and regroups the target's beams only: the support object its
    // group gives stays the same from span to span.
    AcDbObjectId targetZZ;
    int copied = 0;
    // A target that is its own support object stays from span to span: what GetLiang answers for
    // it goes from one span copy to the next.
    KnownBeams line;
    for (int k = 0; k < std::min(sourceCount, targetCount); ++k) {
        if (!copy.read) {
            copy.Read(*this);
            line.known = false;
        }
        if (k == 0)
            GetZZ(target, targetZZ);
        if (CopyKua(copy, k, target, targetZZ, k, target == targetZZ ? &line : nullptr))
            copied = 1;
    }
    return copied;
}

int CLiangLogic::CouldCopy(AcDbObjectId a, AcDbObjectId b, CString& text)
{
    AcDbObjectIdArray beamsA, beamsB;
    if (!GetLiang(a, beamsA) || !GetLiang(b, beamsB) || beamsA.isEmpty() || beamsB.isEmpty())
        return 0;
    if (IsFoundationKind(ComTypeOfFirstBeam(beamsA)) == IsFoundationKind(ComTypeOfFirstBeam(beamsB)))
        return 1;
    text = L"非基础梁和基础梁之间不能复制！";
    return 0;
}

int CLiangLogic::JudgeGJXXIsSame(const AcDbObjectId zzId)
{
    int comId = -1;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        comId = zz->GetComId();
    }
    std::unique_ptr<NDataModelDataSet> set(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId));
    if (!set || set->GetRowCount() < 1)
        return 0;
    CStringArray fields;
    GetFieldSameCondition(fields);
    for (INT_PTR f = 0; f < fields.GetSize(); ++f) {
        auto valueAt = [&](int row) {
            const CString value = set->GetAsString(fields[f], row);
            return value.IsEmpty() ? GetNameValue(fields[f], comId) : value;
        };
        const CString first = valueAt(1);
        for (int r = 2; r <= set->GetRowCount(); ++r)
            if (valueAt(r) != first)
                return 0;
    }
    return 1;
}
