#pragma once
// What changed in the open year, told to whoever shows it. Every change of the
// books goes through MarkChanged: it sets the flags the next save reads and
// tells the listeners (the ledger, the account help, the lists) at once.

#include <functional>
#include <map>

namespace morvane {

struct Books;

enum class Changed : unsigned {
    Rows = 1,        // journal rows, and with them the accounts' totals
    Marks = 2,       // the sticky marks of journal rows only
    Accounts = 4,    // the chart: accounts, names, opening balances
    Tenants = 8,     // the tenant list
    Models = 16,     // the journal models
    Company = 32,    // company data, deduction and tax settings
    Register = 64,   // the asset register
    Details = 128,   // the statement's details
    Reloaded = 256,  // the whole year read anew (a carry-over, a restore)
};

class ChangeSet {
  public:
    constexpr ChangeSet() = default;
    constexpr ChangeSet(Changed c) : bits_(static_cast<unsigned>(c)) {}  // NOLINT: a set of one
    constexpr bool Has(Changed c) const {
        return (bits_ & (static_cast<unsigned>(c) | static_cast<unsigned>(Changed::Reloaded))) != 0;
    }
    // Whether any of the set changed.
    constexpr bool Any(ChangeSet o) const {
        return (bits_ & (o.bits_ | static_cast<unsigned>(Changed::Reloaded))) != 0;
    }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr ChangeSet operator|(ChangeSet o) const { return ChangeSet(bits_ | o.bits_); }
    constexpr bool operator==(const ChangeSet&) const = default;

  private:
    constexpr explicit ChangeSet(unsigned bits) : bits_(bits) {}
    unsigned bits_ = 0;
};

constexpr ChangeSet operator|(Changed a, Changed b) {
    return ChangeSet(a) | ChangeSet(b);
}

// The listeners of one year's books. A copy of the books starts without any:
// they listen to the books they were given.
class ChangeAnnouncer {
  public:
    using Listener = std::function<void(ChangeSet)>;

    ChangeAnnouncer() = default;
    ChangeAnnouncer(const ChangeAnnouncer&) {}
    ChangeAnnouncer& operator=(const ChangeAnnouncer&) { return *this; }

    // The listener's number, for Forget.
    int Listen(Listener listener);
    void Forget(int id);
    void Announce(ChangeSet what) const;

  private:
    std::map<int, Listener> listeners_;
    int next_ = 1;
};

// Sets the change flags of what changed and tells the listeners.
void MarkChanged(Books& books, ChangeSet what);

// Changes that must never reach the files (books read only in part): no flag
// stays set.
void ForgetChanges(Books& books);

// The year's books read anew: every listener shows them again; no flag is set.
void AnnounceReload(const Books& books);

}  // namespace morvane
