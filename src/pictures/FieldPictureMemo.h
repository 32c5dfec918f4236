#pragma once
// Remembers what the receptive-field picture was last drawn from, so that a rebuild with the
// same field values (every radius of the experiment, every stimulus change) reuses the picture
// instead of drawing the same pixels again. Valid only where the planes were filled from the
// model's values, as the field build does; the picture's cache key catches any other change to it.

#include "model/Model.h"

#include <QImage>

#include <tuple>

namespace virelon::pictures {

class FieldPictureMemo {
public:
    bool UpToDate(const Model& m, const QImage& picture) const
    {
        return valid_ && key_ == KeyOf(m) && cacheKey_ == picture.cacheKey();
    }
    void Remember(const Model& m, const QImage& picture)
    {
        key_ = KeyOf(m);
        cacheKey_ = picture.cacheKey();
        valid_ = true;
    }

private:
    using Key = std::tuple<FieldKey, int, int>;
    static Key KeyOf(const Model& m) { return {FieldKeyOf(m), m.GraphicsEngine, m.ColourBlindSafe}; }
    bool valid_ = false;
    Key key_{};
    qint64 cacheKey_ = 0;
};

} // namespace virelon::pictures
