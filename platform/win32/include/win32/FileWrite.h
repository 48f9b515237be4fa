#pragma once
// The one way files are written: the new content goes to a file created new beside the target
// (its name with ".saving" added; whatever held that name is removed first, never followed), is
// flushed, and is renamed over the target, so a write that fails part-way leaves the old file
// whole. While a project is open, a write that a link would lead out of the project folder, onto
// its database or onto one of its floors' drawings is refused. A run may keep a journal of what
// it replaced, to put the files back as they were.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::files {

// What a file of the guarded folder is to a write, by its path relative to the folder.
enum class Protection {
    None,
    Database, // never written here, under any name
    Drawing,  // written under its own name only, never through a link or a second name
};

struct WriteGuard {
    std::filesystem::path folder;
    std::function<Protection(const std::filesystem::path& relative)> protectionOf;
};

// Guards the folder (replacing any guard before); clearWriteGuard ends it.
void setWriteGuard(WriteGuard guard);
void clearWriteGuard();

// "" when the target may be written, else why not ("leads out of the project folder", ...).
std::string targetProblem(const std::filesystem::path& target);

struct ReplaceOptions {
    // The previous file takes this name before the new one takes the target's.
    std::optional<std::filesystem::path> backup;
};

// Writes the bytes to the target as above; "" or why it could not (the old file then stays).
std::string replaceFile(const std::filesystem::path& target, std::string_view bytes,
                        const ReplaceOptions& options = {});

// Writes what produce hands its sink, piece by piece, as replaceFile writes one text: a large
// file is never held whole. The sink answers false once a piece could not be written (later
// pieces are not written; the answer is that error). produce answers false to give the write
// up: the old file stays, nothing is left beside it, and the answer names the file.
using PieceSink = std::function<bool(std::string_view piece)>;
std::string replaceFileWith(const std::filesystem::path& target, const std::function<bool(const PieceSink&)>& produce,
                            const ReplaceOptions& options = {});

// The whole file; nullopt when it cannot be read.
std::optional<std::string> readFile(const std::filesystem::path& file);

// While a journal is open, the first write to each file in its folder records what it held (or
// that it did not exist); rolling back writes every recorded file back and removes those that
// were new. Files outside the folder are not recorded.
void beginJournal(const std::filesystem::path& folder);
// "" or what could not be put back; the journal ends either way.
std::string rollBackJournal();
void endJournal();
// What the file held when the journal first saw it change; nullopt when the journal did not
// see it change, it did not exist then, or another program has written into it since.
std::optional<std::string> journalOriginal(const std::filesystem::path& file);
// Whether the other path names, unchanged, the very file the journal recorded for this one (as
// when a backup took the previous file's place): its bytes are then the original's.
bool journalOriginalIsAt(const std::filesystem::path& file, const std::filesystem::path& other);
// The files the open journal saw written, each once, by resolved path.
std::vector<std::filesystem::path> journalledFiles();

} // namespace tessarel::files
