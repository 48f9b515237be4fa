#pragma once
// The suite's system folder: the "sysdata" tables the suite ships. A setting of the host; by
// default the folder installed beside the suite's libraries.
#include <filesystem>

class NDataModelDataSet;

namespace tessarel::suite {

void setSystemFolder(const std::filesystem::path& folder); // an empty path restores the default
std::filesystem::path systemFolder();

// A system table of the folder, a file in the data set XML buffer form, as a new data set the
// caller deletes; null when the file is missing or is no such buffer.
NDataModelDataSet* loadSystemTable(const wchar_t* fileName);

// Whether a space-separated list of component types, as the system tables write them, holds
// the type.
bool typeListHas(const wchar_t* list, int type);

} // namespace tessarel::suite
