#pragma once
// What the extract and apply operations of the schedules share.
#include <memory>

#include "mfc/CString.h"

class CProject_VectorParmsTable;
class CStringArray;
class CUIntArray;
class NDataModelDataSet;

namespace tessarel::tables {

// The component's parameter data set and section table, owned; null when the project gives none.
std::unique_ptr<NDataModelDataSet> ComParms(int comId);
std::unique_ptr<CProject_VectorParmsTable> VectorParms(int comId);

// The number a text starts with, as the C library's wtof reads it; 0 for none.
double Number(const CString& text);
// The parameter's value with the component's symbolic references resolved.
CString Resolved(int comId, const CString& value);
// The rectangular section code of a beam kind; 0 for a kind without one.
int RectSectionCode(int liangType);

// Finds the component of the row's name and type on its floor, the row's id first, or creates
// it. found tells which; 0 when it could not be created.
int FindOrCreate(const CString& name, int comType, int rowComId, int floorId, int& comId, bool& found,
                 const CString& sectionCode = CString());

// The section text split at "*": its parts and the shape code they give (one part the circle
// 20102, else the rectangle 20101); no parts for an empty text.
int SectionParts(const CString& section, CStringArray& parts);
// B and H of the parts: the first part, and the second when there are exactly two.
void SectionBH(const CStringArray& parts, CString& b, CString& h);
// Writes value into every row of the section table named name.
void SetVectorValue(CProject_VectorParmsTable& table, const wchar_t* name, const CString& value);
// Recomputes and stores the component's summary text from its section parameters.
void ResumeSummary(int comId);

} // namespace tessarel::tables
