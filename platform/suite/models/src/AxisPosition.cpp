#include "suite/models/AxisPosition.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcDbExtents.h"
#include "cad/AcDbLine.h"
#include "suite/entities/KvAcLineEnt.h"
#include "suite/geometry/GeBorder.h"
#include "suite/models/AxisExport.h"

namespace {

constexpr double kOnLine = 1.0;

std::unique_ptr<CAxisPosition>& instanceSlot()
{
    static std::unique_ptr<CAxisPosition> instance;
    return instance;
}

CString numberName(int index) { return CString(std::to_wstring(index + 1).c_str()); }

CString letterName(int index)
{
    std::wstring name;
    for (int n = index + 1; n > 0; n = (n - 1) / 26)
        name.insert(name.begin(), static_cast<wchar_t>(L'A' + (n - 1) % 26));
    return CString(name.c_str());
}

// Adds the coordinate unless a line within kOnLine is there already; kept ascending.
void addLine(std::vector<double>& lines, double at)
{
    for (double existing : lines)
        if (std::fabs(existing - at) <= kOnLine)
            return;
    lines.insert(std::upper_bound(lines.begin(), lines.end(), at), at);
}

// The span of the member's axis ends, or the middle of its extents.
bool spanOf(const AcDbObjectId& id, double& minX, double& maxX, double& minY, double& maxY)
{
    AcDbEntity* entity = nullptr;
    if (acdbOpenObject(entity, id, AcDb::kForRead) != Acad::eOk)
        return false;
    bool found = false;
    if (auto* line = CKvAcOneLineEnt::cast(entity)) {
        const CGeBorder border = line->GetBorder();
        const AcGePoint3d a = border.GetPointBegin(), b = border.GetPointEnd();
        minX = std::min(a.x, b.x);
        maxX = std::max(a.x, b.x);
        minY = std::min(a.y, b.y);
        maxY = std::max(a.y, b.y);
        found = true;
    } else {
        AcDbExtents extents;
        if (entity->getGeomExtents(extents) == Acad::eOk) {
            minX = maxX = (extents.minPoint().x + extents.maxPoint().x) / 2.0;
            minY = maxY = (extents.minPoint().y + extents.maxPoint().y) / 2.0;
            found = true;
        }
    }
    entity->close();
    return found;
}

// The last line at or before low and the first at or after high; false when either is missing.
bool between(const std::vector<double>& lines, double low, double high, int& first, int& last)
{
    first = static_cast<int>(std::upper_bound(lines.begin(), lines.end(), low + kOnLine) - lines.begin()) - 1;
    last = static_cast<int>(std::lower_bound(lines.begin(), lines.end(), high - kOnLine) - lines.begin());
    if (last >= static_cast<int>(lines.size()))
        last = -1;
    return first >= 0 && last >= 0;
}

CString rangeText(int first, int last, CString (*name)(int))
{
    return first == last ? name(first) : name(first) + L"-" + name(last);
}

int nearest(const std::vector<double>& lines, double at)
{
    const auto after = std::lower_bound(lines.begin(), lines.end(), at);
    if (after == lines.begin())
        return 0;
    if (after == lines.end() || at - *(after - 1) <= *after - at)
        return static_cast<int>(after - lines.begin()) - 1;
    return static_cast<int>(after - lines.begin());
}

} // namespace

CString AxisLineName(bool numbered, int index)
{
    return numbered ? numberName(index) : letterName(index);
}

CAxisPosition* CAxisPosition::Instance()
{
    if (!instanceSlot())
        instanceSlot() = std::make_unique<CAxisPosition>();
    return instanceSlot().get();
}

void CAxisPosition::Release() { instanceSlot().reset(); }

int CAxisPosition::RegetAllAxis()
{
    AcDbObjectIdArray lines;
    CAxisExport::GetAllAxisLine(lines);
    return RegetAllAxis(nullptr, lines);
}

int CAxisPosition::RegetAllAxis(AcDbDatabase* /*db*/, const AcDbObjectIdArray& axisLines)
{
    m_xs.clear();
    m_ys.clear();
    for (int i = 0; i < axisLines.length(); ++i) {
        AcDbLine* line = nullptr;
        if (acdbOpenObject(line, axisLines[i], AcDb::kForRead) != Acad::eOk)
            continue;
        const AcGePoint3d a = line->startPoint(), b = line->endPoint();
        line->close();
        if (std::fabs(a.x - b.x) <= kOnLine && std::fabs(a.y - b.y) > kOnLine)
            addLine(m_xs, (a.x + b.x) / 2.0);
        else if (std::fabs(a.y - b.y) <= kOnLine && std::fabs(a.x - b.x) > kOnLine)
            addLine(m_ys, (a.y + b.y) / 2.0);
    }
    return static_cast<int>(m_xs.size() + m_ys.size());
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectId& id, PosInfo& info) const
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    PosInfo found;
    if (!spanOf(id, minX, maxX, minY, maxY) || !between(m_xs, minX, maxX, found.i1, found.i2) ||
        !between(m_ys, minY, maxY, found.i3, found.i4))
        return CString();
    info = found;
    return rangeText(found.i1, found.i2, &numberName) + L"/" + rangeText(found.i3, found.i4, &letterName);
}

CString CAxisPosition::GetGJAxisPos(const AcDbObjectId& id) const
{
    PosInfo info;
    return GetGJAxisPos(id, info);
}

CString CAxisPosition::GetObjAxisPos(const AcDbObjectId& id) const
{
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    if (m_xs.empty() || m_ys.empty() || !spanOf(id, minX, maxX, minY, maxY))
        return CString();
    return numberName(nearest(m_xs, (minX + maxX) / 2.0)) + L"/" + letterName(nearest(m_ys, (minY + maxY) / 2.0));
}

int CAxisPosition::CalMidPt(AcGePoint3d& mid) const
{
    if (m_xs.empty() || m_ys.empty())
        return 0;
    mid = AcGePoint3d((m_xs.front() + m_xs.back()) / 2.0, (m_ys.front() + m_ys.back()) / 2.0, 0.0);
    return 1;
}

int CAxisPosition::CombinePos(const CArray<PosInfo>& infos, const CStringArray& /*texts*/, PosInfo& info,
                              CString& text) const
{
    PosInfo combined;
    bool any = false;
    for (INT_PTR i = 0; i < infos.GetSize(); ++i) {
        const PosInfo& p = infos[i];
        if (p.i1 < 0 || p.i2 < 0 || p.i3 < 0 || p.i4 < 0)
            continue;
        if (!any) {
            combined = p;
            any = true;
            continue;
        }
        combined.i1 = std::min(combined.i1, p.i1);
        combined.i2 = std::max(combined.i2, p.i2);
        combined.i3 = std::min(combined.i3, p.i3);
        combined.i4 = std::max(combined.i4, p.i4);
    }
    if (!any)
        return 0;
    info = combined;
    text = rangeText(combined.i1, combined.i2, &numberName) + L"/" + rangeText(combined.i3, combined.i4, &letterName);
    return 1;
}
