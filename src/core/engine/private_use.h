#pragma once
// An asset used privately before it is let (a home later rented out): its book
// value when letting begins. 所得税法施行令135条 takes the cost less the decline
// of the private years, which 所得税法施行令85条 computes: cost × 0.9 × the old
// straight-line rate of 1.5 times the life × the years of private use, never
// more than 95 % of the cost.

#include "core/books/fixed_assets.h"

namespace morvane {

// The life × 1.5, fractions of a year cut.
int PrivateUseLife(int statutoryLife);

// The old straight-line rate (旧定額法) of such a life, in thousandths, for the
// lives of residential buildings; 0 for a life the table does not hold.
int PrivateUseRate(int privateUseLife);

// The years of private use: a rest of 6 months or more counts as a year, less is dropped.
int PrivateUseYears(int monthsOfPrivateUse);

struct PrivateUseValue {
    int years = 0;           // years of private use as counted
    AssetYen decline = 0;    // the decline of those years (yen fractions cut)
    AssetYen bookValue = 0;  // cost − decline, the value depreciated from the letting on
};

// oldRate in thousandths (PrivateUseRate, or the user's for a life not held).
PrivateUseValue BookValueWhenLet(AssetYen cost, int oldRate, int monthsOfPrivateUse);

}  // namespace morvane
