// The general reader of a drawing file: a JSON reader streams the text, each object record is
// built alone as a JSON value and handed to the load, so that the drawing's text is never held
// whole.
#include <istream>
#include <nlohmann/json.hpp>

#include "cad/DrawingFileReaders.h"
#include "filer/DrawingDocumentLoad.h"
#include "filer/ReadingScope.h"

using nlohmann::json;

namespace tessarel::cad {

namespace {

// Far deeper than any drawing nests (a value of a record is five deep).
constexpr std::size_t kDeepest = 1000;

// The document's members other than "objects" are kept whole (they are small). Records that come
// before the members the load needs wait until the end.
class DocumentReader : public nlohmann::json_sax<json> {
public:
    explicit DocumentReader(DocumentLoad& load) : load_(load) {}

    bool null() override { return value(nullptr); }
    bool boolean(bool v) override { return value(v); }
    bool number_integer(number_integer_t v) override { return value(v); }
    bool number_unsigned(number_unsigned_t v) override { return value(v); }
    bool number_float(number_float_t v, const string_t&) override { return value(v); }
    bool string(string_t& v) override { return value(std::move(v)); }
    bool binary(binary_t& v) override { return value(json::binary(std::move(v))); }
    bool start_object(std::size_t) override
    {
        if (level_ == 0 && !building()) {
            level_ = 1;
            return true;
        }
        return open(json::object());
    }
    bool start_array(std::size_t) override
    {
        if (level_ == 0 && !building())
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
        if (level_ == 1 && !building() && key_ == "objects") {
            level_ = 2;
            sawObjects_ = true;
            return true;
        }
        return open(json::array());
    }
    bool key(string_t& k) override
    {
        if (building())
            keys_.back() = k;
        else
            key_ = k;
        return true;
    }
    bool end_object() override
    {
        if (!building()) {
            level_ = 0;
            return true;
        }
        return close();
    }
    bool end_array() override
    {
        if (!building()) {
            level_ = 1;
            return true;
        }
        return close();
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception& error) override
    {
        throw LoadError{Acad::eDwgNotRecoverable, std::string("not a drawing file (unreadable JSON: ") + error.what() + ")"};
    }

    // After the whole text was read.
    void finish()
    {
        if (!started_)
            load_.begin(top_);
        if (!sawObjects_)
            throw LoadError{Acad::eDwgNotRecoverable, "header or objects missing"};
        for (const json& record : waiting_)
            load_.object(record);
        waiting_.clear();
        load_.end();
    }

private:
    bool building() const { return !stack_.empty(); }

    // Puts a finished value where the reader stands.
    json* place(json&& v)
    {
        if (building()) {
            json& parent = *stack_.back();
            if (parent.is_array()) {
                parent.push_back(std::move(v));
                return &parent.back();
            }
            json& slot = parent[keys_.back()];
            slot = std::move(v);
            return &slot;
        }
        if (level_ == 2) {
            built_ = std::move(v);
            return &built_;
        }
        json& slot = top_[key_];
        slot = std::move(v);
        return &slot;
    }
    bool value(json&& v)
    {
        if (level_ == 0)
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file"};
        json* placed = place(std::move(v));
        if (!building() && level_ == 2)
            record(*placed);
        return true;
    }
    bool open(json&& v)
    {
        // A value nested this deep is no drawing's, and copying or freeing it would recurse as deep.
        if (stack_.size() >= kDeepest)
            throw LoadError{Acad::eDwgNotRecoverable, "not a drawing file (values nested too deep)"};
        stack_.push_back(place(std::move(v)));
        keys_.emplace_back();
        return true;
    }
    bool close()
    {
        json* done = stack_.back();
        stack_.pop_back();
        keys_.pop_back();
        if (!building() && level_ == 2)
            record(*done);
        return true;
    }
    void record(json& r)
    {
        if (!started_ && top_.contains("format") && top_.contains("formatVersion") && top_.contains("header") &&
            top_.contains("classes")) {
            load_.begin(top_);
            started_ = true;
        }
        if (started_)
            load_.object(r);
        else
            waiting_.push_back(std::move(r));
        built_ = nullptr;
    }

    DocumentLoad& load_;
    int level_ = 0; // 1 inside the document, 2 inside its objects
    std::string key_;
    json top_ = json::object();
    json built_;
    std::vector<json*> stack_;
    std::vector<std::string> keys_;
    std::vector<json> waiting_;
    bool started_ = false;
    bool sawObjects_ = false;
};

} // namespace

DrawingReadResult readDrawingGeneral(AcDbDatabase* db, std::istream& in)
{
    try {
        ReadingScope reading;
        DocumentLoad load(db);
        DocumentReader reader(load);
        json::sax_parse(in, &reader);
        reader.finish();
    } catch (const LoadError& error) {
        return {error.status, error.reason};
    } catch (const json::exception& error) {
        return {Acad::eDwgNotRecoverable, error.what()};
    }
    return {};
}

} // namespace tessarel::cad
