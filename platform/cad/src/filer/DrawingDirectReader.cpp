// The direct reader of a drawing file: each object record is read from the text straight into
// the values its object reads back, with no JSON value built for it. The document's other members
// are small and go through the JSON library. A text this reader does not take whole is left to
// the general reader, which takes the same texts (and names the fault of those it refuses).
// The text is read on a thread of its own while the calling thread builds the objects of the
// records read so far, in the order of the text; a long text given a second stream is read in
// parts on two threads, each reading every other part.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <istream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "cad/AcDbObjectAccess.h"
#include "cad/DrawingFileReaders.h"
#include "cad/FiledValueJson.h"
#include "filer/CommonLength.h"
#include "filer/DrawingDirectReader.h"
#include "filer/DrawingDocumentLoad.h"
#include "filer/FiledValueText.h"
#include "filer/JsonScanner.h"
#include "filer/ReadingScope.h"
#include "filer/RecordStartScan.h"
#include "filer/RecordPipe.h"
#include "win32/Utf8.h"

using nlohmann::json;

namespace tessarel::cad {

namespace {

using Untaken = JsonScanner::Untaken;

// The opening of a pair of each kind as the writer gives it, ["name", (at most 16 bytes), and
// whether the text at p starts with it.
class PairOpening {
public:
    static const PairOpening& of(FiledKind kind)
    {
        static const auto openings = [] {
            std::array<PairOpening, static_cast<std::size_t>(FiledKind::Bytes) + 1> all;
            for (std::size_t k = 0; k < all.size(); ++k)
                all[k] = PairOpening("[\"" + std::string(filedKindName(static_cast<FiledKind>(k))) + "\",");
            return all;
        }();
        return openings[static_cast<std::size_t>(kind)];
    }

    std::size_t size() const { return size_; }
    bool startsAt(const char* p, const char* end) const
    {
        if (size_ > sizeof bytes_) // no kind's name is that long
            return false;
        if (end - p < 16) // near the end of the block: byte by byte
            return static_cast<std::size_t>(end - p) >= size_ && std::memcmp(p, bytes_, size_) == 0;
        // Two words compared under the mask of the opening's bytes: no branch on its length.
        std::uint64_t text[2];
        std::memcpy(text, p, sizeof text);
        return (((text[0] ^ words_[0]) & masks_[0]) | ((text[1] ^ words_[1]) & masks_[1])) == 0;
    }

    PairOpening() = default;

private:
    explicit PairOpening(const std::string& opening) : size_(opening.size())
    {
        if (size_ > sizeof bytes_)
            return;
        char mask[16] = {};
        std::memcpy(bytes_, opening.data(), size_);
        std::memset(mask, 0xFF, size_);
        std::memcpy(words_, bytes_, sizeof words_);
        std::memcpy(masks_, mask, sizeof masks_);
    }

    char bytes_[16] = {};
    std::uint64_t words_[2] = {};
    std::uint64_t masks_[2] = {};
    std::size_t size_ = 0;
};

// The text of a value pair read at a place of a record, with the value's tape form: a pair of
// the same bytes at that place in a later record is the same value (the pair ends at its own ']',
// and reading it looks at no byte past it), so its tape form is put again without reading it.
class RememberedPair {
public:
    static constexpr std::size_t kLongest = 32;

    // Whether the text at p starts with the remembered pair (not near the block's end).
    bool startsAt(const char* p, const char* end) const
    {
        if (length_ == 0 || end - p < static_cast<std::ptrdiff_t>(kLongest))
            return false;
        std::uint64_t text[4];
        std::memcpy(text, p, sizeof text);
        const auto& mask = kMasks[length_];
        return (((text[0] ^ words_[0]) & mask[0]) | ((text[1] ^ words_[1]) & mask[1]) |
                ((text[2] ^ words_[2]) & mask[2]) | ((text[3] ^ words_[3]) & mask[3])) == 0;
    }
    std::size_t length() const { return length_; }
    void putTapeForm(ValueTape& tape) const { tape.putShortForm(tapeForm_, tapeLength_); }

