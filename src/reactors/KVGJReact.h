#pragma once
// The handlers of the database reactor, one per kind of member: made on the stack for one
// notification.
#include "cad/AcDbObjectId.h"

class AcDbDatabase;
class AcDbObject;
class CKvAcBanHole;

class CKVGJReact {
public:
    virtual void objectAppended(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
    virtual void objectErased(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/, bool /*erased*/) {}
    virtual void objectModified(const AcDbDatabase* /*db*/, const AcDbObject* /*object*/) {}
};

// Slab hole: leaves its slabs when erased, follows them when moved.
class CBDReact : public CKVGJReact {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override {}
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
    // Puts the hole into the first candidate slab that holds its outline, unless its "BANHOLE"
    // data names one already; 1 when it has a host afterwards.
    int AttachToHostBan(const CKvAcBanHole* hole, const AcDbObjectIdArray& slabs);
};

// Wall opening: leaves its walls when erased, has them regenerated when moved.
class CDWHReact : public CKVGJReact {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override {}
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
};

// Wall finish: its skirting and dado partners follow its border. Its erase handler takes them
// along, but the database reactor does not call it: the partners are members a user may keep.
class CWallDeReact : public CKVGJReact {
public:
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
};

// Isolated footing: a stale mark of being cut by a mat foundation is cleared.
class CCTReact : public CKVGJReact {
public:
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
};

// Pit: leaves its mat foundations when erased.
class CJKReact : public CKVGJReact {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override {}
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
    void objectModified(const AcDbDatabase*, const AcDbObject*) override {}
};

// Group: its members carry its handle.
class CLiangGroupReact : public CKVGJReact {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override {}
    void objectErased(const AcDbDatabase*, const AcDbObject*, bool) override {}
    void objectModified(const AcDbDatabase* db, const AcDbObject* object) override;
};

// Construction segment: nothing to keep in step.
class CSgdReact : public CKVGJReact {
public:
    void objectAppended(const AcDbDatabase*, const AcDbObject*) override {}
    void objectErased(const AcDbDatabase*, const AcDbObject*, bool) override {}
    void objectModified(const AcDbDatabase*, const AcDbObject*) override {}
};

// Beam support object: its component's centralised labels are refreshed when it is erased.
class CLiangZZReact : public CKVGJReact {
public:
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
};

// X-slab: the twin objects inside it go with it.
class CTwinReact : public CKVGJReact {
public:
    void objectErased(const AcDbDatabase* db, const AcDbObject* object, bool erased) override;
    void objectModified(const AcDbDatabase*, const AcDbObject*) override {}
};
