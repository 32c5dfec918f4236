#pragma once
// A track bar with the semantics the handlers rely on: assigning the position clamps it and
// reports a change only when the position really changed (also for the program's own
// assignments); assigning Min or Max clamps silently; a release of any mouse button over the bar
// is reported, also after a click on the groove. A move by the keyboard or the mouse wheel is
// reported on its own, once per key press or wheel step, so that it can end like a release.

#include <QSlider>

namespace virelon {

class TrackBar : public QSlider {
    Q_OBJECT
public:
    explicit TrackBar(QWidget* parent = nullptr);

    int Position() const { return value(); }
    void SetPosition(int position) { setValue(position); }
    int Min() const { return minimum(); }
    int Max() const { return maximum(); }
    void SetMin(int min);
    void SetMax(int max);
    void SetFrequency(int frequency) { setTickInterval(frequency); }

signals:
    void Changed();
    void MouseUp();
    void MovedByKeyOrWheel();

protected:
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
};

} // namespace virelon
