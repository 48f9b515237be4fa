#pragma once
// Data sets traced for diagnosis: written under a bare file name into the host's diagnostic
// folder, never to a fixed path of the machine.
class NDataModelDataSet;

// The folder is made when missing; an unwritable folder makes the trace fail, which is all a
// trace can do.
void TraceDataSetToDiagnostics(const NDataModelDataSet* set, const char* fileName);
