#pragma once
// What the host (and tests) do with documents that a person does in the CAD program: open a
// drawing in a new window, close it, shut the program down; and what tests read back.
#include "cad/AcadErrorStatus.h"

#include <string>
#include <vector>

class AcApDocument;
class AcDbDatabase;

namespace tessarel::cad {

// Opens a document on a database the caller keeps and makes it current and active; with a file
// name the drawing counts as read from that file (dwgFileOpened is raised).
AcApDocument* openDocument(AcDbDatabase* database, const std::wstring& fileName = {});
// Raises beginClose and documentToBeDestroyed, then destroys the document (not its database);
// the most recently opened remaining document becomes current.
void closeDocument(AcApDocument* document);

// Saves the document's drawing as a person's save does: beginSave, the database's saveAs, then
// saveComplete (or abortSave when the save failed). Answers the status of saveAs; without
// bakAndRename the previous file is replaced and no backup is kept.
Acad::ErrorStatus saveDocument(AcApDocument* document, const std::wstring& fileName, bool bakAndRename = true);

// Closes every document and destroys the manager: acDocManagerPtr() answers null until start.
void shutdownDocumentManager();
void startDocumentManager();

int lockDepth(const AcApDocument* document);
int resourceHandleDepth();
// True when every push has been popped and no pop found the stack empty.
bool resourceHandlesBalanced();

struct ExecutedString {
    AcApDocument* document;
    std::wstring text;
    bool activate;
    bool wrapUpInactiveDoc;
    bool echoString;
};
const std::vector<ExecutedString>& executedStrings();
void clearExecutedStrings();

} // namespace tessarel::cad