    // Remembers the pair [p, p + length) (lying whole in the block with room to compare after it)
    // and the tape form its value was put as; a pair too long for either is forgotten.
    void remember(const char* p, std::size_t length, std::string_view tapeForm)
    {
        length_ = 0;
        if (length > kLongest || tapeForm.size() > sizeof tapeForm_)
            return;
        std::memcpy(words_, p, sizeof words_);
        for (std::size_t i = 0; i < 4; ++i)
            words_[i] &= kMasks[length][i];
        std::memcpy(tapeForm_, tapeForm.data(), tapeForm.size());
        tapeLength_ = static_cast<unsigned char>(tapeForm.size());
        length_ = static_cast<unsigned char>(length);
    }

private:
    // The masks of a text's first 0..32 bytes, as four words.
    static constexpr auto kMasks = [] {
        std::array<std::array<std::uint64_t, 4>, kLongest + 1> masks{};
        for (std::size_t length = 0; length <= kLongest; ++length)
            for (std::size_t byte = 0; byte < length; ++byte)
                masks[length][byte / 8] |= std::uint64_t{0xFF} << (8 * (byte % 8));
        return masks;
    }();

    std::uint64_t words_[4] = {};
    char tapeForm_[ValueTape::kShortForm] = {};
    unsigned char tapeLength_ = 0;
    unsigned char length_ = 0; // 0: nothing remembered
};

// A record's values as read: their text (each value's bytes as they stood, a comma between two)
// with where each value's text ends, and their tape forms with where each starts. A run of the
// next record's values that stands as the same bytes from a place on is the same values (each
// pair ends at its own ']', and reading it looks at no byte past it), so their tape forms are put
// again without reading them.
class ReadValues {
public:
    void clear()
    {
        text_.clear();
        ends_.clear();
        tapeStarts_.clear();
        tape_.clear();
    }
    std::size_t size() const { return ends_.size(); }

    // Adds the text of the next value, whose tape form starts at `tapeStart` (of the record's).
    void add(std::string_view text, std::size_t tapeStart)
    {
        if (!ends_.empty())
            text_ += ',';
        text_ += text;
        ends_.push_back(text_.size());
        tapeStarts_.push_back(tapeStart);
    }
    // The values added end here: `tape` holds their tape forms from its start.
    void end(std::string_view tape) { tape_.assign(tape); }

