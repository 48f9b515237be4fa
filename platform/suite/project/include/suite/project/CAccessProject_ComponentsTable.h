#pragma once
// Accessor of the project's component table.
#include "cad/AcArray.h"
#include "mfc/CString.h"

class CProject_VectorParmsTable;

class CAccessProject_ComponentsTable {
public:
    BOOL GetComponentBz(int comId, CString& remark) const; // remark untouched when unknown
    // Every component whose type is in the list, by id.
    BOOL GetComIDArr_ComTypeArr(const AcArray<int>& types, AcArray<int>& ids) const;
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
    // untouched, for an unknown component.
    BOOL GetVectorParmDataSet(int comId, CProject_VectorParmsTable*& table) const;
};
