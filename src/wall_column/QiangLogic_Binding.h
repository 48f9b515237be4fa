#pragma once
// Binding one masonry-wall reinforcement piece to the walls inside its bound, shared by the wall
// logic and the re-binding command.
#include "cad/AcDbObjectId.h"

class CKvAcQTJJ;

namespace tessarel::wall_column {

// piece is open for write and is closed here. With exactly one of walls inside the piece's bound
// the piece takes its handle; otherwise the pieces of groupFrom inside the bound, then the piece
// itself, share the walls found (CQiangLogic::MatchQTJJWall).
void BindQTJJByBound(AcDbObjectId pieceId, CKvAcQTJJ* piece, const AcDbObjectIdArray& walls,
                     const AcDbObjectIdArray& groupFrom);

// The component type of a wall is that of a masonry wall.
bool IsMasonryWallType(int comType);

} // namespace tessarel::wall_column
