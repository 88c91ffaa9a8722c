/*
 * Zeroes the tenant's six money sums and leaves its texts, name length and starting month
 * untouched.
 */
#include "core/books/records.h"

namespace morvane {

void ClearTenantSums(TTenantSyuArray& tenant) {
    tenant.TSYachinF = 0;
    tenant.TSReikinF = 0;
    tenant.TSSonotaF = 0;
    tenant.TSSikiUkeF = 0;
    tenant.TSSikiKaeF = 0;
    tenant.TSSikikinF = 0;
}

}  // namespace morvane
