#pragma once
// The window of the profile, the 2-D map and the spatial-frequency tuning, opened from the
// Experiment menu (the page control has no room for another tab, and the main window stays as it
// is): its controls, Run and Stop with a progress bar, its own picture, the measures, and its CSV
// and clipboard commands. A run works on a copy of the window's model, so nothing the other tabs show
// changes; the steps are computed a slice at a time from a zero timer, so the window's events run
// between slices, and Stop or closing the window ends a run after the slice at hand.

#include "experiments/Plans.h"
#include "export/FigureExport.h"
#include "model/Model.h"
#include "pictures/ProbeCharts.h"

#include <QImage>
#include <QObject>
#include <QStringList>
#include <QString>

#include <memory>
#include <optional>
#include <vector>

class QCheckBox;
class QComboBox;
class QDoubleSpinBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTimer;
class QWidget;

namespace virelon {

class Dialogs;
class ImageView;
struct LessonSession;

// What the experiments' window needs of the main window.
class ProbeHost {
public:
    virtual ~ProbeHost() = default;
    virtual const Model& ProbeModel() const = 0;
    // Where the window keeps its controls' values for the settings file (the Probe... values).
    virtual Model& ProbeSettings() = 0;
    virtual Dialogs& ProbeDialogs() = 0;
    // The open lesson, null without one.
    virtual const LessonSession* ProbeLesson() const = 0;
    // The run's picture and measures for the lab report; an empty picture withdraws them.
    virtual void ProbeShown(const QImage& picture, const QStringList& lines) = 0;
    // The student's map as the lesson shows it now (its field picture with the marks); null
    // without a lesson.
    virtual QImage ProbeMarkedMap() const = 0;
};

// Whether the 2-D map may be offered: always without a lesson; in a lesson only when it allows
// automatic mapping or once its field has been revealed, as the map shows the field.
bool MapOffered(const LessonSession* lesson);

class ProbeExperimentsWindow : public QObject {
public:
    // A window of `owner`'s, hidden until ShowWindow.
    ProbeExperimentsWindow(QWidget& owner, ProbeHost& host);
    ~ProbeExperimentsWindow() override;

    QWidget* Page() const { return page_; }
    void ShowWindow();
    // The lesson opened, closed or revealed its field: the map is offered or withdrawn.
    void FollowLesson();
    // The lesson's field picture was drawn again (marks, palette): a map shown beside the marked
    // map is drawn again with it.
    void MarkedMapChanged();
    bool Running() const { return responses_ != nullptr; }
    // Ends a run after the slice at hand (the window closes).
    void Stop();

    // The last run's steps and means (tests, and the CSV commands).
    exp::Kind LastKind() const { return lastKind_; }
    const std::vector<exp::Step>& Steps() const { return steps_; }
    const std::vector<double>& Means() const { return means_; }
    std::size_t KeptCount() const { return kept_.size(); }
    // The last run as "Save figure..." writes it: the picture's drawing in points, with a caption
    // naming the run's settings and measures.
    PaintedFigure Figure() const;
    static constexpr std::size_t MaxKept = 8;

private:
    void Build(QWidget& owner);
    void KindChanged();
    void RunClick();
    void RunSlice();
    void Finish();
    void SaveCsvClick(bool matrix);
    void CopyClick();
    void KeepClick();
    // "Save picture..." (the picture as shown) or "Save figure...".
    void SaveDrawingClick(bool figure);
    // Whether the map may be shown beside the marked map: in a lesson, with a map drawn.
    bool BesideOffered() const;
    exp::Kind SelectedKind() const;
    exp::Settings SelectedSettings() const;
    void SetRunning(bool running);
    // The controls from the settings' values (clamped into their ranges, a value that is not a
    // number as the default), and back on every change once they have been read.
    void LoadControls();
    void StoreControls();
    void DrawResult();
    // The picture from what it was drawn from, in the lesson's way, and the report told.
    void ShowDrawn();
    pictures::ProbeMap ShownMap() const;

    ProbeHost& host_;
    QWidget* page_ = nullptr;
    QComboBox* kind_ = nullptr;
    QDoubleSpinBox* size_ = nullptr;
    QDoubleSpinBox* step_ = nullptr;
    QDoubleSpinBox* angle_ = nullptr;
    QDoubleSpinBox* from_ = nullptr;
    QDoubleSpinBox* to_ = nullptr;
    QSpinBox* steps_box_ = nullptr;
    QPushButton* run_ = nullptr;
    QPushButton* stop_ = nullptr;
    QProgressBar* progress_ = nullptr;
    ImageView* picture_ = nullptr;
    QLabel* measures_ = nullptr;
    QPushButton* saveCsv_ = nullptr;
    QPushButton* saveMatrix_ = nullptr;
    QPushButton* copy_ = nullptr;
    QPushButton* keep_ = nullptr;
    QPushButton* clearKept_ = nullptr;
    QPushButton* savePicture_ = nullptr;
    QPushButton* copyPicture_ = nullptr;
    QPushButton* saveFigure_ = nullptr;
    QCheckBox* beside_ = nullptr;
    QTimer* timer_ = nullptr;

    std::unique_ptr<Model> model_; // the copy a run works on
    std::unique_ptr<exp::ProbeResponses> responses_;
    bool stopRequested_ = false;
    exp::Kind lastKind_ = exp::Kind::Profile;
    std::vector<exp::Step> steps_;
    std::vector<double> means_;
    double spontaneous_ = 0;
    double fieldRadius_ = 0;
    bool fieldShown_ = true; // whether the run's pictures may show the field's outline
    QString fileName_;
    int csvFilter_ = 1; // the CSV saves' entry: comma or decimal comma
    QString pictureName_;
    int pictureFilter_ = 1;
    QString figureName_;
    int figureFilter_ = 1;
    // What the picture was drawn from: a curve or a map, and the run's settings and measures for
    // the figure's caption.
    std::optional<pictures::ProbeCurve> curve_;
    std::optional<pictures::ProbeMap> map_;
    QStringList measureLines_;
    QString runSettings_;
    // Kept curves of the profile and the tuning, drawn under a run of their kind with their labels.
    struct Kept {
        exp::Kind Kind;
        std::vector<double> X, Y;
        QString Label;
    };
    std::vector<Kept> kept_;
    int runs_ = 0;        // runs so far, numbering the labels
    QString runLabel_;    // the last run's
    bool loaded_ = false;
};

} // namespace virelon