    // How many values from place `first` on stand as the same bytes at `at` (up to `end`), and the
    // length of their text.
    std::size_t sameAt(const char* at, const char* end, std::size_t first, std::size_t& length) const
    {
        length = 0;
        if (first >= ends_.size())
            return 0;
        const std::size_t begin = startOf(first);
        const std::size_t room = std::min(ends_.back() - begin, static_cast<std::size_t>(end - at));
        const std::size_t same = commonLength(at, text_.data() + begin, room);
        // The values from `first` on whose text ends within what is the same.
        const auto firstEnd = ends_.begin() + static_cast<std::ptrdiff_t>(first);
        const auto past = std::upper_bound(firstEnd, ends_.end(), begin + same);
        const auto n = static_cast<std::size_t>(past - firstEnd);
        if (n)
            length = ends_[first + n - 1] - begin;
        return n;
    }
    // Puts the text and tape forms of values [first, first + n) of `from` after this record's.
    void addFrom(const ReadValues& from, std::size_t first, std::size_t n, std::size_t tapeStart)
    {
        const std::size_t textStart = from.startOf(first);
        if (!ends_.empty())
            text_ += ',';
        const std::size_t base = text_.size();
        text_.append(from.text_, textStart, from.ends_[first + n - 1] - textStart);
        const std::size_t at = ends_.size();
        const auto firstOf = [first](const std::vector<std::size_t>& v) { return v.begin() + static_cast<std::ptrdiff_t>(first); };
        ends_.insert(ends_.end(), firstOf(from.ends_), firstOf(from.ends_) + static_cast<std::ptrdiff_t>(n));
        tapeStarts_.insert(tapeStarts_.end(), firstOf(from.tapeStarts_), firstOf(from.tapeStarts_) + static_cast<std::ptrdiff_t>(n));
        // Moved by what lies before them here instead of there (unsigned, so a move back wraps round).
        const std::size_t endMove = base - textStart, tapeMove = tapeStart - from.tapeStarts_[first];
        for (std::size_t i = at; i < at + n; ++i) {
            ends_[i] += endMove;
            tapeStarts_[i] += tapeMove;
        }
    }
    // The tape forms of values [first, first + n).
    std::string_view tapeOf(std::size_t first, std::size_t n) const
    {
        const std::size_t stop = first + n < tapeStarts_.size() ? tapeStarts_[first + n] : tape_.size();
        return std::string_view(tape_).substr(tapeStarts_[first], stop - tapeStarts_[first]);
    }

private:
    std::size_t startOf(std::size_t place) const { return place == 0 ? 0 : ends_[place - 1] + 1; }
    std::string text_;
    std::vector<std::size_t> ends_;
    std::vector<std::size_t> tapeStarts_;
    std::string tape_;
};

// Where a long text is cut into parts that two threads read in turn: part j runs from the start
// of the record at(j * size) to that of part j + 1. A record's start is a '{' after a line break
// and spacing: within the objects of a text this reader takes, such a '{' opens a record (no text
// holds a line break as it stands), and a reader that does not come exactly to where its part ends
// refuses the text. Each reader asks its own stream; the same offset gives the same answer.
class RecordStarts {
public:
    static constexpr std::uint64_t kNone = ~std::uint64_t{0};
    // How far past an offset a start is looked for: a longer line (a block of every entity's id is
    // about 30 bytes an entity) leaves the rest of the text to the part before.
    static constexpr std::uint64_t kReach = std::uint64_t{4} << 20;

    RecordStarts(std::istream& in, std::uint64_t length) : in_(in), length_(length) {}

    // The first record start whose line break lies at or after `from` and within kReach of it;
    // kNone when there is none.
    std::uint64_t at(std::uint64_t from)
    {
        // A search from before `from` whose start's break lies at or after `from` answers the same,
        // so the parts of one long line are looked through once.
        if (found_ != kNone && searchedFrom_ <= from && from <= foundBreak_)
            return found_;
        if (from >= length_)
            return kNone;
        in_.clear();
        in_.seekg(static_cast<std::streamoff>(from));
        if (!in_)
            throw Untaken{};
        RecordStartScan scan;
        for (std::uint64_t looked = 0; looked < kReach;) {
            in_.read(buffer_.data(), static_cast<std::streamsize>(std::min<std::uint64_t>(buffer_.size(), kReach - looked)));
            const auto got = static_cast<std::uint64_t>(in_.gcount());
            if (got == 0)
                break;
            if (const std::size_t i = scan.next({buffer_.data(), static_cast<std::size_t>(got)}); i != RecordStartScan::kNone) {
                searchedFrom_ = from;
                foundBreak_ = from + scan.breakOffset();
                return found_ = from + looked + i;
            }
            looked += got;
        }
        return kNone;
    }

private:
    std::istream& in_;
    std::uint64_t length_;
    std::array<char, 4096> buffer_;
    std::uint64_t searchedFrom_ = 0, foundBreak_ = 0, found_ = kNone;
};

// How a text is cut into parts, and which of them a reader reads: parts first, first + 2, ...
struct Parts {
    std::uint64_t size;
    std::size_t first;
    std::uint64_t textLength;
};

class DirectReader {
public:
    // The building side stopped: nothing more to read.
    struct Stopped {};

    DirectReader(JsonScanner& scan, RecordPipe& pipe) : scan_(scan), pipe_(pipe) {}
    // A reader of every other part of a text cut into parts, from the stream the scanner reads.
    DirectReader(JsonScanner& scan, RecordPipe& pipe, std::istream& in, Parts parts)
        : scan_(scan), pipe_(pipe), parts_(parts), starts_(std::make_unique<RecordStarts>(in, parts.textLength))
    {
    }

