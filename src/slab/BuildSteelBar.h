#pragma once
// Builders of the bars laid along segments: support bars (CBuildZZJ) and floor-board bands
// (CBuildLCBD). A builder lives for one call; it turns each segment of the entities it is given
// into one entity of its kind, appended to the working drawing and refreshed by its operation.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint2d.h"
#include "mfc/CString.h"

class AcRxClass;
class CGeBorder;
class CKvAcFloorBoard;
class CKvAcSteelBarEnt;
class CKvAcZZSteel;

class CBuildSteelBar {
public:
    virtual ~CBuildSteelBar() = default;
    // A new entity, not yet in the drawing; null when the segment or the component gives none.
    virtual CKvAcSteelBarEnt* CreateSteelBar(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge) = 0;
    // Nonzero when the working drawing holds bars of the builder's entity type; ids receive them.
    virtual int GetExistSteelBars(AcArray<AcDbObjectId>& ids) = 0;
    // Nonzero when the entity class's equality calls the two bars equal.
    virtual int IsSameSteelBar(const CKvAcSteelBarEnt* existing, const CKvAcSteelBarEnt* created) = 0;

    // Takes out of bars every new bar equal to one in the drawing, deleting it when del is set;
    // answers 1. Only the drawing's bars whose extents meet a new bar's are compared: equal bars
    // have equal extents.
    int RemoveSameSteelBars(AcArray<CKvAcSteelBarEnt*>& bars, int del);
    // Every segment of every entity, each built by BuildSteelBarOnBorder; RTNORM, whatever
    // happened to single segments.
    int BuildSteelBars(AcArray<AcDbObjectId>& entities, int dropEqual);

protected:
    // The component's name and rebar layer are read once, for every bar built.
    explicit CBuildSteelBar(int comId);
    // The class of the builder's bars, for the extents query.
    virtual const AcRxClass* BarClass() const = 0;
    // One segment: created, dropped when dropEqual finds an equal bar, appended and refreshed.
    void BuildSteelBarOnBorder(const CGeBorder& segment, int dropEqual);
    // The component's rebar layer, created when missing ("0" when it has none).
    static CString LayerOf(int comId);
    // A width from the component's attribute read into text (which keeps the last value read).
    static double ReadWidth(int comId, const wchar_t* key, CString& text);

    int m_comId;
    CString m_comName;
    CString m_layer;
};

// A builder of one entity class, which finds the drawing's bars by its type name and compares
// two bars by its equality.
template <class Bar> class CBuildSteelBarOf : public CBuildSteelBar {
public:
    int GetExistSteelBars(AcArray<AcDbObjectId>& ids) override;
    int IsSameSteelBar(const CKvAcSteelBarEnt* existing, const CKvAcSteelBarEnt* created) override;

protected:
    CBuildSteelBarOf(int comId, const wchar_t* typeName);
    const AcRxClass* BarClass() const override;

private:
    CString m_typeName;
};

class CBuildZZJ : public CBuildSteelBarOf<CKvAcZZSteel> {
public:
    explicit CBuildZZJ(int comId);

    CKvAcSteelBarEnt* CreateSteelBar(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge) override;

private:
    double m_leftWidth;
    double m_rightWidth;
};

// Bands lie on straight segments only; an arc segment gives none.
class CBuildLCBD : public CBuildSteelBarOf<CKvAcFloorBoard> {
public:
    CBuildLCBD(int comId, int alignment);

    CKvAcSteelBarEnt* CreateSteelBar(const AcGePoint2d& begin, const AcGePoint2d& end, double bulge) override;

private:
    int m_alignment;
    double m_width;
};
