#pragma once
// The slab commands' interaction: every prompt, pick, drawn outline and temporary marker. Each
// routine answers RTNORM, RTNONE (nothing to do), RTERROR (failed or refused) or the editor's own
// answer. kind is the host kind of the command: 20 slabs, 4 raft slabs. Slab picks go through the
// generation-style panel, shown or not. Nothing of a routine stays in the drawing but the edge
// copies of SelectBanEdges (the caller erases them) and the layer "tempLayerName".
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CString.h"

class CGeBorder;

class CBanHIM {
public:
    static CBanHIM* Instance();
    // Deletes the one object; the module never calls it (it lives until the process ends).
    static void Release();

    virtual ~CBanHIM() = default;

    // Drawn input: an open polyline, a rectangle, a closed outline that may not cross itself.
    int DrawPline(AcDbObjectId& id);
    int DrawRect(AcDbObjectId& id);
    int DrawClosedPline(AcDbObjectId& id);
    int DrawClosedRect(AcDbObjectId& id);

    // Member picks.
    int SelectQiang(AcDbObjectIdArray& ids);
    int SelectLiang(AcDbObjectIdArray& ids);
    int SelectBan(const CString& prompt, int single, AcDbObjectIdArray& ids);
    int SelectFaBan(const CString& prompt, int single, AcDbObjectIdArray& ids);
    // Red copies of every shown member's edges on "tempLayerName", and the ones the user picks.
    int SelectBanEdges(int kind, AcDbObjectIdArray& picked, AcDbObjectIdArray& copies);

    // The shared slab pick (a spiral slab refuses the whole pick) and the inputs built on it.
    int PickBan(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point);
    int GetBanAndPoint(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point);
    int GetBanAndDirection(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                           AcGeVector3d& direction);
    int GetBanAndParallelEdge(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                              CGeBorder& edge);
    int GetBanAndArcEdge(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                         AcGePoint3d& centre, double& radius, CGeBorder& edge);
    int GetBanCenterRadius(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                           AcGePoint3d& centre, double& radius);
    // A corner of one slab: the bar line from the far point to the corner, its count and angle.
    int GetCornerFSJInput(int kind, CGeBorder& line, AcDbObjectId& slab, int& count, double& angle);
    // The chairs' pick, in several-slab mode; single is 1 when at most one slab was picked.
    int GetBanForCJ(int kind, const CString& prompt, AcArray<AcDbObjectId>& slabs, AcGePoint3d& point,
                    int& single);

    // Bar picks.
    int SelectStressedBars(int kind, AcDbObjectIdArray& ids);
    int SelectBarsAndBasePoint(int kind, AcDbObjectIdArray& ids, AcGePoint3d& base);
    int SelectBanJin(const CString& prompt, AcDbObjectId& id, AcGePoint3d& point);
    // Shows the in-situ label panel of the bar at the point: 1, or 0 for a bar of no rebar type.
    int PopupYWBZ(AcDbObjectId bar, const AcGePoint3d& point);
    // A support label: Enter (the right button) answers RTNONE, Esc RTERROR.
    int PickZZBZ(AcDbObjectId& id, CString& name, CString& text);
    int PickZZBZAt(AcDbObjectId& id, CString& name, CString& text, AcGePoint3d& point);

private:
    CBanHIM() = default;
    static CBanHIM* m_pInstance;
};
