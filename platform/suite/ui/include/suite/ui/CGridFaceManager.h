#pragma once
// The suite's manager of grid layouts and their files.
#include "mfc/CString.h"

class CGridFaceManager {
public:
    static CGridFaceManager* Instance();

    // The whole file as text (UTF-8, a byte-order mark skipped; '\' separates the path's
    // folders as the suite spells them). FALSE, with the text emptied, when it cannot be read.
    BOOL File2CString(CString& text, const CString& path) const;

    // The layout XML of a named grid face (CGridCtrlForDataSet::LoadGridSet reads it), from the
    // face's file in the system folder's "faces" folder. The empty text, with a line in the
    // diagnostic log, for a name that is no face or a face whose file cannot be read.
    CString GetGridFace(const CString& faceName) const;

    // The parameter panels' two columns: the caption (width 70), then the value (width 120).
    static constexpr const wchar_t* ParmValue120_70 = L"ParmValue120_70";
    // The member schedules: one column per field of the schedule's table, captioned by its name.
    static constexpr const wchar_t* ZhuTable = L"ZhuTable";
    static constexpr const wchar_t* QiangTable = L"QiangTable";
    static constexpr const wchar_t* GZHTable = L"GZHTable";
    static constexpr const wchar_t* DuLiJiChuTable = L"DuLiJiChuTable";
    static constexpr const wchar_t* LianLiangTable = L"LianLiangTable";
    // The short-leg shear-wall findings: one column, the text of each tree row.
    static constexpr const wchar_t* CheckDZQResult = L"CheckDZQResult";
};
