#pragma once
// Attributes of the project's components. Getters leave their outputs untouched and answer
// FALSE when the component or the attribute is unknown.
#include "mfc/CString.h"

class CComponentsContainer {
public:
    // The attribute among the component's own ones, else in the first group that holds it.
    static BOOL GetComAttribute(int comId, const CString& name, CString& value);
    static BOOL GetComAttribute(int comId, const CString& group, const CString& name,
                                CString& value);
    // Writes into the component's own attributes, or into the group.
    static BOOL SetComAttribute(int comId, const CString& name, const CString& value);
    static BOOL SetComAttribute(int comId, const CString& group, const CString& name,
                                const CString& value);

    // The rebar component type: the attribute CComParmsSet_ParmName::GJComType when set, else
    // the component type; -1 for an unknown component.
    static int Get_GJComType(int comId);
    // The section drawing mode (attribute CComParmsSet_ParmName::VectorMode).
    static BOOL CheckVectorMode(int comId, int& mode);
    static BOOL CheckVectorMode_Zhu(int comId, int& mode);
    // The section kind (attribute CComParmsSet_ParmName::VectorID); 0 when none.
    static int GetComParms_VectorID(int comId);

    // Storey-height expressions: an arithmetic expression (kvcommon::Calc) in which the symbol
    // kStoreyHeightSymbol stands for the storey height, such as "cg" or "cg-100". The symbol's
    // spelling is a guess of this stand-in: the suite's component libraries fix it.
    static constexpr const wchar_t* kStoreyHeightSymbol = L"cg";
    static BOOL IsCgExp(const CString& text);
    // The expression's value with the symbol replaced by the storey height; 0 when it is none.
    static double CalCgExp(const CString& text, double storeyHeight);
};
