#pragma once
// The jig that draws a free steel bar point by point: straight or arc segments, U takes back the
// last point, C closes, Enter or the right button finishes. The bar grows in the drawing while it
// is drawn; a cancel removes it.
#include "cad/AcDbObjectId.h"
#include "suite/arxbase/KvEntJig.h"

class CCsPlineJig : public CKvContinuosJig {
public:
    CCsPlineJig();
    explicit CCsPlineJig(AcDbEntity* entity);
    CCsPlineJig(const AcGePoint3d& basePoint, AcDbEntity* entity);
    ~CCsPlineJig() override;

    Adesk::Boolean update() override;
    CString GetJigName() const override { return L"CCsPlineJig"; }

    void BeginAt(const AcGePoint3d& point) override;
    int AddPoint() override;
    void UndoPoint() override;
    int ClosePline() override;
    int CancelPline() override;
    int CanFinish() override { return 1; }

    // 1 and the bar's id while it names a valid object, else 0.
    int GetResultId(AcDbObjectId& id) const;
    // Whether the bar with the cursor point added would cross itself; 0 without a bar.
    int WouldSelfIntersect() const;

private:
    void ResetDragSegment(const AcGePoint3d& point);

    AcDbObjectId m_resultId;
};

// Draws one bar with the jig: 0 when a bar was drawn and accepted, -4 when the user cancelled or
// the result was not legal (nothing then stays in the drawing).
int RunSteelPlineJig(CCsPlineJig& jig);
