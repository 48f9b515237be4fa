// Texts of the drawing written as span labels: the text picked, the span position clicked, the
// label item chosen and corrected in the in-situ label dialog.
#include <memory>

#include "beam/commands/LiangCmdGuards.h"
#include "beam/commands/LiangCmds.h"
#include "beam/commands/LiangHIM.h"
#include "beam/data/ChangeRelativeImp.h"
#include "beam/data/LiangDatasetImp.h"
#include "beam/data/LiangPFKeys.h"
#include "beam/logic/LiangLogic.h"
#include "beam/panels/Dialog_RecogniseLable.h"
#include "cad/AdsDefs.h"
#include "common/ComponentTypes.h"
#include "common/KvAcDbOpenAction.h"
#include "common/ModuleResource.h"
#include "suite/base/KvCommon.h"
#include "suite/base/KvRegOpr.h"
#include "suite/dataset/CKvSpecialDataSet.h"
#include "suite/dataset/NDataModelDataSet.h"
#include "suite/entities/KvAcLiangZZ.h"
#include "suite/kernel/SLPubFun.h"
#include "suite/project/CComponentsContainer.h"
#include "suite/project/CProjectFloorOpr.h"
#include "suite/project/CSLComponentManager.h"

namespace {

constexpr const wchar_t* kSource = L"LiangCmds";

// Fields of the parameter rows of a rebar position.
constexpr const wchar_t* kCaption = L"chname";
constexpr const wchar_t* kKey = L"parmname";
constexpr const wchar_t* kRule = L"exp";

// A drawing text as a label: "x" and "X" are the multiplication sign, blanks around are dropped.
CString NormaliseLabelText(CString text)
{
    text.Replace(L"x", L"*");
    text.Replace(L"X", L"*");
    text.Trim();
    return text;
}

// The item the user chose in the dialog and its corrected text; false when it was cancelled.
bool ChooseLabelItem(const CStringArray& captions, const CStringArray& keys, const CStringArray& rules, CString& key,
                     CString& value)
{
    CModuleResourceScope resources;
    CDialog_RecogniseLable dialog(nullptr);
    dialog.m_strParmName = key;
    dialog.m_strText = value;
    dialog.m_arrName.Append(captions);
    dialog.m_arrParmName.Append(keys);
    dialog.m_arrCheckReg.Append(rules);
    if (dialog.DoModal() != IDOK)
        return false;
    key = dialog.m_strParmName;
    value = dialog.m_strText;
    return true;
}

} // namespace

int CLiangCmds::RecogniseLiangLabel()
{
    CShowKuaGuard look(CShowKuaGuard::Look::Span);
    CLiangHIM* him = CLiangHIM::Instance();
    for (;;) {
        AcDbObjectId textId;
        CString text;
        const int picked = him->PickCADText(textId, text);
        if (picked == -1)
            break;
        if (picked == 0 || text.IsEmpty())
            continue;
        text = NormaliseLabelText(text);
        AcDbObjectId zzId;
        int kua = -1;
        AcGePoint3d pt;
        while (him->PickKua(zzId, kua, pt, L"\n 请选择目标跨:") == RTNORM)
            SetLabelByText(zzId, kua, pt, text);
    }
    return 1;
}

int CLiangCmds::SetLabelByText(AcDbObjectId zzId, int kua, const AcGePoint3d& pt, const CString& text)
{
    int comId = -1;
    int pos = CKvAcLiangKua::GJPOS_NONE;
    int kuaCount = 0;
    {
        TKvAcDbOpenAcTion<CKvAcLiangZZ> open;
        CKvAcLiangZZ* zz = nullptr;
        if (open.Open(zz, zzId, AcDb::kForRead, false, kSource, __LINE__) != Acad::eOk)
            return 0;
        CKvAcLiangKua* span = zz->GetClickedKua(pt, kua);
        if (!span)
            return 0;
        comId = zz->GetComId();
        const int foundation = CSLComponentManager::Instance()->GetComType(comId) == ComType_JCL ? 1 : 0;
        pos = span->GetClickPos(foundation, pt);
        kuaCount = zz->GetKuaCount();
    }
    if (pos == CKvAcLiangKua::GJPOS_NONE)
        return RTERROR;

    const std::unique_ptr<NDataModelDataSet> table(CLiangDatasetImp::Instance()->CreateDataSetFromZZ(zzId));
    const std::unique_ptr<NDataModelDataSet> rows(
        CKvSpecialDataSet::GetDataSet(CComponentsContainer::Get_GJComType(comId), pos));
    if (!rows || rows->GetRowCount() <= 0)
        return 0;

    CLiangLogic* logic = CLiangLogic::Instance();
    CStringArray captions, keys, rules;
    CString key, value = text;
    if (rows->GetRowCount() == 1) {
        captions.Add(rows->GetAsString(kCaption, 1));
        keys.Add(rows->GetAsString(kKey, 1));
        rules.Add(rows->GetAsString(kRule, 1));
        key = keys[0];
        if (!CKvRegOpr::CheckValue(rules[0], value) && !ChooseLabelItem(captions, keys, rules, key, value))
            return 0;
        // A metre text of an elevation is stored as millimetres, as on the several-row path.
        if (key == LiangPFKey::bg)
            value = CalcBG(zzId, value);
        logic->SetLabel(zzId, kua, key, value);
        // A top bar at a support also stands for the neighbour span's end at that support.
        auto neighbourValue = [&](int row, const wchar_t* field) {
            return table && row >= 1 && row <= table->GetRowCount() ? table->GetAsString(field, row) : CString();
        };
        if (key == LiangPFKey::sbyzzgj && kua < kuaCount - 1 && neighbourValue(kua + 2, LiangPFKey::sbzzzgj).IsEmpty())
            logic->SetLabel(zzId, kua + 1, LiangPFKey::sbzzzgj, value);
        else if (key == LiangPFKey::sbzzzgj && kua > 0 && neighbourValue(kua, LiangPFKey::sbyzzgj).IsEmpty())
            logic->SetLabel(zzId, kua - 1, LiangPFKey::sbyzzgj, value);
    } else {
        for (int r = 1; r <= rows->GetRowCount(); ++r) {
            const CString rule = rows->GetAsString(kRule, r);
            if (rule.IsEmpty())
                continue;
            captions.Add(rows->GetAsString(kCaption, r));
            keys.Add(rows->GetAsString(kKey, r));
            rules.Add(rule);
            if (key.IsEmpty() && CKvRegOpr::CheckValue(rule, value))
                key = keys[keys.GetSize() - 1];
        }
        if (!ChooseLabelItem(captions, keys, rules, key, value))
            return 0;
        if (key == LiangPFKey::bg)
            value = CalcBG(zzId, value);
        logic->SetLabel(zzId, kua, key, value);
    }
    CString tieBars;
    ChangeRelativeImp::UpdateKuaCMLJ(zzId, kua, tieBars);
    return 1;
}

CString CLiangCmds::CalcBG(AcDbObjectId /*zzId*/, const CString& text)
{
    const bool relative = text.Find(L'(') >= 0 || text.Find(L')') >= 0;
    double mm = kvcommon::Calc(kvcommon::ConvertMToMmStr(kvcommon::Calc(text)));
    if (relative) {
        CString storey;
        if (CProjectFloorOpr::GetFloorCg(SLPubFun::Data::GetCurFloorId(), storey))
            mm += kvcommon::Calc(storey);
    }
    return kvcommon::CStr(mm);
}
