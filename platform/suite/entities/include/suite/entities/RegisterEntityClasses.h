#pragma once
// Registers every class of the entity library with the run-time class dictionary, as the suite's
// entity module does when it loads. Calling it again changes nothing.

namespace tessarel::suite {
void registerEntityClasses();
} // namespace tessarel::suite
