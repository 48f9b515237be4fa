#pragma once
// The isolated-foundation schedule grid: a CKvDuLiJiChuTable with one head row per footing
// member (DJ1, DJ2, ...) and one floor row per floor that holds foundations. The section type
// is stored as a code and shown by its name.
#include "tables/GridCtrlForGJTableData.h"

class CGridCtrlForDuLiJiChuTable : public CGridCtrlForGJTableData {
    DECLARE_DYNCREATE(CGridCtrlForDuLiJiChuTable)

public:
    CGridCtrlForDuLiJiChuTable();

    int AddMember() override;
    void InitFloorRow(int newRow, int headRow, int floorIndex) override;

    // The name prefix and the defaults of new members for a foundation component type; 0 for
    // any other type.
    int LoadRowDefaults(int comType);
    static void RegroupRows(NDataModelDataSet* table);

    // The defaults of new members, in the order BBG, DJC, DJW, DJH1, DJH2, JCHJ, JCZJ.
    static constexpr int kDefaultCount = 7;

protected:
    // Footings stand only on the floors that hold foundations.
    bool TakesFloorRow(int floorIndex) const override;

private:
    int m_comType = 0;
};
