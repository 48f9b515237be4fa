#pragma once
// The beam commands: one method per command body. The command handlers ignore every result.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcGePoint3d.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class AcDbDatabase;
class AcDbPolyline;
class CGeBorder;

class CLiangCmds {
public:
    static CLiangCmds* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();
    // Nonzero while a current component is chosen: the gate of the hanger and junction bar commands.
    static int HasCurComponent();

    virtual ~CLiangCmds() = default;

    int RecogniseZZ();
    int LabelLiang();
    int TestZZ();
    int EditZZ();
    int GenDJ();
    int ApplySameName();
    int CopyData_GJ();
    int CopyData_Kua();
    int CopyData_Liang();
    int CombineLiang();
    int BatchCombineLiang();
    int CombineLiangArea();
    int DisGroup();
    int DeleteZZ();
    int ClearIllegalZZ();
    int CorrectZZ();
    int CheckZZState();
    int CheckLiangByKua();
    int GenZJGJ();
    // value: the integer the command read, -1 when none.
    int RefreshJZBZ(int value);
    int DrawHeXinQu();
    int HeXinQuGJCG();
    int ReSetBG();
    int RecogniseLiangLabel();
    int ModifyLJ();

    // Writes a label text into the rebar position clicked on the span, through the in-situ label
    // dialog when the position has several items or the text fails its one item's rule: 1 when
    // written, 0 when not (nothing to write to, dialog cancelled), RTERROR when no position is hit.
    int SetLabelByText(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, const CString& text);
    // The millimetre text of an elevation typed in metres; a text in brackets is relative to the
    // storey top, so the current floor's storey height is added.
    CString CalcBG(AcDbObjectId zzId, const CString& text);

    // Erases the supports of the list that are in no proper beam group, takes them out of the
    // list and prints their count; answers it.
    int DeleteIllegalZZ(AcDbObjectIdArray& supports);
    // TRUE when all beams have one component type.
    static int IsSameComType(const AcDbObjectIdArray& beams);
    // TRUE when the beams' centre lines chain end to end into one line.
    static int CanChainLiang(const AcDbObjectIdArray& beams);
    // Index of the smallest value from 0 below 9999 (first on ties); 0 and 9999 when none.
    static int GetNearestIndex(const AcArray<double>& values, double& value);
    // Index of the largest value (first on ties); 0 and 0 when none is above 0.
    static int GetMaxIndex(const AcArray<double>& values, double& value);

    // Tools no command reaches.
    // Turns the support object of the first picked beam to the positive direction.
    int CorrectZZToPositive();
    // Copies the support objects and beams of the source's model space into the target, their
    // extension dictionaries owning their elements hard; 1 when done (or nothing to copy).
    int WblockLiangAndZZ(AcDbDatabase* source, AcDbDatabase* target);
    // The border cut where it crosses the polyline's area, its pieces appended in order; 1.
    int SplitBorderByArea(const CGeBorder& border, const AcDbPolyline& poly, CArray<CGeBorder>& pieces);

private:
    CLiangCmds() = default;
    static CLiangCmds* m_pInstance;
};

// Ascending, by exchange of neighbours; equal values keep their order.
void SortIntArray(CArray<int, int>& values);
