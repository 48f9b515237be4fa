#pragma once
// The beam schedule grid: a CKvLianLiangTable holding the beams of one beam kind (a beam
// component type) at a time, with one head row per beam and one floor row per floor or storey
// range. The kind, its new-row defaults and the kind shown last live in "\TableDefData.ini".
// The top elevation takes an elevation or a range, which places the row on the storeys it
// crosses.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForLianLiangTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForLianLiangTable)

public:
    CGridCtrlForLianLiangTable();

    void SetEditText(CGridCell cell, CString& text) override;
    void InitCopiedFloorRow(int newRow, int sourceRow, int floorIndex) override;
    // The first and last storey codes an elevation range (metres) crosses; 0 when none.
    virtual int GetRangeStoreys(const CString& range, int& firstStorey, int& lastStorey);

    // Switches the beam kind and loads its defaults; 0 for a kind that is no beam kind (nothing
    // changes) or has no defaults section (the kind changes, the defaults stay).
    int ChangeLiangType(int liangType);
    int GetLiangType() const { return m_liangType; }
    // Writes the current kind into "\TableDefData.ini".
    void SaveLiangType();
    // Names every head row with the prefix and a number, renaming its floor rows.
    void RenumberMembers();
    // The key of a field's rule: the beam notation's name of the field.
    static CString GetRuleKey(const CString& field);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new beams, in the order JMCC, SBZJ, XBZJ, YJ, KJ.
    static constexpr int kDefaultCount = 5;

private:
    // LCBH and FLOORSHOWID of a row from the storeys of a range; false when it crosses none.
    bool PlaceOnRange(const CString& range, int row);

    int m_liangType = 111;
};
