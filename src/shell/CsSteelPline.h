#pragma once
// The free-drawn steel polyline: a polyline shown as a band of constant width (DXF "KVCSSTEEL").
class CCsSteelPline {
public:
    // Registers the run-time class once at load.
    static void rxInit();
};
