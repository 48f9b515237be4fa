#include "editor/SelectionFilter.h"

#include "cad/AcDbEntity.h"
#include "cad/AcDbFiler.h"
#include "cad/AcGePoint2d.h"
#include "cad/AcGeVector3d.h"
#include "cad/AcRxClass.h"
#include "cad/AdsRb.h"
#include "editor/WildcardMatch.h"

#include <cmath>
#include <cwctype>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessarel::cad {
namespace {

// Operators are compared as views of literals of known length.
using namespace std::string_view_literals;

// One value of a group: text, or up to three numbers.
struct GroupValue {
    bool isText = false;
    std::wstring text;
    double numbers[3] = {0.0, 0.0, 0.0};
};

// Collects the groups an entity writes through dxfOutFields.
class GroupRecorder : public AcDbDxfFiler {
public:
    std::vector<std::pair<int, GroupValue>> groups;

    AcDb::FilerType filerType() const override { return AcDb::kCopyFiler; }
    Acad::ErrorStatus filerStatus() const override { return Acad::eOk; }
    void resetFilerStatus() override {}
    Acad::ErrorStatus setError(Acad::ErrorStatus status, const ACHAR*, ...) override { return status; }
    const std::wstring& errorMessage() const override { return message_; }
    Acad::ErrorStatus readItem(resbuf*) override { return Acad::eNotApplicable; }
    Acad::ErrorStatus pushBackItem() override { return Acad::eNotApplicable; }
    bool atEOF() override { return true; }
    bool atSubclassData(const ACHAR*) override { return false; }
    bool atExtendedData() override { return false; }
    bool atEndOfObject() override { return true; }

    Acad::ErrorStatus writeItem(const resbuf& item) override
    {
        if (rbHoldsString(item.restype))
            return text(item.restype, item.resval.rstring);
        if (rbHoldsBinary(item.restype))
            return Acad::eOk;
        return number(item.restype, item.resval.rpoint[0], item.resval.rpoint[1], item.resval.rpoint[2]);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const ACHAR* value) override { return text(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, bool value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int8 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int16 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int32 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt8 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt16 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::UInt32 value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, Adesk::Int64 value) override
    {
        return number(code, static_cast<double>(value));
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, double value) override { return number(code, value); }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint2d& value) override
    {
        return number(code, value.x, value.y);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGePoint3d& value) override
    {
        return number(code, value.x, value.y, value.z);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode code, const AcGeVector3d& value) override
    {
        return number(code, value.x, value.y, value.z);
    }
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcDbObjectId&) override { return Acad::eOk; }
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const AcDbHandle&) override { return Acad::eOk; }
    Acad::ErrorStatus writeItem(AcDb::DxfCode, const ads_binary&) override { return Acad::eOk; }

private:
    Acad::ErrorStatus text(int code, const ACHAR* value)
    {
        GroupValue v;
        v.isText = true;
        v.text = value ? value : L"";
        groups.emplace_back(code, v);
        return Acad::eOk;
    }
    Acad::ErrorStatus number(int code, double x, double y = 0.0, double z = 0.0)
    {
        GroupValue v;
        v.numbers[0] = x;
        v.numbers[1] = y;
        v.numbers[2] = z;
        groups.emplace_back(code, v);
        return Acad::eOk;
    }
    std::wstring message_;
};

