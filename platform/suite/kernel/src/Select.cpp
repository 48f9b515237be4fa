#include "suite/kernel/Select.h"

CSelect::~CSelect() = default;
