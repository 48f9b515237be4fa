#pragma once
// Marks a pass that erases many entities at once. While one lives, IsActive answers true; the
// suite's reactors may read it to put off their per-erase work. Controls nest.
class CKvDbBatDelCtrl {
public:
    CKvDbBatDelCtrl();
    ~CKvDbBatDelCtrl();
    CKvDbBatDelCtrl(const CKvDbBatDelCtrl&) = delete;
    CKvDbBatDelCtrl& operator=(const CKvDbBatDelCtrl&) = delete;

    static bool IsActive();
};
