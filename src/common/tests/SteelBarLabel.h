#pragma once
// What a drawn rebar keeps under a label key, read back as the labelling commands left it.
#include "cad/AcDbObject.h"
#include "mfc/CString.h"
#include "suite/entities/KvAcSteelBarEnt.h"

// The bar's text under the key; empty where the bar does not open.
inline CString steelBarLabel(AcDbObjectId id, const wchar_t* key)
{
    CKvAcSteelBarEnt* bar = nullptr;
    CString text;
    if (acdbOpenObject(bar, id, AcDb::kForRead) == Acad::eOk) {
        bar->GetLabelValue(key, text);
        bar->close();
    }
    return text;
}
