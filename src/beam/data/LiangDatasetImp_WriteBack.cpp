// Values carried from the drawing onto the spans of a support object: the first section and
// elevation of new spans, the derived side tie bars, and spans moved onto given borders.
#include <memory>
#include <vector>

#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "common/KvAcDbOpenAction.h"
#include "suite/arxbase/KvFunCad.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvError.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/models/LiangExport.h"
#include "suite/models/LiangZZFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/GjParam.h"

namespace {

// Three separate passes change the spans of a support object. UpdateKuaInfo loads the object,
// decides all section and elevation writes and only then applies them. RefreshLiangCMLJ recomputes
// automatic tie bar values and widths, keeping a table in step with the object. SnapKuaToBorders
// collects new span positions under a read open and writes them back if an end has really moved.
// The first and last ask for write access only when there is something to write.
constexpr const wchar_t* kSource = L"LiangDatasetImp_WriteBack";
// Points this close to a border are on it.
constexpr double kOnBorderTol = 1.0;

CString attributeOf(int comId, const wchar_t* name)
{
    CString value;
    CComponentsContainer::GetComAttribute(comId, name, value);
    return value;
}

// What the refresh writes on one span: nothing, or the key's value (possibly empty).
struct KuaWrite {
    bool jm = false, bg = false;
    CString jmValue, bgValue;
};

} // namespace

// The text names GetPFDataFromZZ whichever caller reports, UpdateKuaInfo included, so the handle
// is what identifies the object concerned.
void CLiangDatasetImp::ReportBuildError(AcDbObjectId zzId)
{
    KVERROR::PrintInfo(CString(L"CLiangDatasetImp::GetPFDataFromZZ出错!句柄:") + KvFun::cad::Handle2Str(zzId), 1001);
}

// Returns 0 when loading fails or anything throws. It returns 1 when the spans were gone through,
// even if the support object could not be opened and nothing was written.
int CLiangDatasetImp::UpdateKuaInfo(AcDbObjectId zzId, int liangComId, const ChainedPieces* chained,
                                    const AcDbObjectIdArray* liangIds)
{
    // A refresh leaves no table current, however it ends.
    struct Detach {
        // A reference to the member pointer itself, so the destructor clears m_pDataSet on every
        // return and also when an exception leaves the try block.
        NDataModelDataSet*& set;
        ~Detach() { set = nullptr; }
    } detach{m_pDataSet};
    try {
        if (!LoadZZ(zzId, liangComId, liangIds, chained))
            return 0;
        // Of the span table only the section each span's first beam gives is compared: it is
        // taken as the table would carry it, every span's before any span is written. The table's
        // text starts with that beam's width and height, and differs from them, to be written,
        // only where a cantilever's end height follows: only then is the text made. One read of
        // the support object serves every span's section; the spans are then written through
        // that one open.
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            zz = nullptr;
        // One entry per span group, in group order; the loops below rely on the shared index k.
        std::vector<KuaWrite> writes(m_aKuaGroups.size());
        for (size_t k = 0; k < m_aKuaGroups.size(); ++k) {
            const double endHeight = SectionEndHeightOfKuaGroup(k, zz);
            // Without a positive end height the span's section entry is left as it is.
            writes[k].jm = endHeight > 0.0;
            if (writes[k].jm)
                writes[k].jmValue = SectionTextOfKuaGroup(k, endHeight);
        }

        for (size_t k = 0; k < m_aKuaGroups.size(); ++k) {
            const KuaBorderGroup& group = *m_aKuaGroups[k];
            const AcDbObjectId liangId = group.GetFirstBorder().GetAttachObj();
            KuaWrite& write = writes[k];
            int kind = 0;
            double start = 0.0, end = 0.0;
            CLiangExport::GetLiangBGType(liangId, kind, start, end);
            if (kind != 0) {
                // The value stays empty here on purpose of the write: a beam with a nonzero kind
                // gets an empty elevation entry, replacing whatever the span held.
                write.bg = true;
            } else {
                AcDbObjectIdArray alone;
                alone.append(liangId);
                // With kind 0, one elevation is written only if it holds for the whole beam: equal
                // ends, HaveZLiang answering 0 and no arch flag. Otherwise the span's entry is not
                // touched.
                write.bg = kvcommon::CompareDbl(start, end) == 0 && CLiangExport::HaveZLiang(alone) == 0 &&
                           (CLiangExport::GetLiangType(liangId) & CLiangExport::kArch) == 0;
                if (write.bg)
                    write.bgValue = kvcommon::SimpleStr(start, 3);
            }
        }
        // Tested only now because the section loop above accepts a null object; from here on the
        // spans themselves are needed.
        if (!zz)
            return 1;
        bool writable = false;
        for (size_t k = 0; k < m_aKuaGroups.size(); ++k) {
            const KuaWrite& write = writes[k];
            if (!write.jm && !write.bg)
                continue;
            // Group and span numbers can differ, since LoadZZ skips spans without a portion of the
            // line: if span 1 is skipped, group 1 stands for span 2.
            CKvAcLiangKua* kua = zz->GetKua(m_aKuaGroups[k]->m_nKuaIndex);
            if (!kua)
                continue;
            if (!writable) {
                // The upgrade happens once, at the first span with something to write. After a
                // refusal the next such span tries again.
                if (zz->upgradeOpen() != Acad::eOk)
                    continue;
                writable = true;
            }
            if (write.jm)
                kua->AddValue(LiangPFKey::jm, write.jmValue);
            if (write.bg)
                kua->AddValue(LiangPFKey::bg, write.bgValue);
        }
    } catch (...) {
        ReportBuildError(zzId);
        return 0;
    }
    return 1;
}

