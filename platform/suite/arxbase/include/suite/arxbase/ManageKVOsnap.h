#pragma once
// The suite's own object snap: its on/off setting, its snap kinds (the bit values of OSMODE)
// and whether it is running. The headless editor draws no snap markers; starting, ending and
// refreshing are recorded (DisplayRecord.h).
class AcDbDatabase;

class CManageKVOsnap {
public:
    // The one instance, made on first use.
    static CManageKVOsnap* Instance();
    // Whether the instance has been made.
    static bool CheckInstance();
    // Deletes the instance (unload, tests).
    static void ReleaseInstance();

    void SetKVOsnap(int on) { on_ = on != 0; }
    int IsKVOsnap() const { return on_ ? 1 : 0; }
    void SetKVOsnapMode(int mode) { mode_ = mode; }
    int GetKVOsnapMode() const { return mode_; }

    void StartKVOsnap();
    void EndKVOsnap();
    bool IsRunning() const { return running_; }
    // Takes the axis-grid points of the database as snap candidates.
    void RefreshAxisPt(AcDbDatabase* db);

private:
    CManageKVOsnap() = default;
    bool on_ = false;
    int mode_ = 0;
    bool running_ = false;
};

// Suspends the running own snap for its scope and starts it again afterwards.
class CHideKVOsnap {
public:
    CHideKVOsnap();
    ~CHideKVOsnap();
    CHideKVOsnap(const CHideKVOsnap&) = delete;
    CHideKVOsnap& operator=(const CHideKVOsnap&) = delete;

private:
    bool wasRunning_ = false;
};
