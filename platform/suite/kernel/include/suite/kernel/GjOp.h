#pragma once
// The operation interface of the suite's kernel: one object per member or rebar kind, registered
// under the kind's operation key (CRegistOpSingle). Callers fetch the operation of a key or of
// an entity and ask it to recognise, select, outline and refresh objects of that kind.
//
// IsMyEnt, IsMyComType and GetSelFilter have no kernel behaviour: every operation supplies them.
// The kernel's own behaviour, where it has one, works on the suite's entities (CKvAcEntity):
// component id, outline and refresh. Every other operation of the table answers 0 and changes
// nothing unless a kind overrides it.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGeDoubleArray.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGePoint3dArray.h"
#include "cad/AcGeVector3d.h"
#include "mfc/CObject.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbEntity;
class AcDbPolyline;
class AcGeMatrix3d;
class AcRxClass;
class CPropVariants;
struct resbuf;

class CGjOp : public CObject {
    DECLARE_DYNAMIC(CGjOp)

public:
    ~CGjOp() override;

    // The component id of an entity (a CKvAcEntity carrying one): 1 with comId set, else 0 and
    // comId left alone.
    virtual int GetComId(AcDbObjectId id, int& comId);
    // Gives the entity the component id; answers what the entity answers (0 on refusal or when
    // it cannot be opened for write).
    virtual int SetComId(AcDbObjectId id, int comId);
    // 1 when the entity belongs to this operation.
    virtual int IsMyEnt(AcDbObjectId id) = 0;
    // The class every entity IsMyEnt takes is of or derives from; null when it may take any.
    // The drawing's list of the operation's entities asks IsMyEnt only of entities of that class.
    virtual const AcRxClass* GetMyEntClass();
    virtual int CheckMainId(AcDbObjectId id);
    virtual int GetSubId(AcDbObjectId id, int kind, AcDbObjectIdArray& ids);
    // 1 when the component type belongs to this operation.
    virtual int IsMyComType(int comType) = 0;
    virtual int IsCustomEntity();
    // The selection filter that finds objects of this kind; 1 when one was built (caller owns).
    virtual int GetSelFilter(resbuf*& filter) = 0;
    // The entity's outline as vertices and bulges: the kernel asks CKvAcEntity::GetBound and
    // answers what it answered (the arrays are touched only on success); 0 when it cannot open.
    virtual int GetBoundary(AcDbObjectId id, AcGePoint3dArray& pts, AcGeDoubleArray& bulges);
    // Whether GetBoundary answers id's own bound as it is (its points at the bound's elevation),
    // so that the outline the kernel keeps of it has the same area; an operation whose boundary
    // is another outline, or refuses some entities, answers false for those.
    virtual bool BoundaryIsOwnBound(AcDbObjectId id) const;
    virtual int UpdateByGjFlex(AcDbObjectId id, const AcGePoint2d& grip, double value, int mode);
    virtual int SetUseDefaultBG(AcDbObjectId id);
    virtual double GetDefaultHeight(AcDbObjectId id);
    virtual int IsSameBG(AcDbObjectId first, AcDbObjectId second);
    virtual int UpdateXDataToEnt(AcDbObjectId id);
    virtual int UpDateByComIdImp(const AcDbObjectIdArray& ids, int comId);
    virtual AcDbEntity* CreateEntImp(int kind);
    virtual int UniqueArrImp(AcDbObjectIdArray& ids);
    virtual int EraseImp(const AcDbObjectIdArray& ids);
    virtual int CreateComImpForMulte(int kind, const AcArray<CPropVariants*>& props, AcDbObjectIdArray& ids);
    virtual int CreateComImp(int kind, const CPropVariants& props, AcDbObjectId& id);
    virtual int GetVariantFromEntImp(AcDbObjectId id, CPropVariants& props);
    virtual int AfterCopyFloorImp(const AcDbObjectIdArray& sources, const AcDbObjectIdArray& copies);
    // List refresh: the single refresh of every id in order; 1 when every one answered 1.
    virtual int UpDateFromDbImp(const AcDbObjectIdArray& ids, int flags);
    // Single refresh: opens the entity for write, CKvAcEntity::UpdateFromDb(flags), redraw;
    // 1, or 0 when it cannot be opened as a suite entity.
    virtual int UpDateFromDbImp(AcDbObjectId id, int flags);
    virtual int UpDateGeoFromRelativeImp(const AcDbObjectIdArray& ids, int flags,
                                         const AcDbObjectIdArray& related);
    virtual int ValideOperateImp(const AcDbObjectIdArray& ids, AcDbObjectIdArray& valid);
    virtual int GetTipInfoImp(AcDbObjectId id, CString& text1, CString& text2, CString& text3, CString& text4);
    virtual int GetSizeInfoImp(AcDbObjectId id, CString& text);
    virtual int GetGjNameByComId(AcDbObjectId id, int first, int second, CString& name);
    virtual int CopyFormatImp(const AcDbObjectIdArray& ids, AcDbObjectId source);
    virtual int GetClickEdgeImp(const AcGePoint3d& pt, AcDbObjectId& id, AcGePoint3dArray& border);
    virtual int MoveEntImp(const AcDbObjectIdArray& ids, const AcGeVector3d& displacement);
    virtual int MoveEntImp(AcDbObjectId id, const AcGeVector3d& displacement);
    virtual int MirrorEntImp(AcDbObjectId id, const AcGeMatrix3d& transform);
    virtual void UpdateAttachImp(const AcDbObjectIdArray& ids, const AcDbObjectIdArray& hosts);
    virtual int GetAttachObjsImp(AcDbObjectId id, AcDbObjectIdArray& ids);
    virtual int GetVariantImp(AcDbObjectId id, const CString& name, CPropVariants& props);
    virtual int CloneImp(int first, AcDbDatabase* source, int second, AcDbDatabase* target);
    virtual int HighLightImp(AcDbObjectId id);
    virtual int UnHighLightImp(AcDbObjectId id);
    virtual int IsSameRealizeType(int first, int second);
    virtual int UpDataForName(AcDbObjectId id, int kind);
    virtual int DoSbtgImp(AcDbObjectId id, const AcDbObjectIdArray& ids, int first, AcDbObjectIdArray& out,
                          int second);
    virtual int UpdateXDataToEntImp(AcDbObjectId id);
    virtual int NeedZoomForHightLight();

    // The outline as a closed polyline (replacing the polyline's vertices); what GetBoundary
    // answered, the polyline untouched on 0.
    int GetBoundary(AcDbObjectId id, AcDbPolyline& poly);
    // The component type of the entity, from the project's component table through its
    // component id: 1 with type set; 0 and type left alone when the entity has no component or
    // the project does not know it.
    int GetComType(AcDbObjectId id, int& type);
    // A property of the entity (GetVariantImp).
    int GetVariant(AcDbObjectId id, const CString& name, CPropVariants& props);
    // Refreshes the entities (UpDateFromDbImp, list form).
    int UpDateFromDb(const AcDbObjectIdArray& ids, int flags);

protected:
    CGjOp() = default;
};
