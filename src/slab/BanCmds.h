#pragma once
// The slab and raft-slab commands. banHostKey is the host kind: 20 slabs, 4 raft slabs. The
// command handlers ignore every result.

class CBanCmds {
public:
    static CBanCmds* Instance();
    // Nonzero while a current component is chosen: the gate of the drawing commands.
    static int HasCurComponent();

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
    CBanCmds() = default;
    static CBanCmds* m_pInstance;
};
