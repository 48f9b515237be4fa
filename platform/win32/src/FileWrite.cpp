#include "win32/FileWrite.h"

#include "FlushBehind.h"

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <map>
#include <mutex>
#include <sys/stat.h>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace fs = std::filesystem;

namespace tessarel::files {
namespace {

std::mutex& guardMutex()
{
    static std::mutex mutex;
    return mutex;
}

std::optional<WriteGuard>& guardSlot()
{
    static std::optional<WriteGuard> guard;
    return guard;
}

// What a file held when the journal first saw it written: the file itself, kept open. A write
// here never changes a file in place (it renames a new one over it), so the bytes stay on disk
// and are read only when asked for, instead of copying every drawing the run saves.
class KeptFile {
public:
    KeptFile() = default; // the file did not exist
    explicit KeptFile(const fs::path& file)
    {
        fd_ = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd_ >= 0 && (::fstat(fd_, &seen_) != 0 || !S_ISREG(seen_.st_mode))) {
            ::close(fd_);
            fd_ = -1;
        }
    }
    KeptFile(KeptFile&& other) noexcept
        : fd_(std::exchange(other.fd_, -1)), seen_(other.seen_), dropped_(other.dropped_)
    {
    }
    KeptFile& operator=(KeptFile&&) = delete;
    ~KeptFile()
    {
        if (fd_ >= 0)
            ::close(fd_);
    }

    bool existed() const { return fd_ >= 0; }
    // No name leads to the file any more: only the journal holds its bytes.
    bool nameless() const
    {
        struct stat now {};
        return existed() && ::fstat(fd_, &now) == 0 && now.st_nlink == 0;
    }
    // Whether its cached pages are still to be dropped, then counted as dropped.
    bool takeDrop() { return !std::exchange(dropped_, true); }
    // Drops what the system caches of the file: its bytes are read again from the disk, if ever.
    void dropCachedPages() const { ::posix_fadvise(fd_, 0, 0, POSIX_FADV_DONTNEED); }
    // Still the bytes it held then: no other program wrote into it since.
    bool unchanged() const
    {
        struct stat now {};
        return existed() && ::fstat(fd_, &now) == 0 && now.st_size == seen_.st_size &&
               now.st_mtim.tv_sec == seen_.st_mtim.tv_sec && now.st_mtim.tv_nsec == seen_.st_mtim.tv_nsec;
    }
    bool isAt(const fs::path& file) const
    {
        struct stat there {};
        return unchanged() && ::stat(file.c_str(), &there) == 0 && there.st_dev == seen_.st_dev &&
               there.st_ino == seen_.st_ino;
    }
    std::optional<std::string> bytes() const
    {
        if (!unchanged())
            return std::nullopt;
        std::string text(static_cast<std::size_t>(seen_.st_size), '\0');
        std::size_t got = 0;
        while (got < text.size()) {
            const ssize_t n = ::pread(fd_, text.data() + got, text.size() - got, static_cast<off_t>(got));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return std::nullopt;
            got += static_cast<std::size_t>(n);
        }
        return text;
    }

private:
    int fd_ = -1;
    struct stat seen_ {};
    bool dropped_ = false;
};

struct Journal {
    bool open = false;
    fs::path folder; // resolved
    // Resolved path -> what it held.
    std::map<fs::path, KeptFile> originals;
    // What the writes left to finish beside the run while the journal is open: it is done before
    // the journal puts its kept files back, lets them go or ends.
    std::vector<std::thread> beside;
    // A run that writes many files waits for the earlier ones' work now and then, so that it
    // never holds more than a few threads.
    static constexpr std::size_t kMostBeside = 8;

