#pragma once
// The image area: shows its own copy of one stored picture 1:1 in logical pixels (at a device
// pixel ratio above 1 each picture pixel is shown as a sharp block), lets previews be drawn on
// that copy, and reports pointer moves and releases in picture coordinates. While a button is held, Qt keeps sending the events here, also outside the widget.
// It takes the keyboard focus (Tab; a click, except from an edit), shows it by a frame drawn on the screen only, and
// reports the stepping keys: arrows move by one pixel, "+" and "-" resize by one, Shift by ten.

#include <QImage>
#include <QWidget>

namespace virelon {

// The picture pixel under a pointer position. Shown larger (a presentation size above 100 %), a
// pixel covers a block of device pixels whose positions arrive as fractions of a logical pixel:
// the whole block is that pixel, so the position is cut down, never rounded to the next one.
QPoint PicturePixel(const QPointF& position);

class ImageView : public QWidget {
    Q_OBJECT
public:
    explicit ImageView(QWidget* parent = nullptr);

    // Copies `picture` into the view's own picture (reusing its memory).
    void Assign(const QImage& picture);
    const QImage& Picture() const { return picture_; }
    // The shown copy, for previews; call Changed() after drawing.
    QImage& Canvas() { return picture_; }
    void Changed() { update(); }

    // The canvas pen width persists between drawings, as previews rely on it.
    int PenWidth() const { return penWidth_; }
    void SetPenWidth(int width) { penWidth_ = width; }

signals:
    void MouseMoved(int x, int y, bool leftHeld);
    void MouseReleased(int x, int y);
    // right, down: picture pixels; grow: radius. One of them is not 0.
    void StepKeyPressed(int right, int down, int grow);
    // A stored picture was assigned (the previews drawn on the copy do not count).
    void Assigned();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    QImage picture_;
    int penWidth_ = 1;
};

} // namespace virelon
