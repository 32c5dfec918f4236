#include "controls/NumberEdit.h"

#include <QFocusEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMouseEvent>

namespace virelon {

int VirtualKeyCode(const QKeyEvent& event)
{
    const int key = event.key();
    const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return keypad ? 96 + (key - Qt::Key_0) : 48 + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 65 + (key - Qt::Key_A);
    switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Shift: return 16;
    case Qt::Key_Control: return 17;
    case Qt::Key_Alt: return 18;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Space: return 32;
    case Qt::Key_PageUp: return 33;
    case Qt::Key_PageDown: return 34;
    case Qt::Key_End: return 35;
    case Qt::Key_Home: return 36;
    case Qt::Key_Left: return 37;
    case Qt::Key_Up: return 38;
    case Qt::Key_Right: return 39;
    case Qt::Key_Down: return 40;
    case Qt::Key_Insert: return 45;
    case Qt::Key_Delete: return 46;
    case Qt::Key_Comma: return keypad ? 108 : 188;
    case Qt::Key_Minus: return keypad ? 109 : 189;
    case Qt::Key_Period: return keypad ? 110 : 190;
    case Qt::Key_Plus: return keypad ? 107 : 187;
    case Qt::Key_Asterisk: return 106;
    case Qt::Key_Slash: return keypad ? 111 : 191;
    default: return key == 0 ? 0 : 255; // keys without a code of their own
    }
}

NumberEdit::NumberEdit(QWidget* parent) : QLineEdit(parent)
{
    // Input methods would insert text without a key event the handler can refuse.
    setAttribute(Qt::WA_InputMethodEnabled, false);
    // Dropped text, like pasted text, would pass no key rule.
    setAcceptDrops(false);
}

QMenu* NumberEdit::CreateContextMenu()
{
    auto* menu = new QMenu(this);
    QAction* copyAction = menu->addAction(tr("&Copy"), this, &QLineEdit::copy);
    copyAction->setEnabled(hasSelectedText() && echoMode() == QLineEdit::Normal);
    QAction* selectAllAction = menu->addAction(tr("Select &All"), this, &QLineEdit::selectAll);
    selectAllAction->setEnabled(!text().isEmpty());
    return menu;
}

void NumberEdit::contextMenuEvent(QContextMenuEvent* event)
{
    QMenu* menu = CreateContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(event->globalPos());
}

void NumberEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // X11 pastes the selection on a middle click; that text would pass no key rule either.
    if (event->button() == Qt::MiddleButton) {
        event->accept();
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
}

bool NumberEdit::KeyConsumed(QKeyEvent* event)
{
    int key = VirtualKeyCode(*event);
    if (OnKeyDown)
        OnKeyDown(key, event->text());
    if (key == 0)
        event->accept();
    return key == 0;
}

bool NumberEdit::event(QEvent* event)
{
    // Deleting to the end of the line (Ctrl+K) is none of the edits' keys; the key belongs to the
    // window's shortcut, which an edit would otherwise claim while it has the focus.
    if (event->type() == QEvent::ShortcutOverride
        && static_cast<QKeyEvent*>(event)->matches(QKeySequence::DeleteEndOfLine)) {
        event->ignore();
        return false;
    }
    // Qt moves the focus on Tab before keyPressEvent sees the key. The key handler sees it first
    // and consumes it, so nothing is typed; the focus moves on all the same, as in every desktop
    // program: an edit the keyboard cannot leave would trap it.
    if (event->type() == QEvent::KeyPress) {
        auto* keyEvent = static_cast<QKeyEvent*>(event);
        const bool tab = keyEvent->key() == Qt::Key_Tab || keyEvent->key() == Qt::Key_Backtab;
        if (tab && !(keyEvent->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
            KeyConsumed(keyEvent);
            focusNextPrevChild(keyEvent->key() == Qt::Key_Tab && !(keyEvent->modifiers() & Qt::ShiftModifier));
            keyEvent->accept();
            return true;
        }
    }
    return QLineEdit::event(event);
}

void NumberEdit::keyPressEvent(QKeyEvent* event)
{
    if (KeyConsumed(event))
        return;
    QLineEdit::keyPressEvent(event);
}

namespace {
// Window activation and popups move the focus only for a moment; they are no edit session.
bool IsPassingFocusChange(Qt::FocusReason reason)
{
    return reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
}
} // namespace

void NumberEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!IsPassingFocusChange(event->reason()) && OnEnter)
        OnEnter();
}

void NumberEdit::focusOutEvent(QFocusEvent* event)
{
    bool selectAgain = false;
    if (!IsPassingFocusChange(event->reason()) && OnExit)
        selectAgain = OnExit();
    QLineEdit::focusOutEvent(event);
    // The base handler drops the selection, so select after it.
    if (selectAgain)
        selectAll();
}

} // namespace virelon
