#pragma once
// The slab and raft-slab commands. banHostKey is the host kind: 20 slabs, 4 raft slabs. The
// command handlers ignore every result.
#include "cad/AcArray.h"
#include "cad/AcDbObjectId.h"
#include "mfc/CString.h"

class CBanCmds {
public:
    static CBanCmds* Instance();
    // Deletes the one object; the module never calls it (it lives until the process ends).
    static void Release();
    // Nonzero while a current component is chosen: the gate of the drawing commands.
    static int HasCurComponent();
    // The slab pick prompt of the host kind (20 slabs, anything else raft slabs).
    static CString GetSelBanPrompt(int banHostKey);
    // Highlights (1) or restores (0) one label of the bar: 1, or 0 for an invalid id, a bar that
    // does not open or a label it lacks.
    static int HighLightZZBZ(AcDbObjectId bar, CString labelName, int flag);
    // The finishing steps of the drawing commands over the bars they made: the cross-slab
    // negative bars among them refreshed from their components, then all aligned to the axes.
    static void RefreshNewKBFJ(const AcDbObjectIdArray& newBars);
    static void AlignNewBars(const AcDbObjectIdArray& newBars);
    // The raft-slab rebar kinds 1201 to 1208.
    const AcArray<int>& GetFBComTypes() const { return m_fbComTypes; }

    virtual ~CBanCmds() = default;

    int ADZZJ();
    int BZZJBW();
    int BZZJBL();
    int BZZJBB();
    int FB_BZZJBB();
    int ADLCBD();
    int RDLCBD();
    int BLCBDBB();
    int FB_BLCBDBB();
    int DrawSLGJ_X(int banHostKey);
    int DrawSLGJ_Y(int banHostKey);
    int DrawSLGJ_XY(int banHostKey);
    int DrawSLGJ_Parallel(int banHostKey);
    int DrawSLGJ_Free(int banHostKey);
    int DrawFSJ_Auto(int banHostKey);
    int DrawFSJ_Free(int banHostKey);
    int DrawFSJ_Corner(int banHostKey);
    void DrawYXJ() {}
    int CombineBanJin(int banHostKey);
    int CopyBanJin(int banHostKey);
    int DrawBanJinArea();
    int DrawBanJinArea_Rect();
    int DrawFBanJinArea();
    int DrawFBanJinArea_Rect();
    int CheckBanJinArea();
    int CheckFBanJinArea();
    int DrawCJ();
    int DrawFBCJ();
    int DoZZBZSZ();
    int DoZYHHBZ();
    int DoDZZBZSZ();
    int YWLabel();
    int DrawUXFBJ();
    int DrawUXFBJ_Edge();

private:
    CBanCmds();
    // The X (1), Y (2) and both-axes (7) bars; Free takes its direction from two points.
    int DrawSLGJ_Axes(int banHostKey, int orientation);

    AcArray<int> m_fbComTypes;
    static CBanCmds* m_pInstance;
};
