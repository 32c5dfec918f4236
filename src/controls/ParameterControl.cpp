/*
 * Keeps an edit, a track bar and one model value in step, with a table row choosing the
 * differences. Typed text reaches the model through Commit, on Return or when the edit is left
 * with a changed number; a moved bar reaches it through TrackBarChange, which rewrites the edit
 * from the model. Commit moves the bar too, so TrackBarChange can run nested inside it and alter
 * value and text halfway through. EditEnter has to run before EditExit, because a refused text is
 * undone from the value it saved.
 */
#include "controls/ParameterControl.h"

#include "controls/ErrorReport.h"
#include "model/NumberText.h"
#include "pictures/Translated.h"

#include <QScopedValueRollback>

#include <cmath>

namespace virelon {

namespace {
constexpr int EditWidth = 121;
constexpr int BarWidth = 490;
constexpr int MaxTextLength = 61; // a longer text takes no more characters
bool rejecting = false;           // one rejection box at a time

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
} // namespace

// The row and the host are kept by reference and must outlive the control. The edit stays empty
// until ShowValue runs.
ParameterControl::ParameterControl(const ParameterRow& row, ParameterHost& host, QWidget* parent, int left, int top)
    : QObject(parent), row_(row), host_(host)
{
    label_ = new QLabel(ParameterText(row.Caption), parent);
    label_->setObjectName(QString::fromUtf8(row.EditName) + "_Label");
    label_->move(left, top);
    label_->adjustSize();

    edit_ = new NumberEdit(parent);
    edit_->setObjectName(QString::fromUtf8(row.EditName));
    edit_->setGeometry(left, top + 18, EditWidth, 24);
    edit_->setEnabled(row.Enabled);

    bar_ = new TrackBar(parent);
    bar_->setObjectName(QString::fromUtf8(row.Name) + "TrackBar");
    bar_->setGeometry(left - 4, top + 44, BarWidth, 28);
    bar_->SetMin(row.Min);
    bar_->SetMax(row.Max);
    bar_->SetFrequency(row.Frequency);
    bar_->setEnabled(row.Enabled);

    edit_->OnEnter = [this] { Guarded([this] { EditEnter(); }); };
    edit_->OnExit = [this] {
        bool refocus = false;
        Guarded([&] { refocus = EditExit(); });
        return refocus;
    };
    edit_->OnKeyDown = [this](int& key, const QString& typed) { Guarded([&] { EditKeyDown(key, typed); }); };
    connect(bar_, &TrackBar::Changed, this, [this] { Guarded([this] { TrackBarChange(); }); });
    connect(bar_, &TrackBar::MouseUp, this, [this] { Guarded([this] { TrackBarMouseUp(); }); });
    connect(bar_, &TrackBar::MovedByKeyOrWheel, this, [this] { Guarded([this] { TrackBarMovedByKeyOrWheel(); }); });
}

double ParameterControl::Value() const { return ValueOf(host_.model(), row_.Id); }

void ParameterControl::SetValue(double value) { SetValueOf(host_.model(), row_.Id, value); }

QString ParameterControl::ValueText() const { return Q(virelon::ValueText(host_.model(), row_.Id)); }

void ParameterControl::ShowValue()
{
    edit_->setText(ValueText());
    // Text written by the program counts as committed, so leaving the edit afterwards does not
    // commit it again.
    committedText_ = edit_->text();
}

void ParameterControl::SetPositionFromValue()
{
    // The product is formed in double precision first: 0.3 * 1000 gives 300.
    bar_->SetPosition(ScaledPosition(Value(), row_.Scale));
}

void ParameterControl::SetPosition(int position, bool keepValue)
{
    // The bar reports its move inside the call below, while the flag is set; the rollback then
    // restores the earlier flag, also after an exception.
    const QScopedValueRollback keep(keepValue_, keepValue);
    bar_->SetPosition(position);
}

void ParameterControl::UpdateRadians()
{
    Model& m = host_.model();
    m.RotationOfStimulusRadians = RadiansOf(m.RotationOfStimulus);
}

bool ParameterControl::Uncommitted() const { return edit_->text() != committedText_ && edit_->text() != ValueText(); }

void ParameterControl::EditEnter()
{
    committedText_ = edit_->text();
    Model& m = host_.model();
    // A row with Value needs BeforeEdit; a row without it needs IntValue and IntBeforeEdit.
    if (row_.Value)
        m.*row_.BeforeEdit = m.*row_.Value;
    else
        m.*row_.IntBeforeEdit = m.*row_.IntValue;
}

// Text that is no number gives the row's default, and isNumber tells the caller to leave out the
// commit.
double ParameterControl::ReadTextForExit(bool& isNumber) const
{
    const std::string text = S(edit_->text());
    if (row_.Value) {
        auto v = ReadFloat(text);
        isNumber = v.has_value();
        return v ? *v : row_.Default;
    }
    auto v = ReadInt(text);
    isNumber = v.has_value();
    return v ? *v : row_.Default;
}

bool ParameterControl::EditExit()
{
    // The message box takes the focus from the edit and can bring this handler in again; the
    // nested call must not test the text a second time.
    if (rejecting)
        return false;
    Model& m = host_.model();
    bool isNumber = false;
    const double v = ReadTextForExit(isNumber);
    SetValue(v);

    // The test runs in bar units: with scale 1000 and a bar from 0 to 1000, a typed 1.5 becomes
    // 1500 and is refused, and the message names 0 and 1.
    const double scaled = v * row_.Scale;
    const bool rejected = edit_->text().isEmpty() || scaled < bar_->Min() || scaled > bar_->Max();
    if (rejected) {
        auto boundText = [&](int b) {
            return row_.Scale == 1 ? Q(IntToText(b)) : Q(FloatToText(static_cast<double>(b) / row_.Scale));
        };
        rejecting = true;
        host_.ShowMessage(tr("Please enter value from %1 to %2").arg(boundText(bar_->Min()), boundText(bar_->Max())));
        // SetValue has already stored the refused number, so the backup must be in the model
        // before ShowValue and UpdateRadians read it.
        if (row_.Value)
            m.*row_.Value = m.*row_.BeforeEdit;
        else
            m.*row_.IntValue = m.*row_.IntBeforeEdit;
        ShowValue();
        if (row_.Extra == ChangeExtra::Radians)
            UpdateRadians();
        // The box took the activation away; the edit takes focus and selection back.
        edit_->activateWindow();
        edit_->setFocus(Qt::OtherFocusReason);
        rejecting = false;
        return true;
    }
    if (row_.Extra == ChangeExtra::Radians)
        UpdateRadians();
    // A changed number takes effect as Return would make it; text that is no number keeps only
    // the default value, as before, since a commit could only fail on it.
    if (isNumber && edit_->text() != committedText_)
        Commit();
    return false;
}

void ParameterControl::EditKeyDown(int& key, const QString& typed)
{
    constexpr int Backspace = 8, Return = 13, Left = 37, Right = 39, Delete = 46, Comma = 188, Period = 190;
    // These pass before the length test, so that a full text can still be shortened.
    if (key == Delete || key == Backspace || key == Left || key == Right)
        return;
    if (key == Return) {
        Commit();
        return;
    }
    // Only the key code decides which keys pass; a key that would type anything else than what
    // its code stands for (Shift with a digit types "!") is refused too, as that text could only
    // fail later.
    if (edit_->text().size() > MaxTextLength) {
        key = 0;
        return;
    }
    if (row_.Keys == KeysAccepted::DigitsAndPoint) {
        if (key == Comma) {
            key = 0;
            return;
        }
        if (key == Period) {
            if (edit_->text().contains('.') || (!typed.isEmpty() && typed != QStringLiteral(".")))
                key = 0;
            return;
        }
    }
    const bool digitKey = (key >= 48 && key <= 57) || (key >= 96 && key <= 105);
    // isDigit also accepts digits of other scripts, hence the limit to ASCII.
    const bool typesDigit = typed.isEmpty() || (typed.size() == 1 && typed[0].isDigit() && typed[0].unicode() < 128);
    if (!digitKey || !typesDigit)
        key = 0;
}

void ParameterControl::Commit()
{
    const std::string text = S(edit_->text());
    switch (row_.Order) {
    case CommitOrder::BarFirst: {
        const double t = TextToFloat(text);
        bar_->SetPosition(FloorForPosition(t));
        // If the bar moved, TrackBarChange has rewritten the edit: with a bar from 0 to 100
        // standing at 50, a typed 150 clamps to 100, and the text read here is the one made from
        // that position.
        SetValue(TextToFloat(S(edit_->text())));
        break;
    }
    case CommitOrder::ValueFirst:
        if (row_.Value) {
            const double t = TextToFloat(text);
            SetValue(t);
            // If this moves the bar, TrackBarChange replaces the value just stored by the one
            // taken from the position, unless keepValue_ is set.
            bar_->SetPosition(ScaledPosition(t, row_.Scale));
        } else {
            const std::int32_t t = TextToInt(text);
            SetValue(t);
            bar_->SetPosition(t);
        }
        break;
    case CommitOrder::EndBarThenInteger: {
        const double t = TextToFloat(text);
        bar_->SetPosition(FloorForPosition(t));
        SetValue(TextToInt(S(edit_->text())));
        break;
    }
    }
    if (row_.Extra == ChangeExtra::Radians)
        UpdateRadians();
    // Marked before the follow-up, so that leaving the edit after Return does not commit the same
    // text twice.
    committedText_ = edit_->text();
    host_.RunFollowUp(row_.ReturnFollowUp);
}

void ParameterControl::TrackBarChange()
{
    Model& m = host_.model();
    if (!keepValue_)
        SetValueFromBar(m, row_.Id, bar_->Position());
    // Runs even when the value was kept, and replaces whatever the user had typed without entering
    // it.
    ShowValue();
    switch (row_.Extra) {
    case ChangeExtra::StimulusPreview: host_.DrawStimulusPreview(); break;
    case ChangeExtra::Radians: UpdateRadians(); break;
    case ChangeExtra::RangeMarkers: host_.DrawRangeMarkers(); break;
    case ChangeExtra::None: break;
    }
}

void ParameterControl::TrackBarMouseUp() { host_.RunFollowUp(row_.ReleaseFollowUp); }

void ParameterControl::TrackBarMovedByKeyOrWheel() { host_.RunFollowUp(row_.ReleaseFollowUp); }

} // namespace virelon
