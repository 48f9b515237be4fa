#pragma once
// Stand-ins for objects a drawing holds but the platform cannot read: their class is not
// registered, or their dwgInFields refused them (eMakeMeProxy). A proxy keeps the values the
// original class filed and writes them back unchanged, under the original class's name, so that
// saving the drawing loses nothing.
#include <string>

#include "cad/AcDbEntity.h"
#include "cad/AcDbObject.h"
#include "cad/FiledValue.h"

namespace tessarel::cad {

// What a drawing file says of a class.
struct FiledClassInfo {
    std::wstring name;
    std::wstring parentName;
    std::wstring dxfName;
    std::wstring appName;
    int proxyFlags = 0;
    bool isEntity = false;
};

// The part both proxies share.
class ProxyData {
public:
    const FiledClassInfo& originalClass() const { return class_; }
    const FiledValues& originalValues() const { return values_; }
    const ACHAR* originalClassName() const { return originalClass().name.c_str(); }
    const ACHAR* originalDxfName() const { return originalClass().dxfName.c_str(); }
    const ACHAR* originalAppName() const { return originalClass().appName.c_str(); }
    int proxyFlags() const { return originalClass().proxyFlags; }
    void setOriginal(FiledClassInfo info, FiledValues values);

protected:
    Acad::ErrorStatus writeOriginal(AcDbDwgFiler* filer, AcDbDatabase* db) const;
    // Takes every value still to be read from a value-list filer; eNotApplicable for another filer.
    Acad::ErrorStatus readOriginal(AcDbDwgFiler* filer);

private:
    FiledClassInfo class_;
    FiledValues values_;
};

// A proxy of an object or of an entity: it writes the original values and nothing else.
template <class Base>
class Proxy : public Base, public ProxyData {
public:
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override
    {
        this->assertReadEnabled();
        return writeOriginal(filer, this->database());
    }
    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override
    {
        this->assertWriteEnabled();
        return readOriginal(filer);
    }
};

} // namespace tessarel::cad

class AcDbProxyObject : public tessarel::cad::Proxy<AcDbObject> {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyObject);

    AcDbProxyObject();
    ~AcDbProxyObject() override;
};

class AcDbProxyEntity : public tessarel::cad::Proxy<AcDbEntity> {
public:
    ACRX_DECLARE_MEMBERS(AcDbProxyEntity);

    AcDbProxyEntity();
    ~AcDbProxyEntity() override;
};
