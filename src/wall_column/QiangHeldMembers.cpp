/*
 * Probes entities for a write open and keeps the outcome for one placement. The first question put
 * to an instance runs the walk, which notes the held walls by stub and folds both support lists
 * into one flag; later questions use only these. The static test stands apart and probes afresh at
 * each call.
 */
#include "wall_column/QiangHeldMembers.h"

#include <algorithm>

#include "cad/AcDbObject.h"

namespace tessarel::wall_column {
namespace {

bool heldForWrite(const AcDbObjectId& id)
{
    AcDbObject* object = nullptr;
    // An id that yields no object counts as not held.
    return tessarel::cad::objectToOpen(id, false, nullptr, object) == Acad::eOk && object->isWriteEnabled();
}

} // namespace

HeldMembers::HeldMembers(const AcArray<AcDbObjectId>& walls, const AcArray<AcDbObjectId>& zhuIds,
                         const AcArray<AcDbObjectId>& tqiangIds)
    : m_walls(walls), m_zhuIds(zhuIds), m_tqiangIds(tqiangIds)
{
}

bool HeldMembers::anyHeldForWrite(const AcArray<AcDbObjectId>& ids)
{
    for (int i = 0; i < ids.length(); ++i)
        if (heldForWrite(ids[i]))
            return true;
    return false;
}

void HeldMembers::walk()
{
    if (m_walked)
        return;
    // An empty m_heldWalls cannot tell "nothing held" from "not looked yet", hence the flag.
    m_walked = true;
    for (int i = 0; i < m_walls.length(); ++i)
        if (heldForWrite(m_walls[i]))
            m_heldWalls.push_back(m_walls[i].stub());
    m_support = anyHeldForWrite(m_zhuIds) || anyHeldForWrite(m_tqiangIds);
}

bool HeldMembers::anyWall()
{
    walk();
    return !m_heldWalls.empty();
}

bool HeldMembers::anyOf(const AcArray<AcDbObjectId>& spanWalls)
{
    walk();
    // A held support counts against any span, even one without walls.
    if (m_support)
        return true;
    if (m_heldWalls.empty())
        return false;
    for (int i = 0; i < spanWalls.length(); ++i)
        if (std::find(m_heldWalls.begin(), m_heldWalls.end(), spanWalls[i].stub()) != m_heldWalls.end())
            return true;
    return false;
}

} // namespace tessarel::wall_column
