#pragma once
// The suite's common user interface asks the loaded module for four services through callbacks
// the module hands over at load: the main window, a freely drawn steel shape, the zoom tool and
// steel shapes picked from the drawing. The interface keeps one of each; a new one replaces the
// old, UnRegistCallBackFun withdraws all four.
class CWnd;
class CMemFile;
class CString;
class CStringArray;
class NDataModelDataSet;
template <class TYPE, class ARG_TYPE>
class CArray;

class CKvCommonUIInterface {
public:
    using MainWndFun = CWnd* (*)();
    using DrawFreeFun = int (*)(CMemFile* image, CString& formula, NDataModelDataSet*& parameters);
    using ZoomFun = void (*)();
    using PickUpFun = int (*)(int mode, double minWidth, double maxWidth,
                              CArray<CMemFile*, CMemFile*&>& images, CStringArray& formulas,
                              CArray<NDataModelDataSet*, NDataModelDataSet*&>& parameterSets,
                              CArray<double, double&>& lineLengths);

    static void RegistCallBackFromWnd(MainWndFun fun);
    static void RegistCallBackDrawFree(DrawFreeFun fun);
    static void RegistCallBackZoom(ZoomFun fun);
    static void RegistCallBackPickUp(PickUpFun fun);
    static void UnRegistCallBackFun();

    // What the suite would call; null when none is registered.
    static MainWndFun GetCallBackFromWnd();
    static DrawFreeFun GetCallBackDrawFree();
    static ZoomFun GetCallBackZoom();
    static PickUpFun GetCallBackPickUp();

    // The suite's other-bars editor for a parameter row. Headless it asks on the command line
    // ("\n其他钢筋:"): a text of entries separated by ";" replaces the bars (Enter takes the
    // default text), a cancel keeps them. Answers 1 with the bars as the other-bars data set's XML
    // in value and their texts, each followed by ";", in displayText; 0 when cancelled.
    static int GetQtgj(const CString& defaultText, CString& value, int comType, CWnd* parent, int flag,
                       const CString& displayName, const CString& code, CString& displayText);
};
