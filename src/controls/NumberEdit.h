#pragma once
// A one-line edit that reports focus gain and loss and lets a key handler see each key as a
// virtual key code (digits 48-57, keypad digits 96-105, Return 13, Backspace 8, Left 37,
// Right 39, Delete 46, comma 188, period 190) and consume it by setting the code to 0.

#include <QLineEdit>

#include <functional>

class QMenu;

namespace virelon {

// The virtual key code of a key event; 0 for events that carry no key.
int VirtualKeyCode(const QKeyEvent& event);

class NumberEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit NumberEdit(QWidget* parent = nullptr);

    // key: the virtual key code, set to 0 to consume; typed: the text the key would insert.
    std::function<void(int& key, const QString& typed)> OnKeyDown;
    std::function<void()> OnEnter;
    // Returns true when the edit has taken the focus back and wants its text selected.
    std::function<bool()> OnExit;

    // The right-click menu: only Copy and Select All. Paste, Cut, Undo and the like would change
    // the text past the key rules.
    QMenu* CreateContextMenu();

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    // Runs the key handler; true when it consumed the key.
    bool KeyConsumed(QKeyEvent* event);
};

} // namespace virelon
