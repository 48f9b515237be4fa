#include "suite/base/KvAcutPrintfErrMsg.h"

#include "cad/AcedCommandLine.h"

void KvAcutPrintfErrMsg(const ACHAR* message) { tessarel::cad::writeCommandLine(message ? message : L""); }
