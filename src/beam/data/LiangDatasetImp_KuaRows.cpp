// Span rows of the plane-notation table: section, elevation, length, span and row numbers and
// the derived side tie bars, each from the beams under the span.
#include <cmath>
#include <optional>

#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/FieldColumn.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/NotationReads.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/data/MetresText.h"
#include "beam/data/WholeCell.h"
#include "common/CommonLogic_Borders.h"
#include "beam/data/ReadOrOpen.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/base/KvCommon.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/ComAct.h"
#include "suite/models/LiangExport.h"

namespace {

constexpr const wchar_t* kSource = L"LiangDatasetImp_KuaRows";

// The end height of the beam's cantilever at pt: its head when pt is not farther from the
// beam's start than from its end, else its tail; 0 when that end is no cantilever.
double GetXTEndHeight(AcDbObjectId liangId, const AcGePoint3d& pt)
{
    int kind = 0;
    double headValue = 0.0, headHeight = 0.0, tailValue = 0.0, tailHeight = 0.0;
    CLiangExport::GetXTInfo(liangId, kind, headValue, headHeight, tailValue, tailHeight);
    // Which end is nearer matters only for a cantilever.
    if (kind <= 0)
        return 0.0;
    AcGePoint3d start, end;
    double bulge = 0.0;
    CommonLogic::GetBorderPtsAndBulge(liangId, start, end, bulge);
    const bool nearStart = pt.distanceTo(start) <= pt.distanceTo(end);
    if (nearStart && (kind & CLiangExport::kXTHead))
        return headHeight;
    if (!nearStart && (kind & CLiangExport::kXTTail))
        return tailHeight;
    return 0.0;
}

// The beam's width and height, then the cantilever's end height when it has one (above 0).
CString SectionText(AcDbObjectId liangId, double endHeight)
{
    CString jm = kvcommon::SimpleStr(CNotationReads::Width(liangId), 3);
    jm += L'*';
    jm += kvcommon::SimpleStr(CNotationReads::Height(liangId), 3);
    if (endHeight > 0.0) {
        jm += L'/';
        jm += kvcommon::SimpleStr(endHeight, 3);
    }
    return jm;
}

// The span's start (side 1) or end (side 2), where the section shows a cantilever's end
// height; none for another side.
std::optional<AcGePoint3d> SectionTestPoint(const KuaBorderGroup& group, int side)
{
    if (side == 1)
        return group.GetBeginPoint();
    if (side == 2)
        return group.GetEndPoint();
    return std::nullopt;
}

// The side of the k-th of `count` spans at an end of the line: the first span's start, the
// last span's end.
int LineEndSide(size_t k, size_t count)
{
    if (k == 0)
        return 1;
    return k + 1 == count ? 2 : 0;
}

} // namespace

void CLiangDatasetImp::FillKuaJM()
{
    if (!m_pDataSet)
        return;
    const size_t count = m_aKuaGroups.size();
    for (size_t k = 0; k < count; ++k) {
        const KuaBorderGroup& group = *m_aKuaGroups[k];
        const std::optional<AcGePoint3d> testPt = SectionTestPoint(group, LineEndSide(k, count));
        const AcDbObjectId liangId = group.GetFirstBorder().GetAttachObj();
        m_pDataSet->SetAsString(LiangPFKey::jm, group.m_nKuaIndex + 1,
                                SectionText(liangId, testPt ? GetXTEndHeight(liangId, *testPt) : 0.0));
    }
}

double CLiangDatasetImp::SectionEndHeightOfKuaGroup(size_t k, const CKvAcLiangZZ* loaded) const
{
    const size_t count = m_aKuaGroups.size();
    const KuaBorderGroup& group = *m_aKuaGroups[k];
    int side = LineEndSide(k, count);
    if (count == 1) {
        // A single span tests the end its cantilever is at.
        auto sideOf = [&](const CKvAcLiangZZ& zz) {
            const CKvAcLiangKua* kua = zz.GetKua(group.m_nKuaIndex);
            return kua ? kua->GetXTLX() : 0;
        };
        side = 0;
        if (loaded) {
            side = sideOf(*loaded);
        } else {
            TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
            CKvAcLiangZZ* zz = nullptr;
            if (open.Open(zz, m_zzId, AcDb::kForRead, false, kSource, __LINE__) == Acad::eOk)
                side = sideOf(*zz);
        }
    }
    const std::optional<AcGePoint3d> testPt = SectionTestPoint(group, side);
    return testPt ? GetXTEndHeight(group.GetFirstBorder().GetAttachObj(), *testPt) : 0.0;
}

CString CLiangDatasetImp::SectionTextOfKuaGroup(size_t k, double endHeight) const
{
    return SectionText(m_aKuaGroups[k]->GetFirstBorder().GetAttachObj(), endHeight);
}

CString CLiangDatasetImp::SectionOfKuaGroup(size_t k, const CKvAcLiangZZ* loaded) const
{
    return SectionTextOfKuaGroup(k, SectionEndHeightOfKuaGroup(k, loaded));
}

void CLiangDatasetImp::FillKuaJMOfZZ()
{
    if (!m_pDataSet)
        return;
    // The open that tells that the object is a support object serves the sections' reads of it.
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    const CKvAcLiangZZ* zz = ReadOrOpen(m_zzId, open, kSource, __LINE__);
    if (!zz)
        return;
    for (size_t k = 0; k < m_aKuaGroups.size(); ++k) {
        const int row = m_aKuaGroups[k]->m_nKuaIndex + 1;
        if (!m_pDataSet->IsRowValid(row))
            continue;
        static FieldColumn jmCol(LiangPFKey::jm);
        m_pDataSet->SetAsString(jmCol.Of(*m_pDataSet), row, SectionOfKuaGroup(k, zz));
    }
}

