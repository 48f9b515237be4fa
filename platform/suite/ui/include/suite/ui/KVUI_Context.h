#pragma once
// The suite's user-interface context: what the running program is, and notation texts its
// dialogs compose for the module.
#include <functional>
#include <vector>

#include "mfc/CString.h"
#include "win32/WinTypes.h"

class CGridCtrlForDataSet;
class NDataModelDataSet;

class CKVUI_Context {
public:
    static CKVUI_Context* Instance();

    // The program's run mode, a setting of the suite's configuration (KvConfig): 1 (the default)
    // the full program, 0 the reduced one, whose dialogs leave out the rebar entries.
    static int GetSoftRunMode();

    static constexpr LPCTSTR KN_SoftRun = L"SoftRun";
    static constexpr LPCTSTR VN_iSoftRunMode = L"iSoftRunMode";

    // The side tie-bar notation of a beam from its stirrups (kj), its tie-bar setting (ljpz) and
    // its width (a number text): 1 with the notation in result; 0 with result emptied when the
    // stirrups give no spacing or the setting or width is empty. The stand-in's rule, a guess:
    // the grade is the setting's first letter (A when it is none of A to G), the diameter 6 for
    // a beam up to 350 wide and 8 above, the spacing twice the stirrups' spacing outside their
    // dense zone ("A8@100/200(2)", "A", "300" gives "A6@400").
    int CreateLiangCMLJ(const CString& kj, const CString& ljpz, const CString& width, CString& result) const;

    // The component's rebar parameters as the notation and label panels show them, new and owned
    // by the caller: the default parameter set of its type valued from its attributes, hidden
    // rows ("Hide" "1") included; null for an unknown component or a type without defaults.
    // Besides the parameter fields it holds "comtype" and "UpdateMode" (integers: the
    // component's type, and 0) and the texts "checkreg" (the row's rule from the face-help table
    // of the component's rebar type, empty when it has none), "listdata" and "parmvalue_base"
    // (empty).
    NDataModelDataSet* GetComponentJZBZ_UI(int comId) const;

    // Whether the stirrups of a column component follow its parameters on their own. Guess of the
    // stand-in: they do (1) unless SetPillarGJAutoUpdate said otherwise for the component.
    int CheckPillarGJIsAutoUpdate(int comId, int vectorId) const;
    void SetPillarGJAutoUpdate(int comId, int autoUpdate);
    // The suite's check of an edit that ended in a component-property grid: 1 accepted, below 1
    // refused. The stand-in accepts every edit of a bound grid.
    int GridFinishEdit(int comType, CGridCtrlForDataSet* grid) const;
    // The same for a label panel's edit of the component: recorded; 1 with a bound grid.
    int GridFinishEdit(int comId, int comType, CGridCtrlForDataSet* grid) const;
    // The button of a label panel's cell, pressed for the component. Headless, the call is
    // recorded and the suite's input is the handler installed (SetEditButtonHandler: what the
    // user types there); none installed does nothing. Answers 1.
    int GetGridEditButtonPess(int comId, int comType, CGridCtrlForDataSet* grid) const;
    struct GridCall {
        int comId;
        int comType;
        const CGridCtrlForDataSet* grid;
    };
    static std::vector<GridCall>& FinishEditCalls();
    static std::vector<GridCall>& EditButtonCalls();
    static void SetEditButtonHandler(std::function<void(int comId, CGridCtrlForDataSet* grid)> handler);

    // Opens the suite's component definition (its rebar information) on the component, -1 for
    // none, of the component type; it returns when the user closes it, answering 1. Headless,
    // the call is recorded and the definition is the handler installed (SetGJXXHandler: what
    // the user does there, such as deleting components); none installed does nothing.
    int Open_GJXX(int comId, int comType);
    struct GJXXCall {
        int comId;
        int comType;
    };
    static const std::vector<GJXXCall>& GetGJXXCalls();
    static void ClearGJXXCalls();
    static void SetGJXXHandler(std::function<void(int comId, int comType)> handler);
};
