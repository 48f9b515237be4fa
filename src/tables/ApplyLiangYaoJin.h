#pragma once
// The record with which the side-bar table is applied to beams: the width and height conditions
// of the table's rows and columns and the table's data set (not owned), the lookup of one cell
// for a beam, and the writing of the cells into the spans of a floor's beams.
#include "mfc/Arrays.h"

class AcDbDatabase;
class NDataModelDataSet;

class CApplyLiangYaoJin {
public:
    CApplyLiangYaoJin() = default;
    ~CApplyLiangYaoJin() = default;

    // Copies both condition lists and keeps the data set.
    void Init(const CStringArray& widthConditions, const CStringArray& heightConditions, NDataModelDataSet* table);

    // The side bars of the first row whose width condition holds the width and the first column
    // whose condition holds the height (or, for an "hw" column, the web height); all in mm.
    // Empty when no row or column holds the beam or the data set lacks the row.
    CString LookupSideBar(int width, int height, int webHeight) const;

    // Splits a condition such as 450<h<=650 at its first occurrence of the name into its bounds
    // and whether each is inclusive. A bound that cannot be read stays 0.
    static void ParseCondition(const CString& condition, const CString& name, int& lower, int& lowerInclusive,
                               int& upper, int& upperInclusive);

    // Fills, in the floor's drawing, every span without side bars and side tie bars of the
    // support objects of the chosen types (a component with side bars of its own excepted) with
    // its cell, the tie bars derived from it and the table mark, then saves the drawing. 1 when
    // the drawing was obtained and saved; 0 otherwise.
    int ApplyYaoJinToFloor(int floorId, const CUIntArray& comTypes) const;
    // 1 when the list holds the type.
    static int ContainsComType(int comType, const CUIntArray& comTypes);

    // The floor's drawing database and its path; owned is 1 when the caller must delete it, 0
    // when it is the database of the document showing the drawing. Null when the floor has no
    // drawing name, the name leads outside the project folder or to the project database, or
    // the file cannot be read.
    static AcDbDatabase* OpenFloorDwg(int floorId, CString& path, int& owned);
    // Saves the database to the path (with a backup) and deletes it when owned; 1 when saved.
    static int CloseFloorDwg(AcDbDatabase* db, const CString& path, int owned);

    CStringArray m_arrWidthCondition;
    CStringArray m_arrHeightCondition; // conditions on "h" or "hw"
    NDataModelDataSet* m_pYaoJinTable = nullptr;
};
