#pragma once
// The beam commands: one method per command body. The command handlers ignore every result.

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

private:
    CLiangCmds() = default;
    static CLiangCmds* m_pInstance;
};
