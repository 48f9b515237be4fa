#pragma once
// The operations the suite's sibling modules register for the members they draw (walls,
// columns, foundations, slabs, beams of every kind, openings, core zones, masonry-wall
// reinforcement). The host registers them before it loads the rebar module, as the sibling
// modules do when they load.
namespace tessarel::suite {

// Creates and registers every sibling operation (and for the generic delete command); a second
// call changes nothing.
void registerSiblingOperations();
// Withdraws and deletes them; nothing registered: nothing happens.
void unregisterSiblingOperations();

} // namespace tessarel::suite
