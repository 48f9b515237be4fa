#pragma once
// Finishes and the members of rooms: column finishes, insulation layers, beam finishes,
// ceilings, roofs and rooms. Each is attached to its host (GetAttach) unless said otherwise.
#include "cad/AcDbHandle.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcLineEnt.h"

// The outward direction of a finish or layer drawn along its host's face: the suite's drawing
// modules draw them with the host on their right, so this is the unit vector to the left of its
// line (the zero vector for a null line). A guess of the stand-in, made here only.
AcGeVector3d FinishVectorOut(const CGeBorder& line);

class CKvAcPoleDerocate : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcPoleDerocate);

    AcGeVector3d GetVectorOut() const { return FinishVectorOut(GetBorder()); }
};

// Insulation layer along a column, a wall or a door-frame wall.
class CKvAcBwc : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBwc);

    AcGeVector3d GetVectorOut() const { return FinishVectorOut(GetBorder()); }
};

// Beam finish: a stretch of its beam's axis, the beam named by its handle.
class CKvAcLiangDerocate : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcLiangDerocate);

    AcDbHandle GetLianghd() const { return m_liang; }
    CGeBorder GetLiangbrd() const;
    void SetLiang(const AcDbHandle& beam, const CGeBorder& axis);

private:
    AcDbHandle m_liang;
    AcGePoint3d m_axisBegin;
    AcGePoint3d m_axisEnd;
    double m_axisBulge = 0.0;
};

// Ceiling under a slab, and roof on one.
class CKvAcCeiling : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcCeiling);
};

class CKvAcRoof : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcRoof);
};

class CKvAcBaseRoom : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcBaseRoom);
};