    ~Journal() { endBeside(); }
    // Runs the work beside the caller, or here when no thread is to be had.
    void runBeside(std::function<void()> work)
    {
        if (beside.size() >= kMostBeside)
            endBeside();
        try {
            beside.emplace_back(work);
        } catch (...) {
            // No thread, or no room to keep one: the write has already replaced its file, so
            // what is left of it is done here rather than reported as its failure.
            work();
        }
    }
    void endBeside()
    {
        for (std::thread& thread : beside)
            thread.join();
        beside.clear();
    }
};

Journal& journal()
{
    static Journal j;
    return j;
}

bool staysInside(const fs::path& relative)
{
    if (relative.empty() || relative == "." || relative.is_absolute())
        return false;
    return *relative.begin() != "..";
}

// The file a write of the path reaches: every link followed, the last one included (a link
// that leads nowhere leads to the name it holds). Empty when the links go round.
fs::path resolveLinks(const fs::path& path, std::error_code& ec)
{
    fs::path file = fs::absolute(path, ec).lexically_normal();
    for (int hops = 0; !ec && hops < 40; ++hops) {
        file = fs::weakly_canonical(file.parent_path(), ec) / file.filename();
        if (ec)
            return {};
        if (!fs::is_symlink(fs::symlink_status(file, ec)) || ec) {
            ec.clear();
            return file;
        }
        const fs::path target = fs::read_symlink(file, ec);
        file = (target.is_absolute() ? target : file.parent_path() / target).lexically_normal();
    }
    if (!ec)
        ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    return {};
}

std::string errnoText(const std::string& what, const fs::path& file)
{
    return "cannot " + what + " " + file.string() + " (" + std::strerror(errno) + ")";
}

void remember(const fs::path& file)
{
    Journal& j = journal();
    if (!j.open || j.originals.count(file) || !staysInside(file.lexically_relative(j.folder)))
        return;
    std::error_code ec;
    if (fs::is_regular_file(file, ec))
        j.originals.emplace(file, KeptFile(file));
    else
        j.originals.emplace(file, KeptFile());
}

// Once a write replaced the file (or the backup took its place), what the journal kept of it
// may have no name left. A kept file that lost its name is freed when the journal lets it go,
// all its pages at once: what the system caches of it is dropped beside the run instead.
void dropCachedPagesIfNameless(const fs::path& file)
{
    Journal& j = journal();
    const auto it = j.originals.find(file);
    if (!j.open || it == j.originals.end() || !it->second.nameless() || !it->second.takeDrop())
        return;
    const KeptFile& kept = it->second;
    j.runBeside([&kept] { kept.dropCachedPages(); });
}

// A rename reaches the disk with its folder. While a journal is open the folder is flushed beside
// the run: the journal's end waits for it, before the run's database takes what the run wrote.
void flushFolder(const fs::path& folder)
{
    const int dir = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir < 0)
        return;
    const auto flush = [dir] {
        ::fsync(dir);
        ::close(dir);
    };
    if (journal().open)
        journal().runBeside(flush);
    else
        flush();
}

// The temporary file, created new: whatever holds its name (a file an earlier save left, a link
// planted there) is removed, never opened or followed; a folder there stops the save.
int createNew(const fs::path& temp)
{
    for (int attempt = 0; attempt < 3; ++attempt) {
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
        if (fd >= 0 || errno != EEXIST)
            return fd;
        struct stat held {};
        if (::lstat(temp.c_str(), &held) == 0 && S_ISDIR(held.st_mode)) {
            errno = EISDIR;
            return -1;
        }
        if (::unlink(temp.c_str()) != 0 && errno != ENOENT)
            return -1;
    }
    errno = EEXIST;
    return -1;
}

