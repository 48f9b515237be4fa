/*
 * Gives the field keys as wide-string constants, so that code reading or writing the data set need
 * not repeat the literals. Each constant spells its text exactly as its own name. A mistyped
 * constant stops the build, while a mistyped literal would only show at run time, as a column
 * lookup answering -1 or a setter answering 0.
 */
#pragma once
// Keys of the plane-notation data set of a beam line that the platform names.

struct CKVLiangInputDataSet {
    // Everything here is static, so no object is needed. Compare keys by content, since comparing
    // the pointers tests addresses and not text.
    struct CFieldInfo {
        static constexpr const wchar_t* bg = L"bg";
        static constexpr const wchar_t* kc = L"kc";
        static constexpr const wchar_t* jm = L"jm";
        static constexpr const wchar_t* jmlx = L"jmlx";
        static constexpr const wchar_t* sbzzzgj = L"sbzzzgj";
        static constexpr const wchar_t* sbkzgj = L"sbkzgj";
        static constexpr const wchar_t* sbyzzgj = L"sbyzzgj";
        static constexpr const wchar_t* xbgj = L"xbgj";
        static constexpr const wchar_t* cmyj = L"cmyj";
        static constexpr const wchar_t* cmlj = L"cmlj";
        static constexpr const wchar_t* zkj = L"zkj";
        static constexpr const wchar_t* zkjjmcd = L"zkjjmcd";
        static constexpr const wchar_t* kj = L"kj";
        static constexpr const wchar_t* ykj = L"ykj";
        static constexpr const wchar_t* ykjjmcd = L"ykjjmcd";
        static constexpr const wchar_t* cljj = L"cljj";
        static constexpr const wchar_t* dj = L"dj";
        static constexpr const wchar_t* yc = L"yc";
        static constexpr const wchar_t* yg = L"yg";
        static constexpr const wchar_t* jygj = L"jygj";
        static constexpr const wchar_t* jytype = L"jytype";
        static constexpr const wchar_t* jyside = L"jyside";
        static constexpr const wchar_t* qtgj = L"qtgj";
        // A separate field from cljj: lookups match the whole name, never a prefix.
        static constexpr const wchar_t* cljj2 = L"cljj2";
        // Column lookup ignores case, so a new key must differ from the others by more than
        // capitals.
        static constexpr const wchar_t* zdInfo = L"zdInfo";
        static constexpr const wchar_t* zzzType = L"zzzType";
        static constexpr const wchar_t* yzzType = L"yzzType";
        static constexpr const wchar_t* zzzcomid = L"zzzcomid";
        static constexpr const wchar_t* yzzcomid = L"yzzcomid";
        static constexpr const wchar_t* zzctjl = L"zzctjl";
        static constexpr const wchar_t* yzctjl = L"yzctjl";
        static constexpr const wchar_t* zzzk = L"zzzk";
        static constexpr const wchar_t* yzzk = L"yzzk";
        static constexpr const wchar_t* qtgjcontent = L"qtgjcontent";
        static constexpr const wchar_t* jmlxnr = L"jmlxnr";
    };
};
