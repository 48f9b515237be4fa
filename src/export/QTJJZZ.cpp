/*
 * Copies and clears the ends and stretches of wall reinforcement, with both copy constructors
 * going through the assignment operators.
 */
#include "export/QTJJZZ.h"

CQTJJZZ::CQTJJZZ() = default;

CQTJJZZ::CQTJJZZ(const CQTJJZZ& other) { *this = other; }

// A new field must be added here, or both assigned and copy-constructed objects lose its value.
void CQTJJZZ::operator=(const CQTJJZZ& other)
{
    m_nType = other.m_nType;
    m_id = other.m_id;
    m_pt = other.m_pt;
    m_ptIn = other.m_ptIn;
    m_ptOut = other.m_ptOut;
    m_dExtIn = other.m_dExtIn;
    m_dExtOut = other.m_dExtOut;
}

void CQTJJZZ::Clear()
{
    m_nType = 0;
    m_dExtIn = 0.0;
    m_dExtOut = 0.0;
}

CQTJJBorder::CQTJJBorder() = default;

CQTJJBorder::CQTJJBorder(const CQTJJBorder& other) { *this = other; }

void CQTJJBorder::operator=(const CQTJJBorder& other)
{
    m_nCount = other.m_nCount;
    m_zz1 = other.m_zz1;
    m_zz2 = other.m_zz2;
}

void CQTJJBorder::Clear()
{
    m_nCount = 0;
    m_zz1.Clear();
    m_zz2.Clear();
}