    void read()
    {
        if (parts_ && parts_->first != 0) {
            // The reader of the parts after the first hands no document members.
            started_ = true;
            readParts(parts_->first);
            return;
        }
        if (parts_) {
            partEnd_ = starts_->at(parts_->size);
            scan_.restartAt(0);
        }
        scan_.skipByteOrderMark();
        scan_.expect('{');
        if (!scan_.take('}')) {
            do {
                scan_.readString(key_);
                scan_.expect(':');
                if (key_ == "objects") {
                    if (objects()) {
                        endPart();
                        readParts(2);
                        return;
                    }
                } else {
                    if (top_.contains(key_))
                        throw Untaken{};
                    scan_.captureValue(text_);
                    top_[key_] = json::parse(text_);
                }
            } while (scan_.take(','));
            scan_.expect('}');
        }
        if (scan_.peek() >= 0 || !sawObjects_)
            throw Untaken{};
        RecordBatch& last = batch();
        if (!started_)
            last.begin = top_;
        last.last = true;
        handBatch();
    }

private:
    RecordBatch& batch()
    {
        if (!batch_ && !(batch_ = pipe_.take()))
            throw Stopped{};
        return *batch_;
    }

    void handBatch()
    {
        pipe_.hand(batch_);
        batch_ = nullptr;
    }

    // The objects, or those of the first part: true when the part ended before them.
    bool objects()
    {
        if (sawObjects_)
            throw Untaken{};
        sawObjects_ = true;
        scan_.expect('[');
        if (scan_.take(']')) {
            if (partEnd_ != RecordStarts::kNone)
                throw Untaken{};
            return false;
        }
        if (records())
            return true;
        scan_.expect(']');
        return false;
    }

    // Records up to where the part ends (true) or to the last of the objects (false).
    bool records()
    {
        for (;;) {
            if (landed())
                return true;
            object();
            if (!scan_.take(',')) {
                if (partEnd_ != RecordStarts::kNone)
                    throw Untaken{};
                return false;
            }
        }
    }

    // Whether the next record is where the part ends; a reader gone past it refuses the text.
    bool landed()
    {
        if (partEnd_ == RecordStarts::kNone)
            return false;
        scan_.peek(); // the spacing before a record is the part before's
        const std::uint64_t at = scan_.offset();
        if (at > partEnd_)
            throw Untaken{};
        return at == partEnd_;
    }

    void endPart()
    {
        RecordBatch& ended = batch();
        start(ended);
        ended.partEnd = true;
        handBatch();
    }

    // This reader's parts from `first` on, each from its first record, the last to the text's end.
    void readParts(std::size_t first)
    {
        for (std::size_t part = first;; part += 2) {
            const std::uint64_t start = starts_->at(part * parts_->size);
            if (start == RecordStarts::kNone)
                return; // the part before reads to the end
            partEnd_ = starts_->at((part + 1) * parts_->size);
            scan_.restartAt(start);
            if (records()) {
                endPart();
                continue;
            }
            // The last part: the objects are the document's last member.
            scan_.expect(']');
            scan_.expect('}');
            if (scan_.peek() >= 0)
                throw Untaken{};
            RecordBatch& last = batch();
            last.last = true;
            handBatch();
            return;
        }
    }

    // The first batch of records carries the document's members the load begins with.
    void start(RecordBatch& batch)
    {
        if (started_)
            return;
        // Records that come before the members the load needs are the general reader's.
        for (const char* needed : {"format", "formatVersion", "header", "classes"})
            if (!top_.contains(needed))
                throw Untaken{};
        batch.begin = top_;
        started_ = true;
    }

