#pragma once
// The slab-deletion notifier kept in a drawing's named-object dictionary: erases a slab's rebar
// when the slab is erased.
class CBanJinNotifier {
public:
    // Registers the run-time class (parent AcDbObject, DXF name "BANJINNOTIFIER").
    static void rxInit();
};
