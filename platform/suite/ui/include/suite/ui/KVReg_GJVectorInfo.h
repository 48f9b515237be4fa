#pragma once
// The suite's registry of rebar section vectors. A column vector's mode 1 lets its stirrup rows be
// edited whatever the custom layout says. Guess of the stand-in: every vector has mode 0 unless
// SetZhu_VectorGJMode gave it another.
class CKVReg_GJVectorInfo {
public:
    static int GetZhu_VectorGJMode(int vectorId);
    static void SetZhu_VectorGJMode(int vectorId, int mode);
};