    void object()
    {
        RecordBatch& batch = this->batch();
        start(batch);
        ReadRecord& record = batch.records[batch.count];
        record.valueCount = 0;
        enum : unsigned { kClass = 1, kErased = 2, kHandle = 4, kOwner = 8, kValues = 16 };
        unsigned seen = 0;
        bool erased = false;
        static constexpr std::pair<std::string_view, unsigned> kKeys[] = {
            {"class", kClass}, {"erased", kErased}, {"handle", kHandle}, {"owner", kOwner}, {"values", kValues}};
        scan_.expect('{');
        do {
            // A key as the writer puts it, quoted with its colon after it, is told where it
            // stands by its first letter; any other form is read token by token.
            const char* const at = scan_.cursor();
            const std::ptrdiff_t room = scan_.blockEnd() - at;
            auto quickly = [&](std::string_view quoted, unsigned bit) {
                if (room < static_cast<std::ptrdiff_t>(quoted.size()) || std::memcmp(at, quoted.data(), quoted.size()) != 0)
                    return 0u;
                scan_.skipTo(at + quoted.size());
                return bit;
            };
            unsigned key = 0;
            switch (room > 1 ? at[1] : 0) {
            case 'c': key = quickly("\"class\":", kClass); break;
            case 'e': key = quickly("\"erased\":", kErased); break;
            case 'h': key = quickly("\"handle\":", kHandle); break;
            case 'o': key = quickly("\"owner\":", kOwner); break;
            case 'v': key = quickly("\"values\":", kValues); break;
            default: break;
            }
            if (!key) {
                const std::string_view name = scan_.readText();
                for (const auto& [known, bit] : kKeys)
                    if (name == known) {
                        key = bit;
                        break;
                    }
                scan_.expect(':');
            }
            if (key == kClass) {
                scan_.readString(className_);
            } else if (key == kErased) {
                erased = scan_.readBool();
            } else if (key == kHandle) {
                record.handle = handle();
            } else if (key == kOwner) {
                record.owner = handle();
            } else if (key == kValues) {
                values(batch.values, record.valueCount);
            }
            if (key == 0 || (seen & key))
                throw Untaken{};
            seen |= key;
        } while (scan_.take(','));
        scan_.expect('}');
        if ((seen | kErased) != (kClass | kErased | kHandle | kOwner | kValues))
            throw Untaken{};
        record.tapeEnd = batch.values.bytes().size();
        // Records of one class come in runs: its name is made wide once a run.
        if (className_ != lastClassName_) {
            lastClassName_ = className_;
            lastClass_ = fromUtf8(className_);
        }
        record.className = lastClass_;
        if (record.className.empty())
            throw Untaken{};
        record.erased = erased;
        if (++batch.count == RecordBatch::kRecords)
            handBatch();
    }

    std::uint64_t handle()
    {
        std::uint64_t h = 0;
        if (!handleFromHex(scan_.readText(), h))
            throw Untaken{};
        return h;
    }

    // Each value is read into one kept value, then put on the tape after those read before.
    void values(ValueTape& tape, std::size_t& count)
    {
        ReadValues& read = readValues_[1];
        const ReadValues& before = readValues_[0];
        read.clear();
        const std::size_t tapeStart = tape.bytes().size();
        // Values are added to `read` while each was read from bytes lying whole in the block;
        // their tape forms end at `added` (from the record's first).
        bool adding = true;
        std::size_t added = 0;
        scan_.expect('[');
        if (!scan_.take(']')) {
            do {
                const char* const at = scan_.cursor();
                const std::size_t taped = tape.bytes().size();
                // The object before, of the same class as a rule, holds the same values from here on.
                std::size_t length = 0;
                if (adding && read.size() == count) {
                    if (const std::size_t n = before.sameAt(at, scan_.blockEnd(), count, length)) {
                        tape.putTaped(before.tapeOf(count, n));
                        read.addFrom(before, count, n, taped - tapeStart);
                        added = tape.bytes().size() - tapeStart;
                        scan_.skipTo(at + length);
                        count += n;
                        continue;
                    }
                }
                if (count >= likely_.size())
                    likely_.resize(count + 1, FiledKind::Int32);
                // The object before holds the same pair at this place.
                RememberedPair* const remembered = count < kRememberedPlaces ? &remembered_[count] : nullptr;
                if (remembered && remembered->startsAt(at, scan_.blockEnd())) {
                    remembered->putTapeForm(tape);
                    scan_.skipTo(at + remembered->length());
                    ++count;
                } else {
                    FiledValue& v = value_;
                    // The object before, of the same class as a rule, gave the kind this value likely has.
                    FiledKind& likely = likely_[count];
                    clear(v);
                    if (quickValue(v, likely, count++)) {
                        tape.put(v);
                        if (remembered && scan_.blockEnd() - at >= static_cast<std::ptrdiff_t>(RememberedPair::kLongest))
                            remembered->remember(at, static_cast<std::size_t>(scan_.cursor() - at), tape.bytes().substr(taped));
                    } else {
                        clear(v);
                        value(v);
                        tape.put(v);
                        adding = false; // its text may have crossed blocks
                    }
                    likely = v.kind;
                }
                if (adding) {
                    read.add(std::string_view(at, static_cast<std::size_t>(scan_.cursor() - at)), taped - tapeStart);
                    added = tape.bytes().size() - tapeStart;
                }
            } while (scan_.take(','));
            scan_.expect(']');
        }
        read.end(tape.bytes().substr(tapeStart, added));
        std::swap(readValues_[0], readValues_[1]);
    }

