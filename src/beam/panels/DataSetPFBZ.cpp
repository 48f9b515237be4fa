/*
 * Lays out a parameter table's columns: an integer id first, then six text fields in listed order.
 */
#include "beam/panels/DataSetPFBZ.h"

int CDataSetPFBZ::InitFieldStr()
{
    AddField(L"id", NFIELD_INTEGER, 0);
    for (const wchar_t* field : {L"parmdisplayname", L"parmname", L"parmvalue", L"inputmode", L"listdata", L"checkreg"})
        AddField(field, NFIELD_TEXT, 0);
    SetFieldPK(GetColNum(L"ID"), 1);
    return GetFieldCount();
}
