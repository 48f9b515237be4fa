#pragma once
// Owner of the module's modeless panels: the beam panels, the slab panels and the short-leg wall
// result panel. Each panel is made the first time it is asked for and then only shown, hidden,
// filled and moved until the module unloads. The panel classes are only declared here, so the
// slab and wall commands can include this header without pulling in the panels' headers.
class AcDbObjectId;
class AcGePoint3d;
class NDataModelDataSet;

class CDlgLiangShowData;
class CDialog_LiangPFInput;
class CDlgBanStyle;
class CDlgBanJinCheck;
class CDlgFBanJinCheck;
class CDlgJZBZ;
class CDlgYWBZ;
class CDlgShowCheckDZQ;
class CDlgCheckBanJin;
class CDlgDrawInfo;
class CDlgMultiGJ;

class CModelessDlgManager {
public:
    static CModelessDlgManager* Instance();
    // Closes every panel and deletes the manager; nothing when there is none.
    static void Release();
    // Closes, destroys and deletes every panel whose window still exists.
    void CloseAll();

    // The floating beam data panel. It deletes itself when its window goes, and then tells the
    // manager through ForgetDlgLiangShowData.
    void ShowDlgLiangShowData(int show);
    // Shows the set (taken over) for the support, anchored at the world point; a null set hides.
    void PopupDlgLiangShowData(NDataModelDataSet* set, const AcDbObjectId& zzId, const AcGePoint3d& point);
    void HideDlgLiangShowData();
    // The entry pointer; null when the panel was never made or its window went.
    CDlgLiangShowData* GetDlgLiangShowData();
    // The data panel's window is gone: the entry and the typed-character target no longer name it.
    static void ForgetDlgLiangShowData(const CDlgLiangShowData* panel);

    // The plane-notation input panel: 1 shows, any other value hides.
    void ShowDlgLiangPFInput(int show);
    CDialog_LiangPFInput* GetDlgLiangPFInput();
    // The multi-stirrup panel, made (hidden) when missing.
    CDlgMultiGJ* GetDlgMultiGJ();
    void ShowDlgMultiGJ(int show);

    // The label panels: 1 shows, any other value hides; each then applies its pending edit.
    void ShowDlgJZBZ(int show);
    void PopupDlgJZBZ(NDataModelDataSet* set, const AcDbObjectId& zzId, int comId, const AcGePoint3d& point);
    void ShowDlgYWBZ(int show);
    void PopupDlgYWBZ(NDataModelDataSet* set, const AcDbObjectId& objId, int comId, const AcGePoint3d& point);
    CDlgJZBZ* GetDlgJZBZ();
    CDlgYWBZ* GetDlgYWBZ();

    // The slab and wall panels: 1 shows, any other value hides.
    void ShowDlgBanStyle(int show);
    void ShowDlgBanJinCheck(int show);
    void ShowDlgFBanJinCheck(int show);
    void ShowDlgShowCheckDZQ(int show);
    void ShowDlgCheckBanJin(int show);
    // Made, not shown, when missing.
    CDlgBanStyle* GetDlgBanStyle();
    CDlgBanJinCheck* GetDlgBanJinCheck();
    CDlgFBanJinCheck* GetDlgFBanJinCheck();
    CDlgShowCheckDZQ* GetDlgShowCheckDZQ();
    CDlgCheckBanJin* GetDlgCheckBanJin();
    // Made when missing and placed in the drawing window's corner; any nonzero show shows it.
    CDlgDrawInfo* GetDlgDrawInfo();
    void ShowDlgDrawInfo(int show);

    // By the hundreds of the code: 1 shows the input and data panels, 2 hides the input panel
    // and shows the data panel, anything else hides the beam panels.
    void SwitchLiangPanels(int code);

private:
    friend void RepositionDlgLiangShowData();

    CModelessDlgManager() = default;
    ~CModelessDlgManager() = default;
    // Entry 0 of CloseAll: filter stopped, window closed and destroyed; the panel deletes itself.
    void CloseDlgLiangShowData();

    CDlgLiangShowData* m_pDlgLiangShowData = nullptr;
    CDialog_LiangPFInput* m_pDlgLiangPFInput = nullptr;
    CDlgBanStyle* m_pDlgBanStyle = nullptr;
    CDlgBanJinCheck* m_pDlgBanJinCheck = nullptr;
    CDlgFBanJinCheck* m_pDlgFBanJinCheck = nullptr;
    CDlgJZBZ* m_pDlgJZBZ = nullptr;
    CDlgYWBZ* m_pDlgYWBZ = nullptr;
    CDlgShowCheckDZQ* m_pDlgShowCheckDZQ = nullptr;
    CDlgCheckBanJin* m_pDlgCheckBanJin = nullptr;
    CDlgDrawInfo* m_pDlgDrawInfo = nullptr;
    CDlgMultiGJ* m_pDlgMultiGJ = nullptr;

    static CModelessDlgManager* m_pInstance;
};

// The view-change callback of the data panel: places it again at its anchor.
void RepositionDlgLiangShowData();
