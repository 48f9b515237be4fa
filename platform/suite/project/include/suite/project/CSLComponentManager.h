#pragma once
// The project's components and the current component and floor, over the current project.
// With no project open every query answers as for an unknown component.
#include "mfc/CString.h"

class CProject_VectorParmsTable;
class NDataModelDataSet;

class CSLComponentManager {
public:
    static CSLComponentManager* Instance();

    int GetCurComID() const;   // -1 when no component is current
    int GetCurFloorID() const; // -1 when no floor is current
    int GetCurComType() const; // -1 when no component is current
    void SetCurComID(int comId);
    void SetCurFloorID(int floorId);

    int GetComType(int comId) const; // -1 for an unknown component
    CString GetComName(int comId) const; // empty for an unknown component
    BOOL GetComName(int comId, CString& name) const; // name untouched when unknown
    int GetFloorId(int comId) const;                 // -1 for an unknown component
    BOOL GetFloorId(int comId, int& floorId) const;  // floorId untouched when unknown

    // The component's parameter data set, new and owned by the caller: fields "ParmID",
    // "parmtype" (the attribute group), "parmname", "parmdisplayname", "parmvalue", "InputMode",
    // "Hide" and "InvalidMsg"; first the default parameters of its type, valued from its
    // attributes, then its other attributes. FALSE, set untouched, for an unknown component.
    BOOL GetComParmDataSet(int comId, NDataModelDataSet*& set) const;
    // Stores every named row, with its "InvalidMsg" text, as the attribute of its group; the
    // caller keeps the set.
    BOOL SetComParmDataSet(int comId, const NDataModelDataSet* set) const;
    // The component's section parameter table, new and owned by the caller; FALSE, table
    // untouched, for an unknown component or one without section parameters.
    BOOL GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& table) const;
    BOOL SetVectorParmDataSet(int comId, const NDataModelDataSet* table) const;
};
