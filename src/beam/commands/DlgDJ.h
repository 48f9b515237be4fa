#pragma once
// The options of GENDJ: at which beam crossings hanger bars are made, and what two crossing
// beams of one kind and equal height get.
#include "mfc/CDialog.h"

class CDlgDJ : public CDialog {
public:
    enum { IDD = 201 };
    enum {
        IDC_BUILD_NONE = 201, // radio "都不生成吊筋"
        IDC_BUILD_BOTH = 202, // radio "都生成吊筋"
        IDC_KJL_CL = 204,
        IDC_CL_CL = 205,
        IDC_KJL_KJL = 206,
        IDC_DKL_DKL = 207,
        IDC_DKL_CL = 208,
        IDC_GZZ = 209,
        IDC_JCLL_JCLL = 210,
    };

    explicit CDlgDJ(CWnd* parent = nullptr);

    // The ticked checks as option bits: 0x01 frame and secondary beams, 0x02 secondary beams,
    // 0x04 frame beams, 0x08 ground frame beams, 0x10 foundation tie beams, 0x20 ground frame
    // and secondary beams, 0x40 constructional columns do not stop a bar.
    int GetDJFlags() const;
    // The state of radio 202.
    int IsBuildBoth() const;

    void DoDataExchange(CDataExchange* dx) override;
    void OnOK() override;
    void OnCancel() override;

    int m_nKJLAndCL = 1;
    int m_nCLAndCL = 1;
    int m_nKJLAndKJL = 1;
    int m_nDKLAndDKL = 1;
    int m_nJCLLAndJCLL = 1;
    int m_nDKLAndCL = 1;
    // Unticked: a constructional column at a crossing stops the bar unless the user ticks it.
    int m_nGZZ = 0;
    int m_nBuildNone = 0;
    int m_nBuildBoth = 1;
};
