#pragma once
// The plane-notation table of every support object of a drawing, each built with the members
// that touch its beams as the members around it.
#include <functional>

#include "cad/AcDbObjectId.h"

class AcDbDatabase;
class NDataModelDataSet;

// How close a member must come to a beam to be around it.
inline constexpr double kFloorNotationTol = 5.0;

// Builds the table of each support object of db in drawing order and hands it to visit with the
// build's answer and the members around it. Answers the number of support objects.
int BuildFloorNotation(AcDbDatabase* db,
                       const std::function<void(AcDbObjectId zzId, int built, const NDataModelDataSet& table,
                                                const AcDbObjectIdArray& relatedIds)>& visit);
