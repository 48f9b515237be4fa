#pragma once
// The data sets of the five member schedules. Each member is a head row (ISJZBZ 1) followed by
// its floor rows. The field texts are at once grid captions, keys of "\TableDefData.ini" and
// field names of the schedule files, so they are a file format: never rename one. The fields
// every schedule shares have the same text in each table.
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

class CKvZhuTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    static constexpr const wchar_t* ZHUNAME = L"zhuname";
    static constexpr const wchar_t* JMCC = L"jmcc";
    static constexpr const wchar_t* QBZJ = L"qbzj";
    static constexpr const wchar_t* JJ = L"jj";
    static constexpr const wchar_t* BBZBJ = L"bbzbj";
    static constexpr const wchar_t* HBZBJ = L"hbzbj";
    static constexpr const wchar_t* KJ = L"kj";
    static constexpr const wchar_t* KJZH = L"kjzh";
    static constexpr const wchar_t* KJZHLX = L"kjzhlx";
    static constexpr const wchar_t* JDYGJ = L"jdygj";
    static constexpr const wchar_t* QTGJ = L"qtgj";
    static constexpr const wchar_t* QTGJ_IM = L"qtgj_im";

    CKvZhuTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override { return new CKvZhuTable(*this); }
};

class CKvDuLiJiChuTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    static constexpr const wchar_t* DULIJICHUNAME = L"dulijichuname";
    static constexpr const wchar_t* DUJIJMType = L"dujijmtype";
    static constexpr const wchar_t* DJC = L"djc";
    static constexpr const wchar_t* DJW = L"djw";
    static constexpr const wchar_t* DJH1 = L"djh1";
    static constexpr const wchar_t* DJH2 = L"djh2";
    static constexpr const wchar_t* JCHJ = L"jchj";
    static constexpr const wchar_t* JCZJ = L"jczj";

    CKvDuLiJiChuTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override { return new CKvDuLiJiChuTable(*this); }
};

class CKvGZHTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    static constexpr const wchar_t* GZHNAME = L"gzhname";
    static constexpr const wchar_t* D = L"d";
    static constexpr const wchar_t* L = L"l";
    static constexpr const wchar_t* KCCD = L"kccd";
    static constexpr const wchar_t* HC1 = L"hc1";
    static constexpr const wchar_t* HC2 = L"hc2";
    static constexpr const wchar_t* HB = L"hb";
    static constexpr const wchar_t* TCZJ = L"tczj";
    static constexpr const wchar_t* JQZJ = L"jqzj";
    static constexpr const wchar_t* LXGJ = L"lxgj";
    static constexpr const wchar_t* JQGJ = L"jqgj";

    CKvGZHTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override { return new CKvGZHTable(*this); }
};

class CKvLianLiangTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    static constexpr const wchar_t* LIANGNAME = L"liangname";
    static constexpr const wchar_t* JMCC = L"jmcc";
    static constexpr const wchar_t* SBZJ = L"sbzj";
    static constexpr const wchar_t* XBZJ = L"xbzj";
    static constexpr const wchar_t* YJ = L"yj";
    static constexpr const wchar_t* KJ = L"kj"; // the stirrup key of the beam rules

    CKvLianLiangTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override { return new CKvLianLiangTable(*this); }
};

class CKvQiangTable : public NDataModelDataSet, public CKvScheduleFields {
public:
    static constexpr const wchar_t* QiangNAME = L"qiangname";
    static constexpr const wchar_t* ComType = L"comtype";
    static constexpr const wchar_t* DiBG = L"dibg";
    static constexpr const wchar_t* DingBG = L"dingbg";
    static constexpr const wchar_t* BGFW = L"bgfw";
    static constexpr const wchar_t* QH = L"qh";
    static constexpr const wchar_t* SPGJ = L"spgj";
    static constexpr const wchar_t* SPGJ1 = L"spgj1";
    static constexpr const wchar_t* SXGJ = L"sxgj";
    static constexpr const wchar_t* SXGJ1 = L"sxgj1";
    static constexpr const wchar_t* LJJ = L"ljj";
    static constexpr const wchar_t* ps = L"ps";

    CKvQiangTable() { InitFieldStr(); }
    int InitFieldStr() override;
    NDataModelDataSet* Clone() const override { return new CKvQiangTable(*this); }
};
