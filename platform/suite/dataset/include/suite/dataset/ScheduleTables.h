#pragma once
// The data sets of the five member schedules. Each member is a head row (ISJZBZ 1) followed by
// its floor rows. The field texts are at once grid captions, keys of "\TableDefData.ini" and
// field names of the schedule files, so they are a file format: never rename one. The fields
// every schedule shares have the same text in each table.
#include <span>

#include "suite/dataset/NDataModelDataSet.h"

struct CKvScheduleFields {
    static constexpr const wchar_t* ISJZBZ = L"isjzbz";           // head flag, integer
    static constexpr const wchar_t* FloorID = L"floorid";         // floor id, integer; -10000 in a head row
    static constexpr const wchar_t* FLOORSHOWID = L"floorshowid"; // floor order, float; -10000 in a head row
    static constexpr const wchar_t* LCBH = L"lcbh";               // floor text ("3", "2~5")
    static constexpr const wchar_t* INDEX1 = L"index1";           // order key, integer
    static constexpr const wchar_t* BBG = L"bbg";                 // bottom elevation
    static constexpr const wchar_t* TBG = L"tbg";                 // top elevation
};

// Adds the shared head (head flag, member name, floor, order key), then the kind's own fields,
// every one a text, in file order; answers the field count.
int InitScheduleFields(NDataModelDataSet& set, const wchar_t* nameField, std::span<const wchar_t* const> ownFields);

// A schedule kind: its member-name field (Kind::NameField) and its own fields after the head
// (Kind::OwnFields) are its data; the data set itself is the same for every kind.
template <class Kind>
class CKvScheduleTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    CKvScheduleTable() { InitFieldStr(); }
    int InitFieldStr() override { return InitScheduleFields(*this, Kind::NameField, Kind::OwnFields); }
    NDataModelDataSet* Clone() const override { return new Kind(static_cast<const Kind&>(*this)); }
};

class CKvZhuTable : public CKvScheduleTable<CKvZhuTable> {
public:
    static constexpr const wchar_t *ZHUNAME = L"zhuname", *JMCC = L"jmcc", *QBZJ = L"qbzj", *JJ = L"jj",
                                   *BBZBJ = L"bbzbj", *HBZBJ = L"hbzbj", *KJ = L"kj", *KJZH = L"kjzh",
                                   *KJZHLX = L"kjzhlx", *JDYGJ = L"jdygj", *QTGJ = L"qtgj", *QTGJ_IM = L"qtgj_im";
    static constexpr const wchar_t* NameField = ZHUNAME;
    static constexpr const wchar_t* OwnFields[] = {BBG, TBG,  JMCC,   QBZJ,  JJ,   BBZBJ,  HBZBJ,
                                                   KJ,  KJZH, KJZHLX, JDYGJ, QTGJ, QTGJ_IM};
};

class CKvDuLiJiChuTable : public CKvScheduleTable<CKvDuLiJiChuTable> {
public:
    static constexpr const wchar_t *DULIJICHUNAME = L"dulijichuname", *DUJIJMType = L"dujijmtype", *DJC = L"djc",
                                   *DJW = L"djw", *DJH1 = L"djh1", *DJH2 = L"djh2", *JCHJ = L"jchj", *JCZJ = L"jczj";
    static constexpr const wchar_t* NameField = DULIJICHUNAME;
    static constexpr const wchar_t* OwnFields[] = {DUJIJMType, BBG, DJC, DJW, DJH1, DJH2, JCHJ, JCZJ};
};

class CKvGZHTable : public CKvScheduleTable<CKvGZHTable> {
public:
    static constexpr const wchar_t *GZHNAME = L"gzhname", *D = L"d", *L = L"l", *KCCD = L"kccd", *HC1 = L"hc1",
                                   *HC2 = L"hc2", *HB = L"hb", *TCZJ = L"tczj", *JQZJ = L"jqzj", *LXGJ = L"lxgj",
                                   *JQGJ = L"jqgj";
    static constexpr const wchar_t* NameField = GZHNAME;
    static constexpr const wchar_t* OwnFields[] = {BBG, TBG, D, L, KCCD, HC1, HC2, HB, TCZJ, JQZJ, LXGJ, JQGJ};
};

class CKvLianLiangTable : public CKvScheduleTable<CKvLianLiangTable> {
public:
    // KJ is the stirrup key of the beam rules.
    static constexpr const wchar_t *LIANGNAME = L"liangname", *JMCC = L"jmcc", *SBZJ = L"sbzj", *XBZJ = L"xbzj",
                                   *YJ = L"yj", *KJ = L"kj";
    static constexpr const wchar_t* NameField = LIANGNAME;
    static constexpr const wchar_t* OwnFields[] = {TBG, JMCC, SBZJ, XBZJ, YJ, KJ};
};

class CKvQiangTable : public CKvScheduleTable<CKvQiangTable> {
public:
    static constexpr const wchar_t *QiangNAME = L"qiangname", *ComType = L"comtype", *DiBG = L"dibg",
                                   *DingBG = L"dingbg", *BGFW = L"bgfw", *QH = L"qh", *SPGJ = L"spgj", *SPGJ1 = L"spgj1",
                                   *SXGJ = L"sxgj", *SXGJ1 = L"sxgj1", *LJJ = L"ljj", *ps = L"ps";
    static constexpr const wchar_t* NameField = QiangNAME;
    static constexpr const wchar_t* OwnFields[] = {ComType, DiBG, DingBG, BGFW, QH, SPGJ, SPGJ1, SXGJ, SXGJ1, LJJ, ps};
};
