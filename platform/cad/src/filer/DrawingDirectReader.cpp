// The direct reader of a drawing file: each object record is read from the text straight into
// the values its object reads back, with no JSON value built for it. The document's other members
// are small and go through the JSON library. A text this reader does not take whole is left to
// the general reader, which takes the same texts (and names the fault of those it refuses).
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
                v.integer = 0;
                v.real = {};
                v.text.clear();
                v.bytes.clear();
                value(v);
            } while (scan_.take(','));
            scan_.expect(']');
        }
        values.resize(count);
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
