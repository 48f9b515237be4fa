#pragma once
// Accessor of the project's component table.
#include "cad/AcArray.h"
#include "mfc/CString.h"

class CProject_VectorParmsTable;
class CUIntArray;

class CAccessProject_ComponentsTable {
public:
    BOOL GetComponentBz(int comId, CString& remark) const; // remark untouched when unknown
    // Every component whose type is in the list, by id, appended.
    BOOL GetComIDArr_ComTypeArr(const AcArray<int>& types, AcArray<int>& ids) const;
    BOOL GetComIDArr_ComTypeArr(const CUIntArray& types, CUIntArray& ids) const;
    // Every component id of the project, ascending, appended.
    BOOL GetAllComIDArr(CUIntArray& ids) const;
    // Nonzero when the floor holds a component of that name and type: the preset id when it
    // names one, else the lowest such id. The id stays untouched when none is found.
    BOOL FindComponent_ComName(const CString& name, int comType, int& comId, int floorId) const;
    BOOL SetComponentBz(int comId, const CString& remark) const; // FALSE for an unknown component
    // The components of a type on a floor: ids and names, or the list text made of
    // name "\" id ";" per component.
    BOOL GetComsListData(int floorId, int comType, AcArray<int>& ids,
                         AcArray<CString>& names) const;
    BOOL GetComsListData(int floorId, int comType, CString& listText) const;
    // A copy of the component with its attributes under a new type, floor and name; -1 when
    // the component is unknown.
    int CopyRow(int comId, int comType, int floorId, const CString& name) const;
    BOOL GetVectorParmValue(int comId, const CString& name, CString& value) const;
    // The component's section parameter table, new and owned by the caller; FALSE, table
    // untouched, for an unknown component or one without section parameters.
    BOOL GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& table) const;
};
