#pragma once
// One selected member as a selection provider lists it: the object, its component and type.
#include "cad/AcDbObjectId.h"

class CGjSelInfo {
public:
    CGjSelInfo() = default;
    CGjSelInfo(AcDbObjectId id, int comId, int comType) : m_id(id), m_comId(comId), m_comType(comType) {}
    virtual ~CGjSelInfo();

    AcDbObjectId GetObjId() const { return m_id; }
    int GetComId() const { return m_comId; }
    int GetComType() const { return m_comType; }

private:
    AcDbObjectId m_id;
    int m_comId = -1;
    int m_comType = -1;
};
