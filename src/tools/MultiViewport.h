#pragma once
// The dual viewport: the current drawing switches between one plan viewport ("KVPLAN") and two
// side by side ("KvHello"), the floor's rebar regenerated in 3-D and viewport 3 shaded.
class CMultiViewTool {
public:
    // Switches the current drawing to the other state.
    void DoMultiViewport();
    // Prepares and regenerates the rebar on the shown layers in 3-D: 1, or 0 when the
    // regeneration failed.
    int ShowFloorIn3D();
};
