#pragma once
// Process-wide settings of the open project: the database-reactor switch, the 3-D and
// dual-viewport states, the run mode, the annotation settings the module hands over at load, the
// floors in dump mode and the slab-bar drawing state.

class CProjectVar {
public:
    enum RUNMODE : int {
        RUNMODE_SL = 0, // quantity side
        RUNMODE_GJ = 1, // rebar side
    };

    struct JZBZConfig {
        int textSize = 0;
        int textSpan = 0;
        double textDistXRate = 0.0;
        int textDistY = 0;
        int textColor = 0;
    };
    struct YWBZConfig {
        int textSize = 0;
        int textSpan = 0;
        int textDist = 0;
        int textColor = 0;
        int distToSupportPoint = 0;
    };

    // Mutes the database reactors for the scope and restores the switch afterwards.
    class CDbReactorHide {
    public:
        CDbReactorHide();
        ~CDbReactorHide();
        CDbReactorHide(const CDbReactorHide&) = delete;
        CDbReactorHide& operator=(const CDbReactorHide&) = delete;

    private:
        int m_saved;
    };

    static CProjectVar* Instance();

    static int IsStartDbReactor(); // nonzero unless muted; on at start
    static void SetStartDbReactor(int on);
    static int Get3DShow(); // 0 at start
    static void Set3DShow(int mode);
    static int IsCurMultiView();
    static void SetCurMultiView(int on);
    static RUNMODE GetRunMode(); // the rebar side at start
    static void SetRunMode(RUNMODE mode);

    static void SetJZBZConfig(int textSize, int textSpan, double textDistXRate, int textDistY,
                              int textColor);
    static void SetYWBZConfig(int textSize, int textSpan, int textDist, int textColor,
                              int distToSupportPoint);
    static JZBZConfig GetJZBZConfig();
    static YWBZConfig GetYWBZConfig();

    // Dump mode of a floor: its cached member elevations are stale until the next set-up
    // clears the tag. No floor is in dump mode at start.
    static int IsDump(int floorId);
    static void SetDumpTag(int floorId);
    static void ClearDumpTag(int floorId);
    // Nonzero while a slab-bar drawing command runs; 0 at start.
    static int IsInCmdDrawBanJin();
    static void SetInCmdDrawBanJin(int on);
};
