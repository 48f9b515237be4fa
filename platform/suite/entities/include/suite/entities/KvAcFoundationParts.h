#pragma once
// Sump pits (a group of single pits, each in a mat foundation), mass excavations and the
// outer-wall outlines drawn for them.
#include <vector>

#include "cad/AcGeDoubleArray.h"
#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvOdPLine.h"

// One single pit as the calculation reads it: its outline, its mat foundation (handle text), its
// bottom elevation and the slopes of its sides (radians from the horizontal, one per outline
// edge; pi/2 a vertical side).
class CKvSingleJSJData {
public:
    const KvOdPLine& GetPLine() const { return m_outline; }
    CString GetMjHdl() const { return m_mjHandle; }
    double GetBottomBG() const { return m_bottom; }
    void GetPitches(AcGeDoubleArray& slopes) const { slopes = m_pitches; }

    KvOdPLine m_outline;
    CString m_mjHandle;
    double m_bottom = 0.0;
    AcGeDoubleArray m_pitches;
};

class CKvAcSTJSJ : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcSTJSJ);

    struct SingleJSJ {
        double depth = 0.0;
        CString mjHandle; // the mat foundation's handle as text
        KvOdPLine outline;
        double bottom = 0.0;
        std::vector<double> pitches;
        static const tessarel::suite::entities::FieldTable<SingleJSJ>& fieldTable();
    };

    int GetSingleJSJNum() const { return static_cast<int>(m_pits.size()); }
    // The single pit's depth value (an elevation in the mats' frame); 0 outside the range.
    double GetDepthAt(int index) const;
    // The single pit's mat foundation handle text; empty outside the range.
    CString GetMjHdlAt(int index) const;
    void AppendSingleJSJ(double depth, const CString& mjHandle);
    // A single pit with its outline, bottom elevation and side slopes (the depth stays 0).
    void AppendSingleJSJ(const CKvSingleJSJData& pit);
    // 1 with the single pit's data; 0, data untouched, outside the range.
    int GetSingleJSJDataAt(int index, CKvSingleJSJData& data) const;

private:
    std::vector<SingleJSJ> m_pits;
};

class CKvAcDkw : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcDkw);
};

// An outline of the outer walls, drawn for the mass excavations: the closed areas such outlines
// form are the outer-wall areas of the excavations they lie in.
class CKvAcWQWBX : public CKvAcAreaEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcWQWBX);
};
