/*
 * Sets up five drawing entities and says which of their members are filed. Three add nothing of
 * their own, while the other two list theirs in a table that pairs a name with a member and, for
 * lengths, a role.
 */
#include "suite/entities/KvAcOpeningParts.h"

using namespace tessarel::suite::entities;

TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcWinBan_Diff, CKvAcDotPolyEnt, KVACWINBAN_DIFF, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcDwhFrame, CKvAcDotPolyEnt, KVACDWHFRAME, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcMenDuo, CKvAcDotPolyEnt, KVACMENDUO, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcGuoLiang, CKvAcOneLineEnt, KVACGUOLIANG, 1)
TESSAREL_KVENT_DEFINE_MEMBERS(CKvAcTWindow, CKvAcDotPolyEnt, KVACTWINDOW, 1)

TESSAREL_KVENT_EMPTY_TABLE(CKvAcWinBan_Diff)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcMenDuo)
TESSAREL_KVENT_EMPTY_TABLE(CKvAcGuoLiang)

const FieldTable<CKvAcDwhFrame>& CKvAcDwhFrame::fieldTable()
{
    static const FieldTable<CKvAcDwhFrame> table = {
        field(L"dwh", &CKvAcDwhFrame::m_dwh),
        field(L"dwhHeight", &CKvAcDwhFrame::m_dwhHeight, FieldRole::Length),
        field(L"frameB", &CKvAcDwhFrame::m_frameB, FieldRole::Length),
        field(L"bottomEdge", &CKvAcDwhFrame::m_bottomEdge),
    };
    return table;
}

void CKvAcDwhFrame::SetFrame(double dwhHeight, double frameB, int bottomEdge)
{
    // This has to come before the assignments: in ObjectARX it checks that the object is open for
    // write and records its state for undo.
    assertWriteEnabled();
    m_dwhHeight = dwhHeight;
    m_frameB = frameB;
    m_bottomEdge = bottomEdge;
}

const FieldTable<CKvAcTWindow>& CKvAcTWindow::fieldTable()
{
    static const FieldTable<CKvAcTWindow> table = {field(L"diBGInsertPt", &CKvAcTWindow::m_diBGInsertPt)};
    return table;
}
