#pragma once
// The record with which the side-bar table is applied to beams: the width and height conditions
// of the table's rows and the table's data set (not owned).
#include "mfc/Arrays.h"

class NDataModelDataSet;

class CApplyLiangYaoJin {
public:
    CApplyLiangYaoJin() = default;
    ~CApplyLiangYaoJin() = default;

    // Copies both condition lists and keeps the data set.
    void Init(const CStringArray& widthConditions, const CStringArray& heightConditions, NDataModelDataSet* table);

    CStringArray m_arrWidthCondition;
    CStringArray m_arrHeightCondition; // conditions on "h" or "hw"
    NDataModelDataSet* m_pYaoJinTable = nullptr;
};
