#include "suite/ui/ParmControlEdit.h"

IMPLEMENT_DYNAMIC(CParmControlEdit, CEdit)
