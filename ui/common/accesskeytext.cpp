#include "ui/common/accesskeytext.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <limits>

namespace quorl {

namespace {

// A caption as Qt reads its markers: "&&" shows an "&", an "&" before any
// other character marks that character as the access key.
struct AccessKey {
    QString withoutMarker; // "&&" kept, for a drawing that reads the markers
    QString shown;         // as it shows on the screen
    qsizetype letter = -1; // in `shown`
};

AccessKey accessKeyOf(const QString& caption)
{
    AccessKey key;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&') || i + 1 == caption.size()) {
            key.withoutMarker += caption[i];
            key.shown += caption[i];
        } else if (caption[++i] == QLatin1Char('&')) {
            key.withoutMarker += QStringLiteral("&&");
            key.shown += QLatin1Char('&');
        } else {
            if (key.letter < 0)
                key.letter = key.shown.size();
            key.withoutMarker += caption[i];
            key.shown += caption[i];
        }
    }
    return key;
}

// Where a drawing put its text: the runs' left edge and base line, their
// font and colour. Text is all it keeps; every other drawing is dropped.
struct TextPlace {
    bool found = false;
    qreal left = std::numeric_limits<qreal>::max();
    qreal baseline = 0;
    QFont font;
    QColor colour;
};

class TextFinder : public QPaintEngine {
public:
    TextFinder() : QPaintEngine(AllFeatures) {}
    TextPlace place;
    // From the device's pixels back to the painter's own measure: a device
    // of two pixels to a point (a scale of 2) doubles every place drawn.
    QTransform toPainter;

    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    Type type() const override { return User; }
    void drawTextItem(const QPointF& origin, const QTextItem& text) override
    {
        const QPointF at = toPainter.map(state->transform().map(origin));
        place.found = true;
        place.left = std::min(place.left, at.x());
        place.baseline = at.y();
        place.font = text.font();
        place.colour = state->pen().color();
    }
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawImage(const QRectF&, const QImage&, const QRectF&, Qt::ImageConversionFlags) override {}
    void drawTiledPixmap(const QRectF&, const QPixmap&, const QPointF&) override {}
    void drawPath(const QPainterPath&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawPolygon(const QPoint*, int, PolygonDrawMode) override {}
    void drawRects(const QRectF*, int) override {}
    void drawRects(const QRect*, int) override {}
    void drawLines(const QLineF*, int) override {}
    void drawLines(const QLine*, int) override {}
    void drawEllipse(const QRectF&) override {}
    void drawEllipse(const QRect&) override {}
    void drawPoints(const QPointF*, int) override {}
    void drawPoints(const QPoint*, int) override {}
};

// A device with the measures of another, so that fonts size alike on it.
class FindingDevice : public QPaintDevice {
public:
    explicit FindingDevice(const QPaintDevice& like) : like_(like) {}
    QPaintEngine* paintEngine() const override { return &finder_; }
    TextFinder& finder() const { return finder_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth: return like_.width();
        case PdmHeight: return like_.height();
        case PdmWidthMM: return like_.widthMM();
        case PdmHeightMM: return like_.heightMM();
        case PdmNumColors: return like_.colorCount();
        case PdmDepth: return like_.depth();
        case PdmDpiX: return like_.logicalDpiX();
        case PdmDpiY: return like_.logicalDpiY();
        case PdmPhysicalDpiX: return like_.physicalDpiX();
        case PdmPhysicalDpiY: return like_.physicalDpiY();
        case PdmDevicePixelRatio: return qRound(like_.devicePixelRatio());
        case PdmDevicePixelRatioScaled: return qRound(like_.devicePixelRatioF() * devicePixelRatioFScale());
        }
        return 0;
    }

private:
    const QPaintDevice& like_;
    mutable TextFinder finder_;
};

TextPlace findText(QPainter& painter, const QString& caption, const CaptionDrawing& draw)
{
    FindingDevice device(*painter.device());
    QPainter finding(&device);
    finding.setFont(painter.font());
    finding.setPen(painter.pen());
    finding.setBrush(painter.brush());
    finding.setLayoutDirection(painter.layoutDirection());
    device.finder().toPainter = finding.deviceTransform().inverted();
    draw(finding, caption, CaptionPass::Finding);
    finding.end();
    return device.finder().place;
}

// Underlines the letter where it stands in the caption, drawn whole at `place`.
void underline(QPainter& painter, const AccessKey& key, const TextPlace& place)
{
    QTextLayout layout(key.shown, place.font, painter.device());
    QTextOption option;
    option.setTextDirection(painter.layoutDirection());
    layout.setTextOption(option);
    layout.beginLayout();
    QTextLine line = layout.createLine();
    line.setNumColumns(int(key.shown.size()));
    layout.endLayout();
    const qreal start = line.cursorToX(int(key.letter));
    const qreal end = line.cursorToX(int(key.letter + 1));
    const qreal left = place.left + std::min(start, end) - line.naturalTextRect().left();
    // Where and how thick Qt draws an underline of the font.
    const QFontMetricsF metrics(place.font, painter.device());
    const qreal y = place.baseline + std::max<qreal>(1, std::ceil(metrics.underlinePos())) + 0.5;
    painter.save();
    painter.setPen(QPen(place.colour, std::max<qreal>(1, metrics.lineWidth()), Qt::SolidLine, Qt::FlatCap));
    painter.drawLine(QLineF(left, y, left + std::abs(end - start), y));
    painter.restore();
}

} // namespace

bool drawWithLettersJoined(QPainter& painter, const QString& caption, const CaptionDrawing& draw)
{
    const AccessKey key = accessKeyOf(caption);
    if (key.letter < 0 || !painter.device())
        return false;
    const TextPlace place = findText(painter, key.withoutMarker, draw);
    draw(painter, key.withoutMarker, CaptionPass::Showing);
    if (place.found)
        underline(painter, key, place);
    return true;
}

} // namespace quorl
