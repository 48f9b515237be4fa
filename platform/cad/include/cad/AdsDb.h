#pragma once
// The C-style database calls: entity names (ads_name) and object ids, the last entity, and
// registering applications for extended data. The last two work on the working database.
#include "cad/AcadErrorStatus.h"
#include "cad/AdsDefs.h"

class AcDbObjectId;

// eInvalidAdsName for a null name.
Acad::ErrorStatus acdbGetObjectId(AcDbObjectId& id, const ads_name name);
// eNullObjectId for a null id.
Acad::ErrorStatus acdbGetAdsName(ads_name& name, AcDbObjectId id);
// The last entity of model space that is not erased: RTNORM, or RTERROR when there is none.
int acdbEntLast(ads_name result);
// Adds the application to the registered-application table; RTNORM also when it is there
// already, RTERROR without a working database or for an empty name.
int acdbRegApp(const ACHAR* appName);
