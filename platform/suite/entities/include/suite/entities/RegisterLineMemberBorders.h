#pragma once
// Hands the geometry library the centre-line borders and outlines of the entity library's
// members, so that CGeLineOpr can answer by id. The entity library does it when it loads; a
// second call changes nothing.

namespace tessarel::suite {
void registerLineMemberBorders();
} // namespace tessarel::suite
