#pragma once
// Sump pits (a group of single pits, each in a mat foundation), mass excavations and the
// outer-wall outlines drawn for them.
#include <vector>

#include "suite/entities/KvAcAreaEnt.h"
#include "suite/entities/KvAcDotEnt.h"

class CKvAcSTJSJ : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcSTJSJ);

    struct SingleJSJ {
        double depth = 0.0;
        CString mjHandle; // the mat foundation's handle as text
        static const tessarel::suite::entities::FieldTable<SingleJSJ>& fieldTable();
    };

    int GetSingleJSJNum() const { return static_cast<int>(m_pits.size()); }
    // The single pit's depth value (an elevation in the mats' frame); 0 outside the range.
    double GetDepthAt(int index) const;
    // The single pit's mat foundation handle text; empty outside the range.
    CString GetMjHdlAt(int index) const;
    void AppendSingleJSJ(double depth, const CString& mjHandle);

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
