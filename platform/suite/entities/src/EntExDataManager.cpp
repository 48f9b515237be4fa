/*
 * Gives access to the extension record of an entity and files that record to drawings. The static
 * accessors read through GetExData and write through ExData, and a null bg or a cleared has-flag
 * marks a part that was not set. The field table serves DXF, copying and transforming, while
 * drawing filers get the same values through two straight sequences. Those two sequences and the
 * table have to stay in one order.
 */
#include "suite/entities/EntExDataManager.h"

#include "EntExDataFiling.h"
#include "KvOutlineFiling.h"
#include "cad/AcDbPolyline.h"
#include "suite/entities/KvAcEntity.h"

namespace tessarel::suite::entities {

const FieldTable<EntExData>& EntExData::fieldTable()
{
    static const FieldTable<EntExData> table = {
        field(L"bg", &EntExData::bg),
        field(L"hasBound", &EntExData::hasBound),
        field(L"bound", &EntExData::bound),
        field(L"hasAxis", &EntExData::hasAxis),
        field(L"axisText", &EntExData::axisText),
        field(L"axis1", &EntExData::axis1),
        field(L"axis2", &EntExData::axis2),
        field(L"axis3", &EntExData::axis3),
        field(L"axis4", &EntExData::axis4),
    };
    return table;
}

const EntExData& EntExData::none()
{
    // One const record stands in for all entities without their own, so readers get a reference to
    // it and need no null check.
    static const EntExData empty;
    return empty;
}

namespace {
// Drawing filers carry values without names, so the order of these calls is the format. A value
// added, moved or dropped here needs the same change in dwgInExData, or the values after it are
// read from the wrong place.
template <class Filer>
void fileExDataOut(Filer* filer, const EntExData& data)
{
    FieldCodec<std::unique_ptr<CBGExData>>::dwgOut(filer, data.bg);
    FieldCodec<bool>::dwgOut(filer, data.hasBound);
    dwgOutOutline(filer, data.bound);
    FieldCodec<bool>::dwgOut(filer, data.hasAxis);
    FieldCodec<CString>::dwgOut(filer, data.axisText);
    for (int axis : {data.axis1, data.axis2, data.axis3, data.axis4})
        FieldCodec<int>::dwgOut(filer, axis);
}
} // namespace

void dwgOutExData(AcDbDwgFiler* filer, const EntExData& data)
{
    withFilerType(filer, [&](auto* f) { fileExDataOut(f, data); });
}

void dwgInExData(AcDbDwgFiler* filer, EntExData& data)
{
    // Every member of the tables is there since their first version, which any filed table has.
    if (tFiledTableVersion < 1)
        return;
    withReaderType(filer, [&](auto* f) {
        FieldCodec<std::unique_ptr<CBGExData>>::dwgIn(f, data.bg);
        FieldCodec<bool>::dwgIn(f, data.hasBound);
        dwgInOutline(f, data.bound);
        FieldCodec<bool>::dwgIn(f, data.hasAxis);
        FieldCodec<CString>::dwgIn(f, data.axisText);
        // Pointers, so that the loop reads into the record itself and not into copies of its
        // values.
        for (int* axis : {&data.axis1, &data.axis2, &data.axis3, &data.axis4})
            FieldCodec<int>::dwgIn(f, *axis);
    });
}

} // namespace tessarel::suite::entities

using tessarel::suite::entities::EntExData;

namespace {
// A null entity counts as not writable, so the setters answer 0 before they reach the write
// assertion in ExData.
bool writable(const CKvAcEntity* entity) { return entity && entity->isWriteEnabled(); }
} // namespace

int CEntExDataManager::GetBGInfo(const CKvAcEntity* entity, double& top, double& bottom)
{
    // On 0 the caller's top and bottom stay as they were.
    if (!entity || !entity->GetExData().bg)
        return 0;
    top = entity->GetExData().bg->GetMostDingBG();
    bottom = entity->GetExData().bg->GetMostDiBG();
    return 1;
}

std::unique_ptr<CBGExData> CEntExDataManager::GetBGData(const CKvAcEntity* entity)
{
    if (!entity || !entity->GetExData().bg)
        return nullptr;
    // The caller gets a clone of its own; changes to it reach the entity only through SetBGData.
    return entity->GetExData().bg->Clone();
}

int CEntExDataManager::SetBGData(CKvAcEntity* entity, const CBGExData& bg)
{
    if (!writable(entity))
        return 0;
    entity->ExData().bg = bg.Clone();
    return 1;
}

int CEntExDataManager::SetBound(CKvAcEntity* entity, const AcDbPolyline& outline)
{
    if (!writable(entity))
        return 0;
    EntExData& data = entity->ExData();
    data.bound = tessarel::suite::entities::KvOutline::fromPolyline(outline);
    // GetBound goes by this flag and not by the vertices, so it is set together with the outline.
    data.hasBound = true;
    return 1;
}

int CEntExDataManager::GetBound(const CKvAcEntity* entity, AcDbPolyline& outline)
{
    if (!entity || !entity->GetExData().hasBound)
        return 0;
    entity->GetExData().bound.toPolyline(outline);
    return 1;
}

int CEntExDataManager::SetAxisInfo(CKvAcEntity* entity, const CString& text, int i1, int i2, int i3, int i4)
{
    if (!writable(entity))
        return 0;
    EntExData& data = entity->ExData();
    data.axisText = text;
    data.axis1 = i1;
    data.axis2 = i2;
    data.axis3 = i3;
    data.axis4 = i4;
    // Tells an empty text with four zeros that was set from axis data that never was.
    data.hasAxis = true;
    return 1;
}

int CEntExDataManager::GetAxisInfo(const CKvAcEntity* entity, CString& text, int& i1, int& i2, int& i3, int& i4)
{
    if (!entity || !entity->GetExData().hasAxis)
        return 0;
    const EntExData& data = entity->GetExData();
    text = data.axisText;
    i1 = data.axis1;
    i2 = data.axis2;
    i3 = data.axis3;
    i4 = data.axis4;
    return 1;
}
