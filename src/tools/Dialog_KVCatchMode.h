#pragma once
// Dialog 288: whether the suite's own object snap is on and which snap kinds it uses, kept in
// the suite's configuration under "KVCatchMode".
#include "mfc/CDialog.h"

class CDialog_KVCatchMode : public CDialog {
public:
    enum { IDD = 288 };
    enum {
        IDC_KVCATCH_ON = 269,
        IDC_ENDPOINT = 270,
        IDC_INTERSECTION = 271,
        IDC_PERPENDICULAR = 272,
        IDC_MODE_GROUP = 301,
        IDC_BITMAP_INTERSECTION = 290,
        IDC_BITMAP_PERPENDICULAR = 291,
        IDC_BITMAP_ENDPOINT = 292,
    };
    // The snap kinds' bits, as OSMODE has them.
    static constexpr int kEndpoint = 0x1;
    static constexpr int kIntersection = 0x20;
    static constexpr int kPerpendicular = 0x80;

    explicit CDialog_KVCatchMode(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;
    void OnOK() override;
};
