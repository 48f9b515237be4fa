#pragma once
// The storey-code table of the project's floors. A floor's order is the number of its first
// storey; a storey code is 10 times the storey number. A floor of order o and n storeys holds the
// storeys o to o + n - 1, each one storey height above the one below, from the floor level. A
// storey two floors claim belongs to the first of them in the floor set, and the collision is
// written to the diagnostic log. This numbering is this stand-in's guess of the suite's, written
// here once.
#include <map>

#include "cad/AcArray.h"
#include "mfc/CString.h"

class NDataModelDataSet;

class CFloorCC {
public:
    // What a floor text names (SplitFloorName).
    enum FloorTextKind : int {
        kNoFloor = 0,   // nothing readable
        kStorey = 1,    // a storey number: "3", "-1"
        kRange = 2,     // a storey range: "2~5"
        kFloorName = 3, // the name of a floor
    };

    CFloorCC() = default;
    virtual ~CFloorCC() = default;

    // Reads the floor set (the fields of CProject_FloorTable::CFieldInfo, rows in floor order),
    // replacing what the table held; a null set leaves it empty. Answers the storey count.
    virtual int LoadFloorSet(const NDataModelDataSet* floors);

    // The storey codes the text names, into codes (emptied first), and the kind of the text: a
    // number gives its code whether or not a floor holds it; a range the codes of the table's
    // storeys inside it, low to high; a floor's name the codes of that floor's storeys.
    int SplitFloorName(const CString& text, AcArray<int>& codes) const;
    // Nonzero with the floor of the storey; id untouched when no floor holds it.
    int GetFloorId(int code, int& floorId) const;
    // The first and last storey whose bottom-to-top range meets low to high (mm, ends
    // included); 0, outputs untouched, when none does or low > high.
    int GetInsectCC(double lowMm, double highMm, int& first, int& last) const;
    // The storey's bottom and top elevation, mm; 0 for a code without a storey.
    int GetCCBG(int code, double& bottom, double& top) const;
    // The storey below or above the code (the code need not be a storey); 0 when there is none.
    int GetCCPre(int code, int& previous) const;
    int GetCCNext(int code, int& next) const;
    // The codes of the floor's storeys, low to high, into codes (emptied first); answers their
    // number.
    int GetCC(int floorId, AcArray<int>& codes) const;
    // The storey numbers of the codes as a name: runs of consecutive storeys as "low~high",
    // runs joined by ","; "2~4", "1", "-1,1~2".
    CString JoinCCName(const AcArray<int>& codes) const;

private:
    struct Storey {
        int floorId = 0;
        double bottom = 0.0;
        double top = 0.0;
    };
    std::map<int, Storey> m_storeys;                  // by code
    std::map<CString, std::pair<int, int>> m_byName; // floor name -> first and last code
};