// Writes what produce gives beside the (resolved) file and renames it over the file.
std::string writeResolved(const fs::path& file, const std::function<bool(const PieceSink&)>& produce,
                          const std::optional<fs::path>& backup)
{
    const fs::path temp = file.string() + ".saving";
    const int fd = createNew(temp);
    if (fd < 0)
        return errnoText("create a file beside", file);
    struct stat old {};
    mode_t mode = 0;
    if (::stat(file.c_str(), &old) == 0) {
        mode = old.st_mode & 07777;
    } else {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        mode = 0666 & ~mask;
    }
    FlushBehind behind(fd);
    auto discard = [&] {
        behind.finish();
        ::close(fd);
        ::unlink(temp.c_str());
    };
    auto fail = [&](const std::string& what) {
        std::string text = errnoText(what, file);
        discard();
        return text;
    };
    // The first piece that cannot be written ends the writing; its error is the answer.
    int writeErrno = 0;
    const PieceSink sink = [&](std::string_view bytes) {
        for (size_t done = 0; !writeErrno && done < bytes.size();) {
            const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                writeErrno = n < 0 ? errno : EIO;
            else
                done += static_cast<size_t>(n);
        }
        if (!writeErrno)
            behind.written(bytes.size());
        return !writeErrno;
    };
    bool produced = false;
    try {
        produced = produce(sink);
    } catch (...) {
        // What the producer threw is the caller's to handle; the half-made file is not.
        discard();
        throw;
    }
    if (!produced) {
        discard();
        return "the text for " + file.string() + " was given up";
    }
    if (writeErrno) {
        errno = writeErrno;
        return fail("write");
    }
    // A write-out behind the writing that could not be started is the save's error, as a failed
    // write-out is the fsync's.
    if (const int flushError = behind.finish()) {
        errno = flushError;
        return fail("write");
    }
    if (::fchmod(fd, mode) != 0 || ::fsync(fd) != 0)
        return fail("write");
    if (::close(fd) != 0) {
        std::string text = errnoText("write", file);
        ::unlink(temp.c_str());
        return text;
    }
    remember(file);
    if (backup)
        remember(*backup);
    std::error_code ec;
    const bool keepOld = backup && fs::exists(file, ec);
    if (keepOld && ::rename(file.c_str(), backup->c_str()) != 0) {
        std::string text = errnoText("keep the backup", *backup);
        ::unlink(temp.c_str());
        return text;
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        std::string text = errnoText("replace", file);
        if (keepOld)
            ::rename(backup->c_str(), file.c_str());
        ::unlink(temp.c_str());
        return text;
    }
    flushFolder(file.parent_path());
    dropCachedPagesIfNameless(file);
    if (keepOld)
        dropCachedPagesIfNameless(*backup);
    return {};
}

} // namespace

void setWriteGuard(WriteGuard guard)
{
    std::lock_guard lock(guardMutex());
    guardSlot() = std::move(guard);
}

void clearWriteGuard()
{
    std::lock_guard lock(guardMutex());
    guardSlot().reset();
}

std::string targetProblem(const fs::path& target)
{
    if (target.empty())
        return "names no file";
    std::error_code ec;
    const fs::path file = resolveLinks(target, ec);
    if (ec)
        return "cannot be resolved (" + ec.message() + ")";
    if (fs::is_directory(file, ec))
        return "is a folder";
    std::lock_guard lock(guardMutex());
    const std::optional<WriteGuard>& guard = guardSlot();
    if (!guard)
        return {};
    const fs::path named = fs::absolute(guard->folder, ec).lexically_normal();
    const fs::path root = fs::weakly_canonical(named, ec);
    if (ec)
        return {};
    // Inside the folder by name: below the folder as it was given, or as it resolves.
    const fs::path lexical = fs::absolute(target, ec).lexically_normal();
    fs::path byName = lexical.lexically_relative(named);
    if (!staysInside(byName))
        byName = lexical.lexically_relative(root);
    const bool namedInside = staysInside(byName);
    const fs::path reached = file.lexically_relative(root);
    const bool reachedInside = staysInside(reached);
    if (namedInside && !reachedInside)
        return "leads out of the project folder";
    if (!reachedInside || !guard->protectionOf)
        return {};
    const Protection protection = guard->protectionOf(reached);
    if (protection == Protection::Database)
        return "is the project database";
    const bool throughLink = !namedInside || (root / byName).lexically_normal() != file;
    if (protection == Protection::Drawing && throughLink)
        return "leads onto a floor's drawing";
    return {};
}

