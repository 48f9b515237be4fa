#pragma once
// Members that belong to wall openings: window boards, opening frames, door piers, lintels and
// the windows that stand by their insert point.
#include "cad/AcDbObjectId.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcLineEnt.h"

// Window board under an opening; its host openings are named in its extended data "WINBAN".
class CKvAcWinBan_Diff : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcWinBan_Diff);
    static constexpr const ACHAR* kXDataApp = L"WINBAN";
};

// Frame of a wall opening.
class CKvAcDwhFrame : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDwhFrame);

    // The framed opening.
    AcDbObjectId GetDwhId() const { return m_dwh; }
    void SetDwhId(AcDbObjectId opening) { assertWriteEnabled(); m_dwh = opening; }
    // Height of the frame's opening, and the width of the frame's bars.
    double GetDwhHeight() const { return m_dwhHeight; }
    double GetFrameB() const { return m_frameB; }
    int IsHasBottomEdge() const { return m_bottomEdge; }
    void SetFrame(double dwhHeight, double frameB, int bottomEdge);

private:
    AcDbObjectId m_dwh;
    double m_dwhHeight = 0.0;
    double m_frameB = 0.0;
    int m_bottomEdge = 0;
};

// Door pier beside an opening; its host (GetAttach) is the opening.
class CKvAcMenDuo : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcMenDuo);
};

// Lintel over an opening; its host (GetAttach) is the opening.
class CKvAcGuoLiang : public CKvAcOneLineEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcGuoLiang);
};

// Window placed by its insert point, with its own bottom elevation there.
class CKvAcTWindow : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcTWindow);

    double GetDiBG_InsertPt() const { return m_diBGInsertPt; }
    void SetDiBG_InsertPt(double bg) { assertWriteEnabled(); m_diBGInsertPt = bg; }

private:
    double m_diBGInsertPt = 0.0;
};
