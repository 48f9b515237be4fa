#pragma once
#include <cstdint>

// The class dictionary as the registration code sees it: it exists before the platform's own
// classes are registered into it (their registration goes through newAcRxClass too). It holds
// only classes, all put in by newAcRxClass, so lookups cast without checking.
class AcRxDictionary;

namespace tessarel::cad {

AcRxDictionary& classDictionary();
// How many times an entry of any run-time dictionary was put or taken out: a class found by name
// is still the one of that name while the count stands.
std::uint64_t rxDictionaryChanges();
// Registers the platform's own classes once; every lookup and registration calls it first.
void ensureCoreClasses();
// Defined with the list of the platform's classes.
void registerCoreClasses();

} // namespace tessarel::cad
