// The direct reader of a drawing file: each object record is read from the text straight into
// the values its object reads back, with no JSON value built for it. The document's other members
// are small and go through the JSON library. A text this reader does not take whole is left to
// the general reader, which takes the same texts (and names the fault of those it refuses).
#include <array>
#include <cstring>
#include <istream>
#include <nlohmann/json.hpp>

#include "cad/AcDbObjectAccess.h"
#include "cad/DrawingFileReaders.h"
#include "cad/FiledValueJson.h"
#include "filer/DrawingDocumentLoad.h"
#include "filer/FiledValueText.h"
#include "filer/JsonScanner.h"
#include "filer/ReadingScope.h"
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

class DirectReader {
public:
    DirectReader(JsonScanner& scan, DocumentLoad& load) : scan_(scan), load_(load) {}

    void read()
    {
        scan_.skipByteOrderMark();
        scan_.expect('{');
        if (!scan_.take('}')) {
            do {
                scan_.readString(key_);
                scan_.expect(':');
                if (key_ == "objects") {
                    objects();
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
        if (!started_)
            load_.begin(top_);
        load_.end();
    }

private:
    void objects()
    {
        if (sawObjects_)
            throw Untaken{};
        sawObjects_ = true;
        scan_.expect('[');
        if (scan_.take(']'))
            return;
        do
            object();
        while (scan_.take(','));
        scan_.expect(']');
    }

    void object()
    {
        if (!started_) {
            // Records that come before the members the load needs are the general reader's.
            for (const char* needed : {"format", "formatVersion", "header", "classes"})
                if (!top_.contains(needed))
                    throw Untaken{};
            load_.begin(top_);
            started_ = true;
        }
        enum : unsigned { kClass = 1, kErased = 2, kHandle = 4, kOwner = 8, kValues = 16 };
        unsigned seen = 0;
        bool erased = false;
        scan_.expect('{');
        do {
            const std::string_view name = scan_.readText();
            unsigned key = 0;
            if (name == "class")
                key = kClass;
            else if (name == "erased")
                key = kErased;
            else if (name == "handle")
                key = kHandle;
            else if (name == "owner")
                key = kOwner;
            else if (name == "values")
                key = kValues;
            scan_.expect(':');
            if (key == kClass) {
                scan_.readString(className_);
            } else if (key == kErased) {
                erased = scan_.readBool();
            } else if (key == kHandle) {
                record_.handle = handle();
            } else if (key == kOwner) {
                record_.owner = handle();
            } else if (key == kValues) {
                values();
            }
            if (key == 0 || (seen & key))
                throw Untaken{};
            seen |= key;
        } while (scan_.take(','));
        scan_.expect('}');
        if ((seen | kErased) != (kClass | kErased | kHandle | kOwner | kValues))
            throw Untaken{};
        record_.className = fromUtf8(className_);
        if (record_.className.empty())
            throw Untaken{};
        load_.checkOrder(record_.handle);
        const AcDbObjectId id = load_.build(record_);
        if (erased)
            ObjectAccess::setErased(id, true);
    }

    std::uint64_t handle()
    {
        std::uint64_t h = 0;
        if (!handleFromHex(scan_.readText(), h))
            throw Untaken{};
        return h;
    }

    // The values are read into those of the record before, where it had as many.
    void values()
    {
        FiledValues& values = record_.values;
        std::size_t count = 0;
        scan_.expect('[');
        if (!scan_.take(']')) {
            do {
                if (count == values.size())
                    values.emplace_back();
                FiledValue& v = values[count++];
                // The object before, of the same class as a rule, gave the kind this value likely has.
                const FiledKind likely = v.kind;
                clear(v);
                if (!quickValue(v, likely)) {
                    clear(v);
                    value(v);
                }
            } while (scan_.take(','));
            scan_.expect(']');
        }
        values.resize(count);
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
    bool quickValue(FiledValue& v, FiledKind likely)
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
        case FiledKind::String:
            if (!quoted())
                return false;
            v.text = fromUtf8(text);
            break;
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
    DocumentLoad& load_;
    json top_ = json::object();
    bool started_ = false;
    bool sawObjects_ = false;
    std::string key_;
    std::string text_;
    std::string className_;
    ObjectRecord record_;
};

} // namespace

bool readDrawingDirect(AcDbDatabase* db, std::istream& in)
{
    try {
        ReadingScope reading;
        DocumentLoad load(db);
        JsonScanner scan(in);
        DirectReader(scan, load).read();
    } catch (const Untaken&) {
        return false;
    } catch (const LoadError&) {
        return false;
    } catch (const json::exception&) {
        return false;
    }
    return true;
}

} // namespace tessarel::cad
