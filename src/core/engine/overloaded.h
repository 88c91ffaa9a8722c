#pragma once
// One visitor of a variant made of several lambdas.

namespace morvane {

template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};

}  // namespace morvane
