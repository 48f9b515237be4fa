#pragma once
// A drawing database. It owns its objects (deletes them when it is deleted) and gives each a
// handle from its handle seed. A new database (buildDefaultDrawing) holds the block table with
// model and paper space, the layer table with "0", the linetype table with ByBlock, ByLayer and
// Continuous, the registered-application table with "ACAD", and the named-object dictionary with
// the group dictionary "ACAD_GROUP".
//
// Undo: between startUndoGroup and endUndoGroup (they nest; the outermost pair makes one group)
// the database keeps, for each object opened for write, a copy taken when it was first opened,
// and notes each object appended. undo() goes back to the start of the last group: appended
// objects are taken out again (their ids read as erased), the others get their copied contents
// and erase state back, each notified with isUndoing() true.
#include <memory>
#include <vector>

#include "cad/AcDb.h"
#include "cad/AcDbObjectId.h"
#include "cad/AcRxClass.h"

class AcDbBlockTable;
class AcGePoint3d;
class AcDbDatabaseReactor;
class AcDbDictionary;
class AcDbLayerTable;
class AcDbLinetypeTable;
class AcDbObject;
class AcDbRegAppTable;
struct SecurityParams;

namespace tessarel::cad {
struct ObjectAccess;
struct DatabaseState;
}

class AcDbDatabase : public AcRxObject {
public:
    ACRX_DECLARE_MEMBERS(AcDbDatabase);

    explicit AcDbDatabase(bool buildDefaultDrawing = true, bool noDocument = false);
    ~AcDbDatabase() override;
    AcDbDatabase(const AcDbDatabase&) = delete;
    AcDbDatabase& operator=(const AcDbDatabase&) = delete;

    // Adds an object that is in no database, without owner; it stays open for write.
    Acad::ErrorStatus addAcDbObject(AcDbObjectId& id, AcDbObject* object);
    Acad::ErrorStatus addAcDbObject(AcDbObject* object);

    // The id of the object with the handle. Unknown handle: with createIfNotFound a new id that an
    // object can be attached to later, otherwise a null id and eUnknownHandle.
    Acad::ErrorStatus getAcDbObjectId(AcDbObjectId& id, bool createIfNotFound, const AcDbHandle& handle,
                                      int xRefId = 0);
    // The next handle to be given out.
    AcDbHandle handseed() const;

    Acad::ErrorStatus getBlockTable(AcDbBlockTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLayerTable(AcDbLayerTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getLinetypeTable(AcDbLinetypeTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getRegAppTable(AcDbRegAppTable*& table, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getNamedObjectsDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead);
    Acad::ErrorStatus getGroupDictionary(AcDbDictionary*& dictionary, AcDb::OpenMode mode = AcDb::kForRead);

    AcDbObjectId blockTableId() const;
    AcDbObjectId layerTableId() const;
    AcDbObjectId linetypeTableId() const;
    AcDbObjectId regAppTableId() const;
    AcDbObjectId namedObjectsDictionaryId() const;
    AcDbObjectId groupDictionaryId() const;
    // Model space: the block new entities go to.
    AcDbObjectId currentSpaceId() const;
    AcDbObjectId modelSpaceId() const;
    AcDbObjectId layerZero() const;
    AcDbObjectId continuousLinetype() const;
    AcDbObjectId byLayerLinetype() const;
    AcDbObjectId byBlockLinetype() const;
    // The current layer (layer "0" unless set).
    AcDbObjectId clayer() const;
    Acad::ErrorStatus setClayer(AcDbObjectId layerId);

    // Database reactors, held by pointer; notified in the order they were added.
    void addReactor(AcDbDatabaseReactor* reactor) const;
    void removeReactor(AcDbDatabaseReactor* reactor) const;

    bool undoRecording() const;
    void disableUndoRecording(bool disable);
    void startUndoGroup();
    void endUndoGroup();
    // Undoes the last group (ending it first when it is still open); eNoUndoMark when there is none.
    Acad::ErrorStatus undo();
    bool isUndoing() const;
    int undoGroupCount() const;

    // Copies the entities (of this database's model space) into the model space of output, with
    // their extension dictionaries and what those own. Layers, linetypes and registered
    // applications the copies name are added to output when it lacks them; with kDrcReplace a
    // layer output has takes this database's settings, otherwise output's stay. References among
    // the copied objects point at the copies; references to objects not copied become null. The
    // base point would be output's insertion base, which the stand-in does not keep.
    Acad::ErrorStatus wblock(AcDbDatabase* output, const AcDbObjectIdArray& ids, const AcGePoint3d& basePoint,
                             AcDb::DuplicateRecordCloning drc);

    // Drawing files, defined with the filers (the drawing-file code).
    Acad::ErrorStatus readDwgFile(const ACHAR* fileName);
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bakAndRename = true, int dwgVersion = AcDb::kDHL_CURRENT);
    // With security parameters: null saves as above; the stand-in signs and encrypts nothing, so
    // a request for it is refused (eNotImplementedYet) and nothing is written.
    Acad::ErrorStatus saveAs(const ACHAR* fileName, bool bakAndRename, int dwgVersion, const SecurityParams* security);
    Acad::ErrorStatus dxfOut(const ACHAR* fileName, int precision = 16, int dwgVersion = AcDb::kDHL_CURRENT);
    Acad::ErrorStatus dxfIn(const ACHAR* fileName);
    Acad::ErrorStatus getFilename(const ACHAR*& fileName) const;

    // The database's number in creation order (ids of older databases sort first).
    unsigned long long serialNumber() const;

private:
    friend struct tessarel::cad::ObjectAccess;
    std::unique_ptr<tessarel::cad::DatabaseState> state_;
};
