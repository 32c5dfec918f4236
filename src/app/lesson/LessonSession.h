#pragma once
// What the window keeps while a lesson is open: the lesson, the parameters the window had before
// it (restored on "Close lesson" and written to the settings at close in place of the lesson's),
// the student's map and the mapping cursor. The pictures of a lesson belong to what is shown
// (app/shown/).

#include "model/KeptRuns.h"
#include "model/Model.h"
#include "model/ParameterRanges.h"
#include "persistence/Lesson.h"
#include "persistence/LessonMap.h"

#include <QImage>
#include <QObject>
#include <QPoint>

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace virelon {

// The file dialogs' entry for lesson files, in "Name (*.ext)|*.ext|" form, and their extension.
inline const QString LessonFilterEntry = QStringLiteral(QT_TRANSLATE_NOOP("FileFilters", "Virelon lesson (*.vlesson)|*.vlesson|"));
inline constexpr const char* LessonExtension = ".vlesson";

// The persisted values of the model, as the settings file holds them.
struct PersistedValues {
    std::array<double, ParamCount> Values{};
    std::int32_t StimulusType = 0, InvertedStimulus = 0, ShownImage = 0, TurnOffSignalPSTHResponse = 0;

    static PersistedValues Of(const Model& m);
    void RestoreInto(Model& m) const;
};

struct LessonSession {
    Lesson Rules;
    std::string FileName;
    PersistedValues Before;
    LessonMap Map;
    KeptCurves KeptBefore; // the window's kept runs, set aside while the lesson keeps its own
    bool Revealed = false;
    bool MapUnsaved = false; // marks or a score the map file does not hold yet
    QPoint Cursor{ImageWidth / 2, ImageHeight / 2}; // in picture pixels

    // What the lesson hides and locks now (lesson/WhatIsHidden.h); `name`: a switch's model name.
    bool Hides(Param p) const;
    bool LocksParameter(Param p) const;
    bool Locks(std::string_view name) const;
};

// The field as a hidden lesson shows it: black, with a dark disc of the field's radius and the
// palette's `rim` where the true picture has it, so the student sees where to probe and nothing more.
QImage EmptyFieldPicture(double radius, QRgb rim);

// Draws the marks (ON "+", OFF "-") on `picture`; after a reveal right ones in yellow, wrong ones
// in magenta.
void DrawMarks(QImage& picture, const LessonMap& map, bool revealed);

// The student's name and seed ("Ada, seed 42"; empty without a seed), the score after the reveal,
// the lesson line (title, instructions, student, score) and the lines the lab report gives the map
// (LessonTexts.cpp).
QString StudentText(const LessonMap& map);
QString ScoreText(const MapScore& score);
QString LessonLineText(const LessonSession& s);
QStringList MapReportLines(const LessonSession& s);

// Picture pixels and field coordinates (right and up from the centre).
QPoint PixelOf(const MapMark& mark);
MapMark MarkAt(QPoint pixel, bool on);

} // namespace virelon
