// The filing of every entity's common properties: layer, linetype, colour and visibility.
#include "cad/AcDbEntity.h"

#include <cwchar>
#include <string>

#include "cad/AcDbFiler.h"
#include "cad/DxfFilers.h"
#include "cad/FilerTypeDispatch.h"
#include "filer/DxfReadLoop.h"
#include "filer/ObjectFieldsFiling.h"

namespace {

// The object's own fields, then the entity's common properties, through a filer whose type is
// known when compiled.
template <class Filer>
Acad::ErrorStatus dwgOutEntityFields(const AcDbEntity& entity, Filer* filer)
{
    if (Acad::ErrorStatus es = tessarel::cad::dwgOutObjectFields(entity, filer); es != Acad::eOk)
        return es;
    filer->writeString(entity.layer());
    filer->writeString(entity.linetype());
    filer->writeUInt16(entity.colorIndex());
    filer->writeInt16(static_cast<Adesk::Int16>(entity.visibility()));
    return filer->filerStatus();
}

template <class Filer>
Acad::ErrorStatus dwgInEntityFields(AcDbEntity& entity, Filer* filer)
{
    if (Acad::ErrorStatus es = tessarel::cad::dwgInObjectFields(entity, filer); es != Acad::eOk)
        return es;
    // The names are read into room the thread keeps: most layer names are too long for a string's
    // own room, and every entity of a drawing that is read reads two. The library is loaded with
    // the program, so the room is found at a fixed offset, not by a call.
    struct Names {
        std::wstring layer, linetype;
    };
    thread_local Names names __attribute__((tls_model("initial-exec")));
    std::wstring& layerName = names.layer;
    std::wstring& linetypeName = names.linetype;
    layerName.clear();
    linetypeName.clear();
    Adesk::UInt16 color = 256;
    Adesk::Int16 visible = 0;
    filer->readString(layerName);
    filer->readString(linetypeName);
    filer->readUInt16(&color);
    filer->readInt16(&visible);
    if (filer->filerStatus() != Acad::eOk)
        return filer->filerStatus();
    // An entity read into a database whose tables lack the name keeps its current one.
    entity.setLayer(layerName.c_str());
    entity.setLinetype(linetypeName.c_str());
    entity.setColorIndex(color);
    entity.setVisibility(visible ? AcDb::kInvisible : AcDb::kVisible);
    return filer->filerStatus();
}

} // namespace

Acad::ErrorStatus AcDbEntity::dwgOutFields(AcDbDwgFiler* filer) const
{
    assertReadEnabled();
    return tessarel::cad::withFilerType(filer, [this](auto* f) { return dwgOutEntityFields(*this, f); });
}

Acad::ErrorStatus AcDbEntity::dwgInFields(AcDbDwgFiler* filer)
{
    assertWriteEnabled();
    return tessarel::cad::withReaderType(filer, [this](auto* f) { return dwgInEntityFields(*this, f); });
}

Acad::ErrorStatus AcDbEntity::dxfOutFields(AcDbDxfFiler* filer) const
{
    assertReadEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dxfOutFields(filer); es != Acad::eOk)
        return es;
    static constexpr tessarel::cad::dxf::KnownText kSubclass(L"AcDbEntity");
    if (tessarel::cad::DxfTextWriter* writer = tessarel::cad::DxfTextWriter::of(filer))
        writer->writeKnownText(AcDb::kDxfSubclass, kSubclass);
    else
        filer->writeItem(AcDb::kDxfSubclass, kSubclass.wide);
    filer->writeItem(AcDb::kDxfLayerName, layer());
    const ACHAR* type = linetype();
    if (*type && std::wcscmp(type, L"ByLayer") != 0)
        filer->writeItem(AcDb::kDxfLinetypeName, type);
    if (colorIndex() != 256)
        filer->writeItem(AcDb::kDxfColor, static_cast<Adesk::Int16>(colorIndex()));
    if (visibility() == AcDb::kInvisible)
        filer->writeItem(AcDb::kDxfVisibility, static_cast<Adesk::Int16>(1));
    return filer->filerStatus();
}

Acad::ErrorStatus AcDbEntity::dxfInFields(AcDbDxfFiler* filer)
{
    assertWriteEnabled();
    if (Acad::ErrorStatus es = AcDbObject::dxfInFields(filer); es != Acad::eOk)
        return es;
    return tessarel::cad::readSubclassItems(filer, L"AcDbEntity", [this](const resbuf& item) {
        switch (item.restype) {
        case 8: setLayer(item.resval.rstring); break;
        case 6: setLinetype(item.resval.rstring); break;
        case 62: setColorIndex(static_cast<Adesk::UInt16>(item.resval.rint < 0 ? -item.resval.rint : item.resval.rint)); break;
        case 60: setVisibility(item.resval.rint ? AcDb::kInvisible : AcDb::kVisible); break;
        default: break;
        }
    });
}
