#pragma once
// The column commands. The command handlers ignore every result.

class CZhuCmds {
public:
    static CZhuCmds* Instance();
    // Deletes the object when there is one; a later Instance builds a new one.
    static void Release();

    virtual ~CZhuCmds() = default;

    int ZhuLxSz();
    int AJZhuLx();
    void TestZhu() {}

private:
    CZhuCmds() = default;
    static CZhuCmds* m_pInstance;
};
