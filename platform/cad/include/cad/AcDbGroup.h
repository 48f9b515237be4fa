#pragma once
// A named group of entities, kept in the group dictionary ("ACAD_GROUP"). A group must be in the
// database before entities are put in it; each entity in it gets the group as a persistent
// reactor (and loses it when taken out), so the group hears of the entity's changes.
#include <string>

#include "cad/AcDbObject.h"

class AcDbEntity;

class AcDbGroup : public AcDbObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbGroup);
    AcDbGroup();
    explicit AcDbGroup(const ACHAR* description, bool selectable = true);
    ~AcDbGroup() override;

    // The key of the group in its dictionary; empty before it is set into one.
    const ACHAR* name() const { return name_.c_str(); }
    Acad::ErrorStatus getName(ACHAR*& name) const;
    const ACHAR* description() const { return description_.c_str(); }
    Acad::ErrorStatus setDescription(const ACHAR* description);
    bool isSelectable() const { return selectable_; }
    Acad::ErrorStatus setSelectable(bool selectable);

    // eNotInDatabase when the group is not in a database, eDuplicateKey (nothing changed) when
    // the entity is in the group already, eNullObjectId / eWrongDatabase for a bad id.
    Acad::ErrorStatus append(AcDbObjectId id);
    Acad::ErrorStatus append(const AcDbObjectIdArray& ids);
    Acad::ErrorStatus prepend(AcDbObjectId id);
    Acad::ErrorStatus insertAt(int index, AcDbObjectId id);
    Acad::ErrorStatus remove(AcDbObjectId id);
    Acad::ErrorStatus removeAt(int index);
    Acad::ErrorStatus clear();

    bool has(const AcDbEntity* entity) const;
    bool has(AcDbObjectId id) const;
    // Entities of the group that are not erased, in group order; answers their number.
    int allEntityIds(AcDbObjectIdArray& ids) const;
    int numEntities() const;

    Acad::ErrorStatus dwgInFields(AcDbDwgFiler* filer) override;
    Acad::ErrorStatus dwgOutFields(AcDbDwgFiler* filer) const override;

private:
    friend struct tessarel::cad::ObjectAccess;
    Acad::ErrorStatus insert(int index, AcDbObjectId id);

    std::wstring name_;
    std::wstring description_;
    bool selectable_ = true;
    AcDbObjectIdArray entities_;
};
