#pragma once
// The schedules' link to the project: the extract operations turn the project's columns, beams,
// bored piles, walls and isolated foundations into rows; the apply operations find or create
// the component of each row and write the row into its parameters and section table.
#include "mfc/Arrays.h"
#include "mfc/CArray.h"
#include "mfc/CString.h"

class NDataModelDataSet;

// An isolated-foundation row.
class CKvDuLiJiChuTableInfo {
public:
    struct CKvDuLiJiChuTableData {
        int comId = 0;
        int floorId = 0;
        CString name;
        CString sectionCode; // VectorID_Gj: 50315 stepped, 50316 tapered
        CString floorText;
        CString sizeText; // "AxB" text, the fallback of an empty A or B when applied
        CString a, b, h1, h2; // section parameters A, B, H1, H2
        CString jchj, jczj;
        CString baseBG; // base elevation, mm
    };
};

// A wall row; its elevations are mm after an extract and metres when applied.
class CKvQiangTableInfo {
public:
    struct CKvQiangTableData {
        int comId = 0;
        int floorId = 0;
        int comType = 0;
        CString name;
        CString floorText;
        CString qh; // thickness
        CString spj2, spj1, zj2, zj1, lj;
        CString bgRange; // resolved bottom "~" resolved top
        double top = 0.0;
        double bottom = 0.0;
        CString ps;
    };
};

class CZhu_LiangTableInfo {
public:
    // A column row; elevations in metres.
    struct CKvZhuTableInfo {
        int comId = 0;
        int floorId = 0;
        CString name;
        double top = 0.0;
        double bottom = 0.0;
        CString floorText;
        CString jm; // section
        CString qbzj, jj, bzbj, hzbj, kj, kjzh;
        CString kjzhKind; // the InvalidMsg of kjzh
        CString jdygj;
        CString qtgj; // read, never applied
    };
    // A beam row; top elevation in metres.
    struct CKvLianLiangTableInfo {
        int comId = 0;
        int floorId = 0;
        CString name;
        double top = 0.0;
        CString floorText;
        CString jm, stcj, xbtcj, cmyj, kj;
    };
    // A bored-pile row; elevations in metres, length in metres.
    struct CKvGZHTableInfo {
        int comId = 0;
        int floorId = 0;
        CString name;
        double bottom = 0.0;
        double top = 0.0;
        CString d; // diameter
        CString floorText;
        CString spare1, spare2; // left empty
        CString length;
        CString kccd, hc1, hc2, hb, tczj, jqzj, lxgj, jqgj;
    };

    using ZhuRows = CArray<CKvZhuTableInfo, CKvZhuTableInfo&>;
    using LianLiangRows = CArray<CKvLianLiangTableInfo, CKvLianLiangTableInfo&>;
    using GZHRows = CArray<CKvGZHTableInfo, CKvGZHTableInfo&>;
    using QiangRows = CArray<CKvQiangTableInfo::CKvQiangTableData, CKvQiangTableInfo::CKvQiangTableData&>;
    using DuLiJiChuRows =
        CArray<CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData, CKvDuLiJiChuTableInfo::CKvDuLiJiChuTableData&>;

    CZhu_LiangTableInfo() = default;
    virtual ~CZhu_LiangTableInfo() = default;

    // Extracts: the output is emptied, then one row per kept component in id order; 1 when the
    // walk reached the end.
    int GetZhuTableFromProject(ZhuRows& rows);
    int GetLianLiangTableFromProject(int liangType, LianLiangRows& rows);
    int GetGZHTableFromProject(GZHRows& rows);
    int GetQiangTableFromProject(QiangRows& rows);
    // 0 at the first foundation without a section table, the rows before it kept.
    int GetDuLiJiChuTableFromProject(DuLiJiChuRows& rows);

    // Applies: 1 when every row was reached, 0 when the pass stopped early or a component could
    // not be created. The id lists are appended to with every component found or created.
    int ApplyZhuTable(const ZhuRows& rows, int overwrite, CUIntArray& ids);
    int ApplyLianLiangTable(int liangType, const LianLiangRows& rows, int overwrite);
    int ApplyGZHTable(const GZHRows& rows, int overwrite, CUIntArray& ids);
    int ApplyQiangTable(const QiangRows& rows, int overwrite);
    int ApplyDuLiJiChuTable(const DuLiJiChuRows& rows, int overwrite);

    static CString ValueOrZero(const CString& text); // "0" for an empty text
};

// A parameter row of a component's parameter data set by exact name: 0 for a null set, else 1
// whether or not a row matched; the output is untouched, and nothing is added, when none did.
int GetComParmValue(NDataModelDataSet* set, CString name, CString& value);
int GetParmInvalidMsg(NDataModelDataSet* set, CString name, CString& msg);
int SetComParmValue(NDataModelDataSet* set, CString name, CString value);
int SetParmInvalidMsg(NDataModelDataSet* set, CString name, CString msg);
