#include "suite/dataset/ScheduleTables.h"

#include <initializer_list>

namespace {

// The shared head of every schedule: head flag, floor, order key; then the member name.
void addHead(NDataModelDataSet& set, const wchar_t* name)
{
    set.AddField(CKvScheduleFields::ISJZBZ, NFIELD_INTEGER);
    set.AddField(name, NFIELD_TEXT);
    set.AddField(CKvScheduleFields::FloorID, NFIELD_INTEGER);
    set.AddField(CKvScheduleFields::FLOORSHOWID, NFIELD_DOUBLE);
    set.AddField(CKvScheduleFields::LCBH, NFIELD_TEXT);
    set.AddField(CKvScheduleFields::INDEX1, NFIELD_INTEGER);
}

int addTexts(NDataModelDataSet& set, std::initializer_list<const wchar_t*> fields)
{
    for (const wchar_t* field : fields)
        set.AddField(field, NFIELD_TEXT);
    return set.GetFieldCount();
}

} // namespace

int CKvZhuTable::InitFieldStr()
{
    addHead(*this, ZHUNAME);
    return addTexts(*this, {BBG, TBG, JMCC, QBZJ, JJ, BBZBJ, HBZBJ, KJ, KJZH, KJZHLX, JDYGJ, QTGJ, QTGJ_IM});
}

int CKvDuLiJiChuTable::InitFieldStr()
{
    addHead(*this, DULIJICHUNAME);
    return addTexts(*this, {DUJIJMType, BBG, DJC, DJW, DJH1, DJH2, JCHJ, JCZJ});
}

int CKvGZHTable::InitFieldStr()
{
    addHead(*this, GZHNAME);
    return addTexts(*this, {BBG, TBG, D, L, KCCD, HC1, HC2, HB, TCZJ, JQZJ, LXGJ, JQGJ});
}

int CKvLianLiangTable::InitFieldStr()
{
    addHead(*this, LIANGNAME);
    return addTexts(*this, {TBG, JMCC, SBZJ, XBZJ, YJ, KJ});
}

int CKvQiangTable::InitFieldStr()
{
    addHead(*this, QiangNAME);
    return addTexts(*this, {ComType, DiBG, DingBG, BGFW, QH, SPGJ, SPGJ1, SXGJ, SXGJ1, LJJ, ps});
}
