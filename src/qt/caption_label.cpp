/*
 * Paints a label's text line by line at a fixed pitch instead of the font's own leading. Each
 * paragraph is laid out separately, and every line gets the same height, centred vertically within
 * it.
 */
#include "qt/caption_label.h"

#include <QPainter>
#include <QTextLayout>

namespace qt {

int CaptionLabel::LinePitch(const QFont& font) {
    const int pixels = font.pixelSize() > 0 ? font.pixelSize() : QFontMetrics(font).height();
    // Rounds 4/3 of the pixel height up, using the pixel size when one is set and the metrics
    // height otherwise: 12 px gives 16, and 13 px gives (52 + 2) / 3 = 18.
    return (pixels * 4 + 2) / 3;
}

void CaptionLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
    painter.setPen(palette().color(group, foregroundRole()));
    QTextOption option(alignment() & Qt::AlignHorizontal_Mask);
    option.setWrapMode(wordWrap() ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                  : QTextOption::NoWrap);
    const qreal pitch = LinePitch(font());
    qreal y = 0;
    for (const QString& paragraph : text().split(QLatin1Char('\n'))) {
        QTextLayout layout(paragraph, font());
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width());
            line.setPosition(QPointF(0, y + (pitch - line.height()) / 2));
            y += pitch;
        }
        layout.endLayout();
        layout.draw(&painter, QPointF(0, 0));
    }
}

}  // namespace qt
