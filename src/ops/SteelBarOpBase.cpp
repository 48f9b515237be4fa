#include "ops/SteelBarOpBase.h"

#include "common/NotBuilt.h"

CSteelBarOpBase_DiaoJin* CSteelBarOpBase_DiaoJin::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_DiaoJin::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_ZJGJ* CSteelBarOpBase_ZJGJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_ZJGJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_DiJin* CSteelBarOpBase_DiJin::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_DiJin::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_MJ* CSteelBarOpBase_MJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_MJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_KBFJ* CSteelBarOpBase_KBFJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_KBFJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_SCSX* CSteelBarOpBase_SCSX::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_SCSX::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_WDJ* CSteelBarOpBase_WDJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_WDJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_ZZJ* CSteelBarOpBase_ZZJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_ZZJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_LCBD* CSteelBarOpBase_LCBD::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_LCBD::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_CJ* CSteelBarOpBase_CJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_CJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FSJ* CSteelBarOpBase_FSJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FSJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBDJ* CSteelBarOpBase_FBDJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBDJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBMJ* CSteelBarOpBase_FBMJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBMJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBZCJ* CSteelBarOpBase_FBZCJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBZCJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBKBFJ* CSteelBarOpBase_FBKBFJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBKBFJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBCJ* CSteelBarOpBase_FBCJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBCJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBFSJ* CSteelBarOpBase_FBFSJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBFSJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_UXFBJ* CSteelBarOpBase_UXFBJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_UXFBJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBZZJ* CSteelBarOpBase_FBZZJ::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBZZJ::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_FBLCBD* CSteelBarOpBase_FBLCBD::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_FBLCBD::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_BJArea* CSteelBarOpBase_BJArea::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_BJArea::Release() { TESSAREL_NOT_BUILT(); }

CSteelBarOpBase_QTJJOld* CSteelBarOpBase_QTJJOld::Instance() { TESSAREL_NOT_BUILT(); }
void CSteelBarOpBase_QTJJOld::Release() { TESSAREL_NOT_BUILT(); }
