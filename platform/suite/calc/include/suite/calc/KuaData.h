#pragma once
// One span of a beam line as the calculation receives it: its supports and beam, its sizes and
// the notation of every bar kind, as texts unless a number.
#include <cstddef>

#include "cad/AcDbHandle.h"
#include "mfc/CString.h"

class CKuaData {
public:
    // A floor's beam lines make and let go of span records by the thousand, each above the heap's
    // small sizes, so that each new one would first have the heap sort out its freed small
    // blocks: records freed on a thread serve the next ones made there.
    static void* operator new(std::size_t size);
    static void operator delete(void* record, std::size_t size);

    AcDbHandle m_hLeftZZ;
    AcDbHandle m_hRightZZ;
    AcDbHandle m_hLiang; // the span's beam; null when the span has none of its own
    double m_dBG = 0.0;
    double m_dA1 = 0.0, m_dA2 = 0.0; // left support dimensions
    double m_dA3 = 0.0, m_dA4 = 0.0; // right support dimensions
    double m_dKC = 0.0;              // span length
    int m_nJMLX = 0;                 // section type
    CString m_strJM;
    double m_dLeftWidth = 0.0; // sideways offset
    CString m_strSTCJ;         // top through bars
    CString m_strSBZZZGJ, m_strSBKZGJ, m_strSBYZZGJ; // top bars: left support, mid-span, right support
    CString m_strXBTCJ;                              // bottom through bars
    CString m_strXBGJ;                               // bottom bars
    CString m_strCMYJ;                               // side bars
    CString m_strCMLJ;                               // side tie bars
    CString m_strZKJ, m_strZKJJMCD;                  // left-end stirrups and their zone length
    CString m_strKJ;                                 // stirrups
    CString m_strYKJ, m_strYKJJMCD;                  // right-end stirrups and their zone length
    CString m_strCLJJ, m_strDJ, m_strDJ2, m_strGJJM;
    // First haunch: length, height, width, bars, bars 2, type, side.
    CString m_strYC, m_strYG, m_strYK, m_strJYGJ, m_strJYGJ2, m_strJYType;
    int m_nJYSide = 0;
    // Second haunch.
    CString m_strYC2, m_strYG2, m_strYK2, m_strJYGJ3, m_strJYGJ4, m_strJYType2;
    int m_nJYSide2 = 0;
    int m_nJYTwoSide = 0; // haunch on both sides
    CString m_strQTGJ, m_strQTGJContent; // other bars and their detail
    CString m_strJD, m_strHC;
    CString m_strZDInfo;
    int m_nZZZType = 0, m_nYZZType = 0;   // support kinds
    int m_nZZZComId = 0, m_nYZZComId = 0; // support component ids
    double m_dZZCTJL = 0.0, m_dYZCTJL = 0.0; // support values
    double m_dZZZK = 0.0, m_dYZZK = 0.0;     // support widths
};
