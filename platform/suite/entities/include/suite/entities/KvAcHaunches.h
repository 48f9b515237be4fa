#pragma once
// Haunches: a point haunch of its own height, one between two walls, and the haunches along the
// edges of slabs (under them or on them) and of raft slabs.
#include "cad/AcDbHandle.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"

class CKvAcJieYe : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJieYe);

    double GetHigth() const { return m_height; }
    void SetHigth(double height) { assertWriteEnabled(); m_height = height; }

private:
    double m_height = 0.0;
};

// Haunch in the corner of two walls, at its insert point.
class CKvAcJiaYe_QQ : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJiaYe_QQ);

    AcDbHandle GetWallHandle1() const { return m_wall1; }
    AcDbHandle GetWallHandle2() const { return m_wall2; }
    void SetWallHandles(const AcDbHandle& wall1, const AcDbHandle& wall2);

private:
    AcDbHandle m_wall1;
    AcDbHandle m_wall2;
};

// Haunch along a slab's edge (QB) or a raft slab's edge (LB), on the slab of GetBanHandle.
class CKvAcJiaYe_QB : public CKvAcMultiLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJiaYe_QB);

    AcDbHandle GetBanHandle() const { return m_ban; }
    void SetBanHandle(const AcDbHandle& slab) { assertWriteEnabled(); m_ban = slab; }

private:
    AcDbHandle m_ban;
};

class CKvAcJiaYe_LB : public CKvAcMultiLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcJiaYe_LB);

    AcDbHandle GetBanHandle() const { return m_ban; }
    void SetBanHandle(const AcDbHandle& slab) { assertWriteEnabled(); m_ban = slab; }

private:
    AcDbHandle m_ban;
};
