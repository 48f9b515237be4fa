/*
 * Registers the steel polyline class with the ARX runtime and files its band width after the
 * fields of AcDbPolyline. Reading and writing must keep the same order: base fields, version,
 * width.
 */
#include "tools/CsSteelPline.h"

#include "cad/AcDbFiler.h"
#include "cad/AcRxClass.h"
#include "cad/AcrxAbort.h"

namespace {

// Goes up with each change to the filed fields; dwgInFields then needs a branch for the new number
// and must still read the old ones.
constexpr Adesk::UInt16 kClassVersion = 1;

AcRxObject* makeSteelPline() { return new CCsSteelPline; }

} // namespace

AcRxClass* CCsSteelPline::gpDesc = nullptr;

AcRxClass* CCsSteelPline::desc()
{
    return gpDesc ? gpDesc : tessarel::cad::lookUpClass(L"CCsSteelPline", &gpDesc);
}

AcRxClass* CCsSteelPline::isA() const { return CCsSteelPline::desc(); }

void CCsSteelPline::rxInit()
{
    // Objects of another class under this name would read as bars and the other way round.
    if (AcRxClass* registered = tessarel::cad::lookUpClass(L"CCsSteelPline", nullptr)) {
        // The factory function identifies the class: the same one means an earlier registration of
        // this class, which is reused, and another one means a foreign class under this name.
        if (registered->constructor() != &makeSteelPline)
            acrx_abort(L"Class mismatch");
        gpDesc = registered;
        return;
    }
    gpDesc = newAcRxClass(L"CCsSteelPline", L"AcDbPolyline", 29, 63, 0, &makeSteelPline, L"KVCSSTEEL", L"TESSAREL");
    gpDesc->bindDescSlot(&gpDesc);
}

CCsSteelPline::CCsSteelPline() = default;
CCsSteelPline::~CCsSteelPline() = default;

Adesk::Boolean CCsSteelPline::subWorldDraw(AcGiWorldDraw* worldDraw) { return WorldDrawImp(worldDraw, 0); }

Acad::ErrorStatus CCsSteelPline::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbPolyline::dwgOutFields(filer); es != Acad::eOk)
        return es;
    filer->writeUInt16(kClassVersion);
    filer->writeDouble(m_dWidth);
    return filer->filerStatus();
}

Acad::ErrorStatus CCsSteelPline::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbPolyline::dwgInFields(filer); es != Acad::eOk)
        return es;
    Adesk::UInt16 version = 0;
    filer->readUInt16(&version);
    // Data of a newer version is not read any further; the object becomes a proxy instead.
    if (version > kClassVersion)
        return Acad::eMakeMeProxy;
    if (version == 1)
        filer->readDouble(&m_dWidth);
    return filer->filerStatus();
}
