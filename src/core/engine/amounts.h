#pragma once
// The value of a journal amount text ("#,0") for the checks that read rows
// without posting them.

#include <string>
#include <string_view>

#include "core/books/records.h"
#include "core/books/text_fields.h"

namespace morvane {

// An empty side counts 0; any other text that is no number raises ConversionError.
inline Extended AmountOrZero(std::string_view kin) {
    const std::string plain = RightAlignPlain(kin, 0);
    return plain.empty() ? 0 : ParseAmount(plain);
}

}  // namespace morvane
