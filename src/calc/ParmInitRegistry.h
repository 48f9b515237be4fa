#pragma once
// The registry of calculation parameter initialisers by component type.

// At load: one initialiser per component type, registered.
void RegisterParmInits();
// At unload: deletes the registered initialisers and empties the registry.
void ReleaseParmInits();
