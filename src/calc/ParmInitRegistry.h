#pragma once
// The registry of calculation parameter initialisers by component type.
class AcDbDatabase;
class AcDbObjectId;
class CGJ_EntParm;
class CGJ_ParmInit;
class CGJ_ParmPreparer;

// At load: one initialiser per component type, registered.
void RegisterParmInits();
// At unload: deletes the registered initialisers and empties the registry.
void ReleaseParmInits();
// The registry owns the initialiser: one offered for a type already registered is deleted and
// the first one stays.
void AddParmInit(int comType, CGJ_ParmInit* init);
// Lets the initialiser of the parameter's component type fill it: 0 without compute data, 1
// for a type without an initialiser (the parameter stays as created), else the initialiser's
// answer.
int InitParmByComtype(const CGJ_ParmPreparer* preparer, int floorId, AcDbDatabase* db, const AcDbObjectId& id,
                      CGJ_EntParm* parm);
// The number of registered types, and the initialiser of one (null when none).
int GetParmInitCount();
CGJ_ParmInit* FindParmInit(int comType);
