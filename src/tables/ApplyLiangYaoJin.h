#pragma once
// The record with which the side-bar table is applied to beams: the width and height conditions
// of the table's rows and columns and the table's data set (not owned), and the lookup of one
// cell for a beam.
#include "mfc/Arrays.h"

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

    CStringArray m_arrWidthCondition;
    CStringArray m_arrHeightCondition; // conditions on "h" or "hw"
    NDataModelDataSet* m_pYaoJinTable = nullptr;
};