// Returns 0 if the table cannot be made or the object cannot be opened for writing, before any
// span is changed.
int CLiangDatasetImp::RefreshLiangCMLJ(AcDbObjectId zzId)
{
    const int comId = SLPubFun::GetComIdFromObjId(zzId);
    const CString kj = attributeOf(comId, GjParam::LiangParam::strkj);
    const CString cmyj = attributeOf(comId, GjParam::LiangParam::strcmyj);
    const CString ljpz = attributeOf(comId, GjParam::LiangParam::strljpz);
    CLiangLogic* logic = CLiangLogic::Instance();
    AcDbObjectIdArray liangIds;
    logic->GetLiang(zzId, liangIds);
    // The table is made before the write open below, as an object open for writing cannot be
    // opened again by id.
    std::unique_ptr<NDataModelDataSet> table(CreateDataSetFromZZ(zzId));
    if (!table)
        return 0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        for (int i = 0; i < zz->GetKuaCount(); ++i) {
            CKvAcLiangKua* kua = zz->GetKua(i);
            if (!kua)
                continue;
            // The bulge is included so that the middle used for the search lies on the span's arc
            // and not on its chord.
            const CGeBorder border(kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge());
            AcDbObjectId liangId;
            // A span with no beam to match keeps both its tie bar value and its width.
            if (!logic->GetClosestLiang(border.GetPointLCent(), liangIds, liangId) || liangId.isNull())
                continue;
            const double width = CLiangExport::GetWidth(liangId);
            CString widthText;
            widthText.Format(L"%f", width);
            // Values that IsAutoValue does not accept stay as they are; only the width below is
            // still refreshed for such spans.
            if (IsAutoValue(kua->GetValue(LiangPFKey::cmlj))) {
                const CString value = L"(" + ChangeRelativeImp::CalcKuaCMLJ(kua, widthText, kj, cmyj, ljpz) + L")";
                kua->AddValue(LiangPFKey::cmlj, value);
                // The table must carry the same text as the span, because it is handed back to the
                // object after this block. Span i sits in row i + 1.
                table->SetAsString(LiangPFKey::cmlj, i + 1, value);
            }
            // A width of zero or nearly zero does not replace the stored one.
            if (width > 1e-4)
                kua->SetWidth(width);
        }
    }
    // Called after the block has ended the write open, since it gets the object only by id.
    LiangZZFun::FillDataSet2Obj(zzId, table.get());
    return 1;
}

// Spans whose middle already lies on a border stay put; others have both ends dropped onto the
// nearest border. Nothing is written when the borders are empty or no end moves by more than the
// tolerance.
void CLiangDatasetImp::SnapKuaToBorders(AcDbObjectId zzId, const CArray<CGeBorder>& borders)
{
    if (borders.IsEmpty())
        return;
    struct Span {
        AcGePoint3d begin, end;
        double bulge = 0.0;
    };
    std::vector<Span> spans;
    bool moved = false;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return;
        for (int i = 0; i < zz->GetKuaCount(); ++i) {
            const CKvAcLiangKua* kua = zz->GetKua(i);
            if (!kua) {
                // The placeholder keeps spans[i] matched to span i; the write loop skips it as
                // long as that span is still null.
                spans.emplace_back();
                continue;
            }
            Span span{kua->GetBeginPoint(), kua->GetEndPoint(), kua->GetBulge()};
            const AcGePoint3d mid = CGeBorder(span.begin, span.end, span.bulge).GetPointLCent();
            INT_PTR nearest = -1;
            double best = 9999999.0;
            for (INT_PTR k = 0; k < borders.GetSize(); ++k) {
                const double d = mid.distanceTo(borders[k].GetClosestPoint(mid, 0));
                // The first border within tolerance ends the search, even if a later one is
                // closer. A middle 0.8 away is near enough, while one 40 away goes on to look for
                // the smallest distance.
                if (d <= kOnBorderTol) {
                    nearest = k;
                    best = d;
                    break;
                }
                if (d < best) {
                    best = d;
                    nearest = k;
                }
            }
            if (nearest >= 0 && !borders[nearest].IsPtOn(mid, kOnBorderTol)) {
                const CGeBorder& onto = borders[nearest];
                const AcGePoint3d b = onto.GetClosestPoint(span.begin, 1);
                const AcGePoint3d e = onto.GetClosestPoint(span.end, 1);
                // Only a shift above 1.0 at either end asks for a write. Smaller shifts are still
                // kept in the list and are written along if another span moves.
                if (b.distanceTo(span.begin) > kOnBorderTol || e.distanceTo(span.end) > kOnBorderTol)
                    moved = true;
                span.begin = b;
                span.end = e;
                // The bulge is taken anew between the projected ends, so the span follows the
                // border's curve instead of keeping its old one.
                span.bulge = onto.GetBulgeBetween(b, e);
            }
            spans.push_back(span);
        }
    }
    if (!moved)
        return;
    TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
    CKvAcLiangZZ* zz = nullptr;
    if (open.Open(zz, zzId, AcDb::kForWrite, false, kSource, __LINE__) != Acad::eOk)
        return;
    // The second bound keeps the index inside the collected list, as the object was closed and
    // opened again in between.
    for (int i = 0; i < zz->GetKuaCount() && i < static_cast<int>(spans.size()); ++i)
        if (CKvAcLiangKua* kua = zz->GetKua(i)) {
            kua->SetBeginPoint(spans[i].begin);
            kua->SetEndPoint(spans[i].end);
            kua->SetBulge(spans[i].bulge);
        }
}
