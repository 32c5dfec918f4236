// The default error report's box: "Continue" goes on, "End program" ends, and Escape is the safe
// choice, "Continue".

#include "app/Dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace virelon::test {
namespace {

QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box != nullptr && box->isVisible())
            return box;
    return nullptr;
}

QAbstractButton* ButtonNamed(QMessageBox* box, const QString& text)
{
    for (QAbstractButton* b : box->buttons())
        if (b->text() == text)
            return b;
    return nullptr;
}

TEST(ErrorBox, EscapeAndContinueGoOnEndProgramEnds)
{
    struct Case {
        const char* what;
        std::function<void(QMessageBox*)> answer;
        bool goOn;
    };
    const Case cases[] = {
        {"Escape", [](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); }, true},
        {"Continue", [](QMessageBox* box) { ButtonNamed(box, "Continue")->click(); }, true},
        {"End program", [](QMessageBox* box) { ButtonNamed(box, "End program")->click(); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget parent;
        QtDialogs dialogs(&parent);
        bool closedByTheAnswer = false;
        QTimer::singleShot(0, [&] {
            QMessageBox* box = OpenBox();
            ASSERT_NE(box, nullptr);
            c.answer(box);
            closedByTheAnswer = !box->isVisible();
        });
        // Should the answer not close the box, the test fails instead of waiting forever.
        QTimer::singleShot(3000, [] {
            if (QMessageBox* box = OpenBox())
                box->done(-1);
        });
        EXPECT_EQ(dialogs.ReportError(QStringLiteral("Floating point division by zero")), c.goOn);
        EXPECT_TRUE(closedByTheAnswer);
        EXPECT_EQ(OpenBox(), nullptr);
    }
}

// The close's report: the settings could not be saved and the window closes anyway, so the box
// says so and offers nothing to choose.
TEST(ErrorBox, TheClosesReportSaysTheProgramClosesWithoutItsSettings)
{
    QWidget parent;
    QtDialogs dialogs(&parent);
    QString shown;
    QStringList buttons;
    QTimer::singleShot(0, [&] {
        QMessageBox* box = OpenBox();
        ASSERT_NE(box, nullptr);
        shown = box->text() + "|" + box->informativeText();
        for (QAbstractButton* b : box->buttons())
            buttons << b->text().remove('&');
        QTest::keyClick(box, Qt::Key_Return);
    });
    QTimer::singleShot(3000, [] {
        if (QMessageBox* box = OpenBox())
            box->done(-1);
    });
    dialogs.ReportCloseError(QStringLiteral("Unable to create file \"/x/virelon.ini\": Permission denied"));
    EXPECT_EQ(shown, "Unable to create file \"/x/virelon.ini\": Permission denied|"
                     "Virelon closes without saving its settings.");
    EXPECT_EQ(buttons, QStringList{"OK"});
    EXPECT_EQ(OpenBox(), nullptr);
}

} // namespace
} // namespace virelon::test