    static void clear(FiledValue& v)
    {
        v.integer = 0;
        v.real = {};
        v.text.clear();
        v.bytes.clear();
    }

    // A pair as the writer gives it, with no spacing, lying whole in the block, read where it
    // stands; false for any other text, which value() then reads token by token to the same
    // value or fault. Nothing is read when it answers false.
    bool quickValue(FiledValue& v, FiledKind likely, std::size_t position)
    {
        const char* p = scan_.cursor();
        const char* const end = scan_.blockEnd();
        std::string_view text;
        std::optional<FiledKind> kind;
        if (const PairOpening& opening = PairOpening::of(likely); opening.startsAt(p, end)) {
            kind = likely;
            p += opening.size();
        } else {
            if (end - p < 2 || p[0] != '[' || p[1] != '"')
                return false;
            p += 2;
            if (!JsonScanner::plainTextAt(p, end, text))
                return false;
            kind = filedKindFromName(text);
            if (!kind || p == end || *p++ != ',')
                return false;
        }
        auto quoted = [&] { return p < end && *p == '"' && JsonScanner::plainTextAt(++p, end, text); };
        JsonNumber n;
        auto coordinates = [&](std::size_t count) {
            if (p == end || *p++ != '[')
                return false;
            for (std::size_t i = 0; i < count; ++i) {
                if ((i && (p == end || *p++ != ',')) || !JsonScanner::numberAt(p, end, n))
                    return false;
                v.real[i] = n.toDouble();
            }
            return p != end && *p++ == ']';
        };
        switch (*kind) {
        case FiledKind::Bool:
            if (!JsonScanner::wordAt(p, end, text) || (text != "true" && text != "false"))
                return false;
            v.integer = text == "true" ? 1 : 0;
            break;
        case FiledKind::Double:
            if (!JsonScanner::numberAt(p, end, n))
                return false;
            v.real[0] = n.toDouble();
            break;
        case FiledKind::Point2d:
        case FiledKind::Vector2d:
        case FiledKind::Point3d:
        case FiledKind::Vector3d:
        case FiledKind::Scale3d:
            if (!coordinates(coordinateCount(*kind)))
                return false;
            break;
        case FiledKind::String: {
            if (!quoted())
                return false;
            // The records of a class mostly hold the same text at a place: made wide once.
            if (position >= texts_.size())
                texts_.resize(position + 1);
            auto& [utf8, wide] = texts_[position];
            if (std::string_view(utf8) != text) {
                utf8.assign(text);
                wide = fromUtf8(text);
            }
            v.text = wide;
            break;
        }
        case FiledKind::Handle:
        case FiledKind::HardOwnershipId:
        case FiledKind::SoftOwnershipId:
        case FiledKind::HardPointerId:
        case FiledKind::SoftPointerId: {
            std::uint64_t h = 0;
            if (!quoted() || !handleFromHex(text, h))
                return false;
            v.integer = static_cast<std::int64_t>(h);
            break;
        }
        case FiledKind::BinaryChunk:
        case FiledKind::Bytes: return false;
        case FiledKind::UInt64:
            if (!JsonScanner::numberAt(p, end, n) || n.type != JsonNumber::Type::Unsigned)
                return false;
            v.integer = static_cast<std::int64_t>(n.unsignedValue);
            break;
        default: // the other integer kinds
            if (!JsonScanner::numberAt(p, end, n) || !n.isInteger() || !integerFitsKind(*kind, n.toInt64()))
                return false;
            v.integer = n.toInt64();
        }
        if (p == end || *p != ']')
            return false;
        v.kind = *kind;
        scan_.skipTo(p + 1);
        return true;
    }