std::string replaceFile(const fs::path& target, std::string_view bytes, const ReplaceOptions& options)
{
    return replaceFileWith(target, [bytes](const PieceSink& sink) {
        sink(bytes);
        return true;
    }, options);
}

std::string replaceFileWith(const fs::path& target, const std::function<bool(const PieceSink&)>& produce,
                            const ReplaceOptions& options)
{
    if (std::string problem = targetProblem(target); !problem.empty())
        return target.string() + " " + problem;
    if (options.backup)
        if (std::string problem = targetProblem(*options.backup); !problem.empty())
            return options.backup->string() + " " + problem;
    std::error_code ec;
    const fs::path file = resolveLinks(target, ec);
    std::optional<fs::path> backup;
    if (options.backup)
        backup = fs::absolute(*options.backup, ec).lexically_normal();
    return writeResolved(file, produce, backup);
}

std::optional<std::string> readFile(const fs::path& file)
{
    std::ifstream in(file, std::ios::binary);
    if (!in)
        return std::nullopt;
    // Read in blocks: a character at a time costs tens of instructions a byte on a drawing. The
    // text takes the file's size at once; a file that grows meanwhile is read on to its end.
    std::error_code ec;
    const std::uintmax_t size = fs::file_size(file, ec);
    std::string bytes(ec ? 0 : static_cast<std::size_t>(size), '\0');
    std::size_t got = 0;
    while (got < bytes.size()) {
        in.read(bytes.data() + got, static_cast<std::streamsize>(bytes.size() - got));
        if (in.gcount() <= 0)
            break;
        got += static_cast<std::size_t>(in.gcount());
    }
    bytes.resize(got);
    char block[1 << 16];
    while (in.read(block, sizeof block), in.gcount() > 0)
        bytes.append(block, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return std::nullopt;
    return bytes;
}

void beginJournal(const fs::path& folder)
{
    std::error_code ec;
    journal().endBeside();
    journal().originals.clear();
    journal().folder = fs::weakly_canonical(fs::absolute(folder, ec), ec);
    journal().open = true;
}

std::string rollBackJournal()
{
    Journal& j = journal();
    j.open = false;
    j.endBeside();
    std::string problems;
    for (const auto& [file, original] : j.originals) {
        std::error_code ec;
        std::string problem;
        if (const std::optional<std::string> bytes = original.bytes())
            problem = writeResolved(
                file,
                [&bytes](const PieceSink& sink) {
                    sink(*bytes);
                    return true;
                },
                std::nullopt);
        else if (original.existed())
            problem = "cannot put back " + file.string() + " (another program wrote into it since)";
        else if (fs::remove(file, ec); ec)
            problem = "cannot remove " + file.string() + " (" + ec.message() + ")";
        if (!problem.empty())
            problems += (problems.empty() ? "" : "; ") + problem;
    }
    j.originals.clear();
    return problems;
}

void endJournal()
{
    journal().open = false;
    journal().endBeside();
    journal().originals.clear();
}

std::vector<fs::path> journalledFiles()
{
    std::vector<fs::path> files;
    for (const auto& [file, original] : journal().originals)
        files.push_back(file);
    return files;
}

std::optional<std::string> journalOriginal(const fs::path& file)
{
    std::error_code ec;
    const fs::path resolved = resolveLinks(file, ec);
    const auto it = journal().originals.find(resolved);
    return it == journal().originals.end() ? std::nullopt : it->second.bytes();
}

bool journalOriginalIsAt(const fs::path& file, const fs::path& other)
{
    std::error_code ec;
    const fs::path resolved = resolveLinks(file, ec);
    const auto it = journal().originals.find(resolved);
    return it != journal().originals.end() && it->second.isAt(other);
}

} // namespace tessarel::files
