#pragma once
// The plane-notation data set of a beam's support object filled into a set the caller keeps: a
// run over every beam line of a floor fills one set again instead of copying the empty table and
// deleting it for each line. The set must have the plane-notation table's fields.
#include "cad/AcArray.h"
#include "suite/entities/KvArray.h"

class AcDbHandle;
class AcDbObjectId;
class AcDbPolyline;
class CParms;
class NDataModelDataSet;

// What CTessarelOpExport::GetLiangPFDataSet with the handles answers, into set: 1 when built,
// 0 when the beam has no support object of its own component (set then holds no valid table).
int FillLiangPFDataSet(AcDbObjectId liangId, const AcArray<AcDbObjectId>& ids, CParms& parms,
                       KvArray<AcDbHandle>& kuaLiangs, KvArray<AcDbHandle>& zzs, KvArray<AcDbHandle>& liangs,
                       KvArray<AcDbPolyline*>& kuaPolys, NDataModelDataSet& set);
