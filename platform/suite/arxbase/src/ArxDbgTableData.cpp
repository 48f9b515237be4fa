#include "suite/arxbase/ArxDbgTableData.h"

#include <algorithm>

#include "cad/AcDbDictionary.h"
#include "cad/AcDbXrecord.h"
#include "cad/AdsRb.h"
#include "OpenedObject.h"
#include "XrecordChain.h"

// Form of a stored table: an Xrecord in the object's extension dictionary under
// "KVTABLE_" + the table name. Chain: 70 format version (1), 300 table name, 90 column count,
// per column 301 name and 71 type code, 91 row count, then per row and column 280 set flag and,
// when set, a text (1000) or 92 byte count and 310 chunks of at most kChunk bytes (the
// binary code of Xrecords; 1004 is the extended-data one).

namespace KvData {

using tessarel::arxbase::OpenedObject;

namespace {

constexpr int kChunk = 16000;
const std::wstring kKeyPrefix = L"KVTABLE_";

std::wstring keyOf(const CArxDbgTableData& table) { return kKeyPrefix + table.tableName().GetString(); }

class Chain {
public:
    ~Chain() { acutRelRb(first_); }
    resbuf* add(short code)
    {
        resbuf* rb = acutNewRb(code);
        (last_ ? last_->rbnext : first_) = rb;
        last_ = rb;
        return rb;
    }
    void text(short code, const std::wstring& value) { tessarel::cad::setRbString(add(code), value.c_str()); }
    void int16(short code, short value) { add(code)->resval.rint = value; }
    void int32(short code, int value) { add(code)->resval.rlong = value; }
    const resbuf& first() const { return *first_; }

private:
    resbuf* first_ = nullptr;
    resbuf* last_ = nullptr;
};

// Walks a chain item by item, checking codes.
struct Reader {
    const resbuf* rb;
    bool ok = true;
    const resbuf* take(short code)
    {
        if (!ok || !rb || rb->restype != code) {
            ok = false;
            return nullptr;
        }
        const resbuf* item = rb;
        rb = rb->rbnext;
        return item;
    }
    std::wstring text(short code)
    {
        const resbuf* item = take(code);
        return item && item->resval.rstring ? item->resval.rstring : L"";
    }
    int int32(short code)
    {
        const resbuf* item = take(code);
        return item ? item->resval.rlong : 0;
    }
    int int16(short code)
    {
        const resbuf* item = take(code);
        return item ? item->resval.rint : 0;
    }
};

} // namespace

CArxDbgTableData::CArxDbgTableData() = default;
CArxDbgTableData::~CArxDbgTableData() = default;

void CArxDbgTableData::initFields()
{
    fields_.clear();
    rows_.clear();
}

bool CArxDbgTableData::addField(const CString& name, int typeCode)
{
    if ((typeCode != kText && typeCode != kBinary) || fieldIndex(name) >= 0)
        return false;
    fields_.push_back({name.GetString(), typeCode});
    for (auto& row : rows_)
        row.emplace_back();
    return true;
}

int CArxDbgTableData::fieldIndex(const CString& name) const
{
    for (std::size_t i = 0; i < fields_.size(); ++i)
        if (fields_[i].name == name.GetString())
            return static_cast<int>(i);
    return -1;
}

CString CArxDbgTableData::fieldName(int index) const
{
    return index >= 0 && index < fieldCount() ? CString(fields_[index].name.c_str()) : CString();
}

int CArxDbgTableData::fieldCode(int index) const { return index >= 0 && index < fieldCount() ? fields_[index].code : 0; }

int CArxDbgTableData::appendRow()
{
    rows_.emplace_back(fields_.size());
    return getRowCount() - 1;
}

bool CArxDbgTableData::removeRow(int row)
{
    if (row < 0 || row >= getRowCount())
        return false;
    rows_.erase(rows_.begin() + row);
    return true;
}

int CArxDbgTableData::cellIndex(int row, const CString& field, int code) const
{
    int column = fieldIndex(field);
    if (row < 0 || row >= getRowCount() || column < 0 || (code && fields_[column].code != code))
        return -1;
    return column;
}

bool CArxDbgTableData::setValue(int row, const CString& field, const CString& text)
{
    int column = cellIndex(row, field, kText);
    if (column < 0)
        return false;
    rows_[row][column] = std::wstring(text.GetString());
    return true;
}

bool CArxDbgTableData::getValue(int row, const CString& field, CString& text) const
{
    int column = cellIndex(row, field, kText);
    if (column < 0 || !rows_[row][column])
        return false;
    text = rows_[row][column]->c_str();
    return true;
}

bool CArxDbgTableData::setBinary(int row, const CString& field, const void* data, int length)
{
    int column = cellIndex(row, field, kBinary);
    if (column < 0 || length < 0 || (length > 0 && !data))
        return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    rows_[row][column] = std::wstring(bytes, bytes + length);
    return true;
}

bool CArxDbgTableData::getBinary(int row, const CString& field, void*& data, int& length) const
{
    int column = cellIndex(row, field, kBinary);
    if (column < 0 || !rows_[row][column])
        return false;
    const std::wstring& bytes = *rows_[row][column];
    length = static_cast<int>(bytes.size());
    char* copy = length ? new char[bytes.size()] : nullptr;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        copy[i] = static_cast<char>(bytes[i]);
    data = copy;
    return true;
}

bool CArxDbgTableData::isSet(int row, const CString& field) const
{
    int column = cellIndex(row, field, 0);
    return column >= 0 && rows_[row][column].has_value();
}

int CConArxDbgXrecond::read(CArxDbgTableData& table) const
{
    OpenedObject<AcDbObject> object(id_, AcDb::kForRead);
    if (!object || object->extensionDictionary().isNull())
        return 0;
    OpenedObject<AcDbDictionary> dictionary(object->extensionDictionary(), AcDb::kForRead);
    resbuf* chain = nullptr;
    if (!dictionary || !tessarel::arxbase::readXrecordChain(dictionary.get(), keyOf(table).c_str(), chain))
        return 0;

    Reader in{chain};
    in.int16(70);
    in.text(300);
    int columns = in.int32(90);
    std::vector<int> target; // declared column of each stored one, -1 when not declared
    std::vector<int> codes;
    for (int c = 0; in.ok && c < columns; ++c) {
        CString name = in.text(301).c_str();
        int code = in.int16(71);
        int index = table.fieldIndex(name);
        target.push_back(index >= 0 && table.fieldCode(index) == code ? index : -1);
        codes.push_back(code);
    }
    int rows = in.int32(91);
    std::vector<std::vector<CArxDbgTableData::Cell>> read;
    for (int r = 0; in.ok && r < rows; ++r) {
        std::vector<CArxDbgTableData::Cell> row(table.fields_.size());
        for (int c = 0; in.ok && c < columns; ++c) {
            const resbuf* flag = in.take(280);
            if (!flag || !flag->resval.rint)
                continue;
            std::wstring value;
            if (codes[c] == CArxDbgTableData::kText) {
                value = in.text(1000);
            } else {
                int length = in.int32(92);
                while (in.ok && static_cast<int>(value.size()) < length) {
                    const resbuf* chunk = in.take(310);
                    if (!chunk)
                        break;
                    for (short i = 0; i < chunk->resval.rbinary.clen; ++i)
                        value += static_cast<wchar_t>(static_cast<unsigned char>(chunk->resval.rbinary.buf[i]));
                }
            }
            if (target[c] >= 0)
                row[target[c]] = value;
        }
        read.push_back(std::move(row));
    }
    acutRelRb(chain);
    if (!in.ok)
        return 0;
    table.rows_ = std::move(read);
    return 1;
}

int CConArxDbgXrecond::write(const CArxDbgTableData& table) const
{
    Chain chain;
    chain.int16(70, 1);
    chain.text(300, table.tableName().GetString());
    chain.int32(90, table.fieldCount());
    for (const auto& field : table.fields_) {
        chain.text(301, field.name);
        chain.int16(71, static_cast<short>(field.code));
    }
    chain.int32(91, table.getRowCount());
    for (const auto& row : table.rows_)
        for (std::size_t c = 0; c < row.size(); ++c) {
            chain.int16(280, row[c] ? 1 : 0);
            if (!row[c])
                continue;
            if (table.fields_[c].code == CArxDbgTableData::kText) {
                chain.text(1000, *row[c]);
                continue;
            }
            const std::wstring& bytes = *row[c];
            chain.int32(92, static_cast<int>(bytes.size()));
            for (std::size_t at = 0; at < bytes.size(); at += kChunk) {
                std::string chunkBytes;
                for (std::size_t i = at; i < std::min(bytes.size(), at + kChunk); ++i)
                    chunkBytes += static_cast<char>(bytes[i]);
                tessarel::cad::setRbBinary(chain.add(310), chunkBytes.data(), static_cast<short>(chunkBytes.size()));
            }
        }

    OpenedObject<AcDbObject> object(id_, AcDb::kForWrite);
    if (!object)
        return 0;
    if (object->extensionDictionary().isNull() && object->createExtensionDictionary() != Acad::eOk)
        return 0;
    OpenedObject<AcDbDictionary> dictionary(object->extensionDictionary(), AcDb::kForWrite);
    if (!dictionary)
        return 0;
    AcDbObject* entry = nullptr;
    if (dictionary->getAt(keyOf(table).c_str(), entry, AcDb::kForWrite) == Acad::eOk) {
        OpenedObject<AcDbObject> opened(entry);
        if (auto* xrecord = AcDbXrecord::cast(entry))
            return xrecord->setFromRbChain(chain.first()) == Acad::eOk ? 1 : 0;
        entry->erase();
    }
    auto* xrecord = new AcDbXrecord;
    xrecord->setFromRbChain(chain.first());
    AcDbObjectId recordId;
    if (dictionary->setAt(keyOf(table).c_str(), xrecord, recordId) != Acad::eOk) {
        delete xrecord;
        return 0;
    }
    xrecord->close();
    return 1;
}

int operator<<(CArxDbgTableData& table, const CConArxDbgXrecond& container) { return container.read(table); }
int operator>>(const CArxDbgTableData& table, const CConArxDbgXrecond& container) { return container.write(table); }

} // namespace KvData
