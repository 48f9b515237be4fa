/*
 * Attaching and detaching the editor reactor each just invoke TESSAREL_NOT_BUILT.
 */
#include "shell/edreact.h"

#include "common/NotBuilt.h"

void AttachEditorReactor() { TESSAREL_NOT_BUILT(); }
void DetachEditorReactor() { TESSAREL_NOT_BUILT(); }
