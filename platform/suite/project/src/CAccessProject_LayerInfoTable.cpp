#include "suite/project/CAccessProject_LayerInfoTable.h"

#include "ProjectText.h"
#include "cad/AcCmColor.h"
#include "suite/project/ProjectDb.h"

using tessarel::suite::cstring;
using tessarel::suite::project;

BOOL CAccessProject_LayerInfoTable::GetLayerInfo(int comType, CString& layer, int& color,
                                                 int& controlMode, CString& linetype,
                                                 int& color3d, int /*floorId*/) const
{
    auto info = project() ? project()->layerInfo(comType) : std::nullopt;
    if (!info)
        return FALSE;
    layer = cstring(info->layer);
    color = info->color;
    controlMode = info->controlMode;
    linetype = cstring(info->linetype);
    color3d = info->color3d;
    return TRUE;
}

BOOL CAccessProject_LayerInfoTable::Get3DColor(int comType, AcCmColor& color,
                                               int /*floorId*/) const
{
    auto info = project() ? project()->layerInfo(comType) : std::nullopt;
    if (!info)
        return FALSE;
    color.setColorIndex(static_cast<Adesk::UInt16>(info->color3d));
    return TRUE;
}
