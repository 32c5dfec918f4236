#pragma once
// Mapping a lesson's field on the picture: on the receptive-field tab and until the reveal, a
// left click sets an ON mark, a right click an OFF mark, a click on a mark removes it; the arrow
// keys move a cursor (Shift: by ten), Space sets ON there (Shift+Space OFF), Delete removes the
// mark under it. What is shown then is asked of the owner of what is shown.

#include "app/lesson/LessonSession.h"

#include <QObject>
#include <QPoint>

#include <functional>
#include <optional>

namespace virelon {

class ImageView;
class ShownPictures;

class LessonMapping : public QObject {
public:
    // `open`: whether the picture maps now (the field tab is shown and the field not revealed).
    LessonMapping(ImageView& picture, ShownPictures& shown, std::function<bool()> open);
    // Takes the picture's clicks and keys for `session`, until Stop.
    void Start(LessonSession& session);
    void Stop();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // ON (true), OFF (false) or remove (nullopt) at a pixel; a click on a mark removes it.
    void MarkAtPixel(QPoint pixel, std::optional<bool> on);
    bool KeyPressed(int key, bool shift);

    ImageView& picture_;
    ShownPictures& shown_;
    std::function<bool()> open_;
    LessonSession* session_ = nullptr;
    Qt::FocusPolicy focusBefore_ = Qt::NoFocus;
};

} // namespace virelon
