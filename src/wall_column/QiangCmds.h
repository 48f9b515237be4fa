#pragma once
// The wall commands and the wall rebar parameter routines handed to the adjustment dialog. The
// command handlers ignore every result.
#include "cad/AcArray.h"

class AcDbObjectId;
class AcGePoint3d;
class NDataModelDataSet;

class CQiangCmds {
public:
    static CQiangCmds* Instance();
    // Nonzero while a current component is chosen: the gate of the drawing commands.
    static int HasCurComponent();

    static int GetQiangGjData(const AcDbObjectId& wallId, NDataModelDataSet*& dataSet, int* fromComponent);
    static int SetQiangGjData(const AcDbObjectId& wallId, NDataModelDataSet* dataSet, int valid);
    static int GetQiangGjDefaultData(NDataModelDataSet*& dataSet, int comId);

    virtual ~CQiangCmds() = default;

    int DrawAnLiang();
    int JiaYeCommon();
    int JiaYeJCVerti();
    int DrawLianLiangFree();
    int DrawLianLiangOnHole();
    int DrawQTJJ_Pt();
    int DrawQTJJ_Zhu();
    int DrawQTJJ_Cross();
    int CheckDZQ();
    int QJJJAdaptWall();

    // The beams picked for a haunch: frame and ground frame beams, or foundation and foundation
    // tie beams; sloped ones are dropped. 1 when a beam is left, with the click point.
    int SelectKJLForJiaYe(AcArray<AcDbObjectId>& ids, AcGePoint3d& pt);
    int SelectJCLForJiaYe(AcArray<AcDbObjectId>& ids, AcGePoint3d& pt);

private:
    CQiangCmds() = default;
};
