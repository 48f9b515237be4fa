#pragma once
// The slab and raft-slab rebar kinds: per component type the entity class of a bar, the
// extended-data application name by which the rebar operations select it, and its default
// place in a slab (a share of the way from one corner of the extents to the other).

struct BanJinKind {
    int comType;          // 0 for every kind the table does not list
    bool crossSlab;       // a cross-slab negative bar (CKvAcBanKBFJ)
    const wchar_t* app;   // the application name
    double share;         // the default position
};

// The row of the component type; the row of any other kind for a type not listed.
const BanJinKind& BanJinKindOf(int comType);