    // A pair [kind name, value], as filedValueFromJson takes it.
    void value(FiledValue& v)
    {
        scan_.expect('[');
        const std::optional<FiledKind> kind = filedKindFromName(scan_.readText());
        if (!kind)
            throw Untaken{};
        v.kind = *kind;
        scan_.expect(',');
        switch (*kind) {
        case FiledKind::Bool: v.integer = scan_.readBool() ? 1 : 0; break;
        case FiledKind::Double: v.real[0] = real(); break;
        case FiledKind::String: v.text = fromUtf8(scan_.readText()); break;
        case FiledKind::BinaryChunk:
        case FiledKind::Bytes:
            if (!bytesFromHex(scan_.readText(), v.bytes))
                throw Untaken{};
            break;
        case FiledKind::UInt64: {
            const JsonNumber n = scan_.readNumber();
            if (n.type != JsonNumber::Type::Unsigned)
                throw Untaken{};
            v.integer = static_cast<std::int64_t>(n.unsignedValue);
            break;
        }
        default:
            if (const std::size_t count = coordinateCount(*kind)) {
                scan_.expect('[');
                for (std::size_t i = 0; i < count; ++i) {
                    if (i)
                        scan_.expect(',');
                    v.real[i] = real();
                }
                scan_.expect(']');
            } else if (*kind == FiledKind::Handle || isIdKind(*kind)) {
                v.integer = static_cast<std::int64_t>(handle());
            } else {
                const JsonNumber n = scan_.readNumber();
                if (!n.isInteger() || !integerFitsKind(*kind, n.toInt64()))
                    throw Untaken{};
                v.integer = n.toInt64();
            }
        }
        scan_.expect(']');
    }

    double real()
    {
        if (scan_.peek() != '"')
            return scan_.readNumber().toDouble();
        double v = 0.0;
        if (!realFromText(scan_.readText(), v))
            throw Untaken{};
        return v;
    }

