#pragma once
// Result codes, value types and the result-buffer chain of the platform's C-style interface.
#include <cstdint>

typedef wchar_t ACHAR;
#ifndef ACRX_T
#define ACRX_T(x) L##x
#endif

typedef double ads_real;
typedef ads_real ads_point[3];
typedef std::int64_t ads_name[2];
typedef ads_real ads_matrix[4][4];
typedef ads_real* ads_pointp;
typedef std::int64_t* ads_namep;

// Result codes of the ads and aced calls.
constexpr int RTNONE = 5000;  // no result (Enter, right click)
constexpr int RTREAL = 5001;
constexpr int RTPOINT = 5002; // 2D point
constexpr int RTSHORT = 5003;
constexpr int RTANG = 5004;
constexpr int RTSTR = 5005;
constexpr int RTENAME = 5006;
constexpr int RTPICKS = 5007;
constexpr int RTORINT = 5008;
constexpr int RT3DPOINT = 5009;
constexpr int RTLONG = 5010;
constexpr int RTVOID = 5014;
constexpr int RTLB = 5016;
constexpr int RTLE = 5017;
constexpr int RTDOTE = 5018;
constexpr int RTNIL = 5019;
constexpr int RTDXF0 = 5020;
constexpr int RTT = 5021;
constexpr int RTRESBUF = 5023;
constexpr int RTMODELESS = 5027;
constexpr int RTNORM = 5100;
constexpr int RTERROR = -5001;
constexpr int RTCAN = -5002;
constexpr int RTREJ = -5003;
constexpr int RTFAIL = -5004;
constexpr int RTKWORD = -5005;
constexpr int RTINPUTTRUNCATED = -5008;

struct ads_binary {
    short clen;
    char* buf;
};

union ads_u_val {
    ads_real rreal;
    ads_real rpoint[3];
    short rint;
    ACHAR* rstring;
    std::int64_t rlname[2];
    std::int32_t rlong;
    std::int64_t mnInt64;
    ads_binary rbinary;
    unsigned char ihandle[8];
};

// One item of a chain: a type code (an RT code or a DXF group code) and its value. Chains are
// made with acutNewRb/acutBuildList and freed with acutRelRb, which frees texts and chunks too.
struct resbuf {
    resbuf* rbnext;
    short restype;
    ads_u_val resval;
};
