#pragma once
// Editor helpers of the suite: selection sets, handle texts, point prompts, the view.
#include "cad/AcArray.h"
#include "cad/AcDbHandle.h"
#include "cad/AcDbObjectId.h"
#include "cad/AdsDefs.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcGePoint3d;
class CPoint;

namespace KvFun::cad {

// A selection through acedSSGet. The selecting calls answer 0 when something was chosen, 1 for
// an empty answer (nothing chosen) and -1 when the prompt was cancelled.
class ArxDbgSelSet {
public:
    ArxDbgSelSet();
    ~ArxDbgSelSet();
    ArxDbgSelSet(const ArxDbgSelSet&) = delete;
    ArxDbgSelSet& operator=(const ArxDbgSelSet&) = delete;

    // Prompts of the next selection: adding ("" keeps the editor's own) and removing.
    void setSelectPrompts(const CString& addPrompt, const CString& removePrompt);
    // One pick or selection line ends the selection.
    void setAllowSingleOnly(bool singleOnly);

    int userSelect(const resbuf* filter = nullptr);
    int userSingleSelect(const resbuf* filter = nullptr);
    // Every model-space entity the filter passes (no prompt).
    int allSelect(const resbuf* filter = nullptr);
    int impliedSelect(const resbuf* filter = nullptr);

    // The ids of the last selection, in selection order.
    void asArray(AcDbObjectIdArray& ids) const;
    int length() const;

private:
    int select(const ACHAR* mode, const void* pt1, const resbuf* filter);
    void freeSet();

    ads_name set_ = {0, 0};
    bool hasSet_ = false;
    bool singleOnly_ = false;
    CString addPrompt_;
    CString removePrompt_;
};

// The user's selection of lines and arcs (one pick or selection line when single): RTNORM with
// the ids (replaced), RTERROR when nothing was chosen, RTCAN when cancelled. An empty prompt
// keeps the editor's own.
int SelectLineAndArcFromUser(const CString& prompt, AcDbObjectIdArray& ids, bool single);

// A new selection set of the live ids (the caller frees it with acedSSFree): RTNORM, or RTERROR
// when none could be added (ss then empty and not to be freed).
int ChangeID2SS(const AcDbObjectIdArray& ids, ads_name ss);
// The ids of a selection set, in order.
int ChangeSS2ID(const ads_name ss, AcDbObjectIdArray& ids);

// Upper-case hexadecimal text of a handle ("1F") and back (text that is no handle: null).
CString Handle2Str(const AcDbHandle& handle);
CString Handle2Str(AcDbObjectId id);
AcDbHandle Str2Handle(const CString& text);
AcDbHandle Id2Handle(AcDbObjectId id);
// The id of the handle in db (null db: the working database); 1 when found, else 0 (id null).
int Handle2Id(const AcDbHandle& handle, AcDbObjectId& id, AcDbDatabase* db = nullptr);
int Str2Id(const CString& text, AcDbObjectId& id, AcDbDatabase* db = nullptr);

// The two corners of the view in drawing units: lower left and upper right.
void GetScreenPt(AcGePoint3d& lowerLeft, AcGePoint3d& upperRight);
// The screen point (pixels) where the drawing point shows in the drawing window (the editor's
// fixed view, cad/AcedView.h): 1, or 0 when the view cannot place it.
int CoordPtFromCADtoScreent(const AcGePoint3d& pt, CPoint& screen);
// Zooms the current viewport to the centre with the view height and width; recorded with the
// viewport number.
int ZoomInCenter(const AcGePoint3d& centre, double height, double width);
// Flushes the graphics of the changed entities and repaints the view; recorded.
void FlashGraphics();

// acedGetPoint with an optional rubber-band base: the RT code of the prompt.
int KvAcedGetPoint(const CString& prompt, AcGePoint3d& point);
int KvAcedGetPoint(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point);
int KvAcedGetCorner(const AcGePoint3d& base, const CString& prompt, AcGePoint3d& point);

// The id of the linetype in db (null: the working database), added from the system's linetype
// definitions when the database lacks it; 1 when there is one, else 0.
int GetLineTypeBySysPath(const CString& name, AcDbObjectId& linetypeId, AcDbDatabase* db = nullptr);

} // namespace KvFun::cad
