#include "suite/arxbase/KvEntJig.h"

#include "cad/AcGeTol.h"
#include "cad/AcedInput.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeBorder.h"

#include <cmath>
#include <memory>

namespace {

std::unique_ptr<CKvEntJig::CUpdate> sharedUpdate;
int releaseCount = 0;
int releaseCalls = 0;

const wchar_t* const kKeywords = L"U C A L";

} // namespace

CKvEntJig::CUpdate* CKvEntJig::CUpdate::Instance()
{
    if (!sharedUpdate)
        sharedUpdate = std::make_unique<CUpdate>();
    return sharedUpdate.get();
}

void CKvEntJig::CUpdate::Release()
{
    ++releaseCalls;
    if (sharedUpdate)
        ++releaseCount;
    sharedUpdate.reset();
}

int CKvEntJig::CUpdate::ReleaseCount() { return releaseCount; }
int CKvEntJig::CUpdate::ReleaseCalls() { return releaseCalls; }

bool CKvLineEntJigBase::GetEntBeginPt(AcGePoint3d& point) const
{
    point = prePt_;
    return true;
}

bool CKvLineEntJigBase::GetEntEndPt(AcGePoint3d& point) const
{
    if (!sampled_)
        return false;
    point = sampledPt_;
    return true;
}

void CKvLineEntJigBase::SetSampledPt(const AcGePoint3d& point)
{
    sampledPt_ = point;
    sampled_ = true;
}

int CKvContinuosJig::PushPtInfo(const AcGePoint3d& point)
{
    if (!records_.empty() && records_.back().isEqualTo(point))
        return 0;
    records_.push_back(point);
    return 1;
}

void CKvContinuosJig::PopPtInfo()
{
    if (!records_.empty())
        records_.pop_back();
}

int CKvContinuosJig::CheckLegal() const { return records_.size() >= 2 ? 1 : 0; }

void CKvContinuosJig::Clear()
{
    records_.clear();
    stack_.clear();
    keyword_.Empty();
    SetArcSeg(false);
    SetBulge(0.0);
}

// The bulge of an arc from the previous point to the sampled one that leaves the previous point
// along the chord of the segment before it.
void CKvContinuosJig::updateBulge()
{
    AcGePoint3d begin, end;
    if (!IsArcSeg() || !GetEntBeginPt(begin) || !GetEntEndPt(end)) {
        SetBulge(0.0);
        return;
    }
    double tx = 1.0, ty = 0.0;
    if (records_.size() >= 2) {
        const AcGePoint3d& a = records_[records_.size() - 2];
        const AcGePoint3d& b = records_.back();
        if (std::hypot(b.x - a.x, b.y - a.y) > AcGeContext::gTol.equalPoint()) {
            tx = b.x - a.x;
            ty = b.y - a.y;
        }
    }
    const double cx = end.x - begin.x, cy = end.y - begin.y;
    const double theta = std::atan2(tx * cy - ty * cx, tx * cx + ty * cy);
    SetBulge(std::tan(theta / 2.0));
}

AcEdJig::DragStatus CKvContinuosJig::sampler()
{
    setDispPrompt(IsArcSeg() ? L"\n指定圆弧的端点或 [直线(L)/放弃(U)/闭合(C)]:"
                             : L"\n指定下一点或 [圆弧(A)/放弃(U)/闭合(C)]:");
    setKeywordList(kKeywords);
    AcGePoint3d point;
    const DragStatus status = acquirePoint(point, GetPrePt());
    if (status == kNormal) {
        SetSampledPt(point);
        updateBulge();
    }
    return status;
}

int CKvContinuosJig::doItSub(int /*mode*/)
{
    for (;;) {
        const DragStatus status = drag();
        if (status == kNormal) {
            AcGePoint3d end;
            GetEntEndPt(end);
            SetLastPt(end);
            return 0;
        }
        if (status == kNull)
            return -1;
        if (status >= kKW1 && status <= kKW4) {
            static const wchar_t* const words[] = {L"U", L"C", L"A", L"L"};
            keyword_ = words[status - kKW1];
            if (keyword_ == L"A" || keyword_ == L"L") {
                SetArcSeg(keyword_ == L"A");
                continue;
            }
            return static_cast<int>(status);
        }
        return -4;
    }
}

AcEdJig::DragStatus CKvLineEntArrJig::sampler()
{
    setDispPrompt(started_ ? L"\n请输入终点:" : L"\n请输入起点:");
    AcGePoint3d point;
    const DragStatus status = started_ ? acquirePoint(point, GetBasePt()) : acquirePoint(point);
    if (status == kNormal)
        SetSampledPt(point);
    return status;
}

int CKvLineEntArrJig::doIt()
{
    AcDbEntity* templ = entity();
    auto* line = dynamic_cast<CKvAcOneLineEnt*>(templ);
    if (!line)
        return kCancel;
    ids_.removeAll();
    started_ = false;
    for (;;) {
        const DragStatus status = drag();
        if (status == kNull)
            return kNormal;
        if (status != kNormal)
            return kCancel;
        AcGePoint3d point;
        GetEntEndPt(point);
        if (!started_) {
            SetBasePt(point);
            SetPrePt(point);
            started_ = true;
            continue;
        }
        started_ = false;
        SetLastPt(point);
        auto* copy = static_cast<CKvAcOneLineEnt*>(line->clone());
        copy->SetBorder(CGeBorder(GetBasePt(), point, 0.0));
        SetEnt(copy);
        const AcDbObjectId id = append();
        SetEnt(templ);
        if (id.isNull()) {
            delete copy;
            continue;
        }
        ids_.append(id);
    }
}
