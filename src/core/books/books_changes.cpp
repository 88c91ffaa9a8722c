/*
 * Keeps the listeners of one year's books in a map keyed by rising numbers, and turns a change set
 * into the flags the next save reads. MarkChanged sets the flags and then announces; ForgetChanges
 * clears every flag without announcing; AnnounceReload announces Reloaded and sets no flag.
 */
#include "core/books/books_changes.h"

#include "core/books/books.h"

namespace morvane {

int ChangeAnnouncer::Listen(Listener listener) {
    // Numbers start at 1 and only grow, so an id already forgotten removes nothing when given to
    // Forget again.
    const int id = next_++;
    listeners_.emplace(id, std::move(listener));
    return id;
}

void ChangeAnnouncer::Forget(int id) {
    listeners_.erase(id);
}

void ChangeAnnouncer::Announce(ChangeSet what) const {
    // A listener may forget itself or another while it is told.
    const std::map<int, Listener> now = listeners_;
    for (const auto& [id, listener] : now)
        if (listeners_.contains(id))
            listener(what);
}

void MarkChanged(Books& books, ChangeSet what) {
    // Has also answers true whenever Reloaded is in the set, so a set holding Reloaded raises
    // every flag here.
    if (what.Has(Changed::Rows) || what.Has(Changed::Marks))
        books.SwkChanged = 1;
    // The totals, the chart, the models and the settings are the control file's.
    if (what.Has(Changed::Rows) || what.Has(Changed::Accounts) || what.Has(Changed::Models) ||
        what.Has(Changed::Company))
        books.CtrlChanged = 1;
    if (what.Has(Changed::Tenants))
        books.TenantChanged = 1;
    if (what.Has(Changed::Register))
        books.Assets.changed = true;
    if (what.Has(Changed::Details))
        books.Details.changed = true;
    books.Announcer.Announce(what);
}

void ForgetChanges(Books& books) {
    books.SwkChanged = books.CtrlChanged = books.TenantChanged = 0;
    books.Assets.changed = false;
    books.Details.changed = false;
}

void AnnounceReload(const Books& books) {
    books.Announcer.Announce(Changed::Reloaded);
}

}  // namespace morvane
