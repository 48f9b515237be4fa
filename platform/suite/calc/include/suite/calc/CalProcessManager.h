#pragma once
// The calculation host's progress window: each text shown is one progress line on standard error.
class CString;

class CCalProcessManager {
public:
    static CCalProcessManager* Instance();
    void Process_ShowPosDlg(const CString& text);

private:
    CCalProcessManager() = default;
};
