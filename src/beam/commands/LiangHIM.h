#pragma once
// The beam interaction object: every prompt, selection and pick of the beam commands.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

class NDataModelDataSet;

class CLiangHIM {
public:
    static CLiangHIM* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangHIM() = default;

    // Beams of the kinds that carry supports, whole groups: RTNORM with every picked id.
    int SelectLiangsForZZ(AcDbObjectIdArray& ids);
    // Beams, whole groups, crossing mode: the selection's answer; the beams among the ids
    // (other group members dropped) read in every case.
    int SelectLiangsToCombine(const CString& prompt, AcDbObjectIdArray& ids);
    // Beams, whole groups; the other members of the picked groups in groupMembers.
    int SelectLiangGroups(AcDbObjectIdArray& ids, AcDbObjectIdArray& groupMembers, int single,
                          const CString& prompt);
    // The corner-bar options, then ring beams: 1 with the flags and the picked beams on levels
    // shown; 0 when the dialog is cancelled or the selection answers other than RTNORM.
    int SelectQLForZJGJ(int& flags, AcDbObjectIdArray& ids);
    // Columns and flat beams (attribute "114"); other picked members are dropped.
    int SelectZhuAndFlatLiangs(AcDbObjectIdArray& flatLiangs, AcDbObjectIdArray& zhus);
    // Generated core-zone bars: RTNORM with the ids, else the selection's answer.
    int SelectHeXinQuGJ(AcDbObjectIdArray& ids);

    // One beam, coupling beam or support object, whole groups; the group goes ByLayer.
    int PickLiangToEditZZ(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt);
    // A beam or support object, asked again (empty prompt) while the pick is something else.
    int PickLiangOrZZ(AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt);
    // PickLiangOrZZ; on RTNORM the group goes ByLayer.
    int SelectLiangToLabel(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt);
    // PickLiangOrZZ; mode 1 wants a recognised beam, 2 an unrecognised one: -1 when it is not.
    int PickLiangByRecognition(int mode, AcDbObjectId& id, AcGePoint3d& pt, const CString& prompt);
    // A span of a recognised beam: RTNORM with its support and index, RTERROR when none is hit
    // or the beam is unrecognised.
    int PickKua(AcDbObjectId& zzId, int& span, AcGePoint3d& pt, const CString& prompt);
    int SelectKua(AcDbObjectId& zzId, int& span, const CString& prompt);
    // A rebar position of a span, asked again until a position is hit.
    int PickKuaGJPos(AcDbObjectId& zzId, int& span, int& pos, const CString& prompt);
    // The source beam of APPLYSAMENAME (recognised) and the scope from the scope dialog: RTNORM
    // with scope 1, 2 or 3; RTCAN when the dialog is cancelled; else the pick's answer.
    int SelectSameNameSource(int& scope, AcDbObjectId& source);
    // A CAD text or multiline text without its "/r" and "/n": 1 with it; 0 when the pick is no
    // text; -1 when the selection failed.
    int PickCADText(AcDbObjectId& id, CString& text);

    // A beam or label, appended to the list.
    int AddPickedLiangOrLabel(AcDbObjectIdArray& ids);
    int AddPickedLiangOrLabelAt(AcDbObjectIdArray& ids, AcGePoint3d& pt);
    // One entity pick; a right click answers RTNONE.
    int PickEntity(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt);
    // Picks until one lands within 50 of a beam or support object: RTNORM with those found;
    // RTCAN or RTNONE ends it.
    int PickLiangsNearPoint(const CString& prompt, AcDbObjectIdArray& ids);

    // From the rebar position clicked on a span to the next one the span shows (stepping on to
    // the next span, the last to the first): 1 with its centre and its parameter rows filled
    // from the span's stored values (the caller deletes the set); 0 otherwise.
    int GetNextGJPos(AcDbObjectId zzId, const AcGePoint3d& pt, AcDbObjectId& outZZId, AcGePoint3d& outPt,
                     NDataModelDataSet*& parms);
    // The selected flag of one span, or of every span, redrawn.
    void SetKuaSelected(AcDbObjectId zzId, int kua, int selected);
    void SetAllKuaSelected(AcDbObjectId zzId, int selected);
    // Asks for a value and stores it at the clicked rebar position: the answer of the prompt,
    // RTERROR when no position is hit.
    int SetKuaGJValue(AcDbObjectId zzId, const AcGePoint3d& pt);
    // The parameter rows of a rebar position filled from row kua + 1 of the span table; with
    // tieBarRule a derived "()" side tie bar shows empty. Null when the position has none.
    NDataModelDataSet* FillGJPosParms(int comId, int foundation, int pos, const NDataModelDataSet& kuaSet, int kua,
                                      int tieBarRule);

    // The beam panels of a labelling click.
    // The plane-notation input panel shown and bound to the support of the beam or support id.
    void ShowPFInput(AcDbObjectId id);
    // The centralized-label panel with the support's component when the click hit its
    // centralized label: 1 shown, 0 not.
    int ShowJZBZPanel(AcDbObjectId zzId, const AcGePoint3d& pt);
    // The beam data panel with the rows of the rebar position clicked on a span: RTNORM shown;
    // RTERROR no span or position there (or the support cannot be opened); 0 no rows.
    int ShowYWBZData(AcDbObjectId zzId, const AcGePoint3d& pt);

private:
    CLiangHIM() = default;
    static CLiangHIM* m_pInstance;
};
