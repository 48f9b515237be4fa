// The data set's XML buffer: what loads saves, and what it saves loads into the same buffer.
#include "FuzzSupport.h"

#include "suite/dataset/NDataModelDataSet.h"
#include "win32/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using tessarel::fuzz::require;
    const CString text(tessarel::fromUtf8(tessarel::fuzz::bytesOf(data, size)).c_str());
    NDataModelDataSet set;
    if (!set.LoadDataSetXMLBuf(text))
        return 0;
    CString saved;
    require(set.SaveDataSetXMLBuf(saved) != 0, "a data set that loads saves");
    NDataModelDataSet again;
    require(again.LoadDataSetXMLBuf(saved) != 0, "a saved data set loads");
    CString savedAgain;
    again.SaveDataSetXMLBuf(savedAgain);
    require(saved == savedAgain, "a reloaded data set saves the same buffer");
    return 0;
}
