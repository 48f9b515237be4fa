#pragma once
// POSITION: an opaque place in a collection, null past the last element.
struct TessarelPosition;
using POSITION = TessarelPosition*;
