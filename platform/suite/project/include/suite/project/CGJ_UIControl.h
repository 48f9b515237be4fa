#pragma once
// The suite's rebar component control: makes components and switches their section shape.
#include "mfc/CString.h"

class NDataModelDataSet;

#include <vector>

class CGJ_UIControl {
public:
    static CGJ_UIControl* Instance();

    // A new component of the type on the floor, with its type's default parameters, the section
    // code of its type (defaultSectionCode), its section parameters of that code and the section
    // drawing mode 1. What the argument `mode` (1 from every caller) selects is unknown; it is
    // ignored. FALSE, id untouched, with no project open, an empty name or an unknown floor.
    BOOL InsertGJ(int comType, int floorId, const CString& name, int mode, int& comId) const;
    // The same with the section code given.
    BOOL InsertGJ(int comType, int floorId, const CString& name, int mode, int& comId,
                  const CString& sectionCode) const;
    // The component's section parameters take the rows of the code; a row the table already
    // has keeps its value. FALSE, nothing changed, for an unknown component or a code the
    // system does not know.
    BOOL UpdataVectorParms(int comId, int sectionCode) const;
    // Stores a label panel's rows for the component of that name, type and floor (the given one
    // when no component of the type on the floor bears the name) and answers that component's
    // id in comId. A row is stored when its "parmname" is a default parameter of the type, as
    // the attribute of that name (in the group that already holds it, else among the
    // component's own); other rows (the panel's name row) are not. FALSE, nothing stored,
    // without a project or a set, or for an unknown component.
    BOOL SetLiangJZBZ_DataSet(int& comId, int floorId, int comType, const CString& name,
                              const NDataModelDataSet* set) const;
    // The component's rebar taken from recognition; recorded here (RecognisedPillarLog).
    void UpdatePillarGJByRecogn(int comId);
    std::vector<int>& RecognisedPillarLog() { return m_recognised; }

private:
    std::vector<int> m_recognised;
};