    JsonScanner& scan_;
    RecordPipe& pipe_;
    std::optional<Parts> parts_;
    std::unique_ptr<RecordStarts> starts_;
    // Where the part being read ends: the start of the next part's first record.
    std::uint64_t partEnd_ = RecordStarts::kNone;
    RecordBatch* batch_ = nullptr;
    json top_ = json::object();
    bool started_ = false;
    bool sawObjects_ = false;
    std::string key_;
    std::string text_;
    std::string className_;
    std::string lastClassName_;
    std::wstring lastClass_;
    std::vector<FiledKind> likely_;
    // The values of the record read last, and of the one being read.
    std::array<ReadValues, 2> readValues_;
    // The pair last read quickly at each of a record's first places.
    static constexpr std::size_t kRememberedPlaces = 128;
    std::vector<RememberedPair> remembered_ = std::vector<RememberedPair>(kRememberedPlaces);
    // The last text read at each place of a record's values, as it stands and made wide.
    std::vector<std::pair<std::string, std::wstring>> texts_;
    FiledValue value_;
};

// Builds the records in the order of the text, taking each part's from its reader's pipe in turn,
// then answers what stopped the reading, if anything did. Each record's values are read straight
// from the batch's tape.
void buildRecords(std::span<RecordPipe* const> pipes, DocumentLoad& load)
{
    ObjectRecord record;
    for (std::size_t part = 0;;) {
        RecordPipe& pipe = *pipes[part % pipes.size()];
        RecordBatch* batch = pipe.next();
        if (!batch) {
            if (pipe.fault())
                std::rethrow_exception(pipe.fault());
            // A reader of parts that stopped before the text ended.
            if (pipes.size() > 1)
                throw Untaken{};
            return;
        }
        if (batch->begin)
            load.begin(*batch->begin);
        const std::string_view tape = batch->values.bytes();
        std::size_t at = 0;
        for (std::size_t i = 0; i < batch->count; ++i) {
            const ReadRecord& read = batch->records[i];
            record.handle = read.handle;
            record.owner = read.owner;
            if (record.className != read.className)
                record.className = read.className;
            record.tape = tape.substr(at, read.tapeEnd - at);
            record.tapeCount = read.valueCount;
            at = read.tapeEnd;
            load.checkOrder(record.handle);
            const AcDbObjectId id = load.build(record);
            if (read.erased)
                ObjectAccess::setErased(id, true);
        }
        const bool last = batch->last, partEnd = batch->partEnd;
        pipe.giveBack(batch);
        if (last) {
            load.end();
            return;
        }
        if (partEnd)
            ++part;
    }
}

// The reading thread, joined once the building stopped, however it stopped.
class ReadingThread {
public:
    ReadingThread(JsonScanner& scan, RecordPipe& pipe, std::istream& in, std::optional<Parts> parts)
        : pipe_(pipe), thread_([&scan, &pipe, &in, parts] {
              std::exception_ptr fault;
              try {
                  if (parts)
                      DirectReader(scan, pipe, in, *parts).read();
                  else
                      DirectReader(scan, pipe).read();
              } catch (const DirectReader::Stopped&) {
              } catch (...) {
                  fault = std::current_exception();
              }
              pipe.finish(fault);
          })
    {
    }
    ~ReadingThread()
    {
        pipe_.stop();
        thread_.join();
    }
    ReadingThread(const ReadingThread&) = delete;
    ReadingThread& operator=(const ReadingThread&) = delete;

private:
    RecordPipe& pipe_;
    std::thread thread_;
};

// The length of the text from the start of the stream, which must stand there; 0 when unknown.
std::uint64_t textLength(std::istream& in)
{
    if (in.tellg() != 0)
        return 0;
    in.seekg(0, std::ios::end);
    const std::streamoff length = in.tellg();
    in.clear();
    in.seekg(0);
    return length > 0 && in ? static_cast<std::uint64_t>(length) : 0;
}

} // namespace

bool readDrawingDirectInParts(AcDbDatabase* db, std::istream& in, std::istream* second, std::uint64_t partSize)
{
    try {
        ReadingScope reading;
        DocumentLoad load(db);
        const std::uint64_t length = second && partSize > 0 ? textLength(in) : 0;
        const bool inParts = length >= 2 * partSize && length > 0;
        JsonScanner scan(in);
        RecordPipe pipe;
        std::optional<JsonScanner> secondScan;
        std::optional<RecordPipe> secondPipe;
        std::optional<ReadingThread> secondThread;
        if (inParts) {
            secondScan.emplace(*second);
            secondPipe.emplace();
        }
        ReadingThread thread(scan, pipe, in, inParts ? std::optional<Parts>(Parts{partSize, 0, length}) : std::nullopt);
        if (inParts)
            secondThread.emplace(*secondScan, *secondPipe, *second, Parts{partSize, 1, length});
        RecordPipe* const pipes[] = {&pipe, inParts ? &*secondPipe : nullptr};
        buildRecords(std::span<RecordPipe* const>(pipes, inParts ? 2 : 1), load);
    } catch (const Untaken&) {
        return false;
    } catch (const LoadError&) {
        return false;
    } catch (const json::exception&) {
        return false;
    } catch (const std::system_error&) {
        // No thread to read on (the system gave none): the general reader reads on this one.
        return false;
    }
    return true;
}

bool readDrawingDirect(AcDbDatabase* db, std::istream& in, std::istream* second)
{
    return readDrawingDirectInParts(db, in, second, kDrawingPartSize);
}

} // namespace tessarel::cad
