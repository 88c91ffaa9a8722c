#pragma once
// How long work tells how far it has come, and learns that the user wants it
// stopped. The screens show a bar with a stop button; the CLI passes none.

namespace morvane {

class Progress {
  public:
    virtual ~Progress() = default;
    // done of total steps (a document's pages) so far. False when the user asked
    // to stop: the work then ends without a result and writes nothing.
    virtual bool Advance(int done, int total) = 0;
};

}  // namespace morvane
