// The haunch builder's columns: those on a beam, their order along it, the span under the pick,
// and which sides of a column a haunch of the form may take.
#include "beam/commands/LiangJYCom.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "suite/base/KvCommon.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"

namespace {

// Distance from the line's start to the closest point of pt on the line itself.
double FromStart(const CGeBorder& line, const AcGePoint3d& pt)
{
    return line.GetClosestPoint(pt, 0).distanceTo(line.GetPointBegin());
}

} // namespace

std::vector<CLiangJYCom::Placed> CLiangJYCom::PlaceAlong(const AcDbObjectIdArray& columns, const AcGeVector3d& direction)
{
    std::vector<Placed> placed;
    for (int i = 0; i < columns.length(); ++i) {
        const ColumnSeen& seen = SeenZhuPoint(columns[i]);
        if (seen.isColumn)
            placed.push_back({columns[i], seen.insertPt.asVector().dotProduct(direction)});
    }
    return placed;
}

bool CLiangJYCom::IsZhuTaken(AcDbObjectId column)
{
    auto [at, added] = m_zhuTaken.try_emplace(column);
    if (added) {
        const int comId = SLPubFun::GetComIdFromObjId(column);
        auto [of, first] = m_comTaken.try_emplace(comId);
        if (first) {
            int mode = 0;
            of->second = CComponentsContainer::CheckVectorMode_Zhu(comId, mode) && mode == 1;
        }
        at->second = of->second;
    }
    return at->second;
}

void CLiangJYCom::SortAlong(std::vector<Placed>& placed)
{
    const auto before = [](const Placed& a, const Placed& b) { return a.along < b.along; };
    // A beam meets a few columns: they are put in order in place, as the stable sort would put
    // them, without its buffer. Many, or a key that is no number (no order the sort would keep
    // to), go to the stable sort itself.
    constexpr std::size_t kFew = 16;
    const bool numbers = std::none_of(placed.begin(), placed.end(), [](const Placed& p) { return std::isnan(p.along); });
    if (placed.size() > kFew || !numbers) {
        std::stable_sort(placed.begin(), placed.end(), before);
        return;
    }
    for (std::size_t i = 1; i < placed.size(); ++i)
        for (std::size_t j = i; j > 0 && before(placed[j], placed[j - 1]); --j)
            std::swap(placed[j], placed[j - 1]);
}

int CLiangJYCom::GetZhuOnLiang(AcDbObjectId beam, const CGeBorder& line, AcDbObjectIdArray& columns)
{
    AcDbObjectIdArray reached;
    SLPubFun::GetObjIn(beam, CandidateZhu(), reached);
    AcDbObjectIdArray taken;
    for (int i = 0; i < reached.length(); ++i) {
        if (IsZhuTaken(reached[i]))
            taken.append(reached[i]);
    }
    if (taken.isEmpty())
        return 0;
    if (m_nLayout == Layout_ByKua)
        GetZhuOfPickKua(taken, line, columns);
    else
        SortZhuAlongLiang(taken, line, columns);
    return 1;
}

int CLiangJYCom::SortZhuAlongLiang(const AcDbObjectIdArray& columns, const CGeBorder& line, AcDbObjectIdArray& out)
{
    std::vector<Placed> placed = PlaceAlong(columns, line.GetVectorBegin());
    SortAlong(placed);
    for (const Placed& p : placed)
        out.append(p.column);
    return placed.empty() ? 0 : 1;
}

int CLiangJYCom::GetZhuOfPickKua(const AcDbObjectIdArray& columns, const CGeBorder& line, AcDbObjectIdArray& out)
{
    const AcGeVector3d direction = line.GetVectorBegin();
    std::vector<Placed> placed = PlaceAlong(columns, direction);
    placed.push_back({AcDbObjectId(), line.GetClosestPoint(m_ptPick, 1).asVector().dotProduct(direction)});
    SortAlong(placed);
    const auto pick = std::find_if(placed.begin(), placed.end(), [](const Placed& p) { return p.column.isNull(); });
    const int before = out.length();
    if (pick != placed.begin())
        out.append(std::prev(pick)->column);
    if (std::next(pick) != placed.end())
        out.append(std::next(pick)->column);
    return out.length() > before ? 1 : 0;
}

int CLiangJYCom::GetJiaYeSidesAtZhu(AcDbObjectId column, const AcDbObjectIdArray& columns, int form,
                                    int& startAllowed, int& endAllowed)
{
    startAllowed = 1;
    endAllowed = 1;
    if (columns.length() >= 2) {
        if (form == Form_KuaStart || column == columns.first())
            startAllowed = 0;
        if (form == Form_KuaEnd || column == columns.last())
            endAllowed = 0;
    } else {
        int before = 0;
        IsPickBeforeZhu(column, m_borderLiang, before);
        startAllowed = before && form != Form_KuaStart ? 1 : 0;
        endAllowed = !before && form != Form_KuaEnd ? 1 : 0;
    }
    return 1;
}

int CLiangJYCom::IsPickBeforeZhu(AcDbObjectId column, const CGeBorder& line, int& before)
{
    const AcGePoint3d pt = SeenZhuPoint(column).insertPt;
    before = kvcommon::CompareDbl(FromStart(line, m_ptPick), FromStart(line, pt)) < 0 ? 1 : 0;
    return 1;
}
