#pragma once
// A label that sets its lines at a fixed pitch of 4/3 of the character height.
// The screens' labels are laid out for that pitch; the Japanese Gothic's own
// line spacing (about 1.45) would push the last line of a tight label out.

#include <QLabel>

namespace qt {

class CaptionLabel : public QLabel {
  public:
    using QLabel::QLabel;
    static int LinePitch(const QFont& font);

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace qt
