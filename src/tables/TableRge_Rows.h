#pragma once
// The rows of the schedule tables a sibling module recognises in a drawing, one text per table
// column, as the table shows them. A column marked unused is carried and never read.
#include "mfc/CString.h"

namespace TableRge {

// A column table row.
struct ZhuTableInfo {
    CString strName;
    CString strBG;       // bottom and top (m) joined by "~" or "～"
    CString strBBG;      // bottom (m), read with strTBG when strBG is empty
    CString strTBG;      // top (m)
    CString strFloors;   // unused
    CString strFirstFloor; // unused
    CString strLastFloor;  // unused
    CString strJMCC;     // width "*" height, or a round column's diameter
    CString strQBZJ;     // all longitudinal bars
    CString strJJ;       // corner bars
    CString strBBZBJ;    // middle bars on the b side
    CString strHBZBJ;    // middle bars on the h side
    CString strKJ;       // stirrups
    CString strKJZH;     // stirrup legs, two counts joined by "*"
    CString strJDYGJ;    // joint-zone stirrups
};

// A beam table row.
struct LianLiangTableInfo {
    CString strName;
    CString strTBG;  // top (m), one value or a range
    CString strLCBH; // a storey number or two joined by "~"
    CString strJMCC;
    CString strSBZJ; // top bars
    CString strXBZJ; // bottom bars
    CString strYJ;   // side bars
    CString strKJ;   // stirrups
};

// A wall table row.
struct QiangTableInfo {
    CString strName;
    CString strUnused;
    CString strQH;    // thickness
    CString strSPGJ;  // horizontal bars
    CString strSPGJ1;
    CString strSXGJ;  // vertical bars
    CString strSXGJ1;
    CString strLJJ;   // tie bars
    CString strBGFW;  // elevation range (m)
    CString strPS;    // bar layers
};

// An isolated-foundation table row.
struct DuLiJiChuTableInfo {
    CString strName;
    CString strLCBH;  // floor text
    CString strUnused;
    CString strDJC;   // length
    CString strDJW;   // width
    CString strDJH1;
    CString strDJH2;
    CString strJCHJ;  // bars of the first direction
    CString strJCZJ;  // bars of the second direction
    CString strBBG;   // bottom, in m or mm
};

// A bored-pile table row.
struct GZHTableInfo {
    CString strName;
    CString strLCBH; // floor text
    CString strD;    // diameter
    CString strL;    // length
    CString strKCCD;
    CString strHC1;
    CString strHC2;
    CString strHB;
    CString strTCZJ;
    CString strJQZJ;
    CString strLXGJ; // spiral stirrups
    CString strJQGJ; // strengthened stirrups
    CString strTBG;  // top elevation, kept as written
};

} // namespace TableRge