void CLiangDatasetImp::FillKuaBG()
{
    if (!m_pDataSet || m_aLiangIds.isEmpty())
        return;
    const bool sloped = ComAct::IsLean(m_aLiangIds[0]) != 0;
    for (const auto& group : m_aKuaGroups) {
        const AcDbObjectId liangId = group->GetFirstBorder().GetAttachObj();
        // CLiangExport::IsLZLiang or IsRZLiang, from one reading of the type.
        const bool bent = (CNotationReads::LiangType(liangId) & (CLiangExport::kZStart | CLiangExport::kZEnd)) != 0;
        double start = 0.0, end = 0.0;
        if (!sloped)
            CNotationReads::BG(liangId, start, end);
        static FieldColumn bgCol(LiangPFKey::bg);
        m_pDataSet->SetAsString(bgCol.Of(*m_pDataSet), group->m_nKuaIndex + 1,
                                bent ? CString(L"0.000") : MetresText(kvcommon::GetNear(start / 1000.0, 3)));
    }
}

void CLiangDatasetImp::FillKuaBGAndKC()
{
    if (m_aLiangIds.isEmpty())
        return;
    if (CNotationReads::LiangType(m_aLiangIds[0]) & CLiangExport::kArch) {
        FillGongKua();
        return;
    }
    FillKuaBG();
    FillKuaKC();
}

void CLiangDatasetImp::FillKuaKC()
{
    if (!m_pDataSet)
        return;
    for (const auto& group : m_aKuaGroups) {
        AcGePoint3d p1 = group->GetBeginPoint();
        AcGePoint3d p2 = group->GetEndPoint();
        CString corners;
        double length = GetKuaLength(m_aLiangBorders, p1, p2, corners);
        // The walk has already carried each piece onto its line slope; only an elliptic slope
        // replaces the length.
        if (group->m_aBorders.GetSize() == 1)
            ProjectEllipticKuaLength(group->m_aBorders[0], length);
        const int row = group->m_nKuaIndex + 1;
        static FieldColumn kcCol(LiangPFKey::kc), zdInfoCol(LiangPFKey::Field::zdInfo);
        const double whole = kvcommon::GetNear(length);
        SetRoundedCell(*m_pDataSet, kcCol.Of(*m_pDataSet), row, whole, [whole] { return kvcommon::CStr(whole); });
        m_pDataSet->SetAsString(zdInfoCol.Of(*m_pDataSet), row, corners);
    }
}

void CLiangDatasetImp::FillGongKua()
{
    if (!m_pDataSet || m_aLiangIds.length() != 1 || m_aKuaGroups.empty())
        return;
    const AcDbObjectId liangId = m_aLiangIds[0];
    AcGePoint3d s, e;
    double bulge = 0.0;
    CommonLogic::GetBorderPtsAndBulge(liangId, s, e, bulge);
    double startBG = 0.0, endBG = 0.0;
    CNotationReads::BG(liangId, startBG, endBG);
    s.z = startBG;
    e.z = endBG;
    const double height = CLiangExport::GetGG(liangId);
    AcGePoint3dArray breaks;
    for (size_t k = 0; k + 1 < m_aKuaGroups.size(); ++k)
        breaks.append(m_aKuaGroups[k]->GetFirstBorder().GetPointEnd());
    AcArray<double> angles, lengths;
    AcGePoint3d first = m_aKuaGroups[0]->GetBeginPoint();
    first.z = 0.0;
    AcGePoint3d sFlat = s, eFlat = e;
    sFlat.z = eFlat.z = 0.0;
    if (first.distanceTo(sFlat) < first.distanceTo(eFlat))
        GetGongKuaLength(s, e, height, breaks, angles, lengths);
    else
        GetGongKuaLength(e, s, height, breaks, angles, lengths);
    for (size_t k = 0; k < m_aKuaGroups.size(); ++k) {
        const KuaBorderGroup& group = *m_aKuaGroups[k];
        const double len = static_cast<int>(k) < lengths.length() ? lengths[static_cast<int>(k)]
                                                                   : group.GetFirstBorder().GetLength();
        const int row = group.m_nKuaIndex + 1;
        m_pDataSet->SetAsString(LiangPFKey::bg, row, L"0");
        m_pDataSet->SetAsString(LiangPFKey::kc, row, kvcommon::SimpleStr(len, 0));
    }
}

void CLiangDatasetImp::FillKuaKH(int first)
{
    if (!m_pDataSet)
        return;
    if (first > 1)
        first = 1;
    static FieldColumn khCol(LiangPFKey::kh);
    for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r)
        m_pDataSet->SetAsInteger(khCol.Of(*m_pDataSet), r, first + r - 1); // its "%d" text
}

void CLiangDatasetImp::FillKuaXH()
{
    if (!m_pDataSet)
        return;
    static FieldColumn xhCol(LiangPFKey::xh);
    for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r)
        m_pDataSet->SetAsInteger(xhCol.Of(*m_pDataSet), r, r);
}

void CLiangDatasetImp::FillKuaCMLJ(int wrap)
{
    if (!m_pDataSet)
        return;
    static FieldColumn cmljCol(LiangPFKey::cmlj);
    for (int r = 1; r <= m_pDataSet->GetRowCount(); ++r) {
        if (!IsAutoValue(m_pDataSet->GetAsStringRef(cmljCol.Of(*m_pDataSet), r)))
            continue;
        CString text;
        if (!ChangeRelativeImp::UpdateKuaCMLJ(m_zzId, r - 1, text))
            continue;
        if (wrap == 1 && !text.IsEmpty())
            text = L"(" + text + L")";
        m_pDataSet->SetAsString(cmljCol.Of(*m_pDataSet), r, text);
    }
}
