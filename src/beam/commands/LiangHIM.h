#pragma once
// The beam interaction object: every prompt, selection and pick of the beam commands.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CString.h"

class CLiangHIM {
public:
    static CLiangHIM* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CLiangHIM() = default;

    // Beams of the kinds that carry supports, whole groups: RTNORM with every picked id.
    int SelectLiangsForZZ(AcDbObjectIdArray& ids);
    // Beams, whole groups, crossing mode: the selection's answer; ids read in every case.
    int SelectLiangsToCombine(const CString& prompt, AcDbObjectIdArray& ids);
    // Beams, whole groups; the other members of the picked groups in groupMembers.
    int SelectLiangGroups(AcDbObjectIdArray& ids, AcDbObjectIdArray& groupMembers, int single,
                          const CString& prompt);
    // One beam, coupling beam or support object, whole groups; the group goes ByLayer.
    int PickLiangToEditZZ(const CString& prompt, AcDbObjectId& id, AcGePoint3d& pt);

private:
    CLiangHIM() = default;
    static CLiangHIM* m_pInstance;
};
