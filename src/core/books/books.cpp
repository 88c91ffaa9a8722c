#include "core/books/books.h"

namespace morvane {

void ResetYearState(Books& books) {
    books.SwkFileVer = "1";
    books.MdlRecVer = "1";
    books.CtrlMemoFlag = "N";
    books.SwkChanged = 0;
    books.CtrlChanged = 0;
    for (auto* field :
         {&books.CompanyName, &books.Address1, &books.Address2, &books.Address3, &books.Phone,
          &books.Fax, &books.Owner, &books.TargetYear, &books.FebLastDay})
        field->clear();
    // The choice goes with its amount: a new year has none until the user picks one.
    books.BlueDeduction.clear();
    books.DeductionAmount = 0;
    books.DeductionLineNo = 0;
    books.SwkArray.clear();
    books.SwkCount = 0;
    books.CtrlArray.clear();
    books.CtrlCount = 0;
    books.SwkMdlArray.clear();
    books.SwkMdlCount = 0;
    books.TenantSyuArray.clear();
    books.TenantCount = 0;
    books.Assets = {};
    books.Details = {};
    books.Log = {};
}

}  // namespace morvane
