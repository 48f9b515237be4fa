#pragma once
// The suite's general command manager. Modules only create it on first use and release it when
// they unload; it keeps nothing the module reads.
class CGenCommandManager {
public:
    static CGenCommandManager* Instance();
    // Deletes the manager; nothing when there is none.
    static void Release();
    static bool Exists();

private:
    CGenCommandManager() = default;
    ~CGenCommandManager() = default;
    CGenCommandManager(const CGenCommandManager&) = delete;
    CGenCommandManager& operator=(const CGenCommandManager&) = delete;
};
