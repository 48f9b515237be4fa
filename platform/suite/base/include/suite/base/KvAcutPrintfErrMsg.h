#pragma once
// The suite's fixed diagnostic line on the command line: code that catches an exception while
// drawing prints the line naming where it was caught and goes on.
#include "cad/AdsDefs.h"

void KvAcutPrintfErrMsg(const ACHAR* message);