std::wstring upper(std::wstring text)
{
    for (auto& c : text)
        c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

// The type name a filter's group 0 matches: the DXF name of the class or of its nearest parent
// that has one.
std::wstring_view typeName(const AcDbEntity* entity)
{
    for (AcRxClass* cls = entity->isA(); cls; cls = cls->myParent())
        if (cls->dxfName() && *cls->dxfName())
            return cls->dxfName();
    return {};
}

class EntityGroups {
public:
    explicit EntityGroups(const AcDbEntity* entity) : entity_(entity) {}

    const AcDbEntity* entity() const { return entity_; }

    // The values of a group code (an entity may file a code more than once).
    std::vector<GroupValue> values(int code)
    {
        std::vector<GroupValue> out;
        auto text = [&](std::wstring t) {
            GroupValue v;
            v.isText = true;
            v.text = std::move(t);
            out.push_back(v);
        };
        switch (code) {
        case 8:
            text(entity_->layer() ? entity_->layer() : L"");
            return out;
        case 6:
            text(entity_->linetype() ? entity_->linetype() : L"BYLAYER");
            return out;
        case 5: {
            wchar_t buffer[32] = {};
            entity_->objectId().handle().getIntoAsciiBuffer(buffer, 32);
            text(buffer);
            return out;
        }
        case 62: {
            GroupValue v;
            v.numbers[0] = entity_->colorIndex();
            out.push_back(v);
            return out;
        }
        default:
            break;
        }
        if (!recorder_) {
            recorder_.emplace();
            entity_->dxfOutFields(&*recorder_);
        }
        for (const auto& [c, v] : recorder_->groups)
            if (c == code)
                out.push_back(v);
        return out;
    }

    bool hasXdataOf(const std::wstring& pattern) const
    {
        resbuf* xdata = entity_->xData(nullptr);
        bool found = false;
        for (resbuf* rb = xdata; rb && !found; rb = rb->rbnext)
            if (rb->restype == 1001 && rb->resval.rstring && wildcardMatch(pattern, rb->resval.rstring))
                found = true;
        acutRelRb(xdata);
        return found;
    }

private:
    const AcDbEntity* entity_;
    // Made on the first test of a group the entity files: most filters ask only the type name.
    std::optional<GroupRecorder> recorder_;
};

// The three spellings of "not equal" a filter may use.
bool negates(std::wstring_view op)
{
    return op == L"!="sv || op == L"/="sv || op == L"<>"sv;
}

// A text test: a "not equal" operator turns the wildcard match around.
bool textPasses(std::wstring_view op, bool match)
{
    return negates(op) ? !match : match;
}

bool compareNumber(std::wstring_view op, double actual, double wanted)
{
    long long a = std::llround(actual), w = std::llround(wanted);
    if (op == L"="sv)
        return actual == wanted;
    if (negates(op))
        return actual != wanted;
    if (op == L"<"sv)
        return actual < wanted;
    if (op == L"<="sv)
        return actual <= wanted;
    if (op == L">"sv)
        return actual > wanted;
    if (op == L">="sv)
        return actual >= wanted;
    if (op == L"&"sv)
        return (a & w) != 0;
    if (op == L"&="sv)
        return (a & w) == w;
    return false;
}

bool pointCode(int code)
{
    return (code >= 10 && code <= 18) || (code >= 110 && code <= 112) || (code >= 1010 && code <= 1013);
}

class FilterRun {
public:
    FilterRun(const AcDbEntity* entity, const resbuf* filter, SelectionFilterPass* pass)
        : groups_(entity), next_(filter), pass_(pass)
    {
    }

    // The whole chain: an implied AND that ends at the end of the chain.
    bool all()
    {
        bool result = true;
        while (next_)
            result = item() && result;
        return result;
    }

private:
    bool isOperator(const resbuf* rb, const wchar_t* text) const
    {
        return rb && rb->restype == -4 && rb->resval.rstring && upper(rb->resval.rstring) == text;
    }

    // A group up to its closing operator; the opening one has been taken.
    std::vector<bool> groupItems(const wchar_t* closing)
    {
        std::vector<bool> results;
        while (next_ && !isOperator(next_, closing))
            results.push_back(item());
        if (next_)
            next_ = next_->rbnext; // the closing operator
        return results;
    }

    bool item()
    {
        const resbuf* rb = next_;
        next_ = next_->rbnext;
        if (rb->restype != -4)
            return test(L"="sv, rb);
        std::wstring op = upper(rb->resval.rstring ? rb->resval.rstring : L"");
        if (op == L"<AND") {
            bool r = true;
            for (bool b : groupItems(L"AND>"))
                r = r && b;
            return r;
        }
        if (op == L"<OR") {
            bool r = false;
            for (bool b : groupItems(L"OR>"))
                r = r || b;
            return r;
        }
        if (op == L"<XOR") {
            auto items = groupItems(L"XOR>");
            return items.size() == 2 && items[0] != items[1];
        }
        if (op == L"<NOT") {
            auto items = groupItems(L"NOT>");
            return items.size() == 1 && !items[0];
        }
        // A relational operator applies to the test that follows it.
        if (!next_)
            return false;
        const resbuf* target = next_;
        next_ = next_->rbnext;
        return test(op, target);
    }

    // The operator is a view: the plain test of every item passes its literal without a copy.
    bool test(std::wstring_view op, const resbuf* rb)
    {
        // Group 0 is written RTDXF0 in a chain, since 0 ends acutBuildList.
        int code = rb->restype == RTDXF0 ? 0 : rb->restype;
        if (code == 0) {
            // The one text of the type name, matched in place: a whole-drawing selection by type
            // tests every entity.
            if (op == L"*"sv)
                return true;
            if (!rb->resval.rstring)
                return false;
            return textPasses(op, typeNameMatches(rb));
        }
        if (code == 1001) {
            std::wstring pattern = rb->resval.rstring ? rb->resval.rstring : L"";
            return op == L"*"sv || groups_.hasXdataOf(pattern);
        }
        std::vector<GroupValue> values = groups_.values(code);
        if (op == L"*"sv)
            return !values.empty();
        for (const GroupValue& value : values) {
            if (value.isText || rbHoldsString(rb->restype)) {
                if (value.isText && rb->resval.rstring && textPasses(op, wildcardMatch(rb->resval.rstring, value.text)))
                    return true;
                continue;
            }
            int count = pointCode(code) ? 3 : 1;
            bool all = true;
            for (int i = 0; i < count; ++i) {
                double wanted = count == 3 ? rb->resval.rpoint[i]
                                : (code >= 60 && code <= 79) || (code >= 170 && code <= 179) || (code >= 270 && code <= 289) || (code >= 370 && code <= 389)
                                    ? rb->resval.rint
                                    : (code >= 90 && code <= 99) ? rb->resval.rlong : rb->resval.rreal;
                all = all && compareNumber(op, value.numbers[i], wanted);
            }
            if (all)
                return true;
        }
        return false;
    }

    bool typeNameMatches(const resbuf* rb)
    {
        const AcRxClass* cls = groups_.entity()->isA();
        if (const bool* kept = pass_ ? pass_->typeNameMatch(rb, cls) : nullptr)
            return *kept;
        const bool match = wildcardMatch(rb->resval.rstring, typeName(groups_.entity()));
        if (pass_)
            pass_->keepTypeNameMatch(rb, cls, match);
        return match;
    }

    EntityGroups groups_;
    const resbuf* next_;
    SelectionFilterPass* pass_;
};

} // namespace

bool passesSelectionFilter(const AcDbEntity* entity, const resbuf* filter)
{
    if (!entity)
        return false;
    return FilterRun(entity, filter, nullptr).all();
}

bool passesSelectionFilter(const AcDbEntity* entity, const resbuf* filter, SelectionFilterPass& pass)
{
    if (!entity)
        return false;
    return FilterRun(entity, filter, &pass).all();
}

} // namespace tessarel::cad
