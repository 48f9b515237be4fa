#pragma once
// Enumerations of the database interfaces (with the filer kinds and DXF group codes).
#include "cad/AcDbFilerTypes.h"

namespace AcDb {

enum OpenMode {
    kForRead = 0,
    kForWrite = 1,
    kForNotify = 2
};

// How intersectWith treats the two entities: as they are, or extended to infinity.
enum Intersect {
    kOnBothOperands = 0,
    kExtendThis = 1,
    kExtendArg = 2,
    kExtendBoth = 3
};

enum Visibility {
    kVisible = 0,
    kInvisible = 1
};

// The value type a DXF group code carries.
enum DwgDataType {
    kDwgNull = 0,
    kDwgReal = 1,
    kDwgInt32 = 2,
    kDwgInt16 = 3,
    kDwgInt8 = 4,
    kDwgText = 5,
    kDwgBChunk = 6,
    kDwgHandle = 7,
    kDwgHardOwnershipId = 8,
    kDwgSoftOwnershipId = 9,
    kDwgHardPointerId = 10,
    kDwgSoftPointerId = 11,
    kDwg3Real = 12,
    kDwgInt64 = 13,
    kDwgNotRecognized = 19
};

// Filing versions. The stand-in writes one format; these are the numbers classes register with.
enum AcDbDwgVersion {
    kDHL_Unknown = -1,
    kDHL_CURRENT = 29
};

enum MaintenanceReleaseVersion {
    kMReleaseCurrent = 63
};

// What a copy into another database does with a named record the target has already.
enum DuplicateRecordCloning {
    kDrcNotApplicable = 0,
    kDrcIgnore = 1,
    kDrcReplace = 2,
    kDrcXrefMangleName = 3,
    kDrcMangleName = 4,
    kDrcUnmangleName = 5
};

// Colour indexes with a meaning of their own.
constexpr int kColorByBlock = 0;
constexpr int kColorByLayer = 256;

} // namespace AcDb

// The value type of a DXF group code (kDwgNotRecognized for codes outside every range).
AcDb::DwgDataType acdbGroupCodeToType(int groupCode);
