#include "suite/kernel/GjSelBase.h"

#include "cad/AdsDb.h"
#include "cad/AdsDefs.h"
#include "cad/AcedCommandLine.h"
#include "cad/AcedInput.h"
#include "cad/AcedSelection.h"
#include "suite/arxbase/GroupFun.h"
#include "suite/kernel/GjOp.h"
#include "suite/kernel/GjSelInfo.h"
#include "suite/kernel/SLPubFun.h"

CGjSelInfo::~CGjSelInfo() = default;

CGjSelBase::CGjSelBase(CGjOp* op)
{
    SetGjOp(op);
}

CGjSelBase::CGjSelBase(const AcArray<CGjOp*>& ops)
{
    SetGjOp(ops);
}

CGjSelBase::~CGjSelBase() = default;

void CGjSelBase::SetGjOp(CGjOp* op)
{
    m_ops.removeAll();
    if (op)
        m_ops.append(op);
}

void CGjSelBase::SetGjOp(const AcArray<CGjOp*>& ops)
{
    m_ops.removeAll();
    for (int i = 0; i < ops.length(); ++i) {
        if (ops[i])
            m_ops.append(ops[i]);
    }
}

void CGjSelBase::SetFilterComTypeArr(const AcArray<int>& types)
{
    m_comTypes = types;
}

void CGjSelBase::SetGroupSel(int groupSel)
{
    m_groupSel = groupSel;
}

void CGjSelBase::SetSelPromp(const CString& prompt)
{
    m_prompt = prompt;
}

void CGjSelBase::SetOnlyForOneGj(int onlyOne)
{
    m_onlyOne = onlyOne;
}

void CGjSelBase::SetWCSelMod(int mode)
{
    m_wcMode = mode;
}

void CGjSelBase::SetMaxSel(int count)
{
    m_maxSel = count;
}

bool CGjSelBase::IsSelectable(AcDbObjectId id)
{
    if (!id.isValid())
        return false;
    CGjOp* claiming = nullptr;
    for (int i = 0; i < m_ops.length() && !claiming; ++i) {
        if (m_ops[i]->IsMyEnt(id))
            claiming = m_ops[i];
    }
    if (!m_ops.isEmpty() && !claiming)
        return false;
    if (!m_comTypes.isEmpty()) {
        int type = -1;
        const int known = claiming ? claiming->GetComType(id, type) : SLPubFun::GetComTypeFromObjId(id, type);
        if (!known || !m_comTypes.contains(type))
            return false;
    }
    if (m_onlyOne) {
        CGjOp* kind = claiming ? claiming : SLPubFun::GetGJOpSuitable(id);
        if (m_firstOp && kind != m_firstOp)
            return false;
        if (!m_firstOp)
            m_firstOp = kind;
    }
    return true;
}

void CGjSelBase::Keep(AcDbObjectId id)
{
    if (m_inSelected.count(id.stub()))
        return;
    m_selected.append(id);
    m_inSelected.insert(id.stub());
    if (!m_groupSel)
        return;
    AcDbObjectId group;
    AcDbObjectIdArray members;
    if (!GroupFun::GetGroup(id, group, members))
        return;
    // Every other member is brought in, but only those the selection's operations and types
    // claim are chosen (a beam group also holds its support object).
    for (int i = 0; i < members.length(); ++i) {
        if (members[i] == id || m_inSelected.count(members[i].stub()) || m_inGroupOnly.count(members[i].stub()))
            continue;
        m_groupOnly.append(members[i]);
        m_inGroupOnly.insert(members[i].stub());
        if (IsSelectable(members[i])) {
            m_selected.append(members[i]);
            m_inSelected.insert(members[i].stub());
        }
    }
}

int CGjSelBase::DoUserSingleSel(int /*flag*/)
{
    m_selected.removeAll();
    m_groupOnly.removeAll();
    m_inSelected.clear();
    m_inGroupOnly.clear();
    m_firstOp = nullptr;
    ads_name name = {0, 0};
    ads_point pt = {0, 0, 0};
    const int rc = tessarel::cad::entSelAccepting(m_prompt.IsEmpty() ? nullptr : m_prompt.GetString(), name, pt,
                                                  [this](AcDbObjectId id) { return IsSelectable(id); });
    if (rc != RTNORM)
        return rc;
    m_clickPt = AcGePoint3d(pt[0], pt[1], pt[2]);
    AcDbObjectId id;
    if (acdbGetObjectId(id, name) == Acad::eOk && IsSelectable(id))
        Keep(id);
    return RTNORM;
}

void CGjSelBase::KeepSet(const ads_name ss)
{
    Adesk::Int32 length = 0;
    acedSSLength(ss, &length);
    for (Adesk::Int32 i = 0; i < length; ++i) {
        ads_name entity = {0, 0};
        AcDbObjectId id;
        if (acedSSName(ss, i, entity) == RTNORM && acdbGetObjectId(id, entity) == Acad::eOk && IsSelectable(id))
            Keep(id);
    }
}

int CGjSelBase::DoUserMultiSel()
{
    m_selected.removeAll();
    m_groupOnly.removeAll();
    m_inSelected.clear();
    m_inGroupOnly.clear();
    m_firstOp = nullptr;
    m_clickPt = AcGePoint3d();
    if (!m_prompt.IsEmpty())
        acutPrintf(L"%s", m_prompt.GetString());
    const auto accepts = [this](AcDbObjectId id) { return IsSelectable(id); };
    // Without a limit one selection takes lines until Enter; with one, each round is a
    // single-line selection, and a round that selects nothing (Enter) ends the rounds.
    for (int round = 0; m_maxSel <= 0 || round < m_maxSel; ++round) {
        ads_name ss = {0, 0};
        const int rc = tessarel::cad::ssGetAccepting(m_maxSel > 0 ? L"_:S" : nullptr, nullptr, nullptr, nullptr, ss,
                                                     accepts);
        if (rc == RTCAN || (rc != RTNORM && round == 0))
            return rc;
        if (rc != RTNORM)
            break;
        ads_point click = {0, 0, 0};
        if (tessarel::cad::lastSelectionClick(click))
            m_clickPt = AcGePoint3d(click[0], click[1], click[2]);
        KeepSet(ss);
        acedSSFree(ss);
        if (m_maxSel <= 0)
            break;
    }
    return m_selected.isEmpty() ? RTERROR : RTNORM;
}

void CGjSelBase::GetSelIdArr(AcDbObjectIdArray& ids) const
{
    ids.append(m_selected);
}

void CGjSelBase::GetObjInGroupOnly(AcDbObjectIdArray& ids) const
{
    ids.append(m_groupOnly);
}
