#pragma once
// The related-member selection maps: component type to related component types, read from
// "\sysdata\gjCalSelect.ini" (rebar side) and "\sysdata\slCalSelect.ini" (quantity side) at
// load and freed at unload.
#include <map>

template <class T>
class AcArray;
class CParms;
class CString;

// Component type -> its related types, each once, in order of first appearance. The lists are
// owned by the table.
using CalSelectRelation = std::map<int, AcArray<int>*>;

extern CalSelectRelation GjCalSelectRelation;
extern CalSelectRelation SlCalSelectRelation;

void LoadGjCalSelect();
void LoadSlCalSelect();
void FreeGjCalSelect();
void FreeSlCalSelect();

// The entries of one "RELATION" section merged into the table; 0 at the first malformed entry
// (the entries before it stay merged).
int ParseCalSelectRelation(const CParms& entries, CalSelectRelation& table);
// Appends the types of a list text ("101|105-107") to types; 0 when an item is malformed.
int ParseComtypeList(const CString& text, AcArray<int>& types);

// The related types of a component type in stored order; empty when the table has none.
void GetGjRelatedComtypes(int comtype, AcArray<int>& types);
void GetSlRelatedComtypes(int comtype, AcArray<int>& types);
