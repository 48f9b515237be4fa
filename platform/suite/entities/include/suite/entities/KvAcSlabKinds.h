#pragma once
// Slab kinds with a thickness of their own, and stairs.
#include "suite/entities/KvAcDotEnt.h"
#include "suite/entities/KvAcMembers.h"

class CKvAcQBan : public CKvAcBan {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcQBan);

    double GetGG() const { return m_gg; }
    void SetGG(double thickness) { assertWriteEnabled(); m_gg = thickness; }

private:
    double m_gg = 0.0;
};

// A regular one takes its thickness from its component ("gg"), another its own.
class CKvAcGBan : public CKvAcBan {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcGBan);

    int IsRegular() const { return m_regular; }
    double GetGGSelf() const { return m_ggSelf; }
    void SetGGSelf(int regular, double thickness);

private:
    int m_regular = 1;
    double m_ggSelf = 0.0;
};

class CKvAcTiBan : public CKvAcDotPolyEnt {
public:
    TESSAREL_KVENT_DECLARE_MEMBERS(CKvAcTiBan);
};
