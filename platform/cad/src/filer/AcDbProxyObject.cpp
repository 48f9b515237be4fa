#include "cad/AcDbProxyObject.h"

#include "cad/AcDbDatabase.h"
#include "cad/AcDbFiler.h"
#include "cad/ValueListFiler.h"
#include "filer/FiledValueWriter.h"

ACRX_DXF_DEFINE_MEMBERS(AcDbProxyObject, AcDbObject, 29, 63, 0, ACAD_PROXY_OBJECT, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbProxyObject);
ACRX_DXF_DEFINE_MEMBERS(AcDbProxyEntity, AcDbEntity, 29, 63, 0, ACAD_PROXY_ENTITY, ACAD)
TESSAREL_CAD_REGISTER_CLASS(AcDbProxyEntity);

namespace tessarel::cad {

void ProxyData::setOriginal(FiledClassInfo info, FiledValues values)
{
    class_ = std::move(info);
    values_ = std::move(values);
}

Acad::ErrorStatus ProxyData::writeOriginal(AcDbDwgFiler* filer, AcDbDatabase* db) const
{
    for (const FiledValue& v : values_) {
        if (writeFiledValue(filer, v, db) != Acad::eOk)
            break;
    }
    return filer->filerStatus();
}

Acad::ErrorStatus ProxyData::readOriginal(AcDbDwgFiler* filer)
{
    auto* list = dynamic_cast<ValueListFiler*>(filer);
    if (!list)
        return Acad::eNotApplicable;
    values_ = list->takeRemaining();
    return filer->filerStatus();
}

} // namespace tessarel::cad

AcDbProxyObject::AcDbProxyObject() = default;
AcDbProxyObject::~AcDbProxyObject() = default;

AcDbProxyEntity::AcDbProxyEntity() = default;
AcDbProxyEntity::~AcDbProxyEntity() = default;
